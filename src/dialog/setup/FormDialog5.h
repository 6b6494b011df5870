#ifndef FORMDIALOG5_H
#define FORMDIALOG5_H

#include "dialog/setup/FormDialog.h"

// The form dialog with five label/value rows, for the network information
// forms; it reads and answers a form exactly as FormDialog does.
class FormDialog5 : public FormDialog
{
    Q_OBJECT
public:
    explicit FormDialog5(QWidget *parent = nullptr);
    ~FormDialog5() override;
};

#endif // FORMDIALOG5_H
