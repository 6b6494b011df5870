/*
 * Checks the shared helpers of UtilQuillmer: number and label formatting, icon lookup by page or
 * text, translation of setup labels, and the start and stop of a busy spinner over a widget. The
 * table-driven tests take input and expected result from a _data slot, where an empty expected
 * path stands for no icon. Icon paths are also checked for existence, so a renamed resource fails
 * here. The translation tests install a FakeTranslator for their own duration, and the loading
 * tests follow one Loading object per target through counted starts and stops.
 */
#include <QtTest>
#include <QTranslator>
#include <QWidget>

#include "support/TestUtil.h"
#include "util/DeviceTypes.h"
#include "util/Loading.h"
#include "util/UtilQuillmer.h"
#include "util/WaitingSpinnerWidget.h"

// Translates a few texts, only in the given context.
class FakeTranslator : public QTranslator
{
public:
    FakeTranslator(const char *context, QHash<QString, QString> texts)
        : m_context(context)
        , m_texts(std::move(texts))
    {
    }
    // No translation file is loaded here, so the base class would report itself empty, and
    // installTranslator does not return success for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // QByteArray compares the characters of the context, not the pointer. Another context or
        // an unlisted text gives a null QString, which lets Qt ask the next translator and at last
        // fall back to the source text; an empty but non-null string would count as a translation.
        return m_context == context ? m_texts.value(QString::fromUtf8(source)) : QString();
    }

private:
    QByteArray m_context;
    QHash<QString, QString> m_texts;
};

class TestUtilQuillmer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void timeToString_data();
    void timeToString();
    void rates_data();
    void rates();
    void fileSuffix_data();
    void fileSuffix();
    void categories();

    void serviceIcon();
    void coverArtIcon_data();
    void coverArtIcon();
    void coverArtIconLogsUnknownServiceItem();
    void menuIcon_data();
    void menuIcon();
    void sideMenuIcon_data();
    void sideMenuIcon();
    void iconsFollowQObjectTranslation();

    void setupLabel_data();
    void setupLabel();
    void setupLabelTranslated();

    void loadingNullTarget();
    void loadingStartStop();
    void loadingNestedStarts();
    void loadingTargetsApart();
};

// Below one hour the text has two fields, from 3600 seconds on three. Hours wrap at 24: 25 * 3600
// is 90000 seconds, which shows as 01:00:00, and a full day keeps its hour field as 00:00:00
// instead of falling back to 00:00. A negative time gives an empty text, unlike zero.
void TestUtilQuillmer::timeToString_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("zero") << 0 << "00:00";
    QTest::newRow("59") << 59 << "00:59";
    QTest::newRow("3599") << 3599 << "59:59";
    QTest::newRow("3600") << 3600 << "01:00:00";
    QTest::newRow("3661") << 3661 << "01:01:01";
    QTest::newRow("a day wraps") << 86400 << "00:00:00";
    QTest::newRow("25 hours") << 25 * 3600 << "01:00:00";
}

void TestUtilQuillmer::timeToString()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(UtilQuillmer::TimeToString(seconds), text);
}

// Both functions divide by 1000 and differ only in the unit letter, so one input column serves
// both: 44100 becomes 44.1 with M or K. Text that is not a number counts as 0.
void TestUtilQuillmer::rates_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("bitrate");
    QTest::addColumn<QString>("samplerate");
    QTest::newRow("cd bit rate") << "1411200"
                                 << "1411.2M"
                                 << "1411.2K";
    QTest::newRow("44100") << "44100"
                           << "44.1M"
                           << "44.1K";
    QTest::newRow("96000") << "96000"
                           << "96M"
                           << "96K";
    QTest::newRow("320000") << "320000"
                            << "320M"
                            << "320K";
    QTest::newRow("empty") << ""
                           << "0M"
                           << "0K";
    QTest::newRow("abc") << "abc"
                         << "0M"
                         << "0K";
    // Six significant digits are kept: 1234567890 / 1000 is 1234567.89, which is too long for them
    // and turns into 1.23457e+06.
    QTest::newRow("six digits") << "1234567890"
                                << "1.23457e+06M"
                                << "1.23457e+06K";
}

void TestUtilQuillmer::rates()
{
    QFETCH(QString, input);
    QFETCH(QString, bitrate);
    QFETCH(QString, samplerate);
    QCOMPARE(UtilQuillmer::FormatBitrate(input), bitrate);
    QCOMPARE(UtilQuillmer::FormatSampleRate(input), samplerate);
}

// The suffix is what follows the last dot, without the dot itself. A text with no dot comes back
// whole, so a caller cannot take a non-empty result as proof of an extension.
void TestUtilQuillmer::fileSuffix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("flac") << "song.flac"
                          << "flac";
    QTest::newRow("last dot") << "a.tar.gz"
                              << "gz";
    QTest::newRow("no dot") << "README"
                            << "README";
    QTest::newRow("trailing dot") << "name."
                                  << "";
}

void TestUtilQuillmer::fileSuffix()
{
    QFETCH(QString, text);
    QFETCH(QString, suffix);
    QCOMPARE(UtilQuillmer::GetFileSuffix(text), suffix);
}

void TestUtilQuillmer::categories()
{
    const QStringList names{"Album", "AlbumArtist", "Artist", "Composer", "Genre", "Mood", "Folder", "Year", "Song"};
    const QStringList titles{"Album", "AlbumArtist", "Artist", "Composer", "Genre", "Mood", "Folder", "Year", "Track"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(UtilQuillmer::GetCategoryName(i), names[i]);
        QCOMPARE(UtilQuillmer::GetCategoryTitle(i), titles[i]);
    }
    // Indexes just outside the list and far beyond it fall back to different values: the name to
    // Song, the title to Album.
    for (int other : {-1, 9, 1000}) {
        QCOMPARE(UtilQuillmer::GetCategoryName(other), QString("Song"));
        QCOMPARE(UtilQuillmer::GetCategoryTitle(other), QString("Album"));
    }
}

// The lookup needs both the right page, 260, and a service type in range; either one wrong gives
// an empty path.
void TestUtilQuillmer::serviceIcon()
{
    QCOMPARE(UtilQuillmer::GetServiceIcon(260, iIServiceType_Qobuz),
             QString(":/resource/internets-img160-qobuz-n.png"));
    QCOMPARE(UtilQuillmer::GetServiceIcon(260, iIServiceType_Radios),
             QString(":/resource/internets-img160-airable-n.png"));
    QCOMPARE(UtilQuillmer::GetServiceIcon(260, iIServiceType_AmazonMusic),
             QString(":/resource/internets-img160-amazonmusic-n.png"));
    // This loop relies on the enum values being consecutive from Qobuz to AmazonMusic. A type
    // added after AmazonMusic is not covered until the upper bound moves.
    for (int type = iIServiceType_Qobuz; type <= iIServiceType_AmazonMusic; ++type)
        QVERIFY(QFile::exists(UtilQuillmer::GetServiceIcon(260, type)));
    QCOMPARE(UtilQuillmer::GetServiceIcon(260, 0), QString());
    QCOMPARE(UtilQuillmer::GetServiceIcon(260, 9), QString());
    QCOMPARE(UtilQuillmer::GetServiceIcon(259, iIServiceType_Qobuz), QString());
}

// The page number picks the rule and the value refines it. Pages 259, 260 and 261 look into the
// value; 257, 262, 263 and 264 give one icon for an empty value. Pages 256, 271 and 0 give none
// even for HDD1, which on page 259 would choose the disk icon.
void TestUtilQuillmer::coverArtIcon_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("path");
    QTest::newRow("music db") << 256 << "HDD1"
                              << "";
    QTest::newRow("playlist") << 258 << "x"
                              << "";
    QTest::newRow("setup") << 265 << "x"
                           << "";
    QTest::newRow("audio cd") << 257 << ""
                              << ":/resource/playlist-img160-albumart-h.png";
    QTest::newRow("browser hdd") << 259 << "/mnt/HDD1/Music"
                                 << ":/resource/browser-img160-hdd-n.png";
    QTest::newRow("browser net") << 259 << "NET share"
                                 << ":/resource/browser-img160-net-n.png";
    QTest::newRow("browser upnp") << 259 << "UPnP"
                                  << ":/resource/browser-img160-upnp-n.png";
    // Holds both NET and HDD, so it shows that HDD is looked for first; swapping the two checks
    // would give the network icon.
    QTest::newRow("browser hdd before net") << 259 << "NET/HDD1"
                                            << ":/resource/browser-img160-hdd-n.png";
    QTest::newRow("browser case-sensitive") << 259 << "/mnt/hdd1"
                                            << ":/resource/browser-img160-folder-n.png";
    QTest::newRow("browser other") << 259 << "/mnt/USB"
                                   << ":/resource/browser-img160-folder-n.png";
    QTest::newRow("iservice rec") << 260 << "x_rec_list"
                                  << ":/resource/internets-icon40-reservedrecordlist.png";
    QTest::newRow("iservice search") << 260 << "search"
                                     << ":/resource/internets-icon40-search.png";
    QTest::newRow("iservice other") << 260 << "Top 40"
                                    << ":/resource/internets-icon40-titlecover.png";
    QTest::newRow("input aes") << 261 << "AES/EBU"
                               << ":/resource/input-img160-aesebu-n.png";
    QTest::newRow("input coax") << 261 << "COAXIAL"
                                << ":/resource/input-img160-coaxial-n.png";
    QTest::newRow("input toslink") << 261 << "TOSLINK"
                                   << ":/resource/input-img160-toslink-n.png";
    QTest::newRow("input analog") << 261 << "ANALOG IN"
                                  << ":/resource/input-img160-analogin-n.png";
    QTest::newRow("input aux") << 261 << "AUX IN"
                               << ":/resource/input-img160-auxin-n.png";
    QTest::newRow("input phono") << 261 << "PHONO IN"
                                 << ":/resource/input-img160-ponoin-n.png";
    QTest::newRow("input usb dac") << 261 << "USB DAC"
                                   << ":/resource/input-img160-usbdac-h.png";
    QTest::newRow("input bluetooth") << 261 << "Bluetooth"
                                     << ":/resource/input-img160-bluetooth-h.png";
    QTest::newRow("input hdmi") << 261 << "HDMI"
                                << "";
    QTest::newRow("fm") << 262 << ""
                        << ":/resource/radio-img160-channelicon-n.png";
    QTest::newRow("dab") << 263 << ""
                         << ":/resource/radio-img160-channelicon-n.png";
    QTest::newRow("group play") << 264 << ""
                                << ":/resource/groupp-img160-n.png";
    QTest::newRow("about") << 271 << "HDD1"
                           << "";
    QTest::newRow("no page") << 0 << "HDD1"
                             << "";
}

void TestUtilQuillmer::coverArtIcon()
{
    QFETCH(int, page);
    QFETCH(QString, value);
    QFETCH(QString, path);
    QCOMPARE(UtilQuillmer::GetCoverArtIcon(page, value), path);
    // An expected path is also looked up in the compiled resources, since comparing strings alone
    // would pass with an icon that was never bundled.
    if (!path.isEmpty())
        QVERIFY(QFile::exists(path));
}

void TestUtilQuillmer::coverArtIconLogsUnknownServiceItem()
{
    TestUtil::ClearLog();
    // The value holds a printf marker and must reach the log unchanged, which fails if it is ever
    // used as the format string itself.
    UtilQuillmer::GetCoverArtIcon(260, "%s Top");
    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(TestUtil::LogMessage(lines[0]), QString("value [%s Top]"));
}

void TestUtilQuillmer::menuIcon_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("make folder") << "Make a folder"
                                 << ":/resource/browser-icon16-newfolder.png";
    QTest::newRow("delete") << "Delete"
                            << ":/resource/playlist-icon16-delete.png";
    // This longer text shares the plain Delete icon, so the text after a known label does not
    // always matter. Clear replaygain and Replaygain, in contrast, must be told apart, as each has
    // its own icon.
    QTest::newRow("delete track takes delete") << "Delete track from playlist"
                                               << ":/resource/playlist-icon16-delete.png";
    QTest::newRow("clear replaygain") << "Clear replaygain"
                                      << ":/resource/play-popup-icon16-cleanreplaygain.png";
    QTest::newRow("replaygain") << "Replaygain"
                                << ":/resource/play-popup-icon16-replaygain.png";
    QTest::newRow("load count shown") << "Load count - All"
                                      << ":/resource/play-popup-icon16-loadalloff.png";
    // In Qt menu texts && stands for a single visible ampersand, so the lookup has to match the
    // doubled form.
    QTest::newRow("clear and play") << "Clear && Play"
                                    << ":/resource/browser-icon16-clearreplay.png";
    QTest::newRow("copy here is copy") << "Copy here"
                                       << ":/resource/browser-icon16-copy.png";
    QTest::newRow("tag edit") << "Tag edit"
                              << ":/resource/browser-icon16-infoalbum.png";
    QTest::newRow("select all") << "Select all"
                                << ":/resource/play-popup-icon16-selectall.png";
    QTest::newRow("play subdirectories") << "Play subdirectories - on"
                                         << "";
    QTest::newRow("overwrite") << "Overwrite - off"
                               << "";
    QTest::newRow("seek all") << "Seek all"
                              << "";
    QTest::newRow("clear and seek all") << "Clear and seek all"
                                        << "";
    QTest::newRow("case-sensitive") << "delete"
                                    << "";
    QTest::newRow("unknown") << "Go to album"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

// QIcon has no equality operator, so icons are compared through the pixels they draw at 16 by 16.
static QImage IconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

void TestUtilQuillmer::menuIcon()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    const QIcon icon = UtilQuillmer::GetMenuIcon(text);
    if (path.isEmpty()) {
        QVERIFY(icon.isNull());
        return;
    }
    QVERIFY(!icon.isNull());
    // Without this check a missing resource could pass: the expected icon and the returned one
    // would both draw an empty image and compare equal.
    QVERIFY(QFile::exists(path));
    QCOMPARE(IconImage(icon), IconImage(QIcon(path)));
}

void TestUtilQuillmer::sideMenuIcon_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("music db") << "Music DB"
                              << ":/resource/submenu-icon40-musicdb.png";
    QTest::newRow("audio cd with state") << "Audio CD (not inserted)"
                                         << ":/resource/submenu-icon40-audiocd.png";
    QTest::newRow("internet service") << "Internet service"
                                      << ":/resource/submenu-icon40-internetservice.png";
    QTest::newRow("dab") << "DAB radio"
                         << ":/resource/submenu-icon40-davradio.png";
    QTest::newRow("power on") << "Power on"
                              << ":/resource/submenu-icon40-wolpoweron.png";
    QTest::newRow("power off") << "Power off"
                               << ":/resource/submenu-icon40-poweroff.png";
    QTest::newRow("about") << "About"
                           << ":/resource/submenu-icon40-aboutveltoq.png";
    QTest::newRow("unknown") << "Now play"
                             << "";
}

void TestUtilQuillmer::sideMenuIcon()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(UtilQuillmer::GetSideMenuIcon(text), path);
    if (!path.isEmpty())
        QVERIFY(QFile::exists(path));
}

// Lookups compare against texts translated in the QObject context: with the translator active
// Loeschen finds the delete icon and the English Delete no longer does. Copy is translated only in
// the MainWindow context, so Kopieren finds nothing.
void TestUtilQuillmer::iconsFollowQObjectTranslation()
{
    FakeTranslator inQObject("QObject", {{"Delete", "Loeschen"}, {"Setup", "Einstellungen"}});
    FakeTranslator inWindow("MainWindow", {{"Copy", "Kopieren"}});
    QCoreApplication::installTranslator(&inQObject);
    QCoreApplication::installTranslator(&inWindow);

    QCOMPARE(IconImage(UtilQuillmer::GetMenuIcon("Loeschen")),
             IconImage(QIcon(":/resource/playlist-icon16-delete.png")));
    QVERIFY(UtilQuillmer::GetMenuIcon("Delete").isNull());
    QVERIFY(UtilQuillmer::GetMenuIcon("Kopieren").isNull());
    QCOMPARE(UtilQuillmer::GetSideMenuIcon("Einstellungen"), QString(":/resource/submenu-icon40-setup.png"));

    // Later tests compare against the English texts, so neither translator may stay installed.
    QCoreApplication::removeTranslator(&inWindow);
    QCoreApplication::removeTranslator(&inQObject);
}

// There are two kinds of match. A label such as Audio must be equal as a whole, so Audio Setup
// stays as it is. Samba Server, UPnP Server, Ftp Server and Shareplay(Airplay) only need to be
// contained, and the rest of the text is dropped: Samba Server (on) becomes Samba Server. Unknown
// text is returned unchanged.
void TestUtilQuillmer::setupLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("result");
    QTest::newRow("equal") << "Audio"
                           << "Audio";
    QTest::newRow("last one") << "Gracenote(Pls)"
                              << "Gracenote(Pls)";
    QTest::newRow("equal needs whole label") << "Audio Setup"
                                             << "Audio Setup";
    QTest::newRow("case-sensitive") << "audio"
                                    << "audio";
    QTest::newRow("contains samba") << "Samba Server (on)"
                                    << "Samba Server";
    QTest::newRow("contains upnp") << "UPnP Server: running"
                                   << "UPnP Server";
    QTest::newRow("contains ftp") << "Ftp Server off"
                                  << "Ftp Server";
    QTest::newRow("contains shareplay") << "Shareplay(Airplay) Name"
                                        << "Shareplay(Airplay)";
    QTest::newRow("unknown") << "Volume Limit"
                             << "Volume Limit";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtilQuillmer::setupLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, result);
    QCOMPARE(UtilQuillmer::TranslateSetupLabel(label), result);
}

// With no translator an equal match and an unknown label both come back unchanged, so setupLabel
// cannot tell them apart. Here a known label changes to the table's text: Samba Server Setting
// contains Samba Server and gives Samba-Server, while Wake On LAN has no entry and stays.
void TestUtilQuillmer::setupLabelTranslated()
{
    FakeTranslator tr("QObject", {{"Audio", "Ton"}, {"Samba Server", "Samba-Server"}, {"Network", "Netzwerk"}});
    QCoreApplication::installTranslator(&tr);
    QCOMPARE(UtilQuillmer::TranslateSetupLabel("Audio"), QString("Ton"));
    QCOMPARE(UtilQuillmer::TranslateSetupLabel("Samba Server Setting"), QString("Samba-Server"));
    QCOMPARE(UtilQuillmer::TranslateSetupLabel("Network"), QString("Netzwerk"));
    QCOMPARE(UtilQuillmer::TranslateSetupLabel("Wake On LAN"), QString("Wake On LAN"));
    // A label already in the user's language is not known and stays.
    QCOMPARE(UtilQuillmer::TranslateSetupLabel("Ton"), QString("Ton"));
    QCoreApplication::removeTranslator(&tr);
}

// Direct children only: the spinner is a child of the target itself, next to the Loading object
// and not inside it.
static QList<WaitingSpinnerWidget *> Spinners(QWidget *target)
{
    return target->findChildren<WaitingSpinnerWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

static QList<Loading *> Overlays(QWidget *target)
{
    return target->findChildren<Loading *>(QString(), Qt::FindDirectChildrenOnly);
}

// A null target gives a null Loading, and StopLoading accepts that null, so a caller can pair the
// two calls without a check of its own.
void TestUtilQuillmer::loadingNullTarget()
{
    QVERIFY(!UtilQuillmer::StartLoading(nullptr));
    UtilQuillmer::StopLoading(nullptr);
}

void TestUtilQuillmer::loadingStartStop()
{
    QWidget target;
    target.resize(400, 300);
    target.show();

    Loading *loading = UtilQuillmer::StartLoading(&target);
    QVERIFY(loading);
    QCOMPARE(loading->parentWidget(), &target);
    QVERIFY(!loading->isVisible());
    WaitingSpinnerWidget *spinner = loading->spinner();
    QVERIFY(spinner);
    QCOMPARE(spinner->parentWidget(), &target);
    QVERIFY(spinner->isVisible());
    QVERIFY(spinner->isSpinning());
    QCOMPARE(spinner->size(), QSize(120, 120));
    // Centred in the 400 by 300 target: (400 - 120) / 2 is 140 and (300 - 120) / 2 is 90.
    QCOMPARE(spinner->pos(), QPoint(140, 90));
    QVERIFY(!target.isEnabled());

    UtilQuillmer::StopLoading(loading);
    QVERIFY(target.isEnabled());
    QVERIFY(!loading->spinner());
    // No event loop runs inside this test function, so a widget released with deleteLater stays a
    // child until its deferred deletion is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Spinners(&target).isEmpty());

    // A stop too many does nothing harmful; the kept pointer stays valid.
    UtilQuillmer::StopLoading(loading);
    QVERIFY(target.isEnabled());

    // The Loading object survives a stop and is handed out again, now with a new running spinner.
    QCOMPARE(UtilQuillmer::StartLoading(&target), loading);
    QVERIFY(loading->spinner() && loading->spinner()->isSpinning());
    QVERIFY(!target.isEnabled());
    UtilQuillmer::StopLoading(loading);
    QVERIFY(target.isEnabled());
}

// Starts on one target are counted instead of stacked: two starts give the same pointer, a count
// of 2 and one spinner. The first stop leaves the target disabled; only the second, which brings
// the count to 0, enables it again.
void TestUtilQuillmer::loadingNestedStarts()
{
    QWidget target;
    target.resize(300, 300);
    target.show();

    Loading *first = UtilQuillmer::StartLoading(&target);
    Loading *second = UtilQuillmer::StartLoading(&target);
    QCOMPARE(second, first);
    QCOMPARE(first->startCount(), 2);
    QCOMPARE(Overlays(&target).size(), 1);
    QCOMPARE(Spinners(&target).size(), 1);

    // The inner request ends: the outer one still waits.
    UtilQuillmer::StopLoading(second);
    QVERIFY(first->spinner() && first->spinner()->isSpinning());
    QVERIFY(!target.isEnabled());

    UtilQuillmer::StopLoading(first);
    QVERIFY(target.isEnabled());
    QCOMPARE(first->startCount(), 0);

    // Many rounds leave one overlay and no spinner behind.
    for (int i = 0; i < 20; ++i) {
        Loading *l = UtilQuillmer::StartLoading(&target);
        UtilQuillmer::StopLoading(l);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Overlays(&target).size(), 1);
    QVERIFY(Spinners(&target).isEmpty());
    QVERIFY(target.isEnabled());
}

// The count and the disabled state belong to a target, so stopping one leaves the other waiting
// even though they share a window.
void TestUtilQuillmer::loadingTargetsApart()
{
    QWidget window;
    QWidget *a = new QWidget(&window);
    QWidget *b = new QWidget(&window);
    window.show();

    Loading *la = UtilQuillmer::StartLoading(a);
    Loading *lb = UtilQuillmer::StartLoading(b);
    QVERIFY(la != lb);
    UtilQuillmer::StopLoading(la);
    QVERIFY(a->isEnabled());
    QVERIFY(!b->isEnabled());
    QVERIFY(lb->spinner()->isSpinning());

    // An overlay still running when its target goes is freed with it.
    QPointer<WaitingSpinnerWidget> spinner = lb->spinner();
    QPointer<Loading> overlay = lb;
    delete b;
    QVERIFY(!spinner);
    QVERIFY(!overlay);
}

QTEST_MAIN(TestUtilQuillmer)
#include "tst_utilquillmer.moc"
