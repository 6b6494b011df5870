/*
 * Passes five rows and a starting size to FormDialog's protected constructor.
 */
#include "dialog/setup/FormDialog5.h"

FormDialog5::FormDialog5(QWidget *parent)
    : FormDialog(parent, 5, QSize(500, 320))
{
}

FormDialog5::~FormDialog5() = default;
