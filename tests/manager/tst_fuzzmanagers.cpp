// Random reply shapes into every manager's reply slot (wrong types, missing
// keys, arrays where objects go, huge arrays, deep nesting, broken text),
// for every command id and a few that do not exist; random event lists into
// the event dispatcher; random bodies into the update check.
#include <QtTest>

#include "manager/AirableManager.h"
#include "manager/AppManager.h"
#include "manager/AudioCDManager.h"
#include "manager/BrowserManager.h"
#include "manager/DabRadioManager.h"
#include "manager/FmRadioManager.h"
#include "manager/InputManager.h"
#include "manager/MusicDBManager.h"
#include "manager/ObserverManager.h"
#include "manager/PlayManager.h"
#include "manager/PlaylistManager.h"
#include "manager/QobuzManager.h"
#include "manager/QueuelistManager.h"
#include "manager/SearchCoverArtResultManager.h"
#include "manager/SearchManager.h"
#include "manager/SetupManager.h"
#include "manager/UpdateManager.h"
#include "network/TCPClient.h"
#include "support/FuzzInput.h"
#include "support/SignalTrace.h"
#include "support/TestHttpsServer.h"
#include "support/TestUtil.h"

namespace {

QByteArray AnyReply(FuzzInput &in)
{
    switch (in.Int(0, 9)) {
    case 0:
        return in.Mutate(in.Reply());
    case 1:
        return in.Bytes(in.Int(0, 100));
    case 2:
        return "[" + in.Value(3) + "]";
    case 3:
        return "{\"success\":true,\"Login\":" + in.Scalar() + ",\"Form\":" + in.Scalar() + ",\"Result\":" + in.Value(3)
               + "}";
    default:
        return in.Reply();
    }
}

// Every command id the manager knows, and some it does not.
template <class Manager>
int Fuzz(Manager &manager, quint32 seed, int rounds)
{
    FuzzInput in(seed);
    SignalTrace trace(&manager);
    TCPClient *client = manager.GetTcpClient();
    int emitted = 0;
    for (int i = 0; i < rounds; ++i) {
        const int cmd = in.Chance(90) ? in.Int(0, 32) : in.Int(-3, 1000);
        const int index =
            in.Chance(70) ? in.Int(-1, 100) : in.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        emit client->SigRespInfo(QString::fromUtf8(AnyReply(in)), cmd, index);
        emitted += trace.Entries().size();
        trace.Clear();
    }
    return emitted;
}

} // namespace

class TestFuzzManagers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void replySlots();
    void nestedReplyStateSurvives();
    void events();
    void updateInfo();
};

void TestFuzzManagers::replySlots()
{
    const int rounds = 80;
    int spoken = 0;
    {
        AirableManager m(nullptr);
        spoken += Fuzz(m, 1, rounds);
    }
    {
        AppManager m(nullptr);
        spoken += Fuzz(m, 2, rounds);
    }
    {
        AudioCDManager m(nullptr);
        spoken += Fuzz(m, 3, rounds);
    }
    {
        BrowserManager m(nullptr);
        spoken += Fuzz(m, 4, rounds);
    }
    {
        DabRadioManager m(nullptr);
        spoken += Fuzz(m, 5, rounds);
    }
    {
        FmRadioManager m(nullptr);
        spoken += Fuzz(m, 6, rounds);
    }
    {
        InputManager m(nullptr);
        spoken += Fuzz(m, 7, rounds);
    }
    {
        MusicDBManager m(nullptr);
        spoken += Fuzz(m, 8, rounds);
    }
    {
        PlayManager m(nullptr);
        spoken += Fuzz(m, 9, rounds);
    }
    {
        PlaylistManager m(nullptr);
        spoken += Fuzz(m, 10, rounds);
    }
    {
        QobuzManager m(nullptr);
        spoken += Fuzz(m, 11, rounds);
    }
    {
        QueuelistManager m(nullptr);
        spoken += Fuzz(m, 12, rounds);
    }
    {
        SearchCoverArtResultManager m(nullptr);
        spoken += Fuzz(m, 13, rounds);
    }
    {
        SearchManager m(nullptr);
        spoken += Fuzz(m, 14, rounds);
    }
    {
        SetupManager m(nullptr);
        spoken += Fuzz(m, 15, rounds);
    }
    // The replies did reach the managers and make them speak.
    QVERIFY(spoken > rounds);
}

void TestFuzzManagers::nestedReplyStateSurvives()
{
    // A reply slot whose receiver sends the manager a new reply from inside
    // its signal (as a page that reloads does) keeps working on its own copy:
    // the rows the outer receiver holds are still its own reply's rows after
    // the nested replies have come and gone.
    MusicDBManager manager(nullptr);
    FuzzInput in(99);
    int depth = 0;
    int outer = 0;
    QStringList kept;
    const auto texts = [](const QList<CJsonNode> &rows) {
        QStringList list;
        for (const CJsonNode &row : rows)
            list << row.ToString();
        return list;
    };
    connect(&manager, &MusicDBManager::SigRespCategoryList, this, [&](QList<CJsonNode> rows) {
        const bool top = depth == 0;
        const QStringList before = texts(rows);
        if (depth++ < 20)
            emit manager.GetTcpClient()->SigRespInfo(QString::fromUtf8(in.Reply()), 1, -1);
        for (const CJsonNode &row : rows)
            row.GetString("title");
        if (texts(rows) != before)
            kept << "changed: " + before.join(',');
        if (top) {
            ++outer;
            kept << texts(rows).join(',');
        }
    });
    for (int i = 0; i < 100; ++i) {
        depth = 0;
        emit manager.GetTcpClient()->SigRespInfo("{\"success\":true,\"Result\":[{\"id\":1},{\"id\":\"x\"},[],3,null]}",
                                                 1, -1);
    }
    QCOMPARE(outer, 100);
    // Scalars have no text of their own.
    QCOMPARE(kept, QStringList(QVector<QString>(100, "{\"id\":1},{\"id\":\"x\"},[],,").toList()));
}

void TestFuzzManagers::events()
{
    ObserverManager manager;
    SignalTrace trace(&manager);
    FuzzInput in(0xe7e7);
    static const char *const cmds[] = {"Dev", "Progress", "NowPlaying", "FmRadio", "Dab", "GroupPlay", "Other"};
    static const char *const subs[] = {"SeekStop", "Seek", "Add", "Del", "Edit", "Progress", "Rename", "x"};
    for (int i = 0; i < 400; ++i) {
        QStringList list;
        const int n = in.Int(0, 6);
        for (int k = 0; k < n; ++k) {
            QByteArray event = "{\"Cmd0\":";
            event += in.Chance(85) ? "\"" + QByteArray(cmds[in.Int(0, 6)]) + "\"" : in.Scalar();
            event += ",\"Cmd1\":";
            event += in.Chance(85) ? "\"" + QByteArray(subs[in.Int(0, 7)]) + "\"" : in.Scalar();
            event += ",\"DevListUpdated\":" + in.Scalar();
            for (int extra = in.Int(0, 6); extra > 0; --extra)
                event += ",\"" + in.Key().toUtf8().replace('"', '_').replace('\\', '_') + "\":" + in.Value(2);
            event += "}";
            list << QString::fromUtf8(in.Chance(15) ? in.Mutate(event) : event);
        }
        manager.SlotRespObserverInfo(list);
    }
    QVERIFY(!trace.Entries().isEmpty());
}

void TestFuzzManagers::updateInfo()
{
    // The update service's body: any JSON or none, of any size above the
    // error-page limit, gives one answer or one error, never a crash.
    QVERIFY(QSslSocket::supportsSsl());
    TestHttpsServer::TrustTestCa();
    TestHttpsServer server;
    QVERIFY(server.Start());
    QTemporaryDir downloads;
    FuzzInput in(0x0bda);
    for (int i = 0; i < 12; ++i) {
        QByteArray body;
        switch (i % 3) {
        case 0:
            body = "{\"win_ver\":" + in.Scalar() + ",\"win_kind\":" + in.Scalar() + ",\"win_file_url\":" + in.Scalar()
                   + ",\"win_file_name\":" + in.Scalar() + ",\"win_file_size\":" + in.Scalar()
                   + ",\"signature\":" + in.Value(2) + ",\"pad\":\"" + QByteArray(120, 'p') + "\"}";
            break;
        case 1:
            body = in.Bytes(in.Int(101, 3000));
            break;
        default:
            body = "[" + in.Value(4) + "]" + QByteArray(120, ' ');
            break;
        }
        server.SetRoute("/home/desktop_update/upinfo.php", body);
        UpdateManager manager;
        manager.SetUpdateHost(server.HostPort());
        QSignalSpy answer(&manager, &UpdateManager::sig_updateInfo_response);
        QSignalSpy error(&manager, &UpdateManager::sig_updateInfo_errorMessage);
        manager.RequestUpdateInfo();
        QTRY_VERIFY(answer.count() + error.count() > 0);
        // A name or address from the body is only used once it passes the checks.
        manager.SetDownloadDir(downloads.path());
        manager.RequestDownload();
    }
}

QTEST_GUILESS_MAIN(TestFuzzManagers)
#include "tst_fuzzmanagers.moc"
