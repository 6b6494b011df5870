/*
 * Lets the user pick a network share through three dependent lists and collects it with
 * credentials and nickname in one node. SetAddr starts the chain: each answer refills its list and
 * selects the first item, which asks for the next list down to the shares. A choice by the user
 * enters the same chain at its own level. The two tickets drop answers that a newer choice has
 * overtaken. SetInfo lays a stored share over the lists, so it belongs after SetAddr, and GetInfo
 * reads the form back.
 */
#include "dialog/AddShareDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "dialog/DialogLook.h"
#include "manager/BrowserManager.h"
#include "util/PageState.h"

// The combo boxes must exist before they can be connected, so SetupUi comes first. The combo
// signals bring in the choices, the manager's signals the answers.
AddShareDialog::AddShareDialog(QObject &opener)
{
    PageState::Follow(this, &opener);
    m_pManager = new BrowserManager(this);
    SetupUi();

    connect(m_CbWorkGroup, &QComboBox::currentTextChanged, this, &AddShareDialog::SlotSelectWorkGroup);
    connect(m_CbServer, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AddShareDialog::SlotSelectServer);
    connect(m_CbShare, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AddShareDialog::SlotSelectShare);
    connect(m_pManager, &BrowserManager::SigRespSMBWorkGroup, this, &AddShareDialog::SlotRespWorkGroup);
    connect(m_pManager, &BrowserManager::SigRespSMBServer, this, &AddShareDialog::SlotRespServer);
    connect(m_pManager, &BrowserManager::SigRespSMBShare, this, &AddShareDialog::SlotRespSMBShare);
    m_nEventID = -1;
}

AddShareDialog::~AddShareDialog()
{
    // Deleting the manager here ends it while the dialog's members still exist. It also leaves the
    // dialog's child list, so QObject does not delete it a second time.
    delete m_pManager;
}

void AddShareDialog::SetupUi()
{
    setObjectName("AddShareDialog");
    resize(400, 334);
    setMinimumWidth(400);
    setWindowTitle(tr("Dialog"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit
                                          | DialogLook::ComboBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    const char *const frameNames[] = {"frame", "frame_2", "frame_3", "frame_4", "frame_5", "frame_6", "frame_7"};
    const char *const labelNames[] = {"label", "label_2", "label_3", "label_4", "label_5", "label_6", "label_7"};
    const QString captions[] = {tr("Workgroup"), tr("Server"),   tr("Username"), tr("Password"),
                                tr("Share"),     tr("Nickname"), tr("Path")};
    // One caption width for all rows, so the fields line up.
    int captionWidth = 0;
    // Takes the widest caption plus 12 pixels, at most 200: a widest text of 95 gives 107, one of
    // 230 gives 200.
    for (const QString &caption : captions)
        captionWidth = qMax(captionWidth, QFontMetrics(QFont("Segoe UI", 14)).horizontalAdvance(caption) + 12);
    captionWidth = qMin(captionWidth, 200);
    QHBoxLayout *rows[7];
    QFrame *frames[7];
    // The index is both the position in the name and caption arrays and the grid row, so all of
    // them must keep seven entries in the same order.
    for (int i = 0; i < 7; ++i) {
        frames[i] = new QFrame(this);
        frames[i]->setObjectName(frameNames[i]);
        DialogLook::StyleFrame(frames[i]);
        rows[i] = new QHBoxLayout(frames[i]);
        QLabel *caption = new QLabel(captions[i], frames[i]);
        caption->setObjectName(labelNames[i]);
        caption->setMaximumWidth(200);
        caption->setFixedWidth(captionWidth);
        rows[i]->addWidget(caption);
        grid->addWidget(frames[i], i, 0);
    }

    auto makeCombo = [](QFrame *frame, const char *name) {
        QComboBox *combo = new QComboBox(frame);
        combo->setObjectName(name);
        combo->setEditable(false);
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return combo;
    };
    auto makeEdit = [](QFrame *frame, const char *name) {
        QLineEdit *edit = new QLineEdit(frame);
        edit->setObjectName(name);
        edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return edit;
    };
    m_CbWorkGroup = makeCombo(frames[0], "cbWorkGroup");
    rows[0]->addWidget(m_CbWorkGroup);
    m_CbServer = makeCombo(frames[1], "cbServer");
    rows[1]->addWidget(m_CbServer);
    m_LineEditUsername = makeEdit(frames[2], "lineEditUsername");
    rows[2]->addWidget(m_LineEditUsername);
    m_LineEditPassword = makeEdit(frames[3], "lineEditPassword");
    m_LineEditPassword->setEchoMode(QLineEdit::Password);
    rows[3]->addWidget(m_LineEditPassword);
    m_CbShare = makeCombo(frames[4], "cbShare");
    rows[4]->addWidget(m_CbShare);
    m_LineEditNickname = makeEdit(frames[5], "lineEditNickname");
    rows[5]->addWidget(m_LineEditNickname);
    // More than a display: the select slots write the path here and GetInfo returns this text as
    // "Path".
    m_LabelPath = new QLabel(frames[6]);
    m_LabelPath->setObjectName("labelPath");
    // Server addresses and share names are the device's text.
    m_LabelPath->setTextFormat(Qt::PlainText);
    m_LabelPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rows[6]->addWidget(m_LabelPath);

    m_ButtonBox = DialogLook::AddPlainOkCancel(this, grid, 7);
}

// The event id has to be stored before the request, because the slots that handle the answers use
// it for the next questions while this call is still waiting.
void AddShareDialog::SetAddr(QString addr, int eventID)
{
    m_pManager->SetAddr(addr);
    m_nEventID = eventID;
    m_pManager->RequestSmbWorkgroup(eventID);
}

void AddShareDialog::SetInfo(CJsonNode node)
{
    // The stored credentials first, so the share query for the stored server
    // carries them.
    m_LineEditUsername->setText(node.GetString("User"));
    m_LineEditPassword->setText(node.GetString("Password"));
    m_LineEditNickname->setText(node.GetString("Nickname"));
    // Selecting the stored names queries again. A name the device does not
    // list (any more) is kept as stored, never replaced by the first one:
    // OK would point the share elsewhere.
    Choose(m_CbWorkGroup, node.GetString("Workgroup"));
    // The order runs from top to bottom because a new workgroup refills the servers and a new
    // server refills the shares. A share chosen earlier would be overwritten by those answers.
    Choose(m_CbServer, node.GetString("Server"), node.GetString("IpAddr"));
    Choose(m_CbShare, node.GetString("Share"));
}

// An empty text leaves the box as it is. With "Music" and "Video" in the box, "Backup" is appended
// and selected as index 2, while "music" would also be added, since case counts. The data is used
// only for an added item. Signals are not blocked here, so a changed selection starts the next
// query.
void AddShareDialog::Choose(QComboBox *box, const QString &text, const QString &data)
{
    if (text.isEmpty())
        return;
    int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->addItem(text, data);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

// The address comes from the data of the server item, not from its text. A box without a selection
// gives empty strings.
CJsonNode AddShareDialog::GetInfo()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Workgroup", m_CbWorkGroup->currentText());
    node.Add("Server", m_CbServer->currentText());
    node.Add("IpAddr", m_CbServer->currentData().toString());
    node.Add("Share", m_CbShare->currentText());
    node.Add("Path", m_LabelPath->text());
    node.Add("User", m_LineEditUsername->text());
    node.Add("Password", m_LineEditPassword->text());
    node.Add("Nickname", m_LineEditNickname->text());
    return node;
}

// Each list is refilled without the combo's own change signals (clearing would
// query for an empty name); the new first item is then chosen explicitly.

void AddShareDialog::SlotRespWorkGroup(QStringList list)
{
    {
        // The blocker lives only in this inner block, so signals work again before the first item
        // is chosen below.
        const QSignalBlocker blocker(m_CbWorkGroup);
        m_CbWorkGroup->clear();
        m_CbWorkGroup->addItems(list);
    }
    // An empty answer ends the chain here, as there is no name to ask about.
    if (m_CbWorkGroup->count() > 0)
        SlotSelectWorkGroup(m_CbWorkGroup->currentText());
}

// A choice made while the answer to an earlier one waits is newer: answers
// land at the end of their own wait, innermost first, so each list takes
// only the answer to its newest question.

void AddShareDialog::SlotSelectWorkGroup(QString title)
{
    // Marks this as the newest server question. It must stand before the request and last until it
    // returns, since the answer is handled during that wait.
    const AnswerTicket::Scope asked(m_ServerTicket);
    // The shares of the server chosen before belong to the old workgroup.
    m_ShareTicket.Next();
    m_pManager->RequestSmbServer(m_nEventID, title);
}

void AddShareDialog::SlotRespServer(QList<CJsonNode> list)
{
    // If workgroup B is chosen while the answer for A is awaited, B's servers fill the list first
    // and A's late answer is dropped here.
    if (!m_ServerTicket.IsNewest())
        return;
    {
        const QSignalBlocker blocker(m_CbServer);
        m_CbServer->clear();
        for (const CJsonNode &node : list)
            m_CbServer->addItem(node.GetString("Server"), node.GetString("IP"));
    }
    if (m_CbServer->count() > 0)
        SlotSelectServer(m_CbServer->currentIndex());
}

void AddShareDialog::SlotSelectServer(int index)
{
    // A combo box reports -1 when nothing is selected.
    if (index < 0)
        return;
    const QString address = m_CbServer->itemData(index).toString();
    // Only the address for now; SlotSelectShare replaces it with address and share once a share is
    // known.
    m_LabelPath->setText(address);

    // The credentials are read from the form at this moment, so a changed user name or password is
    // used from the next server choice on.
    CJsonNode query(CJsonNode::Object);
    query.Add("Add", true);
    query.Add("Workgroup", m_CbWorkGroup->currentText());
    query.Add("Server", m_CbServer->itemText(index));
    query.Add("IpAddr", address);
    query.Add("User", m_LineEditUsername->text());
    query.Add("Password", m_LineEditPassword->text());
    const AnswerTicket::Scope asked(m_ShareTicket);
    m_pManager->RequestSmbShare(m_nEventID, query);
}

void AddShareDialog::SlotRespSMBShare(QStringList list)
{
    // Choosing another server, or another workgroup, makes this answer outdated, as both move the
    // share ticket on.
    if (!m_ShareTicket.IsNewest())
        return;
    {
        const QSignalBlocker blocker(m_CbShare);
        m_CbShare->clear();
        m_CbShare->addItems(list);
    }
    if (m_CbShare->count() > 0)
        SlotSelectShare(m_CbShare->currentIndex());
}

void AddShareDialog::SlotSelectShare(int index)
{
    if (index < 0)
        return;
    // The literal is one backslash: server data HOST and share Music give HOST\Music.
    m_LabelPath->setText(m_CbServer->currentData().toString() + "\\" + m_CbShare->itemText(index));
}
