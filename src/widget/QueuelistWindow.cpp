/*
 * Shows the play queue with its cover, title, position and total time, and passes the user's
 * choices on to the managers. SetQueueList fills the track list and SetPlayInfo updates the header
 * for what plays now; both write m_strSrc, which later decides how a chosen entry is played.
 * Replies come back through the slots wired in ConnectSigToSlot. Requests and dialogs can let
 * further events in before they return, so several flags and members are set before such a call
 * and checked again after it. Album, artist and playlist pages opened from here are announced by
 * signal and given up by signal.
 */
#include "widget/QueuelistWindow.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <limits>

#include "dialog/CommonDialog.h"
#include "dialog/InputNameDialog.h"
#include "manager/BaseManager.h"
#include "manager/MusicDBTypes.h"
#include "manager/PlayTypes.h"
#include "manager/PlaylistManager.h"
#include "manager/QueuelistManager.h"
#include "util/MenuFill.h"
#include "util/DialogRunner.h"
#include "util/FocusLook.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/ValueScope.h"
#include "util/WidgetLook.h"
#include "util/log.h"
#include "widget/MusicDBWindow.h"
#include "widget/PlaylistWindow.h"
#include "widget/SideMenuId.h"
#include "widget/formBottom/QueueArtist.h"
#include "widget/formBottom/QueueLyrics.h"
#include "widget/formBottom/QueueTrack.h"
#include "widget/formTop/FormCoverArt.h"
#include "widget/formTop/FormTitle.h"

namespace {

// The page menu's one entry; it has a numbering of its own.
const int iQueueMenu_MakePlaylist = 32;

bool SameSource(const QString &source, const char *name)
{
    return source.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool InSources(const QString &source, const QStringList &names)
{
    for (const QString &name : names) {
        if (source.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

const QStringList &ServiceSources()
{
    static const QStringList sources = {"i-Radio",      "Podcasts", "TIDAL",        "Deezer", "Napster",
                                        "HighResAudio", "Amazon",   "Airable UPNP", "Qobuz"};
    return sources;
}

// Sources whose entries the device plays by their queue index.
const QStringList &IndexSources()
{
    // Built on first use from the list above, so it does not depend on the order in which statics
    // are set up. "FM Radio" is not in it, because SlotSelectPlay sends a station by a request of
    // its own.
    static const QStringList sources = QStringList{"Music DB", "Audio CD", "File"} + ServiceSources();
    return sources;
}

QString MenuStyle()
{
    return "QMenu\n{\n\tbackground-color: rgb(50, 50, 50);\n}\n"
           "QMenu::icon\n{\n\tpadding: 0px 0px 0px 20px;\n}\n"
           "QMenu::item\n{\n\twidth: 300px;\n\theight: 40px;\n\tcolor: rgb(255, 255, 255);\n"
           "\tfont-size: 12pt;\n\tpadding: 0px 20px 0px 20px;\n}\n"
           "QMenu::item:selected\n{\n\tbackground: rgba(84, 84, 84, 255);\n}\n"
           + FocusLook::MenuRule(FocusLook::Ground::Dark);
}

QPushButton *ImageButton(QWidget *parent, const char *name, const QString &image, int size)
{
    // The image argument is a file name without its ending: "blackscreen-btn26-play" yields
    // "blackscreen-btn26-play-n.png" and "blackscreen-btn26-play-u.png". Both files have to exist
    // for each name passed in.
    QPushButton *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(size, size);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(StyleSheetUtil::HoverImage("QPushButton", image + "-n.png", image + "-u.png")
                          + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Dark, image + "-u.png"));
    return button;
}

QLabel *Label(QWidget *parent, const char *name, const QString &text = QString())
{
    QLabel *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Device text is shown as it is, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame *Frame(QWidget *parent, const char *name)
{
    QFrame *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// The cover is square, at most 400 and at least 100 px, with its margins
// (60 left, 20 on the other sides) in a row of the given height: on a low
// window it shrinks rather than being cut off.
void FitCover(QFrame *frame, int rowHeight)
{
    // The added 80 and 40 are the margins of the cover grid in SetupUi and must change with them.
    // A row of 300 gives a side of 260 and a frame of 340 by 300; a row of 600 is capped at a side
    // of 400, a frame of 480 by 440; a row of 0 falls back to 100, a frame of 180 by 140.
    const int side = qBound(100, rowHeight - 40, 400);
    frame->setFixedSize(side + 80, side + 40);
}

} // namespace

QueuelistWindow::QueuelistWindow(QWidget *parent, const QString &addr, const int &eventID)
    : Page(parent)
    , m_pMgr(new QueuelistManager(this))
    , m_pPlaylistMgr(new PlaylistManager(this))
    , m_pQueueLyrics(new QueueLyrics(this))
    , m_pQueueArtist(new QueueArtist(this))
    , m_Menu(new QMenu(this))
    , m_pFormCoverArt(new FormCoverArt(this))
    , m_pFormTitle(new FormTitle(this))
    , m_nEventID(eventID)
{
    // Has to run first: the code below puts the forms into frames and the stack that are created
    // there. The track list in turn must exist before ConnectSigToSlot, which connects to it and
    // to its delegate.
    SetupUi();
    m_pMgr->SetAddr(addr);
    m_pPlaylistMgr->SetAddr(addr);
    m_pQueueTrack = new QueueTrack(this, addr, m_nEventID);

    ConnectByName(this, "SigRemoveQueueWidget()", parent, "SlotRemoveQueueWidget()");
    ConnectSigToSlot();

    m_Menu->setStyleSheet(MenuStyle());
    m_BtnMenu->setMenu(m_Menu);
    // Stays hidden until SetQueueList receives a Music DB queue.
    m_BtnMenu->hide();

    m_FrameTitle->layout()->addWidget(m_pFormTitle);
    m_FrameCoverArt->layout()->addWidget(m_pFormCoverArt);
    m_StackedQueue->addWidget(m_pQueueTrack);
    m_StackedQueue->addWidget(m_pQueueLyrics);
    m_StackedQueue->addWidget(m_pQueueArtist);
    m_StackedQueue->setCurrentWidget(m_pQueueTrack);
    m_pFormTitle->SetTitleStyle(26, "ffffff", "normal");
}

QueuelistWindow::~QueuelistWindow()
{
    // Pages pushed from here belong to the history now and stay in it.
    delete m_pMgr;
    // The objects are deleted by hand while the window's own members are still alive; Qt takes
    // each one out of its parent, so the base destructor does not free it a second time. The
    // pointers set to null can be tested by code that still runs during the teardown, as
    // SlotRefresh does with the track list.
    m_pMgr = nullptr;
    delete m_pPlaylistMgr;
    m_pPlaylistMgr = nullptr;
    delete m_pQueueTrack;
    m_pQueueTrack = nullptr;
    delete m_pQueueLyrics;
    delete m_pQueueArtist;
    // Cuts the menu off from the window before it goes, so that nothing it emits while being
    // destroyed reaches a slot of a half-destroyed object.
    disconnect(m_Menu, nullptr, this, nullptr);
    delete m_Menu;
    delete m_pFormCoverArt;
    delete m_pFormTitle;
}

MusicDBWindow *QueuelistWindow::GetSubPage() const
{
    return m_pSubPage.data();
}

PlaylistWindow *QueuelistWindow::GetPickPage() const
{
    return m_pPickPage.data();
}

void QueuelistWindow::SetupUi()
{
    setObjectName("QueuelistWindow");
    resize(1127, 638);
    setWindowTitle(tr("Form"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        "QWidget\n{\n\tbackground-color: rgb(50, 50, 50);\n}\n"
        "QLabel\n{\n\tcolor: rgb(255, 255, 255);\n\tfont: 14pt \"Segoe UI\";\n}\n"
        // The dark ground would leave the platform's scroll bar as bare outlines.
        "QScrollBar:vertical\n{\n\tbackground: rgb(50, 50, 50);\n\twidth: 8px;\n\tmargin: 0px;\n\tborder: none;\n}\n"
        "QScrollBar::handle:vertical\n{\n\tbackground: rgb(110, 110, 110);\n\tmin-height: 30px;\n"
        "\tborder-radius: 4px;\n}\n"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical\n{\n\theight: 0px;\n}\n"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical\n{\n\tbackground: none;\n}\n");

    // Four rows without gaps: title and buttons, position and time, cover and queue, format and
    // menu. Only the third has a stretch factor, so it takes the height the others leave. The
    // grids for title and cover and the stack stay empty here; the constructor fills them.
    QVBoxLayout *page = new QVBoxLayout(this);
    page->setObjectName("verticalLayout");
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);

    // Title and view buttons.
    QFrame *frame = Frame(this, "frame");
    frame->setFixedHeight(70);
    QHBoxLayout *top = new QHBoxLayout(frame);
    top->setSpacing(20);
    top->setContentsMargins(60, 20, 60, 20);
    m_FrameTitle = Frame(frame, "frameFormTitle");
    m_FrameTitle->setFixedHeight(35);
    QGridLayout *titleGrid = new QGridLayout(m_FrameTitle);
    titleGrid->setContentsMargins(0, 0, 0, 0);
    titleGrid->setSpacing(0);
    m_FrameTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(m_FrameTitle);
    top->addStretch();
    m_BtnTrack = ImageButton(frame, "btnTrack", "blackscreen-btn26-play", 26);
    m_BtnLyrics = ImageButton(frame, "btnLyrics", "blackscreen-btn26-lyrics", 26);
    m_BtnArtist = ImageButton(frame, "btnArtist", "blackscreen-btn26-review", 26);
    m_BtnClose = ImageButton(frame, "btnClose", "blackscreen-btn26-close", 26);
    top->addWidget(m_BtnTrack);
    top->addWidget(m_BtnLyrics);
    top->addWidget(m_BtnArtist);
    top->addWidget(m_BtnClose);
    page->addWidget(frame);

    // Position in the queue and total time.
    QFrame *frame4 = Frame(this, "frame_4");
    frame4->setFixedHeight(52);
    QGridLayout *info = new QGridLayout(frame4);
    info->setContentsMargins(60, 0, 60, 0);
    m_LabelFavorite = Label(frame4, "labelFavorite");
    m_LabelFavorite->setFixedSize(52, 52);
    m_FrameRating = Frame(frame4, "frameRating");
    m_FrameRating->setFixedSize(184, 52);
    QHBoxLayout *stars = new QHBoxLayout(m_FrameRating);
    stars->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= 5; ++n) {
        QPushButton *star = new QPushButton(m_FrameRating);
        star->setObjectName(QString("btnRating%1").arg(n));
        star->setFixedSize(28, 28);
        star->setFlat(true);
        star->setStyleSheet("QPushButton\n{\n\tbackground-color: transparent;\n}\n"
                            + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Dark));
        stars->addWidget(star);
    }
    m_LabelTotalTime = Label(frame4, "labelTotalTime");
    m_LabelTotalTime->setMinimumWidth(30);
    m_LabelCurPlay = Label(frame4, "labelCurPlay", "0");
    m_LabelSlash = Label(frame4, "label", " / ");
    m_LabelTotalCount = Label(frame4, "labelTotalCount", "0");
    m_LabelPlayQueue = Label(frame4, "labelPlayQueue", tr("Play Queue"));
    info->addWidget(m_LabelFavorite, 0, 0);
    info->addWidget(m_FrameRating, 0, 1);
    info->addWidget(m_LabelTotalTime, 0, 2);
    info->setColumnStretch(3, 1);
    info->addWidget(m_LabelCurPlay, 0, 4);
    info->addWidget(m_LabelSlash, 0, 5);
    info->addWidget(m_LabelTotalCount, 0, 6);
    info->addWidget(m_LabelPlayQueue, 0, 7);
    info->setHorizontalSpacing(6);
    page->addWidget(frame4);

    // Cover and the queue.
    QFrame *frame3 = Frame(this, "frame_3");
    QHBoxLayout *middle = new QHBoxLayout(frame3);
    middle->setSpacing(0);
    middle->setContentsMargins(0, 0, 0, 0);
    m_FrameCoverArt = Frame(frame3, "frameFormCoverArt");
    // No row height is known yet, so the cover starts at its smallest size and gets its real one
    // with the first resize event of the row.
    FitCover(m_FrameCoverArt, 0);
    // The row is watched rather than the cover, whose size is fixed by FitCover and so does not
    // follow the window by itself.
    frame3->installEventFilter(this);
    QGridLayout *coverGrid = new QGridLayout(m_FrameCoverArt);
    coverGrid->setContentsMargins(60, 20, 20, 20);
    coverGrid->setSpacing(0);
    middle->addWidget(m_FrameCoverArt, 0, Qt::AlignTop);
    QFrame *content = Frame(frame3, "frameContent");
    QGridLayout *contentGrid = new QGridLayout(content);
    contentGrid->setContentsMargins(20, 20, 60, 20);
    contentGrid->setSpacing(0);
    m_StackedQueue = new QStackedWidget(content);
    m_StackedQueue->setObjectName("stackedQueue");
    contentGrid->addWidget(m_StackedQueue, 0, 0);
    middle->addWidget(content, 1);
    page->addWidget(frame3, 1);

    // Format, MQA mark and the page menu.
    QFrame *frame2 = Frame(this, "frame_2");
    QHBoxLayout *bottom = new QHBoxLayout(frame2);
    bottom->setSpacing(20);
    bottom->setContentsMargins(60, 0, 60, 20);
    m_LabelFormat = Label(frame2, "labelFormat");
    m_LabelMqa = Label(frame2, "labelMqa");
    m_LabelMqa->setFixedSize(75, 29);
    m_BtnMenu = new QPushButton(frame2);
    m_BtnMenu->setObjectName("btnMenu");
    m_BtnMenu->setFixedSize(52, 52);
    m_BtnMenu->setCursor(Qt::PointingHandCursor);
    m_BtnMenu->setStyleSheet(
        StyleSheetUtil::HoverImage("QPushButton", "top-btn52-menu2-n.png", "top-btn52-menu2-h.png", true)
        + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Dark));
    bottom->addWidget(m_LabelFormat);
    bottom->addWidget(m_LabelMqa);
    bottom->addStretch();
    bottom->addWidget(m_BtnMenu);
    page->addWidget(frame2);

    // Only the track list is ever offered.
    m_BtnLyrics->hide();
    m_BtnArtist->hide();
    m_LabelFavorite->hide();
    m_FrameRating->hide();
}

bool QueuelistWindow::eventFilter(QObject *object, QEvent *event)
{
    // The parent of the cover frame is the row set up in SetupUi. The event is only looked at and
    // then passed on, so the row still lays out its children as usual.
    if (event->type() == QEvent::Resize && object == m_FrameCoverArt->parentWidget())
        FitCover(m_FrameCoverArt, static_cast<QResizeEvent *>(event)->size().height());
    return QWidget::eventFilter(object, event);
}

void QueuelistWindow::ConnectSigToSlot()
{
    connect(m_BtnTrack, &QPushButton::clicked, this, &QueuelistWindow::SlotClickBtnTrack);
    connect(m_BtnLyrics, &QPushButton::clicked, this, &QueuelistWindow::SlotClickBtnLyrics);
    connect(m_BtnArtist, &QPushButton::clicked, this, &QueuelistWindow::SlotClickBtnArtist);
    connect(m_BtnClose, &QPushButton::clicked, this, &QueuelistWindow::SlotClickBtnClose);

    // The song's own request failing is told apart from every other one.
    connect(m_pMgr, &QueuelistManager::SigRespError, this, [this](QString errMsg) {
        // Both kinds of failure arrive by the same signal, so the manager is asked at the moment
        // of delivery which one it is. The choice matters beyond the message: only
        // SlotTrackInfoFailed sets the flag that RequestTrackInfo reads when its call returns.
        if (m_pMgr->TellsTrackInfoFailure())
            SlotTrackInfoFailed(errMsg);
        else
            SlotRespError(errMsg);
    });
    connect(m_pMgr, &QueuelistManager::SigRespTrackInfo, this, &QueuelistWindow::SlotRespTrackInfo);
    connect(m_pMgr, &QueuelistManager::SigCoverArtUpdate, this, &QueuelistWindow::SlotCoverArtUpdate);
    connect(m_pPlaylistMgr, &PlaylistManager::SigRespError, this, &QueuelistWindow::SlotRespError);
    connect(m_pPlaylistMgr, &PlaylistManager::SigRefresh, this, &QueuelistWindow::SlotRefresh);

    connect(m_pQueueTrack, &QueueTrack::SigFavorite, this, &QueuelistWindow::SlotFavorite);
    connect(m_pQueueTrack, &QueueTrack::SigAddToPlaylist, this, &QueuelistWindow::SlotAddToPlaylist);
    connect(m_pQueueTrack, &QueueTrack::SigGoToAlbum, this, &QueuelistWindow::SlotGoToAlbum);
    connect(m_pQueueTrack, &QueueTrack::SigGoToArtist, this, &QueuelistWindow::SlotGoToArtist);
    connect(m_pQueueTrack, &QueueTrack::SigUpdateTimeStamp, this, &QueuelistWindow::SlotUpdateTimeStamp);
    connect(m_pQueueTrack->GetDelegate(), &QueueTrackDelegate::SigSelectPlay, this, &QueuelistWindow::SlotSelectPlay);

    connect(m_Menu, &QMenu::triggered, this, &QueuelistWindow::SlotMenuAction);
}

// --- fed by the main window ---

void QueuelistWindow::SetQueueList(CJsonNode node)
{
    // The source is taken over even when the reply has no rows; the list, its total time and the
    // menu button then stay as they were.
    m_strSrc = node.GetString(QueueKey::Src);
    const QList<CJsonNode> rows = BaseManager::NodeList(node, QueueKey::Result);
    if (rows.isEmpty())
        return;

    if (SameSource(m_strSrc, "Music DB"))
        m_BtnMenu->show();
    m_pQueueTrack->ClearNodeList();
    // A reply that leaves out the paging numbers holds the whole queue.
    int index = 0, total = 0;
    // The two numbers are filled in separately. A reply with 30 rows and neither key gives 30 for
    // both; one with only a total of 200 gives an index of 30 and a total of 200, which leaves 170
    // entries to be loaded.
    if (!node.GetInt(QueueKey::Index, index))
        index = rows.size();
    if (!node.GetInt(QueueKey::Total, total))
        total = rows.size();
    m_pQueueTrack->SetIndex(index);
    m_pQueueTrack->SetTotal(total);
    m_pQueueTrack->SetTimeStamp(QueueTimeStamp(node));
    // The list returns the playing time of the rows it was given. It is kept because ShowHeader
    // shows it again with each play event, which is not asked for a time itself.
    m_nTotalTime = m_pQueueTrack->SetNodeList(rows, m_strSrc);
}

void QueuelistWindow::SetPlayInfo(CJsonNode node)
{
    if (node.IsNull()) {
        LogWarning("node is null~");
        return;
    }

    const QString src = node.GetString("Src");
    m_strSrc = src;
    const QString cover = node.GetString("CoverArt");
    // Stored before the request goes out, and also when it is empty, since SlotCoverArtUpdate
    // compares each cover that lands with this address.
    m_strCoverArtUrl = cover;
    // Fetched in the background; only the cover of the latest play
    // information is shown when it lands.
    if (!cover.isEmpty())
        m_pMgr->RequestCoverArt(cover, -1, -1);

    if (SameSource(src, "Music DB")) {
        bool ok = false;
        int id = node.GetString("ID").toInt(&ok);
        if (!ok)
            id = 0;
        // The header comes first because the request below may not return until the device has
        // answered. The wanted song is also set before the call: if a request is already waiting,
        // the call returns at once and the running loop picks the number up from the member.
        ShowHeader(node);
        m_nID = id;
        m_nInfoWanted = id;
        RequestTrackInfo();
        return;
    }
    // Another source plays: its next Music DB song is a change again.
    m_nInfoWanted = kNoSong;
    m_nInfoAsked = kNoSong;
    if (SameSource(src, "Audio CD") || SameSource(src, "File") || InSources(src, ServiceSources())) {
        ShowHeader(node);
    } else if (SameSource(src, "FM Radio")) {
        // A station gets the fixed radio icon at once. A play event without a station list stops a
        // few lines below, so it changes the cover but leaves title, format and position alone.
        m_strCoverArt = UtilQuillmer::GetCoverArtIcon(iSideMenu_FmRadio, QString());
        m_pFormCoverArt->SetCoverArt(m_strCoverArt);

        const QList<CJsonNode> rows = BaseManager::NodeList(node, QueueKey::Result);
        if (rows.isEmpty())
            return;
        // The list holds stations now: a playlist cannot be made of them.
        m_BtnMenu->hide();
        m_pQueueTrack->ClearNodeList();
        // All stations are taken to have come with the event, so the index is set to the number of
        // rows and not read from the node.
        m_pQueueTrack->SetIndex(rows.size());
        m_pQueueTrack->SetTotal(node.GetInt(QueueKey::Total));
        m_pQueueTrack->SetTimeStamp(QueueTimeStamp(node));
        m_nTotalTime = m_pQueueTrack->SetNodeList(rows, m_strSrc);
        m_pQueueTrack->SetFreqRange(node.GetInt("FreqMin"), node.GetInt("FreqMax"), node.GetInt("FreqStep"));

        m_strTitle = node.GetString("Top");
        m_pFormTitle->SetTitle(m_strTitle);
        // No mark of a track played before stays beside a station.
        SetMqa(node.GetString("MQA"));
        m_LabelFormat->setText(node.GetString("Format"));
        SetPosition(node.GetInt("Total"), node.GetInt("CurrPlay"));
        SetTotalTime(m_nTotalTime);
    }
}

void QueuelistWindow::RequestTrackInfo()
{
    // Every event of the song that plays comes here, a flood of them while
    // the request waits: they only name the newest song, which is asked
    // once the one on the wire has answered.
    if (m_bInfoWaits)
        return;
    const ValueScope<bool> waits(m_bInfoWaits, true);
    while (m_nInfoWanted != kNoSong && m_nInfoWanted != m_nInfoAsked) {
        // Noted before the call, because SlotTrackInfoFailed runs during it and uses this number.
        // It also makes further events of the same song end the loop without a new request, as
        // wanted and asked are then equal.
        m_nInfoAsked = m_nInfoWanted;
        m_bInfoFailed = false;
        m_pMgr->RequestTrackInfo(m_nInfoAsked);
        if (!m_bInfoFailed)
            continue;
        // Failed: the song's next event asks again, a newer song at once.
        const int failed = m_nInfoAsked;
        // Forgetting the song is what lets its next event ask again. The break is needed as well:
        // with the wanted song unchanged, the loop would otherwise repeat the failing request
        // without a pause.
        m_nInfoAsked = kNoSong;
        if (m_nInfoWanted == failed)
            break;
    }
}

// The header of a track source: album, MQA mark, format, position, time.
void QueuelistWindow::ShowHeader(const CJsonNode &node)
{
    m_strTitle = node.GetString("Album");
    m_pFormTitle->SetTitle(m_strTitle);
    SetMqa(node.GetString("MQA"));
    m_LabelFormat->setText(node.GetString("Format"));
    SetPosition(node.GetInt("Total"), node.GetInt("CurrPlay"));
    // The time is that of the loaded list, not a value from this event.
    SetTotalTime(m_nTotalTime);
}

void QueuelistWindow::SetMqa(const QString &mqa)
{
    QString image;
    // Matches part of the text in either case, and blue wins if both words occur. For any other
    // text the empty image name leads to a style without a picture, which removes the mark of the
    // track before.
    if (mqa.contains("Blue", Qt::CaseInsensitive))
        image = ":/resource/mqa_blue.png";
    else if (mqa.contains("Green", Qt::CaseInsensitive))
        image = ":/resource/mqa_green.png";
    WidgetLook::SetStyleSheet(m_LabelMqa, image.isEmpty()
                                              ? QString("QLabel\n{\n\tborder-image: none;\n}")
                                              : "QLabel\n{\n\t" + StyleSheetUtil::BorderImage(image) + "\n}");
}

void QueuelistWindow::SetPosition(int total, int current)
{
    if (total >= 0 && current >= 0) {
        m_LabelCurPlay->show();
        m_LabelSlash->show();
        m_LabelTotalCount->show();
        // The device counts from 0 and the label from 1: current 4 with total 12 reads "5 / 12",
        // while the list is still given 4.
        m_LabelCurPlay->setText(QString::number(current + 1));
        // The event is newer than the list shown: a deletion changes the total.
        m_pQueueTrack->SetTotal(total);
        m_LabelTotalCount->setText(QString::number(total));
        m_pQueueTrack->SetCurrentIndex(current);
    } else {
        m_LabelCurPlay->hide();
        m_LabelSlash->hide();
        m_LabelTotalCount->hide();
        m_LabelPlayQueue->hide();
    }
}

void QueuelistWindow::SetTotalTime(int seconds)
{
    // Zero stands for a time that is not known, such as LoadedTime returns for a source without
    // durations, so the label is hidden instead of showing an empty time.
    if (seconds <= 0) {
        m_LabelTotalTime->hide();
        return;
    }
    m_LabelTotalTime->setText(UtilQuillmer::TimeToString(seconds));
    m_LabelTotalTime->show();
}

// --- page chain ---

// --- buttons ---

void QueuelistWindow::SlotClickBtnTrack()
{
    m_pFormCoverArt->SetCoverArt(m_strCoverArt);
    m_pFormTitle->SetTitle(m_strTitle);
    m_StackedQueue->setCurrentWidget(m_pQueueTrack);
}

void QueuelistWindow::SlotClickBtnLyrics()
{
    m_pFormCoverArt->SetCoverArt(m_strCoverArt);
    m_pFormTitle->SetTitle(m_strTitle);
    m_StackedQueue->setCurrentWidget(m_pQueueLyrics);
}

void QueuelistWindow::SlotClickBtnArtist()
{
}

void QueuelistWindow::SlotClickBtnClose()
{
    // The sub page is given up before the window announces its own removal, as the receiver of
    // that signal may do away with this window.
    RemoveSubPage();
    emit SigRemoveQueueWidget();
}

void QueuelistWindow::RemoveSubPage()
{
    MusicDBWindow *page = m_pSubPage.data();
    // The member is cleared before the signal is sent. Should a receiver come back into this
    // function, it finds no page and the same one is not handed over twice. RemovePickPage keeps
    // to the same order.
    m_pSubPage.clear();
    if (!page)
        return;
    // The history frees it, once none of its requests waits.
    emit SigRemoveWidget(page);
}

void QueuelistWindow::RemovePickPage()
{
    PlaylistWindow *page = m_pPickPage.data();
    m_pPickPage.clear();
    if (!page)
        return;
    emit SigRemoveWidget(page);
}

// --- replies ---

void QueuelistWindow::SlotRespError(QString errMsg)
{
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

void QueuelistWindow::SlotTrackInfoFailed(QString errMsg)
{
    // Set ahead of the early return below, since RequestTrackInfo has to learn of each failure,
    // including those the user is not told about.
    m_bInfoFailed = true;
    // The device sends the song's events at every play, pause, seek or
    // volume change, and each asks again: the user hears of it once.
    if (m_nInfoToldFailed == m_nInfoAsked)
        return;
    // Only the last failed song is remembered. If 7 fails twice there is one dialog; if 8 fails
    // next and then 7 again, each brings a new one. The number is stored before the dialog runs,
    // because SetPlayInfo may reset m_nInfoAsked while it is open.
    m_nInfoToldFailed = m_nInfoAsked;
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(*this, &dialog);
}

void QueuelistWindow::SlotRespTrackInfo(CJsonNode node)
{
    // Only the arrival of the answer counts, not its content: it fills the page menu with its
    // entry. Whether the menu button can be seen is decided elsewhere, in SetQueueList and
    // SetPlayInfo.
    Q_UNUSED(node)
    MenuFill::Fill(m_Menu, {{iQueueMenu_MakePlaylist, tr("Make a new playlist")}});
}

void QueuelistWindow::SlotCoverArtUpdate(QString fileName, int nIndex, int mode)
{
    Q_UNUSED(nIndex)
    Q_UNUSED(mode)
    // A later play information may have come while this cover loaded.
    if (fileName != UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(m_strCoverArtUrl))
        return;
    // Kept as well as shown, because the view buttons put it back and SlotGoToAlbum passes it on
    // to the album page.
    m_strCoverArt = fileName;
    m_pFormCoverArt->SetCoverArt(m_strCoverArt);
}

void QueuelistWindow::SlotMenuAction(QAction *action)
{
    if (!action || action->data().toInt() != iQueueMenu_MakePlaylist)
        return;
    InputNameDialog dialog;
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    // The flag stands only while the request below runs, so SlotRefresh accepts an answer as the
    // new playlist only if it comes before that call returns.
    const ValueScope<bool> waiting(m_bWaitNewPlaylist, true);
    m_pPlaylistMgr->RequestNewPlaylist(dialog.GetName());
}

void QueuelistWindow::SlotRefresh(CJsonNode node)
{
    // The manager also reports the answer to the track add below this way.
    if (!m_bWaitNewPlaylist)
        return;
    // Lowered before anything else is sent. The answer to RequestAddTrack comes through this same
    // slot, and with the flag still up it would be taken for another new playlist and the tracks
    // would be added again.
    m_bWaitNewPlaylist = false;

    const int playlistID = node.GetInt("ID");
    if (playlistID <= 0)
        return;
    {
        CommonDialog dialog(this, QString(), tr("New playlist is made"));
        DialogRunner::Exec(*this, &dialog);
    }
    if (!m_pQueueTrack)
        return;
    // The key is the position in the queue, not the song, so order and repeats survive: songs 5,
    // 9, 5 become 0:5, 1:9, 2:5. Only rows loaded so far are in the list, so entries of pages not
    // yet fetched are not added.
    QMap<int, int> songs;
    const QList<CJsonNode> rows = m_pQueueTrack->GetNodeList();
    for (int i = 0; i < rows.size(); ++i)
        songs.insert(i, rows.at(i).GetString("Song").toInt());
    m_pPlaylistMgr->RequestAddTrack(playlistID, songs);
}

// --- the list's requests ---

void QueuelistWindow::SlotUpdateTimeStamp(uint timestamp, int count, int time)
{
    Q_UNUSED(time) // the time of the page just loaded
    emit SigUpdateTimeStamp(timestamp);
    m_LabelTotalCount->setText(QString::number(count));
    // Summed up anew over all loaded rows instead of adding the given time, so the result is also
    // right after a deletion has made the list start again.
    m_nTotalTime = LoadedTime();
    SetTotalTime(m_nTotalTime);
}

// The playing time of every entry the list holds (after paging, or after a
// deletion made it start again).
int QueuelistWindow::LoadedTime() const
{
    // The list's own source is asked here, not m_strSrc, which a play event may already have
    // changed while the old rows are still shown.
    const QString source = m_pQueueTrack->GetDelegate()->GetSource();
    if (!QueueTrack::IsTrackSource(source) && source != "FM Radio")
        return 0;
    // The sum is kept in 64 bits so that many long entries cannot overflow it, and is then held
    // between 0 and the largest int. Rows without a duration add nothing.
    qint64 sum = 0;
    for (const CJsonNode &node : m_pQueueTrack->GetNodeList()) {
        int duration = 0;
        if (node.GetInt("Duration", duration))
            sum += duration;
    }
    return int(qBound<qint64>(0, sum, std::numeric_limits<int>::max()));
}

// The source decides the request: indexed sources are played by queue position, a radio station
// needs the event ID too, and for any other source the choice has no effect.
void QueuelistWindow::SlotSelectPlay(int index, int playType)
{
    Q_UNUSED(playType)
    if (InSources(m_strSrc, IndexSources()))
        m_pMgr->RequestPlayIndex(index);
    else if (SameSource(m_strSrc, "FM Radio"))
        m_pMgr->RequestPlayFmRadio(index, m_nEventID);
}

void QueuelistWindow::SlotFavorite(int id, int favorite)
{
    // The list passes the present state and the opposite is sent: 0 becomes 1, and any other value
    // becomes 0.
    m_pMgr->RequestUpdateTrackFavorite(id, favorite == 0 ? 1 : 0);
}

void QueuelistWindow::SlotAddToPlaylist(int id)
{
    // The song is remembered here because the page later reports only the chosen playlist;
    // SlotOptionMenuAddToPlaylist puts the two together. An earlier pick page is given up first,
    // so at most one is held at a time.
    m_nPickSongID = id;
    RemovePickPage();
    PlaylistWindow *page = new PlaylistWindow(this, m_pMgr->GetAddr());
    m_pPickPage = page;
    page->SetMode(iPlaylistMode_Pick);
    emit page->SigAddWidget(page, tr("Playlist"));
    page->RequestPlaylist();
    connect(page, &PlaylistWindow::SigAddToPlaylist, this, &QueuelistWindow::SlotOptionMenuAddToPlaylist);
}

void QueuelistWindow::SlotOptionMenuAddToPlaylist(int id)
{
    QMap<int, bool> songs;
    // The key is the song and the value a plain mark, unlike the map in SlotRefresh, which goes
    // from position to song.
    songs.insert(m_nPickSongID, true);
    m_pMgr->RequestAddToPlaylist(id, songs);
}

void QueuelistWindow::SlotGoToAlbum(int albumID)
{
    RemoveSubPage();
    const int noEvent = -1;
    MusicDBWindow *page = new MusicDBWindow(this, m_pMgr->GetAddr(), noEvent);
    m_pSubPage = page;
    page->SetTrackPage(iMusicDBMode_Track, iCategory_Album);
    emit page->SigAddWidget(page, tr("Music DB"));
    page->RequestTrack(albumID, -1, -1);
    // While the request runs, the page may be given up through RemoveSubPage or replaced by
    // another choice. It is therefore touched again only if it is still the one held.
    if (m_pSubPage == page)
        page->SetCoverArt(m_strCoverArt);
}

void QueuelistWindow::SlotGoToArtist(int artistID)
{
    RemoveSubPage();
    const int noEvent = -1;
    MusicDBWindow *page = new MusicDBWindow(this, m_pMgr->GetAddr(), noEvent);
    m_pSubPage = page;
    page->SetCategoryPage(iMusicDBMode_ItemAlbum, iCategory_Artist);
    emit page->SigAddWidget(page, tr("Music DB"));
    // The request is the last use of the page, so no test like the one in SlotGoToAlbum has to
    // follow it.
    page->RequestCategory(artistID, -1);
}
