#ifndef ADDSHAREDIALOG_H
#define ADDSHAREDIALOG_H

#include <QDialog>
#include <QList>
#include <QStringList>

#include "util/AnswerTicket.h"
#include "util/CJsonNode.h"

class BrowserManager;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Adds a network share to the device, or edits one it knows. The device
// scans the network: workgroups, then the servers of the chosen workgroup,
// then the shares of the chosen server. GetInfo returns the share as the
// device stores it (all eight keys, always).
//
// It follows the page that opens it, so its lookups stop once that page has
// left the history.
//
// The password is the share's secret: it is masked in the form and never
// logged; it leaves the dialog only in the share query and in GetInfo.
class AddShareDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddShareDialog(QObject &opener);
    ~AddShareDialog() override;

    // Blocks until the three lists are filled down the chain of first items.
    void SetAddr(QString addr, int eventID);
    void SetInfo(CJsonNode node);
    CJsonNode GetInfo();

    BrowserManager *GetManager() const { return m_pManager; }

public slots:
    void SlotRespWorkGroup(QStringList list);
    void SlotRespServer(QList<CJsonNode> list);
    void SlotRespSMBShare(QStringList list);
    void SlotSelectWorkGroup(QString title);
    void SlotSelectServer(int index);
    void SlotSelectShare(int index);

private:
    void SetupUi();
    // Selects text in box, added (with data) when the box does not hold it.
    static void Choose(QComboBox *box, const QString &text, const QString &data = QString());

    BrowserManager *m_pManager = nullptr;
    int m_nEventID = -1;
    // The server and share questions: each list takes only the answer to
    // its newest one.
    AnswerTicket m_ServerTicket;
    AnswerTicket m_ShareTicket;

    QComboBox *m_CbWorkGroup = nullptr;
    QComboBox *m_CbServer = nullptr;
    QLineEdit *m_LineEditUsername = nullptr;
    QLineEdit *m_LineEditPassword = nullptr;
    QComboBox *m_CbShare = nullptr;
    QLineEdit *m_LineEditNickname = nullptr;
    QLabel *m_LabelPath = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // ADDSHAREDIALOG_H
