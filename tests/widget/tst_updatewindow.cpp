/*
 * Runs an UpdateWindow and its manager against a local HTTPS server, from the version check
 * through the download to the hand-over of the installer. init() gives each test row a new server,
 * a new download folder and a hook that points the manager at both. Routes have to be set before
 * OpenPage(), because building the page starts the check. Download() then presses the button and
 * waits for the end of the transfer, after which the tests read the page's state from its named
 * child widgets. The launcher is replaced by a lambda that notes the path and returns m_bLaunchOk.
 */
#include "manager/UpdateManager.h"
#include "support/TestHttpsServer.h"
#include "support/TestUtil.h"
#include "util/InstallerLauncher.h"
#include "util/WaitingSpinnerWidget.h"
#include "widget/UpdateWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <climits>

namespace {

const char kInfoPath[] = "/home/desktop_update/upinfo.php";
// Compared word for word with the page's error text, so both must change together.
const char kMismatch[] = "The size of downloaded file and new version is different, please re-try.";

// Builds the server's answer to the check. The version goes in without quotes and is therefore a
// JSON number, which is how 2.51 can be compared in full and still be shown shorter. The
// four-string arg() fills %1 to %4 in one pass; the two calls after it each take the lowest marker
// left, %5 for the size and %6 for the padding.
QByteArray Info(const QString &signature, const QString &version, const QString &url, const QString &name, qint64 size)
{
    // Padded so that every record is well over the 100-byte minimum.
    return QString("{\"signature\":\"%1\",\"win_ver\":%2,\"win_kind\":1,\"win_file_url\":\"%3\","
                   "\"win_file_name\":\"%4\",\"win_file_size\":%5,\"note\":\"%6\"}")
        .arg(signature, version, url, name)
        .arg(size)
        .arg(QString(60, 'n'))
        .toUtf8();
}

// Looks a widget up by object name and type at any depth, so the names used below must stay as
// they are in the page. When none fits it returns null and logs the name.
template <typename T>
T *Child(QWidget *page, const char *name)
{
    T *child = page->findChild<T *>(name);
    if (!child)
        qWarning("no child %s", name);
    return child;
}

} // namespace

class TestUpdateWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void informationReply_data();
    void informationReply();
    void checkFails();
    void acceptedDownloadHandsOverAfterDelay();
    void sizeMismatchKeepsPage();
    void downloadWithoutSizeEndsAtBound_data();
    void downloadWithoutSizeEndsAtBound();
    void failedHandOverReturnsToPage();
    void progressFitsTheBar_data();
    void progressFitsTheBar();

private:
    // A page whose check has been answered.
    UpdateWindow *OpenPage();
    // Presses the start button and returns once the manager reports the end of the download,
    // whether the page then accepts the file or not.
    void Download(UpdateWindow *page);

    TestHttpsServer *m_Server = nullptr;
    QTemporaryDir *m_Downloads = nullptr;
    // Paths given to the replaced launcher, in order of the calls; empty means that nothing was
    // handed over.
    QStringList m_Launched;
    // What the replaced launcher returns. It is read at each call, so a test may change it after
    // the page is open.
    bool m_bLaunchOk = true;
};

void TestUpdateWindow::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    // The spy on the network manager's finished signal has to store its QNetworkReply pointer,
    // which needs the type registered.
    qRegisterMetaType<QNetworkReply *>();
    // Fixes the digit grouping, so that sizes read "52,428,800" on a machine with any locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(QSslSocket::supportsSsl());
    TestHttpsServer::TrustTestCa();
    // Set once for the whole run; capturing this is fine because the test object outlives all of
    // its slots.
    InstallerLauncher::SetLauncher([this](const QString &path) {
        m_Launched << path;
        return m_bLaunchOk;
    });
}

// QtTest calls this before every test and every data row, so neither files nor recorded launches
// carry over.
void TestUpdateWindow::init()
{
    m_Server = new TestHttpsServer(this);
    QVERIFY(m_Server->Start());
    m_Downloads = new QTemporaryDir();
    QVERIFY(m_Downloads->isValid());
    m_Launched.clear();
    m_bLaunchOk = true;
    const QString host = m_Server->HostPort();
    const QString dir = m_Downloads->path();
    // Host and folder are captured by value because the hook runs later, when a page builds its
    // manager.
    UpdateWindow::SetManagerSetup([host, dir](UpdateManager *manager) {
        manager->SetUpdateHost(host);
        manager->SetDownloadDir(dir);
    });
}

// Takes the hook away first, as it names the server and the folder deleted next. Deleting the
// QTemporaryDir also removes the downloaded files.
void TestUpdateWindow::cleanup()
{
    UpdateWindow::SetManagerSetup(nullptr);
    delete m_Server;
    m_Server = nullptr;
    delete m_Downloads;
    m_Downloads = nullptr;
}

UpdateWindow *TestUpdateWindow::OpenPage()
{
    // The manager's first network manager carries the check; its end means
    // the page has seen whatever the manager emitted.
    UpdateWindow *page = new UpdateWindow(nullptr);
    QList<QNetworkAccessManager *> nams = page->GetManager()->findChildren<QNetworkAccessManager *>();
    // Attaching after the page is built misses nothing: the reply can only arrive once the event
    // loop runs, in wait().
    QSignalSpy done(nams.first(), &QNetworkAccessManager::finished);
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that returns a pointer.
    if (!done.wait(10000))
        qWarning("the check did not end");
    return page;
}

void TestUpdateWindow::Download(UpdateWindow *page)
{
    // Attached before the press, so the end of a very quick download is counted too.
    QSignalSpy finished(page->GetManager(), &UpdateManager::sig_download_finished);
    QPushButton *button = Child<QPushButton>(page, "pbt_update_start");
    QVERIFY(button->isEnabled());
    // Emits the signal directly. The page starts the download on pressed, not on clicked.
    button->pressed();
    // Disabled as soon as the press is handled, before any data arrives, so a second press cannot
    // start a second download.
    QVERIFY(!button->isEnabled());
    QVERIFY(!Child<QProgressBar>(page, "prog_download_progress")->isHidden());
    QVERIFY(finished.wait(10000));
}

void TestUpdateWindow::informationReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("size");

    const QString offer = "You have the latest version to update.";
    const QString latest = "The current version is latest version.";
    QTest::newRow("newer version offered")
        << Info("ZU UPDATE", "2.6", "https://127.0.0.1/s.exe", "Ryn-2.6.exe", 52428800) << true << offer << true
        << "2.6"
        << "52 MB (52,428,800 Bytes)";
    QTest::newRow("same version not offered")
        << Info("ZU UPDATE", "2.5", "https://127.0.0.1/s.exe", "Ryn-2.5.exe", 999999) << false << latest << false
        << "2.5"
        << "0 MB (999,999 Bytes)";
    // The comparison uses the whole number, so 2.51 beats the current 2.5 although both are shown
    // as "2.5".
    QTest::newRow("2.51 offered, shown with one decimal")
        << Info("ZU UPDATE", "2.51", "https://127.0.0.1/s.exe", "Ryn-2.51.exe", 1000000) << true << offer << true
        << "2.5"
        << "1 MB (1,000,000 Bytes)";
    QTest::newRow("older version not offered")
        << Info("ZU UPDATE", "2.4", "https://127.0.0.1/s.exe", "Ryn-2.4.exe", 10) << false << latest << false << "2.4"
        << "0 MB (10 Bytes)";
    // Not accepted: the page keeps its checking look, button enabled.
    QTest::newRow("signature in other case ignored")
        << Info("zu update", "9.0", "https://127.0.0.1/s.exe", "Ryn-9.exe", 10) << false << QString() << true
        << QString() << QString();
    // Signature and version would pass, but the body is 39 bytes long and so below the 100-byte
    // minimum.
    QTest::newRow("short body ignored") << QByteArray("{\"signature\":\"ZU UPDATE\",\"win_ver\":9.0}") << false
                                        << QString() << true << QString() << QString();
}

void TestUpdateWindow::informationReply()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, offered);
    QFETCH(QString, message);
    QFETCH(bool, buttonEnabled);
    QFETCH(QString, version);
    QFETCH(QString, size);
    m_Server->SetRoute(kInfoPath, body);

    QScopedPointer<UpdateWindow> page(OpenPage());
    // One request in all: even when a newer version is offered, the file is not fetched before the
    // button is pressed.
    QCOMPARE(m_Server->RequestedPaths(), QStringList{kInfoPath});
    QCOMPARE(page->IsUpdateAvailable(), offered);
    QCOMPARE(Child<QLabel>(page.data(), "lbl_isUpdate_Message")->text(), message);
    QCOMPARE(Child<QLabel>(page.data(), "lbl_current_version")->text(), QString("2.5"));
    QCOMPARE(Child<QLabel>(page.data(), "lbl_update_version")->text(), version);
    QCOMPARE(Child<QLabel>(page.data(), "lbl_update_filesize")->text(), size);
    QCOMPARE(Child<QPushButton>(page.data(), "pbt_update_start")->isEnabled(), buttonEnabled);
    // isHidden() is used because the page itself is never shown; isVisible() would be false for
    // every child.
    QVERIFY(!Child<QFrame>(page.data(), "frame_update")->isHidden());
    QVERIFY(Child<QFrame>(page.data(), "frame_error_message")->isHidden());
    QVERIFY(Child<QFrame>(page.data(), "frame_waitloading")->isHidden());
    QVERIFY(Child<QProgressBar>(page.data(), "prog_download_progress")->isHidden());
}

void TestUpdateWindow::checkFails()
{
    // No route: the server answers 404, which the manager reports.
    QScopedPointer<UpdateWindow> page(OpenPage());
    QVERIFY(!Child<QFrame>(page.data(), "frame_error_message")->isHidden());
    const QString text = Child<QTextEdit>(page.data(), "te_error_message")->toPlainText();
    QVERIFY2(text.contains("Not Found", Qt::CaseInsensitive), qPrintable(text));
    // A failed check disables the button, unlike a reply that is merely ignored, which leaves it
    // enabled.
    QVERIFY(!Child<QPushButton>(page.data(), "pbt_update_start")->isEnabled());
    QVERIFY(!page->IsUpdateAvailable());
}

void TestUpdateWindow::acceptedDownloadHandsOverAfterDelay()
{
    const QByteArray installer(200000, 'i');
    m_Server->SetRoute("/files/Ryn-2.6.exe", installer);
    m_Server->SetRoute(kInfoPath,
                       Info("ZU UPDATE", "2.6", m_Server->Url("/files/Ryn-2.6.exe"), "Ryn-2.6.exe", installer.size()));
    QScopedPointer<UpdateWindow> page(OpenPage());
    Download(page.data());

    // The page reports an absolute path, so the expected one is made absolute before the
    // comparison.
    const QString expected = QFileInfo(m_Downloads->filePath("Ryn-2.6.exe")).absoluteFilePath();
    QCOMPARE(page->GetInstallerPath(), expected);
    QVERIFY(Child<QFrame>(page.data(), "frame_update")->isHidden());
    QVERIFY(Child<QFrame>(page.data(), "frame_error_message")->isHidden());
    QVERIFY(!Child<QFrame>(page.data(), "frame_waitloading")->isHidden());
    WaitingSpinnerWidget *spinner = page->findChild<WaitingSpinnerWidget *>();
    QVERIFY(spinner && spinner->isSpinning());
    QCOMPARE(spinner->parentWidget(), Child<QWidget>(page.data(), "frame_waitloading"));

    // Nothing is handed over before the delay has run out.
    QTimer *timer = Child<QTimer>(page.data(), "timerInstaller");
    QVERIFY(timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(m_Launched.isEmpty());
    // Changing the interval of a running timer restarts it, so the hand-over comes at the next
    // turn of the event loop and the test need not wait five seconds.
    timer->setInterval(0);
    QTRY_COMPARE(m_Launched, QStringList{expected});
}

void TestUpdateWindow::sizeMismatchKeepsPage()
{
    // One byte short of the announced size; a second try works from the
    // mismatch state.
    const QByteArray installer(50000, 'i');
    m_Server->SetRoute("/f/setup.exe", installer);
    m_Server->SetRoute(kInfoPath,
                       Info("ZU UPDATE", "3.0", m_Server->Url("/f/setup.exe"), "setup.exe", installer.size() + 1));
    QScopedPointer<UpdateWindow> page(OpenPage());
    // The second round only works if the first left the button enabled, since Download() checks
    // that before it presses.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Download(page.data());
        QVERIFY(!Child<QFrame>(page.data(), "frame_update")->isHidden());
        QVERIFY(!Child<QFrame>(page.data(), "frame_error_message")->isHidden());
        QVERIFY(Child<QFrame>(page.data(), "frame_waitloading")->isHidden());
        QCOMPARE(Child<QTextEdit>(page.data(), "te_error_message")->toPlainText(), QString(kMismatch));
        QVERIFY(Child<QPushButton>(page.data(), "pbt_update_start")->isEnabled());
        QVERIFY(!Child<QTimer>(page.data(), "timerInstaller")->isActive());
        QVERIFY(page->GetInstallerPath().isEmpty());
    }
    // The file of the wrong size stays in the folder, but its path is not offered as an installer
    // and it is not launched.
    QVERIFY(QFileInfo::exists(m_Downloads->filePath("setup.exe")));
    QVERIFY(m_Launched.isEmpty());
}

void TestUpdateWindow::downloadWithoutSizeEndsAtBound_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::newRow("length given") << true;
    QTest::newRow("no length") << false;
}

void TestUpdateWindow::downloadWithoutSizeEndsAtBound()
{
    // A record with no size: the server's data stops at the bound, nothing
    // of it is kept, and the page says the size is wrong.
    QFETCH(bool, withLength);
    const qint64 bound = 100000;
    // 300,000 bytes against a bound of 100,000, so the transfer has to be stopped well before its
    // end.
    m_Server->SetRoute("/f/setup.exe", QByteArray(3 * bound, 'i'));
    // Without a length in the reply the excess shows only in the bytes as they arrive; the other
    // row announces it up front.
    if (!withLength)
        m_Server->OmitLength("/f/setup.exe");
    m_Server->SetRoute(kInfoPath, Info("ZU UPDATE", "3.0", m_Server->Url("/f/setup.exe"), "setup.exe", 0));
    const QString host = m_Server->HostPort();
    const QString dir = m_Downloads->path();
    // Replaces the hook from init() to add the bound, and must come before OpenPage(), which
    // builds the manager.
    UpdateWindow::SetManagerSetup([host, dir, bound](UpdateManager *manager) {
        manager->SetUpdateHost(host);
        manager->SetDownloadDir(dir);
        manager->SetMaxUnannouncedBytes(bound);
    });
    QScopedPointer<UpdateWindow> page(OpenPage());
    Download(page.data());
    QCOMPARE(Child<QTextEdit>(page.data(), "te_error_message")->toPlainText(), QString(kMismatch));
    QVERIFY(Child<QPushButton>(page.data(), "pbt_update_start")->isEnabled());
    // Hidden files are listed as well, so a partial download left under a dotted name would also
    // fail the test.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(m_Launched.isEmpty());
}

void TestUpdateWindow::failedHandOverReturnsToPage()
{
    const QByteArray installer(1000, 'i');
    m_Server->SetRoute("/f/setup.exe", installer);
    m_Server->SetRoute(kInfoPath,
                       Info("ZU UPDATE", "3.0", m_Server->Url("/f/setup.exe"), "setup.exe", installer.size()));
    QScopedPointer<UpdateWindow> page(OpenPage());
    Download(page.data());
    m_bLaunchOk = false;
    // Called directly in place of the timer's end, with the launcher now set to fail. The page has
    // to leave its waiting look, name the file and allow another try.
    page->slot_execute_new_version_to_update();

    QCOMPARE(m_Launched.size(), 1);
    QVERIFY(!Child<QFrame>(page.data(), "frame_update")->isHidden());
    QVERIFY(!Child<QFrame>(page.data(), "frame_error_message")->isHidden());
    QVERIFY(Child<QFrame>(page.data(), "frame_waitloading")->isHidden());
    QVERIFY(!page->findChild<WaitingSpinnerWidget *>()->isSpinning());
    QVERIFY(Child<QTextEdit>(page.data(), "te_error_message")->toPlainText().contains("setup.exe"));
    QVERIFY(Child<QPushButton>(page.data(), "pbt_update_start")->isEnabled());
}

void TestUpdateWindow::progressFitsTheBar_data()
{
    QTest::addColumn<qlonglong>("read");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("small") << qlonglong(250) << qlonglong(1000) << 25;
    // 3,000,000,000 is above the largest int, 2,147,483,647, while a QProgressBar takes int
    // values, so byte counts of this size have to be scaled down first.
    QTest::newRow("over 2 GiB") << qlonglong(3000000000LL) << qlonglong(6000000000LL) << 50;
    QTest::newRow("done at 5 GB") << qlonglong(5000000000LL) << qlonglong(5000000000LL) << 100;
}

void TestUpdateWindow::progressFitsTheBar()
{
    QFETCH(qlonglong, read);
    QFETCH(qlonglong, total);
    QFETCH(int, percent);
    m_Server->SetRoute(kInfoPath, Info("ZU UPDATE", "3.0", m_Server->Url("/x"), "x.exe", 1));
    QScopedPointer<UpdateWindow> page(OpenPage());
    // Fed straight into the slot, so no gigabytes need to be transferred.
    page->slot_download_progress(read, total);
    QProgressBar *bar = Child<QProgressBar>(page.data(), "prog_download_progress");
    QVERIFY(bar->maximum() > 0 && bar->maximum() <= INT_MAX);
    // Checks the ratio and not the raw values, which leaves the page free to pick its scale: 250
    // of 1000 must come out as 25 percent.
    QCOMPARE(qRound(100.0 * bar->value() / bar->maximum()), percent);
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
