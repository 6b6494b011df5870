/*
 * Sends one keyword to the search manager as three requests and shows each answer in a section of
 * its own on a scrolling page. An answer slot places its section in the frame reserved for it,
 * replaces the rows and then scrolls so that the focused row stays in view. Covers take a round
 * trip: a section asks for one by row and category, and the manager's answer carries both back to
 * find the row. Clicking an album or artist, or choosing the track menu's entry, opens a music
 * database page on top; playing a track goes straight to the manager.
 */
#include "widget/SearchWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

#include "manager/MusicDBTypes.h"
#include "manager/SearchManager.h"
#include "util/MenuFill.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/log.h"
#include "widget/MenuIds.h"
#include "widget/MusicDBWindow.h"
#include "widget/formBottom/SearchCategory.h"
#include "widget/formBottom/SearchCategoryDelegate.h"
#include "widget/formBottom/SearchTrack.h"
#include "widget/formBottom/SearchTrackDelegate.h"

SearchWindow::SearchWindow(QWidget *parent, const QString &addr)
    : Page(parent)
    , m_pMgr(new SearchManager(this))
{
    m_pAlbum = new SearchCategory(this);
    m_pArtist = new SearchCategory(this);
    m_pTrack = new SearchTrack(this);
    m_Menu = new QMenu(this);
    // Sections stay out of sight until their search has found something.
    m_pAlbum->hide();
    m_pArtist->hide();
    m_pTrack->hide();

    SetupUi();
    // The address has to be set before Search, since the manager sends the requests and the cover
    // addresses and new pages are made from it.
    m_pMgr->SetAddr(addr);
    ConnectSigToSlot();
    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());
}

SearchWindow::~SearchWindow()
{
    // The manager goes first because its signals lead to slots that use the sections deleted next.
    delete m_pMgr;
    m_pMgr = nullptr;
    delete m_pAlbum;
    delete m_pArtist;
    delete m_pTrack;
    if (m_Menu) {
        // Cut off before the delete, so nothing the menu emits while it goes down reaches
        // SlotMenuAction.
        disconnect(m_Menu, nullptr, this, nullptr);
        delete m_Menu;
        m_Menu = nullptr;
    }
}

void SearchWindow::Search(QString keyword)
{
    // A single arg call does not scan the inserted text again, so a keyword that itself holds "%1"
    // is shown as typed.
    m_LabelTitle->setText(tr("Search results for \"%1\"").arg(keyword));
    // The test after these three calls looks at which sections are showing by then, so it counts
    // only answers delivered before the calls return. It asks isHidden rather than isVisible
    // because a section that was shown still counts as not visible while the page itself is not on
    // screen.
    m_pMgr->RequestAlbumList(keyword);
    m_pMgr->RequestArtistList(keyword);
    m_pMgr->RequestTrackList(keyword);
    // Nothing found anywhere: say so rather than leave the page blank.
    if (m_pAlbum->isHidden() && m_pArtist->isHidden() && m_pTrack->isHidden()) {
        // The track section stands in for all three: it is placed like a found one, but shows its
        // empty frame instead of rows.
        PlaceSection(m_pTrack, m_FrameTrack);
        m_pTrack->SetTitle(tr("Track"));
        m_pTrack->ShowEmptyFrame(true);
    }
}

void SearchWindow::SetKeyword(QString keyword)
{
    Search(keyword);
}

void SearchWindow::SlotRespError(QString errMsg)
{
    // Mostly "nothing found": that section simply stays away.
    LogWarning("error [%s]", errMsg.toUtf8().constData());
}

void SearchWindow::SlotRespAlbumList(QList<CJsonNode> list)
{
    PlaceSection(m_pAlbum, m_FrameAlbum);
    m_pAlbum->SetTitle(UtilQuillmer::GetCategoryName(iCategory_Album));
    // The old rows go first, so a second search on the same page replaces the list instead of
    // adding to it.
    m_pAlbum->ClearNodeList();
    m_pAlbum->SetNodeList(list, iCategory_Album);
    // Comes last, because only the filled section has the height that may push the focused row out
    // of view.
    KeepFocusShown();
}

void SearchWindow::SlotRespArtistList(QList<CJsonNode> list)
{
    PlaceSection(m_pArtist, m_FrameArtist);
    m_pArtist->SetTitle(UtilQuillmer::GetCategoryName(iCategory_Artist));
    m_pArtist->ClearNodeList();
    m_pArtist->SetNodeList(list, iCategory_Artist);
    KeepFocusShown();
}

void SearchWindow::SlotRespTrackList(QList<CJsonNode> list)
{
    PlaceSection(m_pTrack, m_FrameTrack);
    m_pTrack->SetTitle(tr("Track"));
    m_pTrack->ClearNodeList();
    m_pTrack->SetNodeList(list, iCategory_Track);
    // The row menu is filled from this map, which stays empty until a track answer has come.
    m_TrackMenuMap.clear();
    m_TrackMenuMap.insert(iOptionMenu_GoToAlbum, tr("Go to album"));
    KeepFocusShown();
}

void SearchWindow::SlotReqCoverArt(int id, int index, int category)
{
    // Only the host part of the manager's address is used: "host:1234" gives "host", and an
    // address without a colon is taken whole. The cover address gets its own port. The
    // three-argument arg call fills %1 to %3 in one go, which leaves %4 for the id.
    const QString host = m_pMgr->GetAddr().section(':', 0, 0);
    const QString url = QString("%1:%2/%3/%4").arg(host, "50006", UtilQuillmer::GetCategoryName(category)).arg(id);
    // Row index and category travel with the request, so that SlotCoverArtUpdate can tell which
    // section and row the file is for.
    m_pMgr->RequestCoverArt(url, index, category);
}

void SearchWindow::SlotCoverArtUpdate(QString fileName, int nIndex, int category)
{
    // SetRowData drops an answer for a row that is gone or was refilled.
    switch (category) {
    case iCategory_Album:
        m_pAlbum->SetRowData(nIndex, 0, SearchCategory::iSearchRole_CoverArt, fileName);
        break;
    case iCategory_Artist:
        m_pArtist->SetRowData(nIndex, 0, SearchCategory::iSearchRole_CoverArt, fileName);
        break;
    case iCategory_Track:
        m_pTrack->SetRowData(nIndex, 0, SearchTrack::iSearchRole_CoverArt, fileName);
        break;
    default:
        break;
    }
}

void SearchWindow::SlotSelectAlbum(int id, QString coverArt)
{
    // The page is set to its track layout and handed over through its own SigAddWidget before it
    // asks for the tracks. The cover is passed along because the clicked row already holds it.
    MusicDBWindow *widget = new MusicDBWindow(this, m_pMgr->GetAddr(), -1);
    widget->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
    emit widget->SigAddWidget(widget, tr("Music DB"));
    widget->RequestTrack(id, -1, -1);
    widget->SetCoverArt(coverArt);
}

void SearchWindow::SlotSelectArtist(int id, QString coverArt)
{
    // Albums and artists share one delegate class, whose signal also carries a cover; the artist's
    // album list has no use for it.
    Q_UNUSED(coverArt)
    MusicDBWindow *widget = new MusicDBWindow(this, m_pMgr->GetAddr(), -1);
    widget->SetCategoryPage(iMusicDBMode_ItemAlbum, iCategory_Artist);
    emit widget->SigAddWidget(widget, tr("Music DB"));
    widget->RequestCategory(id, -1);
}

void SearchWindow::SlotSelectPlay(int id, int playType)
{
    // The manager takes a map of songs, so a single one goes in with its id as both key and value.
    QMap<int, int> map;
    map.insert(id, id);
    m_pMgr->RequestTrackPlay(map, playType);
}

void SearchWindow::SlotSelectMenu(const QModelIndex &index, QPoint point)
{
    // Kept because popup returns at once: the choice arrives later in SlotMenuAction, which reads
    // the album and cover from this row.
    m_ModelIndex = index;
    MenuFill::Fill(m_Menu, m_TrackMenuMap);
    // The point is relative to the list's viewport, while popup wants screen coordinates.
    m_Menu->popup(m_pTrack->GetListView()->viewport()->mapToGlobal(point));
}

void SearchWindow::SlotMenuAction(QAction *action)
{
    // Anything but the album entry on a valid row is ignored.
    if (!action || action->data().toInt() != iOptionMenu_GoToAlbum || !m_ModelIndex.isValid())
        return;
    const int albumID = m_ModelIndex.data(SearchTrack::iSearchRole_AlbumID).toInt();
    const QString cover = m_ModelIndex.data(SearchTrack::iSearchRole_CoverArt).toString();
    SlotSelectAlbum(albumID, cover);
}

void SearchWindow::PlaceSection(QWidget *section, QFrame *frame)
{
    // Each later answer calls this again; indexOf is negative only while the section is not in the
    // grid yet, so it is added once and afterwards just shown.
    QGridLayout *grid = qobject_cast<QGridLayout *>(frame->layout());
    if (grid && grid->indexOf(section) < 0)
        grid->addWidget(section, 0, 0);
    section->show();
    // The sections come in the order of their answers and were made in
    // another: Tab follows the screen, albums, tracks, artists.
    QWidget::setTabOrder(m_pAlbum->GetListView(), m_pTrack->GetListView());
    // setTabOrder puts its second widget right after its first, so the chain has to be built from
    // the front: tracks after albums, then artists after tracks.
    QWidget::setTabOrder(m_pTrack->GetListView(), m_pArtist->GetListView());
}

void SearchWindow::KeepFocusShown()
{
    // Only a focused list inside the scrolled contents counts. With the focus elsewhere, say in
    // another page, an arriving answer must not move the scroll area.
    QWidget *contents = m_ScrollArea->widget();
    QAbstractItemView *view = qobject_cast<QAbstractItemView *>(QApplication::focusWidget());
    if (!view || !contents->isAncestorOf(view))
        return;
    // The sections' new sizes, and the scroll range they make.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Without a current row the rectangle is invalid. A strip one pixel high at the top of the
    // list then takes its place, so at least the list's start comes into view.
    QRect row = view->visualRect(view->currentIndex());
    if (!row.isValid())
        row = QRect(QPoint(0, 0), QSize(view->viewport()->width(), 1));
    // ensureVisible expects a point in the contents' coordinates, while visualRect gives viewport
    // ones.
    const QPoint center = view->viewport()->mapTo(contents, row.center());
    // The margin is half the row plus one, so the whole row fits around its centre. A 40 px row at
    // 0 has its centre at 19 and a margin of 21, which covers -2 to 40. The horizontal margin is
    // 0.
    m_ScrollArea->ensureVisible(center.x(), center.y(), 0, row.height() / 2 + 1);
}

void SearchWindow::QueueKeepFocusShown()
{
    // Focus and current row often change in the same turn; the flag folds these into one queued
    // call.
    if (m_bShowQueued)
        return;
    m_bShowQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            // Cleared before the scroll, so that a focus change during it can queue another. With
            // the page as context object, the call is dropped if the page is gone by then.
            m_bShowQueued = false;
            KeepFocusShown();
        },
        Qt::QueuedConnection);
}

bool SearchWindow::eventFilter(QObject *object, QEvent *event)
{
    // Only watched, not consumed: the event goes on to the base class and to the list.
    if (event->type() == QEvent::FocusIn)
        QueueKeepFocusShown();
    return Page::eventFilter(object, event);
}

void SearchWindow::ConnectSigToSlot()
{
    // Cast to their common base so that one loop can serve both kinds of list.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_pAlbum->GetListView()),
                                    static_cast<QAbstractItemView *>(m_pArtist->GetListView()),
                                    static_cast<QAbstractItemView *>(m_pTrack->GetListView())}) {
        view->installEventFilter(this);
        // This ties to the selection model the view has now. Setting another model on the view
        // gives it a new selection model, and this connection would have to be made again.
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, view]() {
            // A current row can also change in a list without the focus, for example while it is
            // filled; that must not scroll the page.
            if (view->window()->focusWidget() == view)
                QueueKeepFocusShown();
        });
    }

    connect(m_pMgr, &SearchManager::SigRespError, this, &SearchWindow::SlotRespError);
    connect(m_pMgr, &SearchManager::SigRespAlbumList, this, &SearchWindow::SlotRespAlbumList);
    connect(m_pMgr, &SearchManager::SigRespArtistList, this, &SearchWindow::SlotRespArtistList);
    connect(m_pMgr, &SearchManager::SigRespTrackList, this, &SearchWindow::SlotRespTrackList);
    connect(m_pMgr, &SearchManager::SigCoverArtUpdate, this, &SearchWindow::SlotCoverArtUpdate);

    connect(m_pAlbum, &SearchCategory::SigReqCoverArt, this, &SearchWindow::SlotReqCoverArt);
    connect(m_pArtist, &SearchCategory::SigReqCoverArt, this, &SearchWindow::SlotReqCoverArt);
    connect(m_pTrack, &SearchTrack::SigReqCoverArt, this, &SearchWindow::SlotReqCoverArt);

    connect(m_pAlbum->GetDelegate(), &SearchCategoryDelegate::SigSelectTitle, this, &SearchWindow::SlotSelectAlbum);
    connect(m_pArtist->GetDelegate(), &SearchCategoryDelegate::SigSelectTitle, this, &SearchWindow::SlotSelectArtist);
    connect(m_pTrack->GetDelegate(), &SearchTrackDelegate::SigSelectPlay, this, &SearchWindow::SlotSelectPlay);
    connect(m_pTrack->GetDelegate(), &SearchTrackDelegate::SigSelectMenu, this, &SearchWindow::SlotSelectMenu);

    connect(m_Menu, &QMenu::triggered, this, &SearchWindow::SlotMenuAction);
}

void SearchWindow::SetupUi()
{
    setObjectName("SearchWindow");
    resize(689, 488);
    setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n\tfont-size: 14pt;\n\tfont-family: \"Segoe UI\";\n}\n");

    QVBoxLayout *page = new QVBoxLayout(this);
    page->setObjectName("verticalLayout");
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);

    m_FrameTitle = new QFrame(this);
    m_FrameTitle->setObjectName("frameTitle");
    QGridLayout *titleGrid = new QGridLayout(m_FrameTitle);
    titleGrid->setObjectName("gridLayoutTitle");
    titleGrid->setContentsMargins(50, 15, 50, 15);
    m_LabelTitle = new QLabel(m_FrameTitle);
    m_LabelTitle->setObjectName("labelTitle");
    // The keyword is the user's text: never markup.
    m_LabelTitle->setTextFormat(Qt::PlainText);
    m_LabelTitle->setFixedHeight(100);
    m_LabelTitle->setStyleSheet("QLabel\n{\n\tfont-size: 42pt;\n\tfont-family: \"Segoe UI\";\n"
                                "\tcolor: rgb(84, 84, 84);\n}\n");
    titleGrid->addWidget(m_LabelTitle, 0, 0);
    page->addWidget(m_FrameTitle);

    m_ScrollArea = new QScrollArea(this);
    m_ScrollArea->setObjectName("scrollArea");
    m_ScrollArea->setFrameShape(QFrame::NoFrame);
    m_ScrollArea->setWidgetResizable(true);
    // Its result lists take the focus, and it scrolls to them; a stop of
    // its own would show nothing.
    m_ScrollArea->setFocusPolicy(Qt::NoFocus);
    // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
    QWidget *contents = new QWidget;
    contents->setObjectName("scrollAreaWidgetContents");
    QGridLayout *contentsGrid = new QGridLayout(contents);
    contentsGrid->setObjectName("gridLayout");
    contentsGrid->setSpacing(0);
    contentsGrid->setContentsMargins(50, 0, 50, 0);

    auto section = [contents, contentsGrid](const QString &name, int row) {
        QFrame *frame = new QFrame(contents);
        frame->setObjectName(name);
        QGridLayout *grid = new QGridLayout(frame);
        grid->setObjectName("gridLayout_" + name);
        // The style's top and bottom margins stay as the gap between sections, while the sides go
        // to 0 so that the lists line up with the 50 px margin of the contents.
        const QMargins m = grid->contentsMargins();
        grid->setContentsMargins(0, m.top(), 0, m.bottom());
        contentsGrid->addWidget(frame, row, 0);
        return frame;
    };
    // The row numbers fix the order on screen, whatever order the answers come in. PlaceSection's
    // tab order follows it and has to change with it.
    m_FrameAlbum = section("frameAlbum", 0);
    m_FrameTrack = section("frameTrack", 1);
    m_FrameArtist = section("frameArtist", 2);
    m_FrameOther = section("frameOther", 3);
    // The empty row below the frames takes the spare height, so that few results stay at the top
    // instead of being spread out.
    contentsGrid->setRowStretch(4, 1);

    m_ScrollArea->setWidget(contents);
    page->addWidget(m_ScrollArea);
}
