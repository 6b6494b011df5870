/*
 * Shows the device's settings as groups with their items and turns a click into the right kind of
 * input: a menu, a form dialog, a file picker or a plain request. Choosing a group loads its
 * items; choosing an item stores its ID and row, which later steps rely on. Values go out through
 * SendSet, filled-in forms through SendReply. The reply either carries a further form, which opens
 * the next dialog, or none, and then the group is loaded again so that the list shows the new
 * state. The volume limit is the exception, as it is kept in the program's own settings.
 */
#include "widget/SetupWindow.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

#include "dialog/CommonDialog.h"
#include "dialog/setup/AlarmDialog.h"
#include "dialog/setup/AnalogInVolumeDialog.h"
#include "dialog/setup/CustomEQDialog.h"
#include "dialog/setup/FormDialog.h"
#include "dialog/setup/FormDialog2.h"
#include "dialog/setup/FormDialog5.h"
#include "dialog/setup/MaxVolumeDialog.h"
#include "dialog/setup/PowerOnVolumeDialog.h"
#include "dialog/setup/SetupForm.h"
#include "dialog/setup/SetupFormResult.h"
#include "dialog/setup/SetupLoginDialog.h"
#include "dialog/setup/TimeManualDialog.h"
#include "dialog/setup/WiredLanSetupDialog.h"
#include "manager/BaseManager.h"
#include "manager/SetupManager.h"
#include "util/FocusLook.h"
#include "util/MenuFill.h"
#include "util/MenuMark.h"
#include "util/DeviceTypes.h"
#include "util/DialogRunner.h"
#include "util/Loading.h"
#include "util/SettingIO.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/BrowserWindow.h"
#include "widget/formBottom/ListSetup.h"
#include "widget/formBottom/ListSetupDelegate.h"
#include "widget/formTop/InfoService.h"

namespace {

// Stands in when the settings hold no usable limit; see ReadMaxVolume.
const int kDefaultMaxVolume = 30;
// The setup item a file picker was opened for.
const char kPickerItemID[] = "setupItemID";

// Roles of an item row of ListSetup.
enum
{
    // These offsets have to agree with the roles the list's rows are filled with.
    iRole_ID = Qt::UserRole + 0,
    iRole_Type = Qt::UserRole + 1,
    iRole_Value = Qt::UserRole + 3,
    iRole_Json = Qt::UserRole + 4
};

// An item matches a name when its ID contains it (case-sensitive); the
// first name that matches wins.
bool Matches(const QString &id, std::initializer_list<const char *> names)
{
    // Because a part of the ID is enough, a longer ID can fit more than one list of names. In the
    // if-chains below the order of the tests then decides.
    for (const char *name : names) {
        if (id.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

bool ParseRow(const QString &json, CJsonNode &node)
{
    // The node is reset first, so after a failure it does not keep the content of an earlier row.
    // Empty text counts as a failure.
    node = CJsonNode(CJsonNode::Object);
    return !json.isEmpty() && node.SetContent(json);
}

int ToInt(const QString &text)
{
    // Text that is no whole number, the empty string included, gives 0. For an item type this
    // means that no bit is set.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QString MenuStyle()
{
    // A long list (a time zone's) scrolls in one column, instead of columns
    // wider than the screen.
    return "QMenu\n{\n\tmenu-scrollable: 1;\n}\n"
           "QMenu::icon\n{\n\tpadding: 0px 0px 0px 20px;\n}\n"
           "QMenu::item\n{\n\twidth: 300px;\n\theight: 40px;\n\tcolor: rgb(90, 91, 94);\n"
           "\tfont-size: 12pt;\n\tpadding: 0px 20px 0px 20px;\n}\n"
           "QMenu::item:selected\n{\n\tbackground: rgba(201,237,248,255);\n}\n"
           + FocusLook::MenuRule();
}

// Runs a form dialog of opener on the stack; the completed reply when accepted.
template <class Dialog>
bool RunForm(QObject &opener, const CJsonNode &form, CJsonNode &data)
{
    // Dialog can be any class with SetNodeForm and GetNodeData that runs as a QDialog. The form
    // goes in before the dialog opens, and data is left as it was when the user cancels.
    Dialog dialog;
    dialog.SetNodeForm(form);
    if (DialogRunner::Exec(opener, &dialog) != QDialog::Accepted)
        return false;
    data = dialog.GetNodeData();
    return true;
}

} // namespace

SetupWindow::SetupWindow(QWidget *parent, const QString &addr)
    : Page(parent)
    , m_pMgr(new SetupManager(this))
    , m_pInfoService(new InfoService(this))
    , m_pListSetup(new ListSetup(this))
    , m_Menu(new QMenu(this))
{
    // Lays out the info pane and the list, so both have to exist already; the initializer list
    // makes them.
    SetupUi();
    m_pMgr->SetAddr(addr);

    connect(m_pListSetup->GetDelegate(), &ListSetupDelegate::SigSelectMenu, this, &SetupWindow::SlotSelectMenu);
    connect(m_pListSetup->GetDelegateSub(), &ListSetupDelegate::SigSelectMenu, this, &SetupWindow::SlotSelectMenuSub);
    connect(m_pMgr, &SetupManager::SigRespError, this, &SetupWindow::SlotRespError);
    connect(m_pMgr, &SetupManager::SigRespGroup, this, &SetupWindow::SlotRespGroup);
    connect(m_pMgr, &SetupManager::SigRespSet, this, &SetupWindow::SlotRespSet);
    connect(m_Menu, &QMenu::triggered, this, &SetupWindow::SlotMenuActionSub);

    // Read once here; afterwards DoMaxVolumeDialog keeps the member and the stored value in step.
    m_nMaxVolume = ReadMaxVolume();
    m_MenuMap.clear();
    m_Menu->setStyleSheet(MenuStyle());
}

SetupWindow::~SetupWindow()
{
    // The manager goes first, since its reply slots use the list that is deleted after it.
    delete m_pMgr;
    m_pMgr = nullptr;
    delete m_pInfoService;
    m_pInfoService = nullptr;
    delete m_pListSetup;
    m_pListSetup = nullptr;
    disconnect(m_Menu, &QMenu::triggered, this, &SetupWindow::SlotMenuActionSub);
    delete m_Menu;
    m_Menu = nullptr;
    m_MenuMap.clear();
}

void SetupWindow::SetupUi()
{
    setObjectName("SetupWindow");
    resize(400, 400);
    setWindowTitle(tr("Form"));

    m_VerticalLayout = new QVBoxLayout(this);
    m_VerticalLayout->setObjectName("verticalLayout");
    m_VerticalLayout->setSpacing(0);
    m_VerticalLayout->setContentsMargins(0, 0, 0, 0);

    m_FrameTop = new QFrame(this);
    m_FrameTop->setObjectName("frameTop");
    // Caps the info pane, so that the extra height of a large window goes to the list.
    m_FrameTop->setMaximumHeight(250);
    m_FrameTop->setFrameShape(QFrame::StyledPanel);
    m_FrameTop->setFrameShadow(QFrame::Raised);
    m_GridLayoutTop = new QGridLayout(m_FrameTop);
    m_GridLayoutTop->setObjectName("gridLayoutTop");
    m_GridLayoutTop->setSpacing(0);
    m_GridLayoutTop->setContentsMargins(0, 0, 0, 0);
    m_VerticalLayout->addWidget(m_FrameTop);

    m_FrameBottom = new QFrame(this);
    m_FrameBottom->setObjectName("frameBottom");
    m_FrameBottom->setStyleSheet("QFrame\n{\nborder: 0px;\n}");
    m_FrameBottom->setFrameShape(QFrame::StyledPanel);
    m_FrameBottom->setFrameShadow(QFrame::Raised);
    m_GridLayoutBottom = new QGridLayout(m_FrameBottom);
    m_GridLayoutBottom->setObjectName("gridLayoutBottom");
    m_GridLayoutBottom->setSpacing(0);
    m_GridLayoutBottom->setContentsMargins(0, 0, 0, 0);
    m_VerticalLayout->addWidget(m_FrameBottom);

    // In place before the page is shown: a widget laid out into a shown page
    // appears only a turn of the event loop later, and Tab skips it till then.
    m_GridLayoutTop->addWidget(m_pInfoService);
    m_GridLayoutBottom->addWidget(m_pListSetup);
}

int SetupWindow::ReadMaxVolume()
{
    SettingIO settings;
    settings.beginGroup("Setup");
    bool ok = false;
    // A missing entry or text that is no number leaves ok false, and 0 or less is refused too: all
    // of these give 30, while a stored 45 gives 45.
    const int value = settings.value("setup_max_volume").toInt(&ok);
    settings.endGroup();
    return ok && value > 0 ? value : kDefaultMaxVolume;
}

void SetupWindow::SetNodeList(QList<CJsonNode> list, int eventID)
{
    // Kept because each later group and Set request has to name this event ID.
    m_nEventID = eventID;
    m_pInfoService->SetTitle("Setup");
    m_pListSetup->SetNodeList(list);
}

// --- page chain ---

// --- groups ---

void SetupWindow::SlotSelectMenu(QModelIndex modelIndex, QPoint point)
{
    // The group's ID is stored, not just sent: SlotRespSet and DoMaxVolumeDialog use it to load
    // the same group again after a change.
    Q_UNUSED(point)
    m_strGroupID = modelIndex.data(iRole_ID).toString();
    Loading *loading = UtilQuillmer::StartLoading(this);
    m_pMgr->RequestGroup(m_nEventID, m_strGroupID);
    UtilQuillmer::StopLoading(loading);
}

void SetupWindow::SlotRespGroup(QList<CJsonNode> list)
{
    // Emptied first, so that the items of the group shown before do not stay in the list.
    m_pListSetup->ClearNodeListSub();
    m_pListSetup->SetNodeListSub(list);
}

// --- items ---

void SetupWindow::SlotSelectMenuSub(QModelIndex modelIndex, QPoint point)
{
    // Row and ID are remembered because the menu's choice and the device's reply come later, in
    // slots that are not told which item they belong to.
    m_ModelIndex = modelIndex;
    m_strItemID = modelIndex.data(iRole_ID).toString();
    // The type is a set of bits stored as text. The tests below run in a fixed order, so an item
    // with both an Enum and an Exec bit gets the menu.
    const int type = ToInt(modelIndex.data(iRole_Type).toString());
    UtilQuillmer::DebugTypeForSetup("SlotSelectMenuSub", type);

    const QString json = modelIndex.data(iRole_Json).toString();
    CJsonNode item;
    if (type & (iAppSetupType_Mask_Enum | iAppSetupType_Mask_Select)) {
        if (!ParseRow(json, item))
            return;
        const QString current = item.GetString("Value");
        // The entries past the bound are not offered: the user is told.
        if (SetMenuMap(item.GetStringList("Keys"), item.GetStringList("Values"), current))
            SlotRespError(BaseManager::TextListCut(kMaxChoices));
        // Comes after the message, if there was one: the box has to be closed before the menu pops
        // up.
        ShowMenu(point, current);
    } else if (type & iAppSetupType_Mask_List) {
        // Shown only.
    } else if (type & iAppSetupType_Mask_FormSelect) {
        if (!ParseRow(json, item))
            return;
        // Here the choices are the titles of the item's forms, with the position as key: two forms
        // give "0" and "1". No value is current, so no entry gets marked.
        QStringList keys, titles;
        const CJsonNode forms = item.GetArray("Forms");
        for (int i = 0; i < forms.ArraySize(); ++i) {
            keys << QString::number(i);
            titles << forms.GetArrayAt(i).GetString("Title");
        }
        SetMenuMap(keys, titles);
        ShowMenu(point, QString());
    } else if (!(type & (iAppSetupType_Mask_Exec | iAppSetupType_Mask_App))) {
        // Masks out five bits and compares them as a whole: the Event bit has to be set and the
        // other four clear. Event together with Sub, for instance, does not pass, and nothing is
        // sent.
        const int eventRule = type
                              & (iAppSetupType_Mask_Event | iAppSetupType_Mask_HideValue | iAppSetupType_Mask_Disable
                                 | iAppSetupType_Mask_PlayDisable | iAppSetupType_Mask_Sub);
        if (eventRule == iAppSetupType_Mask_Event && Matches(m_strItemID, {"MDB_SCAN_STATUS"}))
            SendSet();
    } else {
        // Exec and App items need the row's JSON for their form or file extension; a row that does
        // not parse does nothing.
        if (!ParseRow(json, item))
            return;
        SelectExec(type, item);
    }
}

// An Exec or App item: a dialog for its form, a Set at once, or the picker.
void SetupWindow::SelectExec(int type, const CJsonNode &item)
{
    // A form that comes with the row is opened straight away, without asking the device first. A
    // form that the device sends only after a Set is handled in SlotRespSet.
    const CJsonNode form = item.GetObject("Form");
    const QString &id = m_strItemID;
    if (!form.IsNull()) {
        if (Matches(id, {"AUD_ANALOG_IN_VOLUME"}))
            DoAnalogInVolumeDialog(form);
        else if (Matches(id, {"IS_QB_USER", "IS_AIRABLE_TIDAL_USER", "IS_AIRABLE_DEEZER_USER",
                              "IS_AIRABLE_NAPSTER_USER", "IS_AIRABLE_HIGHRESAUDIO_USER", "IS_AIRABLE_AMAZON_USER",
                              "NET_SAMBA_HOST_NAME", "NET_SAMBA_WORKGROUP", "NET_FTP_PASS"}))
            DoSetupLoginDialog(form);
        else if (Matches(id, {"TM_MANUAL"}))
            DoTimeManualDialog(form);
        else if (Matches(id, {"SY_FACTORY_RESET", "MDB_INIT", "RIP_FREE_DB_UPDATE", "RIP_FREE_DB_DELETE"}))
            DoFormDialog(form);
        // Returns even when no name matched, so that an item with a form never reaches the tests
        // below, which are for items without one.
        return;
    }

    // The volume shown in the row is the dialog's starting value. The items of the next test send
    // a bare Set, and what the device replies decides in SlotRespSet whether a dialog follows.
    if (Matches(id, {"MaxVolume"}))
        DoMaxVolumeDialog(ToInt(m_ModelIndex.data(iRole_Value).toString()));
    else if (Matches(id, {"NET_NETWORK_INFO", "NET_WIRELESS_INFO", "SY_CHECKFIRMWARE", "MDB_RESCAN"}))
        SendSet();
    else if (type & iAppSetupType_Mask_Browser)
        DoBrowser(item.GetString("Ext"));
}

bool SetupWindow::SetMenuMap(QStringList keys, QStringList values, const QString &current)
{
    m_MenuMap.clear();
    for (int i = 0; i < values.size(); ++i) {
        // A missing or empty key is replaced by the entry's position. Keys "a" and "" with the
        // values X, Y and Z give "a", "1" and "2".
        const QString key = i < keys.size() && !keys.at(i).isEmpty() ? keys.at(i) : QString::number(i);
        QString text = values.at(i);
        // A menu would take a tab as the start of its shortcut column and split the text there.
        text.replace('\t', "    ");
        // Past the bound only the current value is kept: it stays marked
        // and can be picked again.
        if (i < kMaxChoices || (!current.isEmpty() && (text == current || key == current)))
            m_MenuMap.insert(key, text);
    }
    // Tells the caller that the device sent more than kMaxChoices values, so that it can inform
    // the user.
    return values.size() > kMaxChoices;
}

void SetupWindow::ShowMenu(QPoint point, const QString &current)
{
    // Cleared before the check for an empty map further down, so that entries of another item
    // never linger in the menu.
    MenuFill::Clear(m_Menu);
    QAction *currentEntry = nullptr;
    for (auto it = m_MenuMap.constBegin(); it != m_MenuMap.constEnd(); ++it) {
        // The device's text is shown as it is: "&" is no shortcut mark here.
        QString shown = it.value();
        // "Rock & Pop" becomes "Rock && Pop" in the menu, which draws it with a single "&". The
        // map keeps the plain text, and the key travels as the action's data.
        shown.replace('&', "&&");
        MenuFill::Add(m_Menu, shown, it.key(), MenuFill::NoIcons);
        // The row holds the value's text, or for a few items its key.
        if (!currentEntry && !current.isEmpty() && (it.value() == current || it.key() == current))
            currentEntry = m_Menu->actions().last();
    }
    // Nothing to choose from, so no empty menu pops up.
    if (m_MenuMap.isEmpty())
        return;
    QListView *view = m_pListSetup->GetListViewSub();
    // 310 px from the right edge, or more when the menu's text needs it, so
    // that it never reaches past the list.
    const int width = qMax(310, m_Menu->sizeHint().width() + 10);
    const QPoint at(view->viewport()->width() - width, point.y());
    m_Menu->popup(view->viewport()->mapToGlobal(at));
    MenuMark::Mark(m_Menu, currentEntry);
}

void SetupWindow::SlotMenuActionSub(QAction *action)
{
    if (!action)
        return;
    // The text is looked up by key instead of being read from the action, whose text has its "&"
    // doubled.
    const QString key = action->data().toString();
    // The text as the device gave it (tabs as four blanks).
    const QString text = m_MenuMap.value(key);

    // This item's entries are titles of forms, not values. The row is parsed again, and the first
    // form with the chosen title is opened; nothing is sent until that dialog is accepted.
    if (Matches(m_strItemID, {"NET_WIRED_LAN_SETUP"})) {
        CJsonNode item;
        if (!m_ModelIndex.isValid() || !ParseRow(m_ModelIndex.data(iRole_Json).toString(), item))
            return;
        const CJsonNode forms = item.GetArray("Forms");
        for (int i = 0; i < forms.ArraySize(); ++i) {
            const CJsonNode form = forms.GetArrayAt(i);
            if (form.GetString("Title") == text) {
                DoWiredLanSetupDialog(form);
                return;
            }
        }
        return;
    }

    // These four items send the entry's key, the others its text. An entry with key "2" and text
    // "10 min" goes out as "2" for SY_AUTO_SHUTDOWN, but as "10 min" for an item not named here.
    const bool byKey = Matches(m_strItemID, {"SY_ALARM", "SY_AUTO_SHUTDOWN", "SY_HDD_FORMAT", "SY_NTFS_FIX"});
    SendSet("Value", byKey ? key : text);
}

// Set with "EventID", "ID" and member (left out when its value is empty).
void SetupWindow::SendSet(const QString &member, const QString &value)
{
    // Uses the item remembered last, so m_strItemID has to be right before the call. Without a
    // member the request just names the item, which is how the status and info items ask for their
    // data.
    CJsonNode node(CJsonNode::Object);
    node.Add("EventID", m_nEventID);
    node.Add("ID", m_strItemID);
    if (!member.isEmpty() && !value.isEmpty())
        node.Add(member, value);
    m_pMgr->RequestSet(node);
}

void SetupWindow::SendReply(CJsonNode data)
{
    // The dialog's data is completed with the event ID and the current item's ID, so this too
    // depends on m_strItemID.
    m_pMgr->RequestSet(SetupFormResult::Complete(data, m_nEventID, m_strItemID));
}

// --- the program's volume limit ---

void SetupWindow::DoMaxVolumeDialog(int curVolume)
{
    // Two values are edited at once: the limit, which stays in this program, and the current
    // volume, which goes to the device. Cancelling changes neither.
    MaxVolumeDialog dialog;
    dialog.SetMaxVol(m_nMaxVolume);
    dialog.SetCurVol(curVolume);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    m_nMaxVolume = dialog.GetMaxVol();
    m_pMgr->RequestSetVolume(m_nEventID, dialog.GetCurVol());

    SettingIO settings;
    settings.beginGroup("Setup");
    settings.setValue("setup_max_volume", m_nMaxVolume);
    settings.endGroup();

    // Loads the group again so that its row shows the volume just set.
    Loading *loading = UtilQuillmer::StartLoading(this);
    m_pMgr->RequestGroup(m_nEventID, m_strGroupID);
    UtilQuillmer::StopLoading(loading);
}

// --- the file picker ---

void SetupWindow::DoBrowser(const QString &ext)
{
    const int eventID = m_nEventID;
    BrowserWindow *page = new BrowserWindow(this, m_pMgr->GetAddr(), eventID, QString());
    // The path it hands back belongs to this item, whatever is clicked meanwhile.
    page->setProperty(kPickerItemID, m_strItemID);
    // The page is handed over through its own signal first, and then asked to list the root for
    // the given file extension.
    emit page->SigAddWidget(page, tr("Browser"));
    page->RequestRoot(ext);
}

void SetupWindow::SlotBrowserPath(QString path)
{
    // When the path comes from a picker, the item it was opened for becomes current again, so that
    // both this Set and the handling of its reply refer to it. In a direct call there is no
    // sender, and the item stays as it is.
    const QVariant pickerID = sender() ? sender()->property(kPickerItemID) : QVariant();
    if (pickerID.isValid())
        m_strItemID = pickerID.toString();
    SendSet("Path", path);
}

// --- replies ---

void SetupWindow::SlotRespError(QString errMsg)
{
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

void SetupWindow::SlotRespSet(CJsonNode node)
{
    // Forms may carry passwords: the log shows them masked.
    LogDebug("node [%s]", SetupForm::LogText(node).toUtf8().constData());

    // No form means that the change is done, and the group is loaded again to show it. With a form
    // the exchange goes on: its dialog is answered through SendReply, whose reply arrives here
    // again, until one has no form or the user cancels.
    const CJsonNode form = node.GetObject("Form");
    if (form.IsNull()) {
        Loading *loading = UtilQuillmer::StartLoading(this);
        m_pMgr->RequestGroup(m_nEventID, m_strGroupID);
        UtilQuillmer::StopLoading(loading);
        return;
    }

    const QString &id = m_strItemID;
    // The dialog is chosen by the remembered item's ID, not by anything in the reply. IDs without
    // a dialog of their own get the general FormDialog.
    if (Matches(id, {"SY_ALARM", "SY_AUTO_SHUTDOWN"}))
        DoAlarmDialog(form);
    else if (Matches(id, {"SY_CHECKFIRMWARE"}))
        DoFormDialog2(form);
    else if (Matches(id, {"AUD_EQUALIZER"}))
        DoCustomEQDialog(form);
    else if (Matches(id, {"AUD_POWERON_VOLUME"}))
        DoPowerOnVolumeDialog(form);
    else if (Matches(id, {"NET_NETWORK_INFO", "NET_WIRELESS_INFO"}))
        DoFormDialog5(form);
    else
        DoFormDialog(form);
}

// --- dialog runners ---

void SetupWindow::DoAlarmDialog(CJsonNode node)
{
    // As in the runners below, a cancelled dialog sends nothing, so the device's setting stays as
    // it was and the group is not loaded again.
    CJsonNode data;
    if (RunForm<AlarmDialog>(*this, node, data))
        SendReply(data);
}

void SetupWindow::DoAnalogInVolumeDialog(CJsonNode node)
{
    // The form comes from the item's row, by way of SelectExec, so this dialog opens without a
    // request.
    CJsonNode data;
    if (RunForm<AnalogInVolumeDialog>(*this, node, data))
        SendReply(data);
}

void SetupWindow::DoCustomEQDialog(CJsonNode node)
{
    CJsonNode data;
    if (!RunForm<CustomEQDialog>(*this, node, data))
        return;
    // The equalizer's answer also gets an empty "Value" next to what the dialog returned. It has
    // to be added before SendReply, which sends the node at once.
    data.Add("Value", QString());
    SendReply(data);
}

void SetupWindow::DoSetupLoginDialog(CJsonNode node)
{
    // Shared by the account items and the network name and password items listed in SelectExec.
    CJsonNode data;
    if (RunForm<SetupLoginDialog>(*this, node, data))
        SendReply(data);
}

void SetupWindow::DoPowerOnVolumeDialog(CJsonNode node)
{
    // Opened from the reply to a Set, unlike the analog input volume, whose form is already in the
    // row.
    CJsonNode data;
    if (RunForm<PowerOnVolumeDialog>(*this, node, data))
        SendReply(data);
}

void SetupWindow::DoTimeManualDialog(CJsonNode node)
{
    CJsonNode data;
    if (RunForm<TimeManualDialog>(*this, node, data))
        SendReply(data);
}

void SetupWindow::DoWiredLanSetupDialog(CJsonNode node)
{
    // The form is the one picked by title in SlotMenuActionSub.
    CJsonNode data;
    if (RunForm<WiredLanSetupDialog>(*this, node, data))
        SendReply(data);
}

void SetupWindow::DoFormDialog(CJsonNode node)
{
    // Reached in two ways: from SelectExec for the reset, database and similar items whose row has
    // a form, and from SlotRespSet for replies that no other dialog claims.
    CJsonNode data;
    if (RunForm<FormDialog>(*this, node, data))
        SendReply(data);
}

void SetupWindow::DoFormDialog2(CJsonNode node)
{
    CJsonNode data;
    if (RunForm<FormDialog2>(*this, node, data))
        SendReply(data);
}

void SetupWindow::DoFormDialog5(CJsonNode node)
{
    // Serves the wired and wireless network information; accepting it sends its data back like any
    // other form.
    CJsonNode data;
    if (RunForm<FormDialog5>(*this, node, data))
        SendReply(data);
}
