/*
 * Defines the row category with info as its lowest enabled level.
 */
#include "util/RowLog.h"

Q_LOGGING_CATEGORY(RowLog, "ryn.rows", QtInfoMsg)
