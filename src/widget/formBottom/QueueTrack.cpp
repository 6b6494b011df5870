/*
 * Shows the play queue as a list that grows page by page and runs the menu of an entry. Scrolling
 * to the end requests a page, whose reply is checked against the rows shown and then handed to the
 * base class, which calls back here to build the rows. The current source lives in the delegate
 * and steers row building, painting and menus alike. A menu remembers its entry by content as well
 * as by row, because the list can change before the user has chosen; actions that need a row look
 * it up again first.
 */
#include "widget/formBottom/QueueTrack.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QtMath>

#include <limits>

#include "dialog/AddRadioDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/SetupReservationRecordingDialog.h"
#include "manager/BaseManager.h"
#include "manager/PlayTypes.h"
#include "manager/QueuelistManager.h"
#include "util/FocusLook.h"
#include "util/MenuFill.h"
#include "util/DialogRunner.h"
#include "util/Loading.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"

namespace {

const char kMusicDB[] = "Music DB";
const char kFmRadio[] = "FM Radio";

// Row menu ids.
enum
{
    // The chosen action brings its id back as its data. Entries are passed in a QMap, which sorts
    // by key, so these numbers also set the order in which they are handed over.
    iMenu_AddToPlaylist = 12,
    iMenu_Delete = 16,
    iMenu_ReserveRecord = 28,
    iMenu_Favorite = 29,
    iMenu_GoToAlbum = 30,
    iMenu_GoToArtist = 31,
    iMenu_DeleteFromQueue = 33,
    iMenu_Edit = 34
};

QString MenuStyle()
{
    // The page is dark; the menu keeps its dark ground when shown on its own.
    return "QMenu\n{\n\tbackground-color: rgb(50, 50, 50);\n}\n"
           "QMenu::icon\n{\n\tpadding: 0px 0px 0px 20px;\n}\n"
           "QMenu::item\n{\n\twidth: 300px;\n\theight: 40px;\n\tcolor: rgb(255, 255, 255);\n"
           "\tfont-size: 12pt;\n\tpadding: 0px 20px 0px 20px;\n}\n"
           "QMenu::item:selected\n{\n\tbackground: rgba(84, 84, 84, 255);\n}\n"
           + FocusLook::MenuRule(FocusLook::Ground::Dark);
}

// An FM preset's frequency text, in MHz.
double Megahertz(const CJsonNode &node)
{
    // Text that is no number yields 0.
    return node.GetString("Left").toDouble();
}

} // namespace

QueueTrack::QueueTrack(QWidget *parent, QString addr, const int &eventID)
    : ItemViewBase(parent)
    , m_pManager(new QueuelistManager(this))
    , m_pDelegate(new QueueTrackDelegate)
    , m_nEventID(eventID)
    , m_Menu(new QMenu(this))
{
    setObjectName("QueueTrack");
    resize(400, 300);
    setStyleSheet("QFrame\n{\n  border: 0px solid #ffffff;\n}\n");
    setWindowTitle(tr("Form"));
    m_Menu->setStyleSheet(MenuStyle());

    // The address is set before the page can send its first request.
    m_pManager->SetAddr(addr);
    connect(m_pManager, &QueuelistManager::SigRespError, this, &QueueTrack::SlotRespError);
    connect(m_pManager, &QueuelistManager::SigRespTrackInfo, this, &QueueTrack::SlotRespTrackInfo);
    connect(m_pManager, &QueuelistManager::SigRespQueueList, this, &QueueTrack::SlotRespQueueList);
    connect(m_pManager, &QueuelistManager::SigRespDeleteQueue, this, &QueueTrack::SlotRespDeleteQueue);
    connect(m_pDelegate, &QueueTrackDelegate::SigSelectMenu, this, &QueueTrack::SlotSelectMenu);
    connect(m_Menu, &QMenu::triggered, this, &QueueTrack::SlotMenuAction);

    QGridLayout *grid = BuildGridLayout(QMargins());
    grid->addWidget(CreateListView(m_pDelegate, QListView::ListMode, QSize(170, 50)), 0, 0);
    // The playing row is the current one; on the dark page its delegate marks
    // it grey, so that its accent pause icon stays visible.
    // The now-playing mark is not a selection: no select field.
    SetFields({0, QueueTrackRole::Id}, {0, QueueTrackRole::RowIndex}, {-1, 0});
    ConnectScrollBar(true);
}

QueueTrack::~QueueTrack()
{
    // Ends the manager while the members that its signals' slots use still exist.
    delete m_pManager;
}

bool QueueTrack::IsTrackSource(const QString &source)
{
    // Built once, at the first call. The comparison is exact, including case and spaces.
    static const QStringList sources = {"Music DB", "Audio CD", "File",         "i-Radio", "Podcasts",     "TIDAL",
                                        "Deezer",   "Napster",  "HighResAudio", "Amazon",  "Airable UPNP", "Qobuz"};
    return sources.contains(source);
}

bool QueueTrack::HasMenu(const QString &source)
{
    // Must name the same sources as the branches of SlotSelectMenu: the delegate draws the menu
    // button by this answer, and the slot opens nothing for others.
    return source == kMusicDB || source == kFmRadio;
}

int QueueTrack::SetNodeList(QList<CJsonNode> list, QString source)
{
    // The rows still owed are built for the source they were asked for.
    FinishFill();
    QWidget *page = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    Loading *loading = UtilQuillmer::StartLoading(page);

    // Comes before the append, since MakeRow reads the source from the delegate.
    m_pDelegate->SetSource(source);
    // Summed in 64 bits and clamped on return: two entries of 2000000000 make 4000000000, which is
    // returned as 2147483647. Sources that are neither tracks nor FM presets give 0.
    qint64 sum = 0;
    if (IsTrackSource(source) || source == kFmRadio) {
        for (const CJsonNode &node : list) {
            int duration = 0;
            if (node.GetInt("Duration", duration))
                sum += duration;
        }
    }
    AppendNodeList(list, 0);

    UtilQuillmer::StopLoading(loading);
    return int(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
}

// Builds the single item of a row from the fields its source uses. An unknown source yields an
// empty list instead of an item.
QList<QStandardItem *> QueueTrack::MakeRow(const CJsonNode &node, int rowIndex)
{
    const QString source = m_pDelegate->GetSource();
    QStandardItem *item = nullptr;
    if (IsTrackSource(source)) {
        item = new QStandardItem;
        item->setData(node.GetString("Song").toInt(), QueueTrackRole::Id);
        item->setData(node.GetString("Top"), QueueTrackRole::Top);
        item->setData(UtilQuillmer::TimeToString(node.GetInt("Duration")), QueueTrackRole::Time);
        item->setData(node.GetString("Bot"), QueueTrackRole::Bot);
    } else if (source == kFmRadio) {
        item = new QStandardItem;
        // A preset's row number serves as its id. It also gets no Time value, so that column stays
        // blank.
        item->setData(rowIndex, QueueTrackRole::Id);
        item->setData(node.GetString("Right"), QueueTrackRole::Top);
        item->setData(node.GetString("Left"), QueueTrackRole::Bot);
    } else {
        return {};
    }
    // A reload (after a deletion) keeps the mark of the entry playing.
    item->setData(rowIndex == m_nPlaying, QueueTrackRole::NowPlaying);
    return {item};
}

QPoint QueueTrack::OpenPoint(const QRect &rect, const QModelIndex &) const
{
    // A point that the delegate's hit test takes for the icon. In a row 50 high at the origin the
    // icon covers x 0 to 15 and y 17 to 32, which gives (7, 24).
    return QueueTrackDelegate::Layout(rect).icon.center();
}

QPoint QueueTrack::MenuPoint(const QRect &rect, const QModelIndex &) const
{
    return QueueTrackDelegate::Layout(rect).menu.center();
}

// Paging starts again at 0, and a row still owed belonged to the old list. The playing row is kept
// on purpose, so that MakeRow can mark it again after a reload.
void QueueTrack::ClearNodeList()
{
    ItemViewBase::ClearNodeList();
    m_nIndex = 0;
    m_nCurrentOwed = -1;
}

// Moves the now-playing mark; a negative row just removes it. With 100 entries loaded and 30 rows
// built, row 10 is marked and made current at once, row 40 is owed until RowAdded sees it, and row
// 150 is only remembered, so that MakeRow marks it when its page arrives.
void QueueTrack::SetCurrentIndex(int row)
{
    // The old mark goes first, while m_nPlaying still names its row. That row may not be built
    // yet, hence the test of the item.
    if (m_nPlaying >= 0) {
        if (QStandardItem *item = m_Model->item(m_nPlaying))
            item->setData(false, QueueTrackRole::NowPlaying);
    }
    m_nPlaying = row;
    m_nCurrentOwed = -1;
    if (QStandardItem *item = row >= 0 ? m_Model->item(row) : nullptr) {
        item->setData(true, QueueTrackRole::NowPlaying);
        m_ListView->setCurrentIndex(item->index());
    } else if (row >= 0 && row < m_NodeList.size()) {
        // A row the fill has not built yet: marked by MakeRow, made current
        // as it goes in.
        m_nCurrentOwed = row;
    }
}

void QueueTrack::RowAdded(int row)
{
    if (row == m_nCurrentOwed) {
        // Cleared first, so the row is made current once and later rows leave the user's position
        // alone.
        m_nCurrentOwed = -1;
        m_ListView->setCurrentIndex(m_Model->index(row, 0));
    }
}

void QueueTrack::SetFreqRange(int min, int max, int step)
{
    // Kept for EditFmPreset, which passes the band to its dialog.
    m_nFreqMin = min;
    m_nFreqMax = max;
    m_nFreqStep = step;
}

// Notes the start and the list's generation for as long as the manager's call runs, because
// SlotRespQueueList checks the reply against the last note. Requests can nest, and an inner one
// returns before the outer, so removing the last note removes the right one.
void QueueTrack::RequestPage(int index)
{
    // The page may be dropped (device lost) while the request waits.
    QPointer<QueueTrack> self(this);
    m_Pages.append({index, Generation()});
    m_pManager->RequestQueueList(m_nTimeStamp, index);
    if (self)
        m_Pages.removeLast();
}

void QueueTrack::SlotScrollValueChanged(int value)
{
    // Goes on only at the very end of a list that can scroll and has more to fetch: with 250
    // entries in all, index 100 asks for the page from 100, index 250 asks for nothing.
    if (value < m_ScrollBar->maximum() || m_ScrollBar->maximum() == 0 || m_nIndex >= m_nTotal)
        return;
    // Scroll events keep coming while a page request waits; one is enough.
    if (!m_Pages.isEmpty() || AppendWaitsForFill())
        return;
    RequestPage(m_nIndex);
}

// Paging follows the scroll value alone, so a release needs no action.
void QueueTrack::SlotScrollReleased()
{
}

void QueueTrack::SlotRespQueueList(CJsonNode node)
{
    const QList<CJsonNode> rows = BaseManager::NodeList(node, QueueKey::Result);
    if (rows.isEmpty())
        return;
    if (m_Pages.isEmpty()) {
        LogWarning("queue page without request");
        return;
    }
    const PageRequest request = m_Pages.last();
    // With 100 rows shown, a page that starts at 100 fits. One that starts at 0 would double rows,
    // and one from an earlier generation belongs to a list that has been replaced.
    if (request.generation != Generation() || request.start != m_Model->rowCount()) {
        LogWarning("queue page from %d dropped, %d rows shown", request.start, m_Model->rowCount());
        return;
    }

    int next = 0;
    // Without an index in the reply the next page starts after this one: 50 entries from 100 give
    // 150.
    if (!node.GetInt(QueueKey::Index, next))
        next = request.start + rows.size();
    m_nIndex = next;
    // A reload after a deletion carries the new length of the queue.
    int total = 0;
    if (node.GetInt(QueueKey::Total, total))
        m_nTotal = total;
    m_nTimeStamp = QueueTimeStamp(node);
    const int sum = SetNodeList(rows, m_pDelegate->GetSource());
    // The last value sums this page alone, so a receiver that wants the time of the whole list has
    // to add the pages up.
    emit SigUpdateTimeStamp(m_nTimeStamp, m_nTotal, sum);
}

// Reloads from the start. The new time stamp must be stored first because RequestPage sends it,
// and the list must be empty by then, or the page from 0 would not match the row count and be
// dropped.
void QueueTrack::SlotRespDeleteQueue(CJsonNode node)
{
    m_nTimeStamp = QueueTimeStamp(node);
    ClearNodeList();
    RequestPage(0);
}

void QueueTrack::SlotRespError(QString errMsg)
{
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

// Stores what the menu is about before anything can change the list. FM presets get their menu at
// once, Music DB tracks when their track information arrives.
void QueueTrack::SlotSelectMenu(const QModelIndex &modelIndex, QPoint point)
{
    m_MenuPoint = point;
    m_nMenuRow = modelIndex.data(QueueTrackRole::RowIndex).toInt();
    const QString source = m_pDelegate->GetSource();
    m_strMenuSource = source;
    // A row outside the list leaves the entry empty, which MenuRowNow answers with -1.
    m_strMenuEntry =
        m_nMenuRow >= 0 && m_nMenuRow < m_NodeList.size() ? m_NodeList.at(m_nMenuRow).ToString() : QString();
    if (source == kMusicDB) {
        m_pManager->RequestTrackInfo(modelIndex.data(QueueTrackRole::Id).toInt());
    } else if (source == kFmRadio) {
        OpenMenu({{iMenu_Delete, tr("Delete")},
                  {iMenu_ReserveRecord, tr("Setup reservation recording")},
                  {iMenu_Edit, tr("Edit")}});
    }
}

void QueueTrack::SlotRespTrackInfo(CJsonNode node)
{
    // The source may have changed since the query was sent; the track menu would then be wrong for
    // the list shown.
    if (m_pDelegate->GetSource() != kMusicDB)
        return;
    m_nMenuSongID = node.GetInt("id");
    m_nMenuAlbumID = node.GetInt("AlbumID");
    m_nMenuArtistID = node.GetInt("ArtistID");
    // The state as reported, 1 for a favorite. It picks the menu text and is sent on unchanged
    // with SigFavorite, so it is the present state and not the wanted one.
    m_nMenuFavorite = node.GetInt("favorite");
    OpenMenu({{iMenu_AddToPlaylist, tr("Add to playlist")},
              {iMenu_Favorite, m_nMenuFavorite == 1 ? tr("Remove favorite") : tr("Favorite")},
              {iMenu_GoToAlbum, tr("Go to album")},
              {iMenu_GoToArtist, tr("Go to artist")},
              {iMenu_DeleteFromQueue, tr("Delete from play queue")}});
}

void QueueTrack::OpenMenu(const QMap<int, QString> &entries)
{
    MenuFill::Fill(m_Menu, entries);
    if (entries.isEmpty())
        return;
    // The point comes from the delegate's mouse position, which counts from the viewport and not
    // from the list view's frame. popup returns at once; the choice arrives through triggered.
    m_Menu->popup(m_ListView->viewport()->mapToGlobal(m_MenuPoint));
}

void QueueTrack::SlotMenuAction(QAction *action)
{
    if (!action)
        return;
    const int id = action->data().toInt();
    // Also moves m_nMenuRow to where the entry is now, so the cases below can use it directly.
    // Actions on a song, album or artist go by id and need no row.
    const bool hasNode = MenuRowNow() >= 0;
    switch (id) {
    case iMenu_AddToPlaylist:
        emit SigAddToPlaylist(m_nMenuSongID);
        break;
    case iMenu_Delete:
        if (hasNode)
            m_pManager->RequestDeleteFmRadio({{m_nMenuRow, true}});
        break;
    case iMenu_ReserveRecord:
        if (hasNode)
            RecordFmPreset(m_NodeList.at(m_nMenuRow));
        break;
    case iMenu_Favorite:
        emit SigFavorite(m_nMenuSongID, m_nMenuFavorite);
        break;
    case iMenu_GoToAlbum:
        emit SigGoToAlbum(m_nMenuAlbumID);
        break;
    case iMenu_GoToArtist:
        emit SigGoToArtist(m_nMenuArtistID);
        break;
    case iMenu_DeleteFromQueue:
        if (hasNode)
            m_pManager->RequestDeleteQueue(m_nMenuRow, m_nEventID);
        break;
    case iMenu_Edit:
        if (hasNode)
            EditFmPreset(m_NodeList.at(m_nMenuRow));
        break;
    default:
        break;
    }
}

// Works in kHz: "98.5" becomes 98500. If the dialog holds a preset of 87500 at 88000 and the user
// changes just the name, shown and chosen are both 88000 and 87500 is sent.
void QueueTrack::EditFmPreset(CJsonNode node)
{
    AddRadioDialog dialog;
    dialog.SetTitle(tr("Edit"));
    dialog.SetName(node.GetString("Right"));
    dialog.SetBand(m_nFreqMin, m_nFreqMax, m_nFreqStep);
    const double kHz = Megahertz(node) * 1000;
    dialog.SetFrequency(kHz);
    // What the dialog opens at may be the preset held inside the band.
    const double shown = dialog.GetFrequency();
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    // A frequency left as it opened stays the preset's own.
    const double chosen = dialog.GetFrequency();
    const qint64 freq = chosen == shown ? qRound64(kHz) : qint64(chosen);
    // Looked up again because the list may have changed during the dialog; the call refreshes the
    // row that the request then uses. If the entry has gone, nothing is sent.
    if (MenuRowNow() >= 0)
        m_pManager->RequestSet(dialog.GetName(), freq, m_nMenuRow);
}

// Compares entries by their full text. If the menu was opened on row 5 and row 2 has since been
// deleted, row 5 no longer matches, the search finds the entry at 4 and stores that. Among
// identical entries the old row wins if it still matches, otherwise the first from the top.
int QueueTrack::MenuRowNow()
{
    if (m_strMenuEntry.isEmpty() || m_pDelegate->GetSource() != m_strMenuSource)
        return -1;
    const auto holds = [this](int row) { return m_NodeList.at(row).ToString() == m_strMenuEntry; };
    if (m_nMenuRow >= 0 && m_nMenuRow < m_NodeList.size() && holds(m_nMenuRow))
        return m_nMenuRow;
    for (int row = 0; row < m_NodeList.size(); ++row) {
        if (holds(row))
            return m_nMenuRow = row;
    }
    return -1;
}

void QueueTrack::RecordFmPreset(CJsonNode node)
{
    CJsonNode record(CJsonNode::Object);
    // Starting values for the dialog: the preset's name, inactive, duration 5.
    record.Add("Top", node.GetString("Right"));
    record.Add("Active", false);
    record.Add("Duration", 5);

    SetupReservationRecordingDialog dialog;
    dialog.SetNodeData(record);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    record = dialog.GetNodeData();
    // In hundredths of a MHz, unlike the kHz of EditFmPreset: 98.5 becomes 9850. Added after the
    // dialog because its result replaces the whole record. No row is sent, so the entry need not
    // be looked up again.
    record.Add("Freq", qRound64(Megahertz(node) * 100));
    record.Add("EventID", m_nEventID);
    m_pManager->RequestRecordSet(record);
}
