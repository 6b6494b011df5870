/*
 * Shows the tracks of an audio CD as a list or a grid and turns clicks and menu choices into
 * requests to the manager. Answers come back as signals: a track list fills m_NodeList, the header
 * and the shown view, while track and rip information open dialogs. The size value picks the view,
 * and only the shown one is filled, so a switch fills the other from m_NodeList. AddWidgetItem has
 * to run before RequestTrackList, because it settles which view the first list goes to.
 */
#include "widget/AudioCDWindow.h"

#include <QAction>
#include <QGridLayout>
#include <QListView>
#include <QMenu>

#include "dialog/CDRipInfoDialog.h"
#include "dialog/ChangeMetaInfoDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/TrackInfoDialog.h"
#include "manager/AudioCDManager.h"
#include "manager/MusicDBTypes.h"
#include "util/MenuFill.h"
#include "util/DialogRunner.h"
#include "util/SettingIO.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/MenuIds.h"
#include "widget/PageFrames.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/IconTracksDelegate.h"
#include "widget/formBottom/ListTracks.h"
#include "widget/formBottom/ListTracksDelegate.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"
#include "widget/formTop/InfoTracks.h"

namespace {

const char *kSettingGroup = "AudioCD";
const char *kSettingResize = "resize_track_value";

const int kPageAudioCD = 0x101; // the page kind of the CD rows
const int kListModeLimit = 106; // below: list, from here on: grid
// Both the lower end of the size control and the size used when none is stored.
const int kResizeMinimum = 50;

// Row menu: ripping shares the header menu's id; 22 asks for the track's
// information.
const int kRowMenuTrackInfo = 22;

// Row roles the page reads (the views' role tables).
const int kRoleId = Qt::UserRole;
const int kRoleCover = Qt::UserRole + 1;
// The two views keep the row index under different roles, so the role has to match the view an
// index came from.
const int kRoleListIndex = Qt::UserRole + 11;
const int kRoleGridIndex = Qt::UserRole + 8;

// The title of one metadata source entry "name : album": what follows the
// first separator (so an album name holding " : " stays whole).
QString SourceTitle(const QString &entry)
{
    const QString separator(" : ");
    // The leftmost separator counts: "db : Live : 1999" gives "Live : 1999". An entry without a
    // separator comes back whole.
    const int pos = entry.indexOf(separator);
    return pos < 0 ? entry : entry.mid(pos + separator.size());
}

} // namespace

// The children are made in the initialiser list because the set-up steps rely on them: SetupUi
// hides both views, and ConnectSigToSlot reaches into their delegates.
AudioCDWindow::AudioCDWindow(QWidget *parent, const QString &addr, const int &eventID)
    : Page(parent)
    , m_pMgr(new AudioCDManager(this))
    , m_pInfoTracks(new InfoTracks(this))
    , m_pIconTracks(new IconTracks(this))
    , m_pListTracks(new ListTracks(this))
    , m_Menu(new QMenu(this))
    , m_nEventID(eventID)
{
    SetupUi();
    m_pMgr->SetAddr(addr);
    ConnectSigToSlot();
    ReadSettings();
    Initialize();
}

AudioCDWindow::~AudioCDWindow()
{
    // The indicator was started on the parent widget, so the page stops it here rather than count
    // on its own destruction to end it.
    StopBusy();
    disconnect(m_Menu, &QMenu::triggered, this, &AudioCDWindow::SlotMenuAction);
    // The manager goes first, so that no answer from it can reach a slot once the views are
    // deleted.
    delete m_pMgr;
    m_pMgr = nullptr;
    delete m_pInfoTracks;
    m_pInfoTracks = nullptr;
    delete m_pIconTracks;
    m_pIconTracks = nullptr;
    delete m_pListTracks;
    m_pListTracks = nullptr;
    delete m_Menu;
    m_Menu = nullptr;
}

void AudioCDWindow::SetupUi()
{
    // The style sheet below selects by this name, so the two must stay the same. Selecting by name
    // also keeps the white background rule off the child widgets.
    setObjectName("AudioCDWindow");
    setWindowTitle("Form");
    setAutoFillBackground(true);
    setStyleSheet("#AudioCDWindow\n{\n\tbackground-color: rgb(255, 255, 255);\n}\n");

    const PageFrames frames = PageFrames::Build(this);
    m_FrameTop = frames.top;
    m_GridLayoutTop = frames.gridTop;
    m_FrameBottom = frames.bottom;
    m_GridLayoutBottom = frames.gridBottom;

    // Neither view stands in a layout until AddWidgetItem places one.
    m_pIconTracks->hide();
    m_pListTracks->hide();
}

void AudioCDWindow::ConnectSigToSlot()
{
    connect(m_pMgr, &AudioCDManager::SigRespError, this, &AudioCDWindow::SlotRespError);
    connect(m_pMgr, &AudioCDManager::SigRespTrackList, this, &AudioCDWindow::SlotRespTrackList);
    connect(m_pMgr, &AudioCDManager::SigRespTrackInfo, this, &AudioCDWindow::SlotRespTrackInfo);
    connect(m_pMgr, &AudioCDManager::SigRespCDRipInfo, this, &AudioCDWindow::SlotRespCDRipInfo);
    connect(m_pMgr, &AudioCDManager::SigRespCategoryList, this, &AudioCDWindow::SlotRespCategoryList);
    // SigCoverArtUpdate has two forms: the one with an index and a mode sets the cover of one row,
    // the one with only a file name sets the cover in the header.
    connect(m_pMgr, QOverload<QString, int, int>::of(&AudioCDManager::SigCoverArtUpdate), this,
            QOverload<QString, int, int>::of(&AudioCDWindow::SlotCoverArtUpdate));
    connect(m_pMgr, QOverload<QString>::of(&AudioCDManager::SigCoverArtUpdate), this,
            QOverload<QString>::of(&AudioCDWindow::SlotCoverArtUpdate));

    FormPlay *play = m_pInfoTracks->GetFormPlay();
    connect(play, &FormPlay::SigPlayAll, this, &AudioCDWindow::SlotPlayAll);
    connect(play, &FormPlay::SigPlayRandom, this, &AudioCDWindow::SlotPlayRandom);
    connect(play, &FormPlay::SigMenu, this, &AudioCDWindow::SlotTopMenu);
    connect(play, &FormPlay::SigMenuAction, this, &AudioCDWindow::SlotTopMenuAction);
    connect(m_pInfoTracks->GetFormSort(), &FormSort::SigResize, this, &AudioCDWindow::SlotResize);

    connect(m_pIconTracks, &IconTracks::SigReqCoverArt, this, &AudioCDWindow::SlotReqCoverArt);
    connect(m_pIconTracks->GetDelegate(), &IconTracksDelegate::SigSelectPlay, this, &AudioCDWindow::SlotSelectPlay);
    connect(m_pListTracks, &ListTracks::SigReqCoverArt, this, &AudioCDWindow::SlotReqCoverArt);
    connect(m_pListTracks->GetDelegate(), &ListTracksDelegate::SigSelectPlay, this, &AudioCDWindow::SlotSelectPlay);
    // Only the list is connected to a row menu, which is why SlotSelectMenu may map its point
    // through the list's viewport.
    connect(m_pListTracks->GetDelegate(), &ListTracksDelegate::SigSelectMenu, this, &AudioCDWindow::SlotSelectMenu);

    connect(m_Menu, &QMenu::triggered, this, &AudioCDWindow::SlotMenuAction);
}

void AudioCDWindow::ReadSettings()
{
    SettingIO settings;
    settings.beginGroup(kSettingGroup);
    // A missing value or one that is no number converts to 0, so the single check below covers
    // both: 0 becomes 50, while a stored 80 stays 80.
    const int value = settings.value(kSettingResize).toInt();
    settings.endGroup();
    m_nResize = value < 1 ? kResizeMinimum : value;
}

void AudioCDWindow::Initialize()
{
    FormPlay *play = m_pInfoTracks->GetFormPlay();
    play->ShowPlayAll(true);
    play->ShowMenu(true);
    FormSort *sort = m_pInfoTracks->GetFormSort();
    sort->ShowResize(true);
    sort->SetResizeMinimum(kResizeMinimum);

    m_TopMenuMap.clear();
    m_RowMenuMap.clear();
    m_SelectMap.clear();
    m_NameLists.Clear();
    m_Sources.clear();
    m_pLoading = nullptr;

    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());

    // Covers of an earlier disc must not stand in for this one's.
    UtilQuillmer::RemoveCoverArtByPrefix("Cd");
}

void AudioCDWindow::AddWidgetItem()
{
    // SlotRespTrackList fills the view this flag names, so it is set before any list is asked for.
    // A stored 105 gives the list, 106 the grid.
    m_bListMode = m_nResize < kListModeLimit;
    m_GridLayoutTop->addWidget(m_pInfoTracks);
    m_pInfoTracks->GetFormSort()->SetResize(m_nResize);
    // The shown view takes the stored size at once, not only after the
    // next change of the size control.
    if (m_bListMode) {
        m_pIconTracks->hide();
        m_GridLayoutBottom->addWidget(m_pListTracks);
        m_pListTracks->SetResize(m_nResize);
        m_pListTracks->show();
    } else {
        m_pListTracks->hide();
        m_GridLayoutBottom->addWidget(m_pIconTracks);
        m_pIconTracks->SetResize(m_nResize);
        m_pIconTracks->show();
    }
}

void AudioCDWindow::RequestTrackList()
{
    StartBusy();
    // The answer's slot may have stopped the indicator before this returns; the StopBusy below
    // then finds m_pLoading null and does nothing.
    m_pMgr->RequestTrackList(-1);
    // A request that ends without any answer must not leave the page busy.
    StopBusy();
}

void AudioCDWindow::StartBusy()
{
    // Starts are not counted: a second StartBusy keeps the running indicator, and the first
    // StopBusy ends it however many starts came before.
    if (!m_pLoading)
        m_pLoading = UtilQuillmer::StartLoading(parentWidget());
}

void AudioCDWindow::StopBusy()
{
    if (m_pLoading) {
        UtilQuillmer::StopLoading(m_pLoading);
        m_pLoading = nullptr;
    }
}

void AudioCDWindow::SlotRespError(QString errMsg)
{
    // Stopped before the dialog opens, as Exec does not return until the user has closed it.
    StopBusy();
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

void AudioCDWindow::SlotRespTrackList(CJsonNode node)
{
    const QList<CJsonNode> tracks = BaseManager::NodeList(node, QString("Result"), AudioCDManager::kMaxTracks);
    // An empty answer leaves m_NodeList, the header and the rows of the list before it as they
    // were.
    if (tracks.isEmpty()) {
        StopBusy();
        return;
    }
    m_NodeList = tracks;
    // Taken before the cover request, during which a newer list may pass through this same slot.
    // Without the check below, the older call would then go on and put its own title above the
    // newer rows.
    const AnswerTicket::Scope fill(m_ListFill);

    const CJsonNode first = m_NodeList.first();
    const QString art = first.GetString("Art");
    // Set before the request, because SlotCoverArtUpdate accepts a cover file only if it matches
    // this address.
    m_strCoverArtUrl = art;
    if (art.isEmpty())
        m_pInfoTracks->SetCoverArt(QString());
    else
        m_pMgr->RequestCoverArt(art);
    // A list that came while the cover loaded has shown itself already.
    if (!fill.IsNewest())
        return;

    QString title;
    int srrIndex = -1;
    // With "SrrIndex" the answer's "Source" is a list and the index picks the entry: index 1 of "a
    // : X" and "b : Y" gives the title "Y". An index outside the list leaves the title empty.
    // Without "SrrIndex", "Source" is a single string and is shown as it is.
    if (node.GetInt("SrrIndex", srrIndex)) {
        m_Sources = node.GetStringList("Source");
        if (srrIndex >= 0 && srrIndex < m_Sources.size())
            title = SourceTitle(m_Sources.at(srrIndex));
    } else {
        title = node.GetString("Source");
    }
    m_pInfoTracks->SetTitle(title);

    // The first track's text stands for the whole disc as long as each track's text contains it:
    // "Ann" and "Ann & Bob" keep "Ann", but a track with only "Bob" gives "Various Artists". An
    // empty first text is contained in any string, so the subtitle then stays empty.
    QString subtitle = first.GetString("Bot");
    for (const CJsonNode &track : m_NodeList) {
        if (!track.GetString("Bot").contains(subtitle)) {
            subtitle = "Various Artists";
            break;
        }
    }
    m_pInfoTracks->SetSubtitle(subtitle);

    m_RowMenuMap.clear();
    m_RowMenuMap.insert(iTopMenu_CDRipping, tr("CD ripping"));

    if (m_bListMode) {
        m_pListTracks->ClearNodeList();
        m_pListTracks->SetNodeList(m_NodeList, kPageAudioCD);
    } else {
        m_pIconTracks->ClearNodeList();
        m_pIconTracks->SetNodeList(m_NodeList, kPageAudioCD);
    }
    StopBusy();
    // A disc holds no more tracks; a list past that is cut, and says so.
    if (node.GetArray("Result").ArraySize() > tracks.size())
        SlotRespError(BaseManager::TextListCut(tracks.size()));
}

void AudioCDWindow::SlotRespTrackInfo(CJsonNode node)
{
    TrackInfoDialog dialog;
    dialog.SetTitle(tr("Track info"));
    dialog.SetAddr(m_pMgr->GetAddr());
    dialog.SetEditMode(0);
    dialog.SetNodeData(node);
    DialogRunner::Exec(*this, &dialog);
}

void AudioCDWindow::SlotRespCDRipInfo(CJsonNode node)
{
    StopBusy();
    CJsonNode form;
    if (node.GetObject("Form", form))
        return;

    // Puts the three values back in the form GetString gives them, so the dialog is handed text
    // for each.
    for (const char *key : {"CdYear", "CdNumber", "CdTotal"})
        node.Add(key, node.GetString(key));

    CDRipInfoDialog dialog(this);
    dialog.SetAddr(m_pMgr->GetAddr());
    dialog.SetEventID(m_nEventID);
    m_NameLists.GiveTo(dialog);
    dialog.SetInfo(node);
    dialog.SetCoverArt(m_pInfoTracks->GetCoverArt());
    // Closing the dialog in any other way sends no rip request.
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;

    CJsonNode rip = dialog.GetInfo();
    // The request spells these keys with "CD" where the dialog uses "Cd". The values have to be
    // copied before the loop below deletes the old keys, along with the fields that only belonged
    // to the answer.
    rip.Add("CDYear", rip.GetString("CdYear"));
    rip.Add("CDNumber", rip.GetString("CdNumber"));
    rip.Add("CDTotal", rip.GetString("CdTotal"));
    for (const char *key :
         {"CdYear", "CdNumber", "CdTotal", "success", "msg", "Result", "Source", "SrrIndex", "Formats"})
        rip.Del(key);
    rip.Add("EventID", m_nEventID);
    m_pMgr->RequestCDRip(rip);
}

void AudioCDWindow::SlotRespCategoryList(CJsonNode node)
{
    // Fills the lists that DoCDRip asks for and SlotRespCDRipInfo later hands to the rip dialog.
    m_NameLists.Take(BaseManager::NodeList(node));
}

void AudioCDWindow::SlotCoverArtUpdate(QString coverArt, int index, int mode)
{
    // The mode decides, not m_bListMode: a cover may arrive after the page has switched views, and
    // its index belongs to the view that asked.
    if (mode == 1)
        m_pIconTracks->SetRowData(index, 0, kRoleCover, coverArt);
    else
        m_pListTracks->SetRowData(index, 0, kRoleCover, coverArt);
}

// The signal carries only a file path, so the path belonging to m_strCoverArtUrl is built again
// and compared. A late cover of a list since replaced does not match and is dropped.
void AudioCDWindow::SlotCoverArtUpdate(QString filename)
{
    // Only the cover of the list shown now.
    if (filename != UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(m_strCoverArtUrl))
        return;
    m_pInfoTracks->SetCoverArt(filename);
}

void AudioCDWindow::SlotReqCoverArt(QModelIndex modelIndex, int mode)
{
    const int id = modelIndex.data(kRoleId).toInt();
    // The mode names the view that asks (1: grid), which need not be the
    // one shown yet while the page switches views.
    const int row = modelIndex.data(mode == 1 ? kRoleGridIndex : kRoleListIndex).toInt();
    QString host = m_pMgr->GetAddr();
    // The manager's address may carry a port of its own, which is cut off before the cover port is
    // added: "player:80" with track id 7 gives "player:50006/Cd/7".
    const int colon = host.indexOf(':');
    if (colon >= 0)
        host = host.left(colon);
    const QString url = QString("%1:%2/%3/%4").arg(host, "50006", "Cd", QString::number(id));
    m_pMgr->RequestCoverArt(url, row, mode);
}

void AudioCDWindow::SlotPlayAll()
{
    // The same request as for a chosen row, with 1 in place of the row's id.
    m_pMgr->RequestTrackPlay(1);
}

void AudioCDWindow::SlotPlayRandom()
{
    m_pMgr->RequestShuffle();
}

void AudioCDWindow::SlotSelectPlay(QModelIndex modelIndex, int playType)
{
    // The play type makes no difference on this page: whatever the delegate sends, the row's id is
    // requested.
    Q_UNUSED(playType)
    m_pMgr->RequestTrackPlay(modelIndex.data(kRoleId).toInt());
}

QMap<int, int> AudioCDWindow::SelectedMap() const
{
    return m_bListMode ? m_pListTracks->GetSelectMap() : m_pIconTracks->GetSelectMap();
}

void AudioCDWindow::ShownViewSelectAll(bool select)
{
    // The casts are needed because the two branches are pointers to different classes, which the
    // conditional operator does not bring to their common base by itself.
    ItemViewBase *view =
        m_bListMode ? static_cast<ItemViewBase *>(m_pListTracks) : static_cast<ItemViewBase *>(m_pIconTracks);
    if (select)
        view->SelectAll();
    else
        view->ClearAll();
}

void AudioCDWindow::SlotTopMenu()
{
    // The selection is copied when the menu is asked for, and SlotTopMenuAction rips this copy. It
    // also picks the entries: "Select all" and "Eject CD" are offered only while nothing is
    // selected.
    m_SelectMap = SelectedMap();
    m_TopMenuMap.clear();
    if (m_SelectMap.isEmpty()) {
        m_TopMenuMap.insert(iTopMenu_SelectAll, tr("Select all"));
        // With a single source there is nothing to change to.
        if (m_Sources.size() > 1)
            m_TopMenuMap.insert(iTopMenu_ChangeMetaInfo, tr("Change meta info"));
        m_TopMenuMap.insert(iTopMenu_CDRipping, tr("CD ripping"));
        m_TopMenuMap.insert(iTopMenu_EjectCD, tr("Eject CD"));
    } else {
        m_TopMenuMap.insert(iTopMenu_ClearAll, tr("Clear all"));
        m_TopMenuMap.insert(iTopMenu_CDRipping, tr("CD ripping"));
    }
    FormPlay *play = m_pInfoTracks->GetFormPlay();
    play->ClearMenu();
    play->SetMenu(m_TopMenuMap);
}

void AudioCDWindow::SlotTopMenuAction(int menuID)
{
    switch (menuID) {
    case iTopMenu_SelectAll:
        ShownViewSelectAll(true);
        break;
    case iTopMenu_ClearAll:
        ShownViewSelectAll(false);
        break;
    case iTopMenu_ChangeMetaInfo: {
        ChangeMetaInfoDialog dialog;
        dialog.SetList(m_Sources);
        // The list for the chosen source comes back through SlotRespTrackList, which replaces the
        // header and the rows.
        if (DialogRunner::Exec(*this, &dialog) == QDialog::Accepted)
            m_pMgr->RequestTrackList(dialog.GetIndex());
        break;
    }
    case iTopMenu_CDRipping:
        DoCDRip(m_SelectMap);
        break;
    case iTopMenu_EjectCD:
        SlotEjectCD();
        break;
    default:
        break;
    }
}

void AudioCDWindow::SlotSelectMenu(QModelIndex modelIndex, QPoint point)
{
    // popup returns at once, so the row is kept here for SlotMenuAction, which runs when the user
    // picks an entry.
    m_MenuIndex = modelIndex;
    MenuFill::Fill(m_Menu, m_RowMenuMap);
    if (m_Menu->isEmpty())
        return;
    // The delegate's point is relative to the list's viewport, while popup takes a position on the
    // screen.
    m_Menu->popup(m_pListTracks->GetListView()->viewport()->mapToGlobal(point));
}

void AudioCDWindow::SlotMenuAction(QAction *action)
{
    if (!action || !m_MenuIndex.isValid())
        return;
    const int id = m_MenuIndex.data(kRoleId).toInt();
    switch (action->data().toInt()) {
    case iTopMenu_CDRipping: {
        QMap<int, int> tracks;
        // One pair of row index and track id, so that a single row goes through DoCDRip just as a
        // selection does.
        tracks.insert(m_MenuIndex.data(kRoleListIndex).toInt(), id);
        DoCDRip(tracks);
        break;
    }
    case kRowMenuTrackInfo:
        m_pMgr->RequestTrackInfo(id);
        break;
    default:
        break;
    }
}

void AudioCDWindow::DoCDRip(QMap<int, int> tracks)
{
    StartBusy();
    // Each answer is handled before the next request leaves.
    for (int category : TagNameLists::Categories()) {
        // A category is asked for only while its list is empty, so later rips reuse the names
        // already held.
        if (m_NameLists.Get(category).isEmpty())
            m_pMgr->RequestCategoryList(category);
    }
    // Comes last, so that the name lists are in place when SlotRespCDRipInfo opens the dialog.
    // That slot stops the indicator itself; the call below serves a request that ends without an
    // answer.
    m_pMgr->RequestCDRipInfo(-1, tracks, false);
    StopBusy();
}

void AudioCDWindow::SlotResize(int resize)
{
    m_nResize = resize;
    {
        // The block ends the settings object before the views are switched, since filling the grid
        // can set off cover requests.
        SettingIO settings;
        settings.beginGroup(kSettingGroup);
        settings.setValue(kSettingResize, resize);
        settings.endGroup();
    }

    const bool listMode = resize < kListModeLimit;
    // Only crossing the limit switches views: 105 to 106 does, while 60 to 100 just resizes the
    // list.
    const bool switched = listMode != m_bListMode;
    if (switched) {
        ItemViewBase *hidden =
            m_bListMode ? static_cast<ItemViewBase *>(m_pListTracks) : static_cast<ItemViewBase *>(m_pIconTracks);
        ItemViewBase *shown =
            listMode ? static_cast<ItemViewBase *>(m_pListTracks) : static_cast<ItemViewBase *>(m_pIconTracks);
        // Changed only after hidden was picked by the old value; the sizing and filling below go
        // by the new one.
        m_bListMode = listMode;
        hidden->hide();
        // The layout hands back the item it held; nobody else frees it.
        delete m_GridLayoutBottom->replaceWidget(hidden, shown);
        shown->show();
        // The grid asks for the covers of the tiles on screen, so it is
        // placed and sized before it is filled.
        if (layout())
            layout()->activate();
    }

    if (m_bListMode)
        m_pListTracks->SetResize(resize);
    else
        m_pIconTracks->SetResize(resize);

    // Always refilled: a reload while the other view was shown (another
    // metadata source) keeps the track count but changes the rows.
    if (switched) {
        if (m_bListMode) {
            m_pListTracks->ClearNodeList();
            m_pListTracks->SetNodeList(m_NodeList, kPageAudioCD);
        } else {
            m_pIconTracks->ClearNodeList();
            m_pIconTracks->SetNodeList(m_NodeList, kPageAudioCD);
        }
    }
}

void AudioCDWindow::SlotEjectCD()
{
    m_pMgr->RequestEject();
    // Sent without looking at how the eject went. The receiver takes the page away, so nothing of
    // the page is used after this line.
    emit SigRemoveWidget(this);
}
