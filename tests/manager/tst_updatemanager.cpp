/*
 * Runs UpdateManager against a local HTTPS server: a test sets up a JSON record there, lets the
 * manager ask for it and, in the download tests, lets it fetch the installer the record names into
 * a temporary folder. Results are read from signal spies, from the paths the server saw and from
 * the files left in the folder. RequestDownload takes no arguments and works from the record
 * received before, so FetchInfo has to come first. FetchInfo also sets the host and the download
 * folder, so a test that needs another folder sets it afterwards.
 */
#include "manager/UpdateManager.h"
#include "support/TestHttpsServer.h"
#include "support/TestUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Routes are set under this path and the requested paths are compared with it, so it must match
// what the manager asks for to the letter.
const char *const kInfoPath = "/home/desktop_update/upinfo.php";
using TestUtil::kAnswerWait;

// sizeMember goes in raw before the closing brace, so it is either empty or starts with its own
// comma, as in ",\"win_file_size\":4". Nothing is escaped: a quote or backslash in url or name
// would change the JSON.
QByteArray InfoJson(const QString &url, const QString &name, const QString &sizeMember)
{
    // The three-argument arg() fills all places in one pass, so a percent sign in the url is not
    // taken for a further place.
    QString text = QString("{\"signature\":\"ZU UPDATE\",\"win_ver\":2.6,\"win_kind\":1,"
                           "\"win_file_url\":\"%1\",\"win_file_name\":\"%2\"%3}")
                       .arg(url, name, sizeMember);
    return text.toUtf8();
}

// A JSON object of exactly n bytes.
QByteArray InfoOfSize(int n)
{
    // The head has 46 bytes and the tail 2, so n must be at least 48. For n = 101 the padding is
    // 53 bytes.
    QByteArray head = "{\"signature\":\"ZU UPDATE\",\"win_ver\":3.0,\"pad\":\"";
    QByteArray tail = "\"}";
    return head + QByteArray(n - head.size() - tail.size(), 'x') + tail;
}

// A file that is missing or cannot be opened reads as empty, so comparing the result with known
// content also proves that the file exists.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held before. A failed QVERIFY marks the test as failed but returns from
// this helper alone; the calling test runs on.
void WriteAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

// Qt Test runs the private slots as tests, with each _data slot feeding the rows to the slot of
// the same name. FetchInfo is a plain method so that it is not taken for a test.
class TestUpdateManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizeRule_data();
    void sizeRule();
    void readsRecord();
    void failedAnswerIsNoInformation_data();
    void failedAnswerIsNoInformation();
    void certificateHostMismatchEndsRequest();

    void safeFileName_data();
    void safeFileName();
    void downloadReplacesOldInstaller();
    void folderPartsNeverReachDisk();
    void failedDownloadKeepsOldInstaller_data();
    void failedDownloadKeepsOldInstaller();
    void refusedBeforeAnyRequest_data();
    void refusedBeforeAnyRequest();
    void unableToSaveNamesPathOnce();
    void destroyedWhileDownloading();

private:
    // Runs the information request and waits until the manager handled it.
    void FetchInfo(UpdateManager &manager);

    // Made anew by init for each test row, so requested paths never carry over from one row to the
    // next.
    TestHttpsServer *m_Server = nullptr;
    // Holds the downloads of one test row; deleting it removes the folder with its content.
    QTemporaryDir *m_Downloads = nullptr;
};

void TestUpdateManager::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    // QNetworkAccessManager::finished carries a QNetworkReply pointer, and the spy in FetchInfo
    // can record it only if the type is registered.
    qRegisterMetaType<QNetworkReply *>();
    // Without a working TLS library each request would fail; a failure here stops the run before
    // the first test.
    QVERIFY(QSslSocket::supportsSsl());
    QVERIFY(!TestHttpsServer::CaCertificates().isEmpty());
    TestHttpsServer::TrustTestCa();
}

void TestUpdateManager::init()
{
    m_Server = new TestHttpsServer(this);
    QVERIFY(m_Server->Start());
    m_Downloads = new QTemporaryDir();
    QVERIFY(m_Downloads->isValid());
}

void TestUpdateManager::cleanup()
{
    // The tests keep their manager local or delete it themselves, so it is gone before the server
    // and the folder are. Both pointers are reset so that an init that fails halfway leaves no
    // stale one; deleting null does nothing.
    delete m_Server;
    m_Server = nullptr;
    delete m_Downloads;
    m_Downloads = nullptr;
}

void TestUpdateManager::FetchInfo(UpdateManager &manager)
{
    manager.SetUpdateHost(m_Server->HostPort());
    manager.SetDownloadDir(m_Downloads->path());
    // The manager's own slot is connected first, so it has run when the
    // spy sees the end of the reply.
    QList<QNetworkAccessManager *> nams = manager.findChildren<QNetworkAccessManager *>();
    // As in WriteAll, a failure here returns from the helper alone, so the tests still check their
    // own signal counts.
    QVERIFY(!nams.isEmpty());
    // The spy is set up before the request goes out so that the end of the reply cannot be missed.
    QSignalSpy done(nams.first(), &QNetworkAccessManager::finished);
    manager.RequestUpdateInfo();
    QVERIFY(done.wait(kAnswerWait));
}

void TestUpdateManager::sizeRule_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("parsed");
    // The two rows sit on both sides of the limit: an answer is parsed only if it is longer than
    // 100 bytes.
    QTest::newRow("100 bytes ignored") << 100 << false;
    QTest::newRow("101 bytes parsed") << 101 << true;
}

void TestUpdateManager::sizeRule()
{
    QFETCH(int, size);
    QFETCH(bool, parsed);
    QByteArray body = InfoOfSize(size);
    // Guards the helper: a body of the wrong length would test the wrong side of the limit.
    QCOMPARE(body.size(), size);
    m_Server->SetRoute(kInfoPath, body);

    UpdateManager manager;
    QSignalSpy response(&manager, &UpdateManager::sig_updateInfo_response);
    QSignalSpy error(&manager, &UpdateManager::sig_updateInfo_errorMessage);
    FetchInfo(manager);

    QCOMPARE(m_Server->RequestedPaths(), QStringList{kInfoPath});
    // A body that is too short is dropped in silence, with neither a record nor an error message.
    QCOMPARE(response.count(), parsed ? 1 : 0);
    QCOMPARE(error.count(), 0);
    if (parsed) {
        tUpdateInfo info = response.at(0).at(0).value<tUpdateInfo>();
        QCOMPARE(info.signature, QString("ZU UPDATE"));
        QCOMPARE(info.win_ver, 3.0);
    }
}

void TestUpdateManager::readsRecord()
{
    QByteArray body =
        InfoJson("  https://example.invalid/f.exe ", "  Ryn Setup 2.6.exe\t", ",\"win_file_size\":52428800");
    m_Server->SetRoute(kInfoPath, body);

    UpdateManager manager;
    QSignalSpy response(&manager, &UpdateManager::sig_updateInfo_response);
    FetchInfo(manager);

    QCOMPARE(response.count(), 1);
    tUpdateInfo info = response.at(0).at(0).value<tUpdateInfo>();
    QCOMPARE(info.signature, QString("ZU UPDATE"));
    QCOMPARE(info.win_ver, 2.6);
    QCOMPARE(info.win_kind, 1);
    // Blanks and tabs at both ends of the url and the name are removed, while the blanks inside
    // "Ryn Setup 2.6.exe" stay.
    QCOMPARE(info.win_file_url, QString("https://example.invalid/f.exe"));
    QCOMPARE(info.win_file_name, QString("Ryn Setup 2.6.exe"));
    QCOMPARE(info.win_file_size, qint64(52428800));
}

void TestUpdateManager::failedAnswerIsNoInformation_data()
{
    // Each body is a record longer than 100 bytes, which a 2xx answer would
    // hand on; a failed answer reports its reason and nothing else.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("stall");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not found") << 404 << false << "Not Found";
    QTest::newRow("server error") << 500 << false << "Internal Server Error";
    // The 301 has to be reported as a failure in itself, which also shows that the redirect is not
    // followed.
    QTest::newRow("redirect") << 301 << false << "HTTP status 301 Moved Permanently";
    QTest::newRow("stalls after the header") << 200 << true << "did not answer for 0.3 seconds";
}

void TestUpdateManager::failedAnswerIsNoInformation()
{
    QFETCH(int, status);
    QFETCH(bool, stall);
    QFETCH(QString, reason);
    // The stalling row sends the header and then 0 bytes of the body; the others pass -1 and send
    // the body whole.
    m_Server->SetRoute(kInfoPath, InfoOfSize(200), status, stall ? 0 : -1, stall);

    UpdateManager manager;
    // A stall is told after 0.3 s of silence; an answer that fails is waited
    // for with the usual time-out, which a slow answer on a loaded machine
    // never reaches.
    if (stall)
        manager.SetTimeout(300);
    QSignalSpy response(&manager, &UpdateManager::sig_updateInfo_response);
    QSignalSpy error(&manager, &UpdateManager::sig_updateInfo_errorMessage);
    FetchInfo(manager);

    QCOMPARE(error.count(), 1);
    QVERIFY2(error.at(0).at(0).toString().contains(reason), qPrintable(error.at(0).at(0).toString()));
    QCOMPARE(response.count(), 0);
    // The time-out of a finished request stays quiet: none is left running.
    for (const QTimer *timer : manager.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY(!timer->isActive());
}

void TestUpdateManager::certificateHostMismatchEndsRequest()
{
    // The certificate names 127.0.0.1; a server on another address fails
    // the check and the request must end without any data.
    TestHttpsServer other;
    // The whole 127.x.x.x range is loopback on Linux, so a second address needs no set-up there.
    // FetchInfo is not used in this test because it would point the manager at m_Server.
    QVERIFY(other.Start(QHostAddress("127.0.0.2")));
    other.SetRoute(kInfoPath, InfoOfSize(200));

    UpdateManager manager;
    manager.SetUpdateHost(other.HostPort());
    QSignalSpy response(&manager, &UpdateManager::sig_updateInfo_response);
    QSignalSpy error(&manager, &UpdateManager::sig_updateInfo_errorMessage);
    manager.RequestUpdateInfo();
    QVERIFY(error.wait(kAnswerWait));
    QCOMPARE(response.count(), 0);
    // The TLS handshake fails before any HTTP is sent, so the server must not have seen even the
    // path.
    QVERIFY(other.RequestedPaths().isEmpty());
}

void TestUpdateManager::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "setup.exe"
                           << "setup.exe";
    QTest::newRow("blanks trimmed") << "  setup.exe \t"
                                    << "setup.exe";
    QTest::newRow("parent folder dropped") << "../../setup.exe"
                                           << "setup.exe";
    QTest::newRow("absolute path dropped") << "/tmp/x/setup.exe"
                                           << "setup.exe";
    // A backslash counts as a folder separator on each platform, also where the file system would
    // allow it in a name.
    QTest::newRow("backslashes dropped") << "..\\..\\setup.exe"
                                         << "setup.exe";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << "";
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("dot dot") << ".."
                             << "";
    // Only the last part counts. Here it is "..", which names a folder, so the result is empty,
    // and refusedBeforeAnyRequest shows that a download with such a name is refused.
    QTest::newRow("ends in dot dot") << "a/.."
                                     << "";
    // Nothing follows the slash, so the result is empty and not "folder".
    QTest::newRow("ends in slash") << "folder/"
                                   << "";
}

void TestUpdateManager::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(UpdateManager::SafeFileName(name), expected);
}

void TestUpdateManager::downloadReplacesOldInstaller()
{
    QByteArray installer(300000, 'i');
    m_Server->SetRoute("/files/setup.exe", installer);
    // The announced size equals the body, 300000 bytes, and the blanks around the name must be
    // gone in the saved file.
    m_Server->SetRoute(kInfoPath, InfoJson(m_Server->Url("/files/setup.exe"), " setup.exe ",
                                           QString(",\"win_file_size\":%1").arg(installer.size())));
    QString target = m_Downloads->filePath("setup.exe");
    // The old file is in place first, so the test covers replacing and not just creating.
    WriteAll(target, "old installer");

    UpdateManager manager;
    QSignalSpy progress(&manager, &UpdateManager::sig_download_progress);
    QSignalSpy finished(&manager, &UpdateManager::sig_download_finished);
    QSignalSpy error(&manager, &UpdateManager::sig_updateInfo_errorMessage);
    FetchInfo(manager);
    manager.RequestDownload();
    QVERIFY(finished.wait(kAnswerWait));

    QCOMPARE(error.count(), 0);
    QCOMPARE(finished.at(0).at(0).toString(), QFileInfo(target).absoluteFilePath());
    QCOMPARE(ReadAll(target), installer);
    QVERIFY(!progress.isEmpty());
    // The last progress report has to reach the full 300000 bytes, so a display fed from it ends
    // at the total.
    QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(installer.size()));
    // The installer is the only file left: no temporary file stays next to it.
    QCOMPARE(QDir(m_Downloads->path()).entryList(QDir::Files), QStringList{"setup.exe"});
}

void TestUpdateManager::folderPartsNeverReachDisk()
{
    // Folder parts of the name never reach the file system, and a record
    // without a size gives 0, which the page's size check catches.
    m_Server->SetRoute("/f", "12345");
    m_Server->SetRoute(kInfoPath, InfoJson(m_Server->Url("/f"), "../outside.exe", QString()));
    QDir sub(m_Downloads->path());
    // The download goes one level down, into "dl", so that a "../" that did take effect would land
    // in the test's own folder, where the check below looks for it.
    QVERIFY(sub.mkdir("dl"));

    UpdateManager manager;
    QSignalSpy response(&manager, &UpdateManager::sig_updateInfo_response);
    QSignalSpy finished(&manager, &UpdateManager::sig_download_finished);
    FetchInfo(manager);
    // Must follow FetchInfo, which sets the folder to the parent of "dl".
    manager.SetDownloadDir(sub.filePath("dl"));
    manager.RequestDownload();
    QVERIFY(finished.wait(kAnswerWait));

    QString path = finished.at(0).at(0).toString();
    QCOMPARE(path, QFileInfo(sub.filePath("dl/outside.exe")).absoluteFilePath());
    QVERIFY(!QFile::exists(sub.filePath("outside.exe")));
    QCOMPARE(response.at(0).at(0).value<tUpdateInfo>().win_file_size, qint64(0));
    // The file has 5 bytes and the record says 0. The download still finishes, so a missing size
    // does not act as a limit of 0 bytes; telling the two apart is left to the receiver of the
    // signal.
    QVERIFY(QFileInfo(path).size() != response.at(0).at(0).value<tUpdateInfo>().win_file_size);
}

void TestUpdateManager::failedDownloadKeepsOldInstaller_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("cutAfter");
    QTest::addColumn<bool>("stall");
    QTest::addColumn<int>("size"); // of the body sent
    QTest::addColumn<bool>("withLength");
    QTest::addColumn<QString>("reason");
    // Far above the 50000 bytes that the record announces in each row.
    const int mb20 = 20 * 1000 * 1000;
    QTest::newRow("connection cut") << 200 << 1000 << false << 50000 << true << "";
    QTest::newRow("not found") << 404 << -1 << false << 50000 << true << "Not Found";
    QTest::newRow("redirect not followed") << 301 << -1 << false << 50000 << true << "HTTP status 301";
    QTest::newRow("stalls") << 200 << 1000 << true << 50000 << true << "did not answer for 0.3 seconds";
    QTest::newRow("longer than announced") << 200 << -1 << false << mb20 << true << "larger than the announced 50000";
    // Without a length in the header the excess can be noticed only by counting the bytes as they
    // arrive.
    QTest::newRow("longer, no length") << 200 << -1 << false << mb20 << false << "larger than the announced 50000";
    // The smallest excess, 50001 against 50000, pins the limit to the exact byte.
    QTest::newRow("one byte over, no length")
        << 200 << -1 << false << 50001 << false << "larger than the announced 50000";
}

void TestUpdateManager::failedDownloadKeepsOldInstaller()
{
    QFETCH(int, status);
    QFETCH(int, cutAfter);
    QFETCH(bool, stall);
    QFETCH(int, size);
    QFETCH(bool, withLength);
    QFETCH(QString, reason);
    m_Server->SetRoute("/files/setup.exe", QByteArray(size, 'n'), status, cutAfter, stall);
    if (!withLength)
        m_Server->OmitLength("/files/setup.exe");
    m_Server->SetRoute(kInfoPath, InfoJson(m_Server->Url("/files/setup.exe"), "setup.exe", ",\"win_file_size\":50000"));
    QString target = m_Downloads->filePath("setup.exe");
    WriteAll(target, "old installer");

    UpdateManager manager;
    // A stall is told after 0.3 s of silence; the other rows keep the usual
    // time-out, which a slow start on a loaded machine never reaches.
    if (stall)
        manager.SetTimeout(300);
    QSignalSpy finished(&manager, &UpdateManager::sig_download_finished);
    QSignalSpy error(&manager, &UpdateManager::sig_updateInfo_errorMessage);
    FetchInfo(manager);
    manager.RequestDownload();
    QVERIFY(error.wait(kAnswerWait));

    QVERIFY(!error.at(0).at(0).toString().isEmpty());
    QVERIFY2(error.at(0).at(0).toString().contains(reason), qPrintable(error.at(0).at(0).toString()));
    QCOMPARE(finished.count(), 0);
    // Content, not just existence, is compared: a partial download written straight to the target
    // would already have destroyed the old installer.
    QCOMPARE(ReadAll(target), QByteArray("old installer"));
    // What arrived before the failure, such as the first 1000 bytes of the cut connection, must
    // not stay behind under another name.
    QCOMPARE(QDir(m_Downloads->path()).entryList(QDir::Files), QStringList{"setup.exe"});
    QCOMPARE(m_Server->RequestedPaths().count("/elsewhere"), 0);
}

void TestUpdateManager::refusedBeforeAnyRequest_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain http") << "http://127.0.0.1:1/files/setup.exe"
                                << "setup.exe";
    QTest::newRow("file url") << "file:///etc/passwd"
                              << "setup.exe";
    // SERVER is replaced in the test itself, since the port is known only once init has started
    // the server.
    QTest::newRow("no name") << "SERVER/files/setup.exe"
                             << "  ";
    QTest::newRow("dot dot") << "SERVER/files/setup.exe"
                             << "x/..";
}

void TestUpdateManager::refusedBeforeAnyRequest()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    url.replace("SERVER", "https://" + m_Server->HostPort());
    m_Server->SetRoute("/files/setup.exe", "data");
    // The spaces lift the body safely over the 100 bytes an answer needs to be parsed; blanks
    // after the object are valid JSON. If the record were ignored, the test would not reach the
    // check of its url and name.
    m_Server->SetRoute(kInfoPath, InfoJson(url, name, ",\"win_file_size\":4") + QByteArray(100, ' '));

    UpdateManager manager;
    QSignalSpy error(&manager, &UpdateManager::sig_updateInfo_errorMessage);
    FetchInfo(manager);
    manager.RequestDownload();

    // No waiting in between: the refusal has to be reported before RequestDownload returns.
    QCOMPARE(error.count(), 1);
    QVERIFY(QDir(m_Downloads->path()).entryList(QDir::Files).isEmpty());
    // Gives a request sent by mistake the time to reach the server, so that the next check would
    // see it.
    QTest::qWait(50);
    QCOMPARE(m_Server->RequestedPaths(), QStringList{kInfoPath});
}

void TestUpdateManager::unableToSaveNamesPathOnce()
{
    m_Server->SetRoute("/f", "data");
    m_Server->SetRoute(kInfoPath,
                       InfoJson(m_Server->Url("/f"), "setup.exe", ",\"win_file_size\":4") + QByteArray(100, ' '));
    // The download folder is a plain file, so nothing can be saved in it.
    QString blocked = m_Downloads->filePath("blocked");
    // FetchInfo runs with the usual folder, and only then is the download pointed at this file.
    WriteAll(blocked, "x");

    UpdateManager manager;
    QSignalSpy error(&manager, &UpdateManager::sig_updateInfo_errorMessage);
    FetchInfo(manager);
    manager.SetDownloadDir(blocked);
    manager.RequestDownload();

    QCOMPARE(error.count(), 1);
    QString msg = error.at(0).at(0).toString();
    QString path = QDir::toNativeSeparators(blocked + "/setup.exe");
    QVERIFY2(msg.startsWith("Unable to save the file " + path + " : "), qPrintable(msg));
    // The system's reason follows the prefix and may itself contain a path; the user must not read
    // the same path twice.
    QCOMPARE(msg.count(path), 1);
    // Some reason has to follow the colon.
    QVERIFY(msg.size() > QString("Unable to save the file " + path + " : ").size());
}

void TestUpdateManager::destroyedWhileDownloading()
{
    // A page closed mid-download drops it: the old installer stays and no
    // temporary file is left behind.
    QByteArray installer(100000, 'i');
    // Sends 1000 of the 100000 bytes and then falls silent, which holds the download open while
    // the manager is deleted.
    m_Server->SetRoute("/files/setup.exe", installer, 200, 1000, true);
    m_Server->SetRoute(kInfoPath, InfoJson(m_Server->Url("/files/setup.exe"), "setup.exe",
                                           QString(",\"win_file_size\":%1").arg(installer.size())));
    QString target = m_Downloads->filePath("setup.exe");
    WriteAll(target, "old installer");

    // On the heap, so that the test can choose the moment it is destroyed.
    auto *manager = new UpdateManager;
    QSignalSpy finished(manager, &UpdateManager::sig_download_finished);
    QSignalSpy error(manager, &UpdateManager::sig_updateInfo_errorMessage);
    FetchInfo(*manager);
    manager->RequestDownload();
    QTRY_VERIFY_WITH_TIMEOUT(m_Server->RequestedPaths().contains("/files/setup.exe"), kAnswerWait);
    QTest::qWait(50); // let the first bytes arrive
    // If the download had already ended, deleting the manager would prove nothing about an open
    // one.
    QCOMPARE(finished.count() + error.count(), 0);
    delete manager;

    // Checked right after the delete, without running the event loop, so the clean-up must be
    // complete when the destructor returns.
    QCOMPARE(ReadAll(target), QByteArray("old installer"));
    QCOMPARE(QDir(m_Downloads->path()).entryList(QDir::Files), QStringList{"setup.exe"});
}

// Gives the tests an event loop, which the network and the spies' wait() need, without requiring a
// display. The moc file is included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestUpdateManager)
#include "tst_updatemanager.moc"
