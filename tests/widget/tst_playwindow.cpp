/*
 * Drives a PlayWindow against a TestDevice and checks what the bar shows, which signals it emits
 * and which request bodies the device receives. Playing() builds a now-playing message, Event()
 * parses it, and SlotEventNowPlay() puts it into the window; the tests then look child widgets up
 * by object name. Each test row gets its own device and window from init(), so state carries over
 * only between the steps inside one row. The tests about late answers delay the device's replies
 * and use its request signals to act while a request is still open.
 */
#include <QtTest>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "dialog/VolumeDialog.h"
#include "support/DialogStandIn.h"
#include "support/LookChanges.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/PlayWindow.h"
#include "widget/formTop/FormCoverArt.h"

namespace {

// Parses the text into an object node, the form in which SlotEventNowPlay() takes its events.
CJsonNode Event(const QString &json)
{
    CJsonNode node(CJsonNode::Object);
    node.SetContent(json);
    return node;
}

// Every transport flag on, playing, from the source src.
QString Playing(const QString &src, const QString &extra = QString())
{
    // The extra text lands directly after the TS value, so it must be empty or begin with a comma,
    // as in ",\"Repeat\":\"RM_R_ONE\"". Both values go in through one arg() call, which replaces
    // the markers in a single pass, so a percent sign inside src or extra is not taken for a
    // marker. Duration and PlayTime are milliseconds: 300000 is five minutes, 5000 is five
    // seconds.
    return QString("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"%1\",\"Top\":\"Top line\","
                   "\"Bot\":\"Bottom line\",\"Duration\":300000,\"PlayTime\":5000,\"Volume\":10,"
                   "\"Next\":true,\"Prev\":true,\"PlayPause\":true,\"Seek\":true,\"TS\":77%2}")
        .arg(src, extra);
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data only supplies the
// rows for its namesake, and init() and cleanup() run around each row. A new test with rows
// therefore needs both slots declared here under matching names.
class TestPlayWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first init(), so the paths are set before the first window exists.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init();
    void cleanup();

    void idleAtStart();
    void sameEventChangesNothing_data();
    void sameEventChangesNothing();
    void layoutBySource_data();
    void layoutBySource();
    void playState_data();
    void playState();
    void stopEvent();
    void commands_data();
    void commands();
    void seekKeys_data();
    void seekKeys();
    void playPauseFlipsAtOnce();
    void record();
    void repeatMode();
    void volumePopup();
    void openQueue_data();
    void openQueue();
    void tick();
    void coverOfTheLatestTrack_data();
    void coverOfTheLatestTrack();
    void coverDoesNotWait();
    void lateQueueList_data();
    void lateQueueList();

private:
    // Gives null when no child button has this object name, and the callers use the result
    // unchecked, so renaming a button in the window means changing the names here too.
    QPushButton *Button(const char *name) { return m_Window->findChild<QPushButton *>(name); }
    QString Visible();

    // Both objects are owned by hand: init() creates them and cleanup() deletes them, so a pointer
    // kept from one row is dead in the next.
    TestDevice *m_Device = nullptr;
    PlayWindow *m_Window = nullptr;
};

void TestPlayWindow::init()
{
    // The device comes first because the window needs its address. The default reply lets commands
    // without a reply of their own succeed. The window has to be shown, since isVisible() is false
    // for every child of a hidden window and Visible() would then return an empty string.
    m_Device = new TestDevice;
    m_Device->SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    m_Window = new PlayWindow;
    m_Window->SetAddr(m_Device->Addr());
    m_Window->resize(1280, 110);
    m_Window->show();
}

void TestPlayWindow::cleanup()
{
    // The window goes first, so it does not outlive the device whose address it was given.
    delete m_Window;
    delete m_Device;
}

// The visible controls, in bar order.
QString TestPlayWindow::Visible()
{
    QStringList names;
    // mid(3) cuts off the "btn" prefix, so "btnPrev" is listed as "Prev". The order of this list
    // is the order the expected strings in the tests must follow.
    for (const char *name : {"btnPrev", "btnPlay", "btnStop", "btnNext", "btnRandom"})
        if (Button(name)->isVisible())
            names << QString(name).mid(3);
    if (m_Window->findChild<QSlider *>("horizontalSlider")->isVisible())
        names << "Slider";
    if (m_Window->findChild<QLabel *>("labelTotalTime")->isVisible())
        names << "Total";
    return names.join(' ');
}

// No event has been sent yet: the volume reads -1 until one brings a value, and the Stop button
// and slider are visible but disabled.
void TestPlayWindow::idleAtStart()
{
    QCOMPARE(Visible(), QString("Stop Slider Total"));
    QVERIFY(!Button("btnStop")->isEnabled());
    QVERIFY(!m_Window->findChild<QSlider *>("horizontalSlider")->isEnabled());
    QCOMPARE(m_Window->findChild<QLabel *>("labelCurTime")->text(), QString("00:00:00"));
    QCOMPARE(m_Window->GetVolume(), -1);
    QVERIFY(!m_Window->IsTicking());
}

void TestPlayWindow::sameEventChangesNothing_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("music db") << Playing("Music DB");
    // Only the play state matches the search text, which needs the quote right after "Play":
    // "NowPlaying", "PlayTime" and "PlayPause" continue with other letters and stay as they are.
    QTest::newRow("paused, repeat one") << Playing("Music DB", ",\"Repeat\":\"RM_R_ONE\"").replace("Play\"", "Pause\"");
    QTest::newRow("streamed input") << Playing("Bluetooth");
    QTest::newRow("fm, recording") << Playing("FM Radio",
                                              ",\"Recordable\":true,\"Record\":true,\"Repeat\":\"RM_NORMAL\"");
    QTest::newRow("fm, recordable") << Playing("FM Radio", ",\"Recordable\":true,\"Repeat\":\"RM_NORMAL\"");
    QTest::newRow("service") << Playing("TIDAL");
    QTest::newRow("no transport") << QString("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Play\",\"Src\":\"UPNP\"}");
    QTest::newRow("stop") << QString("{\"PlayState\":\"STOP\",\"Volume\":22}");
}

// A device repeats its state many times a second: an event that says what
// the bar shows already sets no style sheet, tool tip or visibility again
// (each style sheet set repolishes the widget and all below it).
void TestPlayWindow::sameEventChangesNothing()
{
    // The first event may change whatever it likes. The recorder is created after it, so only
    // changes made by the second, identical event are counted. Creating it earlier would make the
    // test fail on the normal first update.
    QFETCH(QString, json);
    m_Window->SlotEventNowPlay(Event(json));
    const LookChanges changes;
    m_Window->SlotEventNowPlay(Event(json));
    QCOMPARE(changes.Seen(), QStringList());
}

// The event text differs between rows only in the source and the cover address, so the differences
// in controls, second line and cover fetching come from the source alone. The lower-case rows show
// that sources are matched without regard to case, while the "dab" row shows the name in the
// spelling that was sent.
void TestPlayWindow::layoutBySource_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<bool>("fetchesCover");

    const QString all = "Prev Play Stop Next Random Slider Total";
    QTest::newRow("music db") << "Music DB" << all << "Bottom line" << true;
    QTest::newRow("audio cd, any case") << "audio cd" << all << "Bottom line" << true;
    QTest::newRow("wired input") << "COAXIAL" << all << "" << false;
    QTest::newRow("streamed input") << "Bluetooth"
                                    << "Prev Stop Next Slider Total"
                                    << "" << false;
    QTest::newRow("dab in lower case") << "dab"
                                       << "Prev Play Stop Next Random"
                                       << "dab" << false;
    QTest::newRow("fm") << "FM Radio"
                        << "Prev Play Stop Next Random"
                        << "FM Radio" << false;
    QTest::newRow("service") << "TIDAL"
                             << "Prev Play Stop Next Random"
                             << "Bottom line" << true;
    QTest::newRow("network player") << "UPNP" << all << "UPNP" << true;
}

void TestPlayWindow::layoutBySource()
{
    QFETCH(QString, src);
    QFETCH(QString, visible);
    QFETCH(QString, subtitle);
    QFETCH(bool, fetchesCover);

    // The spy must exist before the event, as it only counts emissions made after its creation.
    QSignalSpy info(m_Window, &PlayWindow::SigSetPlayInfo);
    // One address per row, so the cover cache never answers for the device.
    const QString cover = m_Device->ImageAddr(QString("Album/%1").arg(qHash(src)));
    m_Window->SlotEventNowPlay(Event(Playing(src, ",\"CoverArt\":\"" + cover + "\"")));
    QCOMPARE(Visible(), visible);
    // The idle bar's hidden buttons get their images only now.
    for (const char *name : {"btnPrev", "btnPlay", "btnStop", "btnNext", "btnRandom"})
        if (Button(name)->isVisible())
            QVERIFY2(Button(name)->styleSheet().contains("-n.png"), name);
    QLabel *sub = m_Window->findChild<QLabel *>("labelSubtitle");
    // A source without a second line leaves the blank one of the idle bar.
    QCOMPARE(sub->text().trimmed(), subtitle);
    QCOMPARE(m_Window->findChild<QLabel *>("labelTitle")->text(), QString("Top line"));
    QCOMPARE(m_Window->findChild<QLabel *>("labelVolume")->text(), QString("10"));
    // Covers are fetched in the background, so the request count is read only after they have
    // settled. Read at once, a zero could also mean that the fetch had not started yet.
    QVERIFY(TestUtil::CoversSettled());
    QCOMPARE(m_Device->ImageRequestCount() > 0, fetchesCover);
    QCOMPARE(info.count(), 1);
    // The second argument is false when an event publishes the play information; openQueue()
    // checks the same argument for the case where the user asked for it.
    QCOMPARE(info[0][1].toBool(), false);
}

// "Play" counts as playing in either spelling; the other rows, the empty state included, count as
// paused.
void TestPlayWindow::playState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("playing");
    QTest::newRow("Play") << "Play" << true;
    QTest::newRow("PLAY") << "PLAY" << true;
    QTest::newRow("Pause") << "Pause" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other") << "Buffering" << false;
}

void TestPlayWindow::playState()
{
    QFETCH(QString, state);
    QFETCH(bool, playing);
    QString json = Playing("Music DB");
    // Key and value are replaced together so that no other part of the message changes. The button
    // image shows what a click would do, hence the pause image while playing.
    json.replace("\"PlayState\":\"Play\"", QString("\"PlayState\":\"%1\"").arg(state));
    m_Window->SlotEventNowPlay(Event(json));
    QCOMPARE(m_Window->IsTicking(), playing);
    QCOMPARE(m_Window->IsPaused(), !playing);
    QVERIFY(Button("btnPlay")->styleSheet().contains(playing ? "btm-btn40-pause-n.png" : "btm-btn40-play-n.png"));
}

void TestPlayWindow::stopEvent()
{
    m_Window->SlotEventNowPlay(Event(Playing("Music DB")));
    // Created after the playing event, so the single removal counted belongs to the stop.
    QSignalSpy removed(m_Window, &PlayWindow::SigRemoveQueueList);
    m_Window->SlotEventNowPlay(Event("{\"PlayState\":\"STOP\",\"Volume\":22}"));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(Visible(), QString("Stop Slider Total"));
    QVERIFY(!Button("btnStop")->isEnabled());
    QVERIFY(!m_Window->IsTicking());
    // The stop event's volume reaches GetVolume(), while the label keeps the 10 from the event
    // before it.
    QCOMPARE(m_Window->GetVolume(), 22);
    QCOMPARE(m_Window->findChild<QLabel *>("labelVolume")->text(), QString("10"));
    QCOMPARE(m_Window->findChild<QLabel *>("labelCurTime")->text(), QString("00:00:00"));
}

// The action is either the object name of a button or one of the words "seek" and "volume", which
// commands() handles separately. Bodies are compared as whole strings, so the order of their keys
// matters as well.
void TestPlayWindow::commands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("body");
    QTest::newRow("prev") << "btnPrev"
                          << "{\"Cmd0\":\"Play\",\"Cmd1\":\"Play\",\"Play\":\"Prev\"}";
    QTest::newRow("next") << "btnNext"
                          << "{\"Cmd0\":\"Play\",\"Cmd1\":\"Play\",\"Play\":\"Next\"}";
    QTest::newRow("stop") << "btnStop"
                          << "{\"Cmd0\":\"Play\",\"Cmd1\":\"Play\",\"Play\":\"Stop\"}";
    QTest::newRow("shuffle") << "btnRandom"
                             << "{\"Cmd0\":\"Remote\",\"Key\":\"SHUFFLE\"}";
    QTest::newRow("seek") << "seek"
                          << "{\"Cmd0\":\"Play\",\"Cmd1\":\"SetPos\",\"Pos\":123}";
    QTest::newRow("volume") << "volume"
                            << "{\"Cmd0\":\"Play\",\"Cmd1\":\"SetVol\",\"Volume\":17}";
}

void TestPlayWindow::commands()
{
    QFETCH(QString, action);
    QFETCH(QString, body);
    m_Window->SlotEventNowPlay(Event(Playing("Music DB")));
    // Drops what has been received so far, so that the exact list compared below holds only what
    // the action sent.
    m_Device->ClearBodies();
    if (action == "seek") {
        // The slider counts milliseconds and the command takes whole seconds: 123456 is sent as
        // 123. Moving the slider and releasing it together yield one request.
        m_Window->findChild<QSlider *>("horizontalSlider")->setValue(123456);
        m_Window->SlotPlayTimeSliderReleased();
    } else if (action == "volume") {
        m_Window->SlotVolumeSliderValueChanged(17);
        QCOMPARE(m_Window->findChild<QLabel *>("labelVolume")->text(), QString("17"));
        // The label follows the slider at once, but GetVolume() still gives the 10 from the last
        // event.
        QCOMPARE(m_Window->GetVolume(), 10);
    } else {
        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup that uses its data. The click is compared right here; the body sent by the Space
        // key is compared by the shared check after the branches.
        QPushButton *button = Button(action.toLatin1().constData());
        button->click();
        QCOMPARE(m_Device->Bodies(), QStringList{body});
        // From the keyboard: Tab reaches it, Space sends the same; and it says what it is.
        QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QVERIFY(!button->toolTip().isEmpty());
        m_Device->ClearBodies();
        QTest::keyClick(button, Qt::Key_Space);
    }
    QCOMPARE(m_Device->Bodies(), QStringList{body});
}

// The focused seek bar shows its focus and its keys seek with the bytes a
// drag of the handle sends; at an end already, a key sends nothing.
void TestPlayWindow::seekKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("bodies");
    // Playback starts at 5 seconds in a track of 300. An arrow key moves 5 seconds, so Right gives
    // 10 and Left gives 0; Page Up moves 30 and gives 35; End goes to 300 and Home to 0.
    const auto pos = [](int seconds) {
        return QStringList{QString("{\"Cmd0\":\"Play\",\"Cmd1\":\"SetPos\",\"Pos\":%1}").arg(seconds)};
    };
    QTest::newRow("Right") << int(Qt::Key_Right) << pos(10);
    QTest::newRow("Up") << int(Qt::Key_Up) << pos(10);
    QTest::newRow("Left") << int(Qt::Key_Left) << pos(0);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << pos(35);
    QTest::newRow("End") << int(Qt::Key_End) << pos(300);
    QTest::newRow("Home") << int(Qt::Key_Home) << pos(0);
}

void TestPlayWindow::seekKeys()
{
    QFETCH(int, key);
    QFETCH(QStringList, bodies);
    m_Window->SlotEventNowPlay(Event(Playing("Music DB")));
    QSlider *slider = m_Window->findChild<QSlider *>("horizontalSlider");
    QVERIFY(slider->isEnabled());
    QVERIFY(slider->focusPolicy() & Qt::TabFocus);
    QVERIFY(slider->styleSheet().contains(":focus"));
    m_Device->ClearBodies();
    QTest::keyClick(slider, Qt::Key(key));
    QCOMPARE(m_Device->Bodies(), bodies);
    // The expected slider value is taken from the expected body: the text after the last colon is
    // "35}" for Page Up, chopping the brace leaves 35, and times 1000 that is 35000 milliseconds.
    QCOMPARE(slider->value(), bodies.first().section(':', -1).chopped(1).toInt() * 1000);
    // At the end of its way a second press has nowhere to go.
    if (key == Qt::Key_End || key == Qt::Key_Home) {
        QTest::keyClick(slider, Qt::Key(key));
        QCOMPARE(m_Device->Bodies(), bodies);
    }
}

void TestPlayWindow::playPauseFlipsAtOnce()
{
    m_Window->SlotEventNowPlay(Event(Playing("Music DB")));
    // The device holds its answer: the bar has changed before it comes.
    m_Device->SetDelay(200, "Play");
    QSignalSpy request(m_Device, &TestDevice::SigRequest);
    bool flippedBeforeReply = false;
    // Samples the window at the moment the request reaches the device, when the answer is still
    // held back for 200 ms. The flag is checked straight after click(), so the request has to
    // arrive before click() returns.
    connect(m_Device, &TestDevice::SigRequest, this, [&]() { flippedBeforeReply = !m_Window->IsTicking(); });
    Button("btnPlay")->click();
    QVERIFY(flippedBeforeReply);
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Play\",\"Cmd1\":\"Play\",\"Play\":\"Pause\"}"));
    QVERIFY(Button("btnPlay")->styleSheet().contains("btm-btn40-play-n.png"));
    Button("btnPlay")->click();
    QCOMPARE(m_Device->LastBody(), QString("{\"Cmd0\":\"Play\",\"Cmd1\":\"Play\",\"Play\":\"Play\"}"));
    QVERIFY(m_Window->IsTicking());
}

// While a source is recordable, btnRandom serves as the record button. A click sends Stop when
// recording is on and Record when it is off. Recording hides the Stop button for UPNP but not for
// FM Radio.
void TestPlayWindow::record()
{
    const QString recording = ",\"Recordable\":true,\"Record\":true";
    m_Window->SlotEventNowPlay(Event(Playing("UPNP", recording)));
    QVERIFY(Button("btnRandom")->styleSheet().contains("internets-btn28-record-u.png"));
    QVERIFY(!Button("btnStop")->isVisible());
    m_Window->SlotEventNowPlay(Event(Playing("FM Radio", recording)));
    QVERIFY(Button("btnStop")->isVisible());

    m_Device->ClearBodies();
    Button("btnRandom")->click();
    QCOMPARE(m_Device->Bodies(), QStringList{"{\"Cmd0\":\"Play\",\"Cmd1\":\"Play\",\"Play\":\"Stop\"}"});

    m_Window->SlotEventNowPlay(Event(Playing("FM Radio", ",\"Recordable\":true,\"Record\":false")));
    QVERIFY(Button("btnRandom")->styleSheet().contains("internets-btn28-record-n.png"));
    m_Device->ClearBodies();
    Button("btnRandom")->click();
    QCOMPARE(m_Device->Bodies(), QStringList{"{\"Cmd0\":\"Play\",\"Cmd1\":\"Record\"}"});
    QVERIFY(m_Window->findChild<QLabel *>("labelCurTime")->styleSheet().contains("rgb(255, 0, 0)"));
}

void TestPlayWindow::repeatMode()
{
    // The device's words, exactly; anything else keeps the mode shown.
    const QList<QPair<QString, QString>> steps = {
        {"RM_SHUFFLE", "shuffle"}, {"", "shuffle"},          {"RM_R_ONE", "repeatone"},
        {"bogus", "repeatone"},    {"rm_once", "repeatone"}, {"RM_R_ALL", "normalall"},
    };
    // The steps share one window and depend on their order: "bogus" and "rm_once" expect the
    // repeat-one image only because "RM_R_ONE" came before them, and the empty mode expects
    // shuffle from the first step. Normal and hover images are both checked.
    for (const auto &step : steps) {
        m_Window->SlotEventNowPlay(Event(Playing("Music DB", ",\"Repeat\":\"" + step.first + "\"")));
        const QString sheet = Button("btnRandom")->styleSheet();
        const QString image = "btm-btn26-" + step.second;
        QVERIFY2(sheet.contains(image + "-n.png") && sheet.contains(image + "-h.png"),
                 qPrintable(step.first + ": " + sheet));
    }
}

void TestPlayWindow::volumePopup()
{
    m_Window->SlotEventNowPlay(Event(Playing("Music DB")));
    QPoint corner;
    QRect geometry;
    DialogStandIn dialogs;
    // This handler stands in for the user while the popup is open. It notes where the dialog is
    // placed and emits a volume of 11, then closes it as rejected; the volume must still be sent.
    // The cast relies on the button opening a VolumeDialog and nothing else.
    dialogs.Otherwise([&](QDialog *dialog) {
        geometry = dialog->geometry();
        emit static_cast<VolumeDialog *>(dialog)->SigIncrease(11);
        return int(QDialog::Rejected);
    });
    m_Device->ClearBodies();
    Button("btnVolume")->click();
    corner = Button("btnVolume")->mapToGlobal(QPoint(0, 0));
    // The popup's bottom right corner must meet the top left corner of the button. The sum is used
    // because QRect::right() and bottom() are one less than position plus size.
    QCOMPARE(geometry.x() + geometry.width(), corner.x());
    QCOMPARE(geometry.y() + geometry.height(), corner.y());
    QCOMPARE(m_Device->Bodies(), QStringList{"{\"Cmd0\":\"Play\",\"Cmd1\":\"SetVol\",\"Volume\":11}"});
}

// An empty body means that no request may be sent. FM Radio shows its play information without
// asking the device, and Bluetooth does neither. The TS of 77 in the expected bodies is the one
// Playing() puts into the event.
void TestPlayWindow::openQueue_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("shown");
    QTest::newRow("music db") << "Music DB"
                              << "{\"Cmd0\":\"Play\",\"Cmd1\":\"List\",\"TS\":77,\"Index\":0,\"PageCnt\":100}" << false;
    QTest::newRow("qobuz") << "Qobuz"
                           << "{\"Cmd0\":\"Play\",\"Cmd1\":\"List\",\"TS\":77,\"Index\":0,\"PageCnt\":100}" << false;
    QTest::newRow("fm radio") << "FM Radio"
                              << "" << true;
    QTest::newRow("bluetooth") << "Bluetooth"
                               << "" << false;
}

void TestPlayWindow::openQueue()
{
    QFETCH(QString, src);
    QFETCH(QString, body);
    QFETCH(bool, shown);
    // The reply's TS of 90 is above the event's 77, which makes this the newer queue whose total
    // is checked below.
    m_Device->SetReply("Play", "List", "{\"success\":true,\"TS\":90,\"Total\":12,\"Result\":[]}");
    m_Window->SlotEventNowPlay(Event(Playing(src)));
    m_Device->ClearBodies();
    // The event itself emits SigSetPlayInfo too, so the spies start after it to count only what
    // SlotBtnInfo() causes.
    QSignalSpy info(m_Window, &PlayWindow::SigSetPlayInfo);
    QSignalSpy queue(m_Window, &PlayWindow::SigAddQueueList);
    m_Window->SlotBtnInfo();
    QCOMPARE(m_Device->Bodies(), body.isEmpty() ? QStringList() : QStringList{body});
    if (!body.isEmpty()) {
        QCOMPARE(queue.count(), 1);
        QCOMPARE(info.count(), 1);
        // A newer queue carries its total into the play information.
        QCOMPARE(info[0][0].value<CJsonNode>().GetInt("Total"), 12);
    }
    // The count is tested first, so info[0] is not read when nothing was emitted, as an empty list
    // has no first entry. Music DB emits once with false and FM Radio once with true.
    QCOMPARE(info.count() == 1 && info[0][1].toBool(), shown);

    // The queue page's time stamp goes into the next request.
    if (src == "Music DB") {
        // The value is too large for a signed 32-bit integer, whose limit is 2147483647, but fits
        // an unsigned one. A signed conversion on the way would send -294967296 instead.
        m_Window->SlotUpdateTimeStamp(4000000000u);
        m_Device->ClearBodies();
        m_Window->SlotBtnInfo();
        QVERIFY(m_Device->LastBody().contains("\"TS\":4000000000"));
    }
}

void TestPlayWindow::tick()
{
    m_Window->SlotEventNowPlay(Event(Playing("Music DB")));
    QCOMPARE(m_Window->GetPlayTime(), 5000);
    // Calling the slot by hand adds one second without waiting: 5000 becomes 6000. Reaching 7000
    // below then takes the window's own timer.
    m_Window->SlotPlayTimeSliderUpdate();
    QCOMPARE(m_Window->GetPlayTime(), 6000);
    QCOMPARE(m_Window->findChild<QLabel *>("labelCurTime")->text(), QString("00:00:06"));
    // The next second's tick, however late a loaded machine runs it.
    QTRY_COMPARE_WITH_TIMEOUT(m_Window->GetPlayTime(), 7000, 60000);
}

void TestPlayWindow::coverOfTheLatestTrack_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QString>("slowPath"); // one per row: a cached cover is not fetched again
    QTest::newRow("next track") << false << "Album/9101";
    QTest::newRow("stop") << true << "Album/9103";
}

// Track A's cover is slow, and B (with a quick cover) or a stop comes while
// it loads: A's cover, when it lands, shows neither over B nor over nothing.
void TestPlayWindow::coverOfTheLatestTrack()
{
    QFETCH(bool, stop);
    QFETCH(QString, slowPath);
    const QString slow = m_Device->ImageAddr(slowPath);
    const QString quick = m_Device->ImageAddr("Album/9102");
    // Only the slow path is delayed, so the quick cover can arrive well before it. Request paths
    // begin with a slash, which the row's path lacks.
    m_Device->SetImageDelay(800, "/" + slowPath);
    bool second = false;
    QString blank; // what the stop shows
    // Acts once the slow cover's request has reached the device, which proves that the fetch is
    // under way. The flag and the path test keep the request for the quick cover from starting
    // this again.
    connect(m_Device, &TestDevice::SigImageRequest, this, [&](QString path) {
        if (second || path != "/" + slowPath)
            return;
        second = true;
        // The zero timer puts the second event off until the device's signal handler has returned.
        QTimer::singleShot(0, this, [&]() {
            m_Window->SlotEventNowPlay(stop ? Event("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Stop\"}")
                                            : Event(Playing("Music DB", ",\"CoverArt\":\"" + quick + "\"")));
            // Taken right after the stop, before the late cover can land, so that the final
            // comparison shows whether it replaced the idle picture. The next-track row does not
            // use it.
            blank = m_Window->findChild<FormCoverArt *>()->GetCoverArt();
        });
    });
    m_Window->SlotEventNowPlay(Event(Playing("Music DB", ",\"CoverArt\":\"" + slow + "\"")));
    QTRY_VERIFY(second);
    QVERIFY(TestUtil::CoversSettled());
    // A stop asks for no cover, so only the slow request counts; the next track adds its own.
    QCOMPARE(m_Device->ImageRequestCount(), stop ? 1 : 2);
    const QString shown = m_Window->findChild<FormCoverArt *>()->GetCoverArt();
    QCOMPARE(shown, stop ? blank : UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(quick));
}

// A now-playing event comes while a page's request waits: the bar's cover
// is fetched in the background, so that wait ends with its own answer, not
// with the cover.
void TestPlayWindow::coverDoesNotWait()
{
    m_Device->SetImageDelay(300);
    const QString cover = m_Device->ImageAddr("Album/9104");
    bool returned = false;
    bool ranInside = false;
    // This timer can fire only when an event loop runs. If SlotEventNowPlay() waited in a loop of
    // its own for the cover, delayed by 300 ms, the timer would fire while returned is still false
    // and set ranInside. Otherwise it fires later, inside the QTRY_COMPARE below, and leaves the
    // flag false.
    QTimer::singleShot(0, this, [&]() { ranInside = !returned; });
    m_Window->SlotEventNowPlay(Event(Playing("UPNP", ",\"CoverArt\":\"" + cover + "\"")));
    returned = true;
    QVERIFY(!ranInside);
    QTRY_COMPARE(m_Window->findChild<FormCoverArt *>()->GetCoverArt(),
                 UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(cover));
}

// The pushes column is how often the queue and play information signals may be emitted in total,
// however many requests were made.
void TestPlayWindow::lateQueueList_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("pushes");
    QTest::newRow("asked again") << false << 1;
    QTest::newRow("stopped") << true << 0;
}

// The queue list asked for first is slow. Asked again meanwhile, only the
// newer answer opens the queue; stopped meanwhile, the late one opens none.
void TestPlayWindow::lateQueueList()
{
    QFETCH(bool, stop);
    QFETCH(int, pushes);
    int asked = 0;
    // Each answer carries its own number as the total, so the last check can tell the second
    // answer from the first.
    m_Device->SetHandler("Play", "List", [&](const CJsonNode &) {
        ++asked;
        return QString("{\"success\":true,\"TS\":90,\"Total\":%1,\"Result\":[]}").arg(asked).toUtf8();
    });
    m_Window->SlotEventNowPlay(Event(Playing("Music DB")));
    // Set after the playing event and before the first list request, so that this request is the
    // one left waiting.
    m_Device->SetDelay(800, "Play");
    bool second = false;
    // Matches the quoted command word, so other requests are ignored. The flag keeps the repeated
    // list request from starting a third.
    connect(m_Device, &TestDevice::SigRequest, this, [&](QString body) {
        if (second || !body.contains("\"List\""))
            return;
        second = true;
        QTimer::singleShot(0, this, [&]() {
            // Lifting the delay lets the second answer overtake the first, which is still held for
            // its 800 ms.
            m_Device->SetDelay(0, "Play");
            if (stop)
                m_Window->SlotEventNowPlay(Event("{\"Cmd0\":\"NowPlaying\",\"PlayState\":\"Stop\"}"));
            else
                m_Window->SlotBtnInfo();
        });
    });
    QSignalSpy queue(m_Window, &PlayWindow::SigAddQueueList);
    QSignalSpy info(m_Window, &PlayWindow::SigSetPlayInfo);
    // Does not return before its request has been dealt with: the second call or the stop runs
    // nested inside its wait. That is why the checks below follow with no waiting of their own.
    m_Window->SlotBtnInfo();
    QVERIFY(second);
    QCOMPARE(asked, stop ? 1 : 2);
    QCOMPARE(queue.count(), pushes);
    QCOMPARE(info.count(), pushes);
    if (pushes)
        QCOMPARE(queue[0][0].value<CJsonNode>().GetInt("Total"), 2);
}

// Supplies main(), with a GUI application since the tests create widgets. The moc output is
// included after it because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_MAIN(TestPlayWindow)
#include "tst_playwindow.moc"
