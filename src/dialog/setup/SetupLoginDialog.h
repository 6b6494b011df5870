#ifndef SETUPLOGINDIALOG_H
#define SETUPLOGINDIALOG_H

#include <QString>

#include "dialog/setup/SetupFormDialog.h"
#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QLineEdit;

// A name and/or a password for the device (service accounts, file-server
// names, the FTP password). The Text input fills the name row and the
// Password input the masked row; the reply names each value by its input's
// "Key", name first. The password is never logged.
class SetupLoginDialog : public SetupFormDialog
{
    Q_OBJECT
public:
    explicit SetupLoginDialog(QWidget *parent = nullptr);
    ~SetupLoginDialog() override;

    void SetInputs(CJsonNode inputs) override;
    CJsonNode GetNodeData() const override;

private:
    void SetupUi();

    // The device's keys of the two rows (the labels may show them translated).
    QString m_strKey0;
    QString m_strKey1;

    QFrame *m_Frame0 = nullptr;
    QLabel *m_Label0 = nullptr;
    QLineEdit *m_LineEdit0 = nullptr;
    QFrame *m_Frame1 = nullptr;
    QLabel *m_Label1 = nullptr;
    QLineEdit *m_LineEdit1 = nullptr;
};

#endif // SETUPLOGINDIALOG_H
