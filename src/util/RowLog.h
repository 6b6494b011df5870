#ifndef ROWLOG_H
#define ROWLOG_H

#include <QLoggingCategory>

// Debug lines written for each row of a listing as it is shown (a folder's
// item types): a folder of 170,000 files wrote a million of them. Off
// unless asked for: QT_LOGGING_RULES="ryn.rows.debug=true".
Q_DECLARE_LOGGING_CATEGORY(RowLog)

#endif // ROWLOG_H
