/*
 * Shows what a device is playing and sends the user's transport, seek, volume and repeat or record
 * clicks to it. A play event enters at SlotEventNowPlay; unless it says stop, DoNowPlay copies it
 * into the members, sorts its source into a group and sets controls, title and cover from that.
 * Clicks go out as requests through PlayManager, whose covers and queue lists come back by signal
 * and may be late, so each is checked against what plays now before use. Between events a
 * one-second timer moves the time on. Button images are held back until the first play event.
 */
#include "widget/PlayWindow.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

#include "dialog/VolumeDialog.h"
#include "manager/PlayManager.h"
#include "manager/PlayTypes.h"
#include "util/FocusLook.h"
#include "util/ClickKeys.h"
#include "util/DialogRunner.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"
#include "util/WidgetLook.h"
#include "util/log.h"
#include "widget/SideMenuId.h"
#include "widget/formTop/FormCoverArt.h"
#include "widget/formTop/FormTitle.h"

namespace {

// Serves both as the timer's interval and as the amount a tick adds to the play time, so the label
// keeps pace with the clock.
const int kTickMs = 1000;
// An arrow key on the seek bar moves this far; Page Up and Down six times as far.
const int kSeekStepMs = 5000;

// Compares whole names without regard to case: "fm radio" matches "FM Radio", but "UPNP" does not
// match "Airable UPNP". An empty source is in no list.
bool InList(const QString &src, const QStringList &names)
{
    for (const QString &name : names) {
        if (src.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The source lists decide which branch DoNowPlay takes. SlotBtnInfo holds its own list, made of
// these names and those of ServiceSources, so a name added to either belongs there too if its
// queue is to open.
const QStringList &LibrarySources()
{
    static const QStringList list{"Music DB", "File", "Audio CD"};
    return list;
}
const QStringList &WiredInputSources()
{
    static const QStringList list{"AES", "COAXIAL", "TOSLINK", "ANALOG IN", "AUX IN", "PHONO IN"};
    return list;
}
// These count as inputs for title and cover, but the play and repeat buttons are hidden for them.
const QStringList &StreamedInputSources()
{
    static const QStringList list{"USB DAC", "Bluetooth"};
    return list;
}
const QStringList &RadioSources()
{
    static const QStringList list{"FM Radio", "DAB"};
    return list;
}
// Like radio, these show neither seek bar nor total time; unlike radio, their cover is fetched and
// they have a queue to open.
const QStringList &ServiceSources()
{
    static const QStringList list{"i-Radio",      "Podcasts", "TIDAL",        "Deezer", "Napster",
                                  "HighResAudio", "Amazon",   "Airable UPNP", "Qobuz"};
    return list;
}

QString TimeSheet(const char *color)
{
    return QString("QLabel\n{\n\tcolor: %1;\n\tfont: 12pt \"Segoe UI\";\n}\n").arg(color);
}

// The file name of a resource path, as the style sheet helpers take it.
QString ResourceName(const QString &path)
{
    // The part after the last slash: ":/images/a.png" gives "a.png", and a path without a slash
    // comes back whole.
    return path.section('/', -1);
}

// Takes the image's base name: "btm-btn40-stop" becomes "btm-btn40-stop-n.png" at rest and
// "btm-btn40-stop-h.png" under the mouse. The focus rule is given the hover image as well.
QString ImageButtonSheet(const QString &image)
{
    return StyleSheetUtil::HoverImage("QPushButton", image + "-n.png", image + "-h.png")
           + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Bar, image + "-h.png");
}

} // namespace

PlayWindow::PlayWindow(QWidget *parent)
    : QWidget(parent)
    , m_pMgr(new PlayManager(this))
    , m_pFormCoverArt(new FormCoverArt(this))
    , m_pFormTitle(new FormTitle(this))
{
    // Comes before the connects, which need the buttons and slider it makes. The two forms exist
    // already, from the initializer list, as it puts them into its layouts.
    SetupUi();

    connect(m_BtnPrev, &QPushButton::clicked, this, &PlayWindow::SlotBtnPlayPrev);
    connect(m_BtnPlay, &QPushButton::clicked, this, &PlayWindow::SlotBtnPlay);
    connect(m_BtnStop, &QPushButton::clicked, this, &PlayWindow::SlotBtnStop);
    connect(m_BtnNext, &QPushButton::clicked, this, &PlayWindow::SlotBtnPlayNext);
    connect(m_BtnRandom, &QPushButton::clicked, this, &PlayWindow::SlotBtnRandom);
    connect(m_BtnVolume, &QPushButton::clicked, this, &PlayWindow::SlotBtnVolume);
    // The release is connected rather than the value change: UpdatePlayTime sets the value on
    // every tick, and that must not send a seek to the device.
    connect(m_Slider, &QSlider::sliderReleased, this, &PlayWindow::SlotPlayTimeSliderReleased);
    m_Slider->installEventFilter(this);
    connect(m_pMgr, &PlayManager::SigCoverArtUpdate, this, &PlayWindow::SlotCoverArtUpdate);
    connect(m_pMgr, &PlayManager::SigQueueList, this, &PlayWindow::SlotQueueList);
    connect(m_pFormCoverArt, &FormCoverArt::SigCoverArt, this, &PlayWindow::SlotClickCoverArt);
    connect(m_pFormTitle, &FormTitle::SigTitle, this, &PlayWindow::SlotBtnInfo);
    connect(m_pFormTitle, &FormTitle::SigSubtitle, this, &PlayWindow::SlotBtnInfo);
    // The "Now play" page opens by keyboard too.
    m_pFormTitle->TakeTabFocus();

    m_pFormTitle->SetTitleStyle(14, "ffffff", "normal");
    m_pFormTitle->SetSubtitleStyle(14, "ffffff", "normal");
    // Nothing has played yet, so this sets the mode and the tooltip while SetTransportLook drops
    // the image.
    SetRepeatMode("RM_NORMAL");
    ClearPlayInfo();
    ClearPlayTime();
    SetIdle();
}

PlayWindow::~PlayWindow()
{
    StopTimer();
    // As a child the manager would go anyway, but only in the base class destructor, after this
    // class's members are gone. Deleted here, it goes while they are still alive; it also leaves
    // the child list, so it is not freed twice.
    delete m_pMgr;
    m_pMgr = nullptr;
}

void PlayWindow::SetupUi()
{
    setObjectName("PlayWindow");
    resize(1084, 98);
    setMaximumHeight(98);

    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(12);
    layout->setContentsMargins(50, 0, 50, 0);

    m_FrameFormCoverArt = new QFrame(this);
    m_FrameFormCoverArt->setObjectName("frameFormCoverArt");
    m_FrameFormCoverArt->setFixedSize(80, 80);
    QGridLayout *coverLayout = new QGridLayout(m_FrameFormCoverArt);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the form to this layout also moves it from the window to the frame, which owns it
    // from then on.
    coverLayout->addWidget(m_pFormCoverArt);
    layout->addWidget(m_FrameFormCoverArt);

    m_FrameFormTitle = new QFrame(this);
    m_FrameFormTitle->setObjectName("frameFormTitle");
    m_FrameFormTitle->setMinimumWidth(200);
    m_FrameFormTitle->setMaximumHeight(80);
    QGridLayout *titleLayout = new QGridLayout(m_FrameFormTitle);
    titleLayout->setContentsMargins(10, 0, 0, 0);
    titleLayout->addWidget(m_pFormTitle);
    // The stretch of 1 gives the title the spare width; the other parts of the bar have none.
    layout->addWidget(m_FrameFormTitle, 1);

    QFrame *framePlayer = new QFrame(this);
    framePlayer->setObjectName("framePlayer");
    framePlayer->setMaximumWidth(400);
    QGridLayout *playerLayout = new QGridLayout(framePlayer);
    playerLayout->setContentsMargins(0, 0, 0, 0);
    QFrame *player = new QFrame(framePlayer);
    player->setObjectName("frame");
    player->setFixedWidth(400);
    QVBoxLayout *rows = new QVBoxLayout(player);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    QHBoxLayout *buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    buttons->setContentsMargins(0, 10, 0, 10);
    // This spacer and its twin after the last button share the free width, so the buttons stay
    // centred however many are hidden.
    buttons->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Buttons take focus by Tab only, so a click leaves the focus where it was.
    auto makeButton = [&](const char *name, int size, const QString &tip) {
        QPushButton *button = new QPushButton(player);
        button->setObjectName(name);
        button->setFixedSize(size, size);
        button->setFocusPolicy(Qt::TabFocus);
        button->setToolTip(tip);
        buttons->addWidget(button);
        return button;
    };
    // Stop is the one button the idle bar shows; the others get their
    // images when something first plays (see SetTransportLook).
    m_BtnPrev = makeButton("btnPrev", 26, tr("Previous"));
    m_BtnPlay = makeButton("btnPlay", 30, tr("Play or pause"));
    m_BtnStop = makeButton("btnStop", 30, tr("Stop"));
    m_BtnStop->setStyleSheet(ImageButtonSheet("btm-btn40-stop"));
    m_BtnNext = makeButton("btnNext", 26, tr("Next"));
    m_BtnRandom = makeButton("btnRandom", 26, tr("Repeat mode"));
    buttons->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    rows->addLayout(buttons);

    const QString timeSheet = TimeSheet("rgb(255, 255, 255)");
    QHBoxLayout *time = new QHBoxLayout;
    time->setSpacing(6);
    m_LabelCurTime = new QLabel("00:00", player);
    m_LabelCurTime->setObjectName("labelCurTime");
    m_LabelCurTime->setStyleSheet(timeSheet);
    time->addWidget(m_LabelCurTime);
    m_Slider = new QSlider(Qt::Horizontal, player);
    m_Slider->setObjectName("horizontalSlider");
    m_Slider->setStyleSheet("QSlider::groove:horizontal\n{\n\tbackground: #e8e6e6;\n\theight: 2px;\n}\n"
                            "QSlider::sub-page:horizontal\n{\n\tbackground: #ffffff;\n\theight: 2px;\n}\n"
                            "QSlider::handle:horizontal\n{\n\tbackground: #34aed6;\n\tborder: 1px solid #ffffff;\n"
                            "\twidth: 10px;\n\theight: 10px;\n\tborder-radius: 6px;\n\tmargin: -5px 0;\n}\n");
    // A focused bar is ringed as every control on the bar; the keys seek,
    // see eventFilter.
    m_Slider->setFocusPolicy(Qt::TabFocus);
    // Setting a sheet replaces the old one, so the focus rule is appended to the sheet set above.
    m_Slider->setStyleSheet(m_Slider->styleSheet() + FocusLook::FrameRule("QSlider", FocusLook::Ground::Bar));
    time->addWidget(m_Slider, 1);
    m_LabelTotalTime = new QLabel("00:00", player);
    m_LabelTotalTime->setObjectName("labelTotalTime");
    m_LabelTotalTime->setStyleSheet(timeSheet);
    time->addWidget(m_LabelTotalTime);
    rows->addLayout(time);
    playerLayout->addWidget(player);
    layout->addWidget(framePlayer);

    QFrame *spacer = new QFrame(this);
    spacer->setObjectName("frame_2");
    // The bar stays whole in the smallest window: the gap gives way first.
    spacer->setMinimumWidth(20);
    layout->addWidget(spacer);

    QFrame *frameVolume = new QFrame(this);
    frameVolume->setObjectName("frameVolume");
    frameVolume->setMinimumWidth(120);
    QHBoxLayout *volume = new QHBoxLayout(frameVolume);
    volume->setContentsMargins(0, 0, 0, 0);
    m_LabelVolume = new QLabel(frameVolume);
    m_LabelVolume->setObjectName("labelVolume");
    m_LabelVolume->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_LabelVolume->setStyleSheet("QLabel\n{\n\tcolor: rgb(255, 255, 255);\n\tfont: 14pt \"Segoe UI\";\n}\n");
    volume->addWidget(m_LabelVolume, 1);
    m_BtnVolume = new QPushButton(frameVolume);
    m_BtnVolume->setObjectName("btnVolume");
    m_BtnVolume->setFixedSize(30, 30);
    m_BtnVolume->setFocusPolicy(Qt::TabFocus);
    m_BtnVolume->setToolTip(tr("Volume"));
    // The button shows no text: a font of its own would only cost a font
    // search at start (one more family fontconfig lacks) for its size hint.
    m_BtnVolume->setStyleSheet(
        StyleSheetUtil::HoverImage("QPushButton", "btm-btn30-volume-n.png", "btm-btn30-volume-h.png", true)
        + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Bar, "btm-btn30-volume-h.png")
        + "\nQPushButton\n{\n\tcolor: rgb(255, 255, 255);\n}\n");
    volume->addWidget(m_BtnVolume);
    layout->addWidget(frameVolume);
}

// A sheet passed before the first play is dropped, not kept for later. DoNowPlay therefore sets
// the images of Previous and Next when it raises the flag, while the play and repeat buttons get
// theirs on every play event from UpdatePlayButton and ShowRandomButton.
void PlayWindow::SetTransportLook(QPushButton *button, const QString &sheet)
{
    // Qt polishes a hidden child with its parent, images and all: a sheet
    // set before the first play would be read at start for buttons the idle
    // bar never shows.
    if (m_bTransportStyled)
        WidgetLook::SetStyleSheet(button, sheet);
}

void PlayWindow::SetAddr(QString addr)
{
    m_pMgr->SetAddr(addr);
}

void PlayWindow::SetIdle()
{
    for (QPushButton *button : {m_BtnNext, m_BtnPlay, m_BtnPrev, m_BtnRandom}) {
        button->setEnabled(false);
        button->hide();
    }
    m_Slider->setEnabled(false);
    // Stop is disabled but not hidden, so the idle bar still shows one button.
    m_BtnStop->setEnabled(false);
}

void PlayWindow::ShowNothingPlaying()
{
    ClearPlayInfo();
    ClearPlayTime();
    SetIdle();
    // Set before UpdatePlayButton, which then removes the timer. A tick left running would write
    // the old play time back into the cleared label.
    m_bPause = true;
    UpdatePlayButton();
}

void PlayWindow::SlotEventNowPlay(CJsonNode node)
{
    const QString state = node.GetString("PlayState");
    // Whatever is not "stop", in any case, counts as playing here, a pause or an empty state
    // included.
    if (state.toLower() != "stop") {
        DoNowPlay(node);
        return;
    }

    ShowNothingPlaying();
    // A cover or queue list still loading belongs to what played before.
    m_CoverArt.clear();
    m_QueueTicket.Next();
    // A negative volume keeps the last known one, which is the value the volume dialog opens with.
    const int volume = node.GetInt("Volume");
    if (volume >= 0)
        m_Volume = volume;
    emit SigRemoveQueueList();
}

void PlayWindow::DoNowPlay(CJsonNode node)
{
    // Has to run first: the source groups and all controls below are worked out from the members
    // it fills.
    ParsePlayInfo(node);
    const bool library = InList(m_Src, LibrarySources());
    const bool streamed = InList(m_Src, StreamedInputSources());
    // "Bluetooth" is thus both streamed and input: it takes the input branch for title and cover,
    // while streamed alone hides its play and repeat buttons.
    const bool input = streamed || InList(m_Src, WiredInputSources());
    const bool radio = InList(m_Src, RadioSources());
    const bool service = InList(m_Src, ServiceSources());

    if (!m_bTransportStyled) {
        // Raised before the two calls below, since SetTransportLook ignores sheets while it is
        // false.
        m_bTransportStyled = true;
        SetTransportLook(m_BtnPrev, ImageButtonSheet("btm-btn26-rew"));
        SetTransportLook(m_BtnNext, ImageButtonSheet("btm-btn26-ff"));
    }
    // Each control is set once, to what this event makes it: a device
    // repeats its state many times a second, and a control shown and hidden
    // again, or given its style sheet again, costs a relayout or a repolish.
    m_BtnNext->setEnabled(m_bNext);
    m_BtnNext->setVisible(m_bNext);
    m_BtnPrev->setEnabled(m_bPrev);
    m_BtnPrev->setVisible(m_bPrev);
    m_BtnPlay->setEnabled(m_bPlayPause);
    m_BtnPlay->setVisible(m_bPlayPause && !streamed);
    m_BtnRandom->setEnabled(true);
    m_BtnRandom->setVisible(!streamed);
    m_BtnStop->setEnabled(true);
    // A source outside these groups, such as UPNP, leaves Stop as it was, unless a recording is
    // running.
    if (library || input || radio || service)
        m_BtnStop->show();
    else if (m_bRecordable && m_bRecord)
        m_BtnStop->hide();
    m_Slider->setEnabled(m_bSeek);
    // Without a known length there is nothing to seek in, so bar and total go; the current time
    // stays and counts on.
    const bool timed = !radio && !service;
    m_LabelTotalTime->setVisible(timed);
    m_Slider->setVisible(timed);

    SetVolumeText(m_Volume);
    // Any state other than "Play" is taken as paused, which also keeps the timer off.
    m_bPause = m_PlayState.compare("Play", Qt::CaseInsensitive) != 0;
    UpdatePlayTime();
    UpdatePlayButton();
    ShowRandomButton();

    if (library) {
        m_pFormTitle->SetTitle(m_Top);
        m_pFormTitle->SetSubtitle(m_Bot);
        RequestCover();
    } else if (input) {
        m_pFormTitle->SetTitle(m_Top);
        // Putting the icon into m_CoverArt also changes what SlotCoverArtUpdate compares with, so
        // a late cover of an earlier track is not shown over it.
        m_CoverArt = UtilQuillmer::GetCoverArtIcon(iSideMenu_Input, m_Src);
        ShowOwnCover(m_CoverArt);
    } else if (radio) {
        m_pFormTitle->SetTitle(m_Top);
        m_pFormTitle->SetSubtitle(m_Src);
        m_CoverArt = UtilQuillmer::GetCoverArtIcon(iSideMenu_FmRadio, QString());
        ShowOwnCover(m_CoverArt);
    } else if (service) {
        m_pFormTitle->SetTitle(m_Top);
        m_pFormTitle->SetSubtitle(m_Bot);
        RequestCover();
    } else if (m_Src.compare("UPNP", Qt::CaseInsensitive) == 0) {
        m_pFormTitle->SetTitle(m_Top);
        m_pFormTitle->SetSubtitle(m_Src);
        RequestCover();
    } else {
        // The controls are already set at this point; only title, subtitle and cover stay as the
        // last source left them.
        const QString line(36, '=');
        LogWarning("%s", line.toUtf8().constData());
        LogWarning("This source is not supported [%s]", m_Src.toUtf8().constData());
        LogWarning("%s", line.toUtf8().constData());
    }
}

void PlayWindow::ParsePlayInfo(CJsonNode node)
{
    // The whole event is kept because SlotBtnInfo and SlotQueueList send it out again later.
    m_Node = node;

    m_bNext = node.GetBool("Next");
    m_bPlayPause = node.GetBool("PlayPause");
    m_bPrev = node.GetBool("Prev");
    m_bRecord = node.GetBool("Record");
    m_bRecordable = node.GetBool("Recordable");
    m_bSeek = node.GetBool("Seek");

    m_Duration = node.GetInt("Duration");
    m_PlayTime = node.GetInt("PlayTime");
    m_TimeStamp = node.GetInt64("TS");
    const int volume = node.GetInt("Volume");
    if (volume >= 0)
        m_Volume = volume;

    m_Bot = node.GetString("Bot");
    m_CoverArt = node.GetString("CoverArt");
    m_PlayState = node.GetString("PlayState");
    m_Repeat = node.GetString("Repeat");
    m_Src = node.GetString("Src");
    m_Top = node.GetString("Top");

    // A text the device vocabulary does not know keeps the mode shown, so
    // that the button never loses its image.
    m_nRepeatMode = RepeatModeFromText(m_Repeat, m_nRepeatMode);

    // Sent once the members are filled but before DoNowPlay touches the controls, so a directly
    // connected slot runs while the bar still shows the previous state.
    emit SigSetPlayInfo(m_Node, false);
}

void PlayWindow::UpdatePlayTime()
{
    // The range goes first because the slider clamps its value to it: with an old end of 100000, a
    // play time of 150000 set first would stay at 100000. A negative duration gives an empty
    // range, 0 to 0.
    m_Slider->setRange(0, qMax(0, m_Duration));
    m_Slider->setValue(m_PlayTime);
    WidgetLook::SetText(m_LabelTotalTime, MsecToString(m_Duration));
    WidgetLook::SetText(m_LabelCurTime, MsecToString(m_PlayTime));
}

// Does nothing without a timer, so it may be called at any time except from the tick's own slot,
// where it would delete the timer that is just emitting.
void PlayWindow::StopTimer()
{
    if (!m_pTimer)
        return;
    m_pTimer->stop();
    delete m_pTimer;
    m_pTimer = nullptr;
}

// The image shows what a click would do, so a paused bar shows play. A fresh timer starts the
// second anew at each play event: if events come faster than that, no tick fires and the device's
// own times drive the label.
void PlayWindow::UpdatePlayButton()
{
    SetTransportLook(m_BtnPlay, ImageButtonSheet(m_bPause ? "btm-btn40-play" : "btm-btn40-pause"));
    StopTimer();
    if (!m_bPause) {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &PlayWindow::SlotPlayTimeSliderUpdate);
        m_pTimer->start(kTickMs);
    }
}

// The check ends the count within a second of the largest int, so the addition cannot overflow.
void PlayWindow::SlotPlayTimeSliderUpdate()
{
    // No upper bound: the slider stops at its end while the label counts on.
    if (m_PlayTime < std::numeric_limits<int>::max() - kTickMs)
        m_PlayTime += kTickMs;
    UpdatePlayTime();
}

// Changes the button without waiting for a play event; the Repeat text of the next event then
// decides again.
void PlayWindow::SetRepeatMode(QString mode)
{
    m_nRepeatMode = RepeatModeFromText(mode, m_nRepeatMode);
    ShowRandomButton();
}

// One button has two roles: record for a recordable source, repeat mode otherwise. SlotBtnRandom
// tests the same flag, so look and click must change together.
void PlayWindow::ShowRandomButton()
{
    if (!m_bRecordable) {
        const QString hover = ResourceName(RepeatModeImage(m_nRepeatMode, true));
        SetTransportLook(m_BtnRandom, StyleSheetUtil::HoverImage(
                                          "QPushButton", ResourceName(RepeatModeImage(m_nRepeatMode, false)), hover)
                                          + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Bar, hover));
        WidgetLook::SetToolTip(m_BtnRandom, tr("Repeat mode"));
        return;
    }
    WidgetLook::SetToolTip(m_BtnRandom, tr("Record"));
    SetTransportLook(m_BtnRandom, m_bRecord ? StyleSheetUtil::SingleImage("QPushButton", "internets-btn28-record-u.png")
                                            : StyleSheetUtil::HoverImage("QPushButton", "internets-btn28-record-n.png",
                                                                         "internets-btn28-record-h.png")
                                                  + FocusLook::ButtonRule("QPushButton", FocusLook::Ground::Bar,
                                                                          "internets-btn28-record-h.png"));
}

void PlayWindow::ClearPlayInfo()
{
    m_pFormTitle->SetTitle(" ");
    m_pFormTitle->SetSubtitle(" ");
    // Also forgets the cover last shown, so the next track asks for its cover even if it is the
    // same one.
    ShowOwnCover(" ");
    // The idle bar that follows hides the other buttons.
    m_BtnStop->show();
}

// Clears only what is seen; m_PlayTime and m_Duration keep their values until the next play event.
void PlayWindow::ClearPlayTime()
{
    m_LabelCurTime->setText(MsecToString(-1));
    m_LabelTotalTime->setText(MsecToString(-1));
    m_Slider->setValue(0);
}

void PlayWindow::SetVolumeText(int value)
{
    WidgetLook::SetText(m_LabelVolume, QString::number(value));
}

void PlayWindow::SlotBtnPlay()
{
    // Flipped before the request, so the bar reacts at once: while playing, false becomes true and
    // Pause is sent. The next play event sets the flag from the device's real state.
    m_bPause = !m_bPause;
    UpdatePlayButton();
    m_pMgr->RequestPlay(m_bPause ? iPlayType_Pause : iPlayType_Play);
}

void PlayWindow::SlotBtnPlayPrev()
{
    m_pMgr->RequestPlay(iPlayType_Prev);
}

void PlayWindow::SlotBtnPlayNext()
{
    m_pMgr->RequestPlay(iPlayType_Next);
}

void PlayWindow::SlotBtnStop()
{
    // The bar is not cleared here; it goes idle when the device reports the stop.
    m_pMgr->RequestPlay(iPlayType_Stop);
}

void PlayWindow::SlotBtnRandom()
{
    if (!m_bRecordable) {
        m_pMgr->RequestShuffle();
        return;
    }
    // A click during a recording sends the same request as the Stop button.
    if (m_bRecord) {
        WidgetLook::SetStyleSheet(m_LabelCurTime, TimeSheet("rgb(255, 255, 255)"));
        m_pMgr->RequestPlay(iPlayType_Stop);
    } else {
        WidgetLook::SetStyleSheet(m_LabelCurTime, TimeSheet("rgb(255, 0, 0)"));
        m_pMgr->RequestRecord();
    }
}

void PlayWindow::SlotBtnVolume()
{
    VolumeDialog dialog;
    const QPoint corner = m_BtnVolume->mapToGlobal(QPoint(0, 0));
    // Puts the dialog's lower right corner at the button's upper left one: a 60 by 200 dialog for
    // a button at 1000, 700 goes to 940, 500.
    dialog.move(corner.x() - dialog.width(), corner.y() - dialog.height());
    // Set before the signals are connected, so that filling in the current volume sends no request
    // to the device.
    dialog.SetValue(m_Volume);
    connect(&dialog, &VolumeDialog::SigIncrease, this, &PlayWindow::SlotVolumeIncrease);
    connect(&dialog, &VolumeDialog::SigDecrease, this, &PlayWindow::SlotVolumeDecrease);
    connect(&dialog, &VolumeDialog::SigSliderValueChanged, this, &PlayWindow::SlotVolumeSliderValueChanged);
    DialogRunner::Exec(*this, &dialog);
}

// The value is the new volume itself, not a step, here and in the two slots below. The label shows
// it before the device has answered.
void PlayWindow::SlotVolumeIncrease(int value)
{
    SetVolumeText(value);
    m_pMgr->RequestSetVolume(value);
}

void PlayWindow::SlotVolumeDecrease(int value)
{
    SetVolumeText(value);
    m_pMgr->RequestSetVolume(value);
}

void PlayWindow::SlotVolumeSliderValueChanged(int value)
{
    SetVolumeText(value);
    m_pMgr->RequestSetVolume(value);
}

// The slider's own keys would move the handle without a seek: here they
// seek as a drag of the handle does.
bool PlayWindow::eventFilter(QObject *object, QEvent *event)
{
    if (object != m_Slider || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(object, event);
    int step = 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step = -kSeekStepMs;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        step = kSeekStepMs;
        break;
    case Qt::Key_PageDown:
        step = -6 * kSeekStepMs;
        break;
    case Qt::Key_PageUp:
        step = 6 * kSeekStepMs;
        break;
    case Qt::Key_Home:
        // A step as long as the whole bar reaches the end from anywhere once bounded: with a
        // maximum of 200000 and a value of 150000, Home gives -50000, cut to 0, and End gives
        // 350000, cut to 200000.
        step = -m_Slider->maximum();
        break;
    case Qt::Key_End:
        step = m_Slider->maximum();
        break;
    default:
        return QWidget::eventFilter(object, event);
    }
    if (m_Slider->isEnabled()) {
        // Added in 64 bits, since End on a very long track could pass the int range before the
        // bounds apply.
        const int target =
            int(qBound<qint64>(m_Slider->minimum(), qint64(m_Slider->value()) + step, m_Slider->maximum()));
        // At either end a further key press changes nothing, so no request is sent.
        if (target != m_Slider->value()) {
            // The play time moves too, or the next tick would pull the handle back. UpdatePlayTime
            // must come before the release slot, which reads the position from the slider.
            m_PlayTime = target;
            UpdatePlayTime();
            SlotPlayTimeSliderReleased();
        }
    }
    // The key is used up even when no seek follows, so the slider never handles it itself.
    return true;
}

void PlayWindow::SlotPlayTimeSliderReleased()
{
    m_pMgr->RequestSetPos(m_Slider->value());
}

void PlayWindow::SlotBtnInfo()
{
    static const QStringList queueSources{"Music DB", "File",    "Audio CD",     "i-Radio", "Podcasts",     "TIDAL",
                                          "Deezer",   "Napster", "HighResAudio", "Amazon",  "Airable UPNP", "Qobuz"};
    if (InList(m_Src, queueSources)) {
        // An answer lands at the end of its own wait, so one asked during
        // this wait lands first; this one then is no longer the newest.
        const AnswerTicket::Scope asked(m_QueueTicket);
        // The request takes a 32-bit stamp, so only the low half is sent: 0x100000005 goes out as
        // 5.
        m_pMgr->RequestQueueList(uint(m_TimeStamp & 0xffffffff), 0);
    } else if (m_Src.compare("FM Radio", Qt::CaseInsensitive) == 0)
        emit SigSetPlayInfo(m_Node, true);
}

void PlayWindow::SlotClickCoverArt(int index)
{
    Q_UNUSED(index)
    SlotBtnInfo();
}

void PlayWindow::SlotUpdateTimeStamp(uint timestamp)
{
    // Only the stamp for the next queue request changes; the kept event still has its own TS,
    // which SlotQueueList compares with.
    m_TimeStamp = qint64(timestamp);
}

void PlayWindow::SlotCoverArtUpdate(QString fileName)
{
    // Fetched in the background, and a later track may have come meanwhile:
    // only the cover of what plays now is shown.
    if (fileName != UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(m_CoverArt))
        return;
    // Noted only once the cover is here, so RequestCover can skip it on later events; until then
    // each event asks again.
    m_ShownCover = m_CoverArt;
    m_ShownCoverFile = fileName;
    m_pFormCoverArt->SetCoverArt(fileName);
}

void PlayWindow::RequestCover()
{
    // A device repeats its state many times a second, and each lookup checks
    // the cached file again.
    if (!m_ShownCover.isEmpty() && m_ShownCover == m_CoverArt && QFileInfo::exists(m_ShownCoverFile))
        return;
    m_pMgr->RequestCoverArt(m_CoverArt, -1, -1);
}

void PlayWindow::ShowOwnCover(const QString &path)
{
    // Without this, a track followed by radio and then by the same track would keep the radio
    // icon, as RequestCover would take its cover as still shown.
    m_ShownCover.clear();
    m_pFormCoverArt->SetCoverArt(path);
}

void PlayWindow::SlotQueueList(CJsonNode node)
{
    // Drops a list when a newer request was made or a stop event came while it was loading.
    if (!m_QueueTicket.IsNewest())
        return;
    // A list newer than the kept event brings a newer count, which is added to the event before it
    // goes out below, after the list itself.
    if (node.GetInt64("TS") > m_Node.GetInt64("TS"))
        m_Node.Add("Total", node.GetInt("Total"));
    emit SigAddQueueList(node);
    emit SigSetPlayInfo(m_Node, false);
}
