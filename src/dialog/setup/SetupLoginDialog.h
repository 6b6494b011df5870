#ifndef SETUPLOGINDIALOG_H
#define SETUPLOGINDIALOG_H

#include <QDialog>
#include <QString>

#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// A name and/or a password for the device (service accounts, file-server
// names, the FTP password). The Text input fills the name row and the
// Password input the masked row; the reply names each value by its input's
// "Key", name first. The password is never logged.
class SetupLoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SetupLoginDialog(QWidget *parent = nullptr);
    ~SetupLoginDialog() override;

    void SetNodeForm(CJsonNode form);
    void SetInputs(CJsonNode inputs);
    CJsonNode GetNodeData() const;

public slots:
    void accept() override;
    void reject() override;

private:
    void SetupUi();

    int m_nOkAction;
    int m_nCancelAction;
    // The device's keys of the two rows (the labels may show them translated).
    QString m_strKey0;
    QString m_strKey1;

    QFrame *m_Frame0 = nullptr;
    QLabel *m_Label0 = nullptr;
    QLineEdit *m_LineEdit0 = nullptr;
    QFrame *m_Frame1 = nullptr;
    QLabel *m_Label1 = nullptr;
    QLineEdit *m_LineEdit1 = nullptr;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // SETUPLOGINDIALOG_H
