#ifndef LOGINDIALOG_H
#define LOGINDIALOG_H

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLineEdit;

// Account name and password for a service whose login the device refused.
// The password field is masked.
class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(QWidget *parent = nullptr);
    ~LoginDialog() override;

    void SetID(QString id);
    void SetPassword(QString password);
    QString GetID() const;
    QString GetPassword() const;

private:
    QLineEdit *m_LineEditID = nullptr;
    QLineEdit *m_LineEditPW = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // LOGINDIALOG_H
