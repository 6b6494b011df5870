#ifndef WIREDLANSETUPDIALOG_H
#define WIREDLANSETUPDIALOG_H

#include <QList>
#include <QString>

#include "dialog/setup/SetupFormDialog.h"
#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QLineEdit;

// Up to four IPv4 addresses of the wired network setup. IP inputs fill the
// rows by their position in pairs (0-1 row 0, 2-3 row 1, ...); the reply
// names each address by its row's "Key", then the form's hidden pair.
class WiredLanSetupDialog : public SetupFormDialog
{
    Q_OBJECT
public:
    explicit WiredLanSetupDialog(QWidget *parent = nullptr);
    ~WiredLanSetupDialog() override;

    void SetInputs(CJsonNode inputs) override;
    CJsonNode GetNodeData() const override;

private:
    void SetupUi();

    QStringList m_Keys; // the device's key of each row

    QList<QFrame *> m_Frames;
    QList<QLabel *> m_Labels;
    QList<QLineEdit *> m_LineEdits;
};

#endif // WIREDLANSETUPDIALOG_H
