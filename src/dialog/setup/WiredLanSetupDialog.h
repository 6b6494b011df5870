#ifndef WIREDLANSETUPDIALOG_H
#define WIREDLANSETUPDIALOG_H

#include <QDialog>
#include <QList>
#include <QString>

#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Up to four IPv4 addresses of the wired network setup. IP inputs fill the
// rows by their position in pairs (0-1 row 0, 2-3 row 1, ...); the reply
// names each address by its row's "Key", then the form's hidden pair.
class WiredLanSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WiredLanSetupDialog(QWidget *parent = nullptr);
    ~WiredLanSetupDialog() override;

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
    QString m_strHiddenKey;
    QString m_strHiddenValue;
    QStringList m_Keys; // the device's key of each row

    QList<QFrame *> m_Frames;
    QList<QLabel *> m_Labels;
    QList<QLineEdit *> m_LineEdits;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // WIREDLANSETUPDIALOG_H
