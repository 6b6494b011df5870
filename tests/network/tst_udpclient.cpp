#include <QtTest>
#include <QListWidget>
#include <QUdpSocket>

#include "dialog/SelectNetworkInterfaceDialog.h"
#include "network/UDPClient.h"
#include "support/DialogStandIn.h"
#include "support/TestDiscovery.h"
#include "support/TestUtil.h"

// Lets the list type be used as a test data column and read back with QFETCH.
Q_DECLARE_METATYPE(QList<UDPInterfaceEntry>)

namespace {

// A set of flags that the interface filter accepts; the rows below add or remove one flag to get
// an entry refused.
const QNetworkInterface::InterfaceFlags UP_FLAGS = QNetworkInterface::IsUp | QNetworkInterface::IsRunning
                                                   | QNetworkInterface::CanBroadcast | QNetworkInterface::CanMulticast;

// A real interface object to hand around; no group is ever joined on it
// because the join itself is replaced.
QNetworkInterface SomeInterface()
{
    // The loopback interface is preferred, then the first one listed. With no interfaces at all
    // the result is an invalid object.
    QNetworkInterface lo = QNetworkInterface::interfaceFromName("lo");
    if (lo.isValid())
        return lo;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    return all.isEmpty() ? QNetworkInterface() : all.first();
}

// Flags and addresses come from the arguments and not from the real interface, so one real
// interface can stand for any number of made-up ones.
UDPInterfaceEntry Entry(QStringList addrs, QNetworkInterface::InterfaceFlags flags = UP_FLAGS, bool valid = true)
{
    UDPInterfaceEntry entry;
    entry.iface = valid ? SomeInterface() : QNetworkInterface();
    entry.valid = valid;
    entry.flags = flags;
    for (const QString &a : addrs)
        entry.addresses.append(QHostAddress(a));
    return entry;
}

// Looks for a message among the logged lines. With prefix set, only the start has to match, which
// suits messages whose end varies.
bool HasLogLine(const QString &message, bool prefix = false)
{
    const QStringList lines = TestUtil::LogLines();
    for (const QString &line : lines) {
        const QString text = TestUtil::LogMessage(line);
        if (prefix ? text.startsWith(message) : text == message)
            return true;
    }
    return false;
}

} // namespace

// Holds the state shared between the tests and the hooks. The hooks read and write these members
// through this, so a test may change a dialog answer or the join result after SetHooks and it
// still takes effect.
class TestUDPClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void interfaceMap_data();
    void interfaceMap();
    void bindChoice_data();
    void bindChoice();
    void datagramsReachOwner();
    void stormIsReadInBatches();
    void wakePacket_data();
    void wakePacket();
    void wakeTwiceAndBadMac();

private:
    void SetHooks(QList<UDPInterfaceEntry> entries);

    // One entry per dialog shown, holding the texts of its rows; an empty list means that no
    // dialog came up.
    QList<QStringList> m_DialogRows;
    int m_nDialogRow = 0;
    int m_nDialogResult = 1;
    DialogStandIn m_Dialogs;
    int m_nJoins = 0;
    int m_nLeaves = 0;
    bool m_bJoinOk = true;
};

void TestUDPClient::initTestCase()
{
    TestUtil::IsolateStandardPaths();
}

// Runs before every test function and every data row, so counters, answers and log lines never
// carry over. The single default entry lets BindSocketSSDP succeed without a dialog.
void TestUDPClient::init()
{
    TestUtil::ClearLog();
    m_DialogRows.clear();
    m_nDialogRow = 0;
    m_nDialogResult = 1;
    m_nJoins = m_nLeaves = 0;
    m_bJoinOk = true;
    SetHooks({Entry({"192.168.77.1"})});
}

void TestUDPClient::SetHooks(QList<UDPInterfaceEntry> entries)
{
    UDPClientHooks hooks;
    // The list is captured by value, since the hook outlives this call.
    hooks.interfaces = [entries]() { return entries; };
    hooks.joinGroup = [this](QUdpSocket *, const QHostAddress &group, const QNetworkInterface &) {
        ++m_nJoins;
        // A join for any group other than the SSDP one fails, so a successful bind also proves
        // that the right group was asked for.
        return m_bJoinOk && group == QHostAddress("239.255.255.250");
    };
    hooks.leaveGroup = [this](QUdpSocket *, const QHostAddress &, const QNetworkInterface &) {
        ++m_nLeaves;
        return true;
    };
    // Plays the user: notes the rows on offer, selects the row set in m_nDialogRow and returns
    // m_nDialogResult, where 1 accepts and 0 cancels.
    m_Dialogs.Otherwise([this](QDialog *dialog) {
        QListWidget *list = dialog->findChild<QListWidget *>("listWidget");
        QStringList rows;
        for (int i = 0; list && i < list->count(); ++i)
            rows << list->item(i)->text();
        m_DialogRows << rows;
        if (list)
            list->setCurrentRow(m_nDialogRow);
        return m_nDialogResult;
    });
    // Binding to loopback keeps the traffic on this machine. Port 0 lets the system pick a free
    // port, so senders must ask GetSSDPPort() for the real one.
    hooks.bindAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.ssdpPort = 0;
    UDPClient::SetHooks(hooks);
}

void TestUDPClient::interfaceMap_data()
{
    QTest::addColumn<QList<UDPInterfaceEntry>>("entries");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("one") << QList<UDPInterfaceEntry>{Entry({"192.168.1.20"})} << QStringList{"192.168.1.20"};
    QTest::newRow("text order") << QList<UDPInterfaceEntry>{Entry({"192.168.1.20"}), Entry({"10.0.0.5"}),
                                                            Entry({"9.1.2.3"})}
                                << QStringList{"10.0.0.5", "192.168.1.20", "9.1.2.3"};
    QTest::newRow("loopback") << QList<UDPInterfaceEntry>{Entry({"10.0.0.5"}, UP_FLAGS | QNetworkInterface::IsLoopBack)}
                              << QStringList{};
    QTest::newRow("not running") << QList<UDPInterfaceEntry>{Entry(
        {"10.0.0.5"}, UP_FLAGS & ~QNetworkInterface::InterfaceFlags(QNetworkInterface::IsRunning))}
                                 << QStringList{};
    QTest::newRow("no multicast") << QList<UDPInterfaceEntry>{Entry(
        {"10.0.0.5"}, UP_FLAGS & ~QNetworkInterface::InterfaceFlags(QNetworkInterface::CanMulticast))}
                                  << QStringList{};
    QTest::newRow("invalid") << QList<UDPInterfaceEntry>{Entry({"10.0.0.5"}, UP_FLAGS, false)} << QStringList{};
    // Of the four addresses, the IPv6, loopback and unspecified ones are dropped.
    QTest::newRow("address kinds") << QList<UDPInterfaceEntry>{Entry({"fe80::1", "127.0.0.1", "0.0.0.0", "172.16.0.9"})}
                                   << QStringList{"172.16.0.9"};
    // The address is the key, so a repeated one gives a single choice.
    QTest::newRow("same address twice") << QList<UDPInterfaceEntry>{Entry({"10.0.0.5"}), Entry({"10.0.0.5"})}
                                        << QStringList{"10.0.0.5"};
}

void TestUDPClient::interfaceMap()
{
    QFETCH(QList<UDPInterfaceEntry>, entries);
    QFETCH(QStringList, keys);
    SetHooks(entries);
    UDPClient client;
    QCOMPARE(client.GetInterface().keys(), keys);
}

void TestUDPClient::bindChoice_data()
{
    QTest::addColumn<QList<UDPInterfaceEntry>>("entries");
    QTest::addColumn<int>("dialogResult");
    QTest::addColumn<bool>("joinOk");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QStringList>("dialogRows"); // empty: no dialog
    QTest::addColumn<QString>("log");

    QTest::newRow("one candidate, no dialog")
        << QList<UDPInterfaceEntry>{Entry({"192.168.1.20"})} << 1 << true << true << QStringList{} << "Bind Finish !!!";
    QTest::newRow("several, accepted") << QList<UDPInterfaceEntry>{Entry({"192.168.1.20"}), Entry({"10.0.0.5"})} << 1
                                       << true << true << QStringList{"10.0.0.5", "192.168.1.20"}
                                       << "Bind IP [192.168.1.20]";
    QTest::newRow("several, cancelled") << QList<UDPInterfaceEntry>{Entry({"192.168.1.20"}), Entry({"10.0.0.5"})} << 0
                                        << true << false << QStringList{"10.0.0.5", "192.168.1.20"} << "addr is empty";
    QTest::newRow("none") << QList<UDPInterfaceEntry>{} << 1 << true << false << QStringList{}
                          << "interface is not found";
    // The valid field stays true, so the entry still passes the filter and the failure shows up
    // only when its interface is used. With valid false, the outcome would be "interface is not
    // found" instead.
    UDPInterfaceEntry gone = Entry({"192.168.1.20"});
    gone.iface = QNetworkInterface(); // vanished between listing and choice
    QTest::newRow("invalid interface") << QList<UDPInterfaceEntry>{gone} << 1 << true << false << QStringList{}
                                       << "interface is not valid";
    QTest::newRow("join fails") << QList<UDPInterfaceEntry>{Entry({"192.168.1.20"})} << 1 << false << false
                                << QStringList{} << "Join error [";
}

void TestUDPClient::bindChoice()
{
    QFETCH(QList<UDPInterfaceEntry>, entries);
    QFETCH(int, dialogResult);
    QFETCH(bool, joinOk);
    QFETCH(bool, bound);
    QFETCH(QStringList, dialogRows);
    QFETCH(QString, log);

    SetHooks(entries);
    m_nDialogResult = dialogResult;
    m_nDialogRow = 1;
    m_bJoinOk = joinOk;
    {
        // The inner block destroys the client before m_nLeaves is read, so a leave done on
        // destruction is counted too.
        UDPClient client;
        QCOMPARE(client.BindSocketSSDP(), bound);
        // The port doubles as a sign of the bind: it must be zero after each kind of failure.
        QCOMPARE(client.GetSSDPPort() != 0, bound);
        if (dialogRows.isEmpty())
            QVERIFY(m_DialogRows.isEmpty());
        else
            QCOMPARE(m_DialogRows, QList<QStringList>{dialogRows});
        // A failed check prints the whole log, which shows the path that was taken instead.
        QVERIFY2(HasLogLine(log, true), qPrintable(TestUtil::LogLines().join('\n')));
    }
    // The group is left once for a joined socket, never for a failed one.
    QCOMPARE(m_nLeaves, bound ? 1 : 0);
}

void TestUDPClient::datagramsReachOwner()
{
    UDPClient client;
    QVERIFY(client.BindSocketSSDP());
    QSignalSpy spy(&client, &UDPClient::SigRespDeviceItem);

    TestDiscovery device("127.0.0.2", "127.0.0.2:4000", "00:11:22:33:44:55");
    QVERIFY(device.IsReady());
    // The empty datagram must not raise a signal: only two are expected, and the first has to
    // carry the alive text.
    QVERIFY(device.SendRaw(QByteArray(), client.GetSSDPPort()));
    QVERIFY(device.SendAlive(client.GetSSDPPort()));
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the "c" of "che" would become part of \xbc.
    QVERIFY(device.SendRaw(QString::fromUtf8("Zu-Name: K\xc3\xbc"
                                             "che\r\n")
                               .toUtf8(),
                           client.GetSSDPPort()));
    // Loopback keeps the order of one sender, so the empty datagram has been
    // read by the time the other two arrived.
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy[0][0].toString(), QString::fromUtf8(device.AliveText()));
    QCOMPARE(spy[0][1].toString(), QString("127.0.0.2"));
    QCOMPARE(spy[1][0].toString(), QString::fromUtf8("Zu-Name: K\xc3\xbc"
                                                     "che\r\n"));
}

void TestUDPClient::stormIsReadInBatches()
{
    // Datagrams that keep coming must not hold the program in the read loop:
    // a timer due meanwhile runs after the first batch, and every datagram
    // is still read.
    UDPClient client;
    QVERIFY(client.BindSocketSSDP());
    TestDiscovery device("127.0.0.2", "127.0.0.2:4000", "00:11:22:33:44:55");
    QVERIFY(device.IsReady());
    // One and a half batches: with a batch of 10, 15 datagrams would be sent. Reading them all
    // therefore takes more than one pass.
    const int sent = 3 * UDPClient::DATAGRAM_BATCH / 2;
    for (int i = 0; i < sent; ++i)
        QVERIFY(device.SendRaw("NOTIFY * HTTP/1.1\r\nNTS: ssdp:alive\r\n\r\n", client.GetSSDPPort()));

    int heard = 0;
    int heardWhenTimerRan = -1;
    // The first datagram starts a zero timer, which can only fire once the read loop has returned
    // to the event loop. The number heard by then is the size of the first pass.
    connect(&client, &UDPClient::SigRespDeviceItem, this, [&]() {
        if (heard++ == 0)
            QTimer::singleShot(0, this, [&]() { heardWhenTimerRan = heard; });
    });
    QTRY_COMPARE(heard, sent);
    // The value is still -1 if the timer never ran before the last datagram was heard.
    QVERIFY(heardWhenTimerRan > 0);
    QVERIFY2(heardWhenTimerRan <= UDPClient::DATAGRAM_BATCH, QByteArray::number(heardWhenTimerRan).constData());
}

void TestUDPClient::wakePacket_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QByteArray>("macBytes");
    QTest::newRow("plain") << "00:11:22:33:44:55" << QByteArray::fromHex("001122334455");
    // Upper and lower case are both accepted, and a single digit counts as a full byte: "e"
    // becomes 0e.
    QTest::newRow("letters") << "aa:BB:cC:0d:e:FF" << QByteArray::fromHex("aabbcc0d0eff");
}

void TestUDPClient::wakePacket()
{
    QFETCH(QString, mac);
    QFETCH(QByteArray, macBytes);
    TestDiscovery device("127.0.0.2", "127.0.0.2:4000", mac);
    QVERIFY(device.IsReady());
    UDPClient client;
    QVERIFY(client.SendSocketWol("127.0.0.2", mac, device.WakePort()));
    QVERIFY(device.WaitForWake());
    const QList<QByteArray> packets = device.TakeWakePackets();
    QCOMPARE(packets.size(), 1);
    // Six bytes of FF and then sixteen copies of the six-byte address: 6 + 16 * 6 = 102.
    QCOMPARE(packets[0].size(), 102);
    QCOMPARE(packets[0].left(6), QByteArray(6, (char)0xFF));
    for (int i = 0; i < 16; ++i)
        QCOMPARE(packets[0].mid(6 + i * 6, 6), macBytes);
}

void TestUDPClient::wakeTwiceAndBadMac()
{
    TestDiscovery device("127.0.0.2", "127.0.0.2:4000", "00:11:22:33:44:55");
    QVERIFY(device.IsReady());
    UDPClient client;
    const quint16 port = device.WakePort();

    // In turn: empty, five parts, seven parts, the wrong separator, letters that are not hex, and
    // a part with three digits. Each must be refused.
    for (const QString &bad :
         {"", "00:11:22:33:44", "00:11:22:33:44:55:66", "00-11-22-33-44-55", "zz:11:22:33:44:55", "001:11:22:33:44:55"})
        QVERIFY2(!client.SendSocketWol("127.0.0.2", bad, port), qPrintable(bad));
    QVERIFY(HasLogLine("invalid mac address [00-11-22-33-44-55]"));
    // The MAC is good here, so the refusal comes from the target address alone.
    QVERIFY(!client.SendSocketWol("not an address", "00:11:22:33:44:55", port));

    // The same client must still send after the refusals, and more than once.
    QVERIFY(client.SendSocketWol("127.0.0.2", "00:11:22:33:44:55", port));
    QVERIFY(client.SendSocketWol("127.0.0.2", "00:11:22:33:44:56", port));
    QList<QByteArray> packets;
    // The two packets may arrive in different turns of the event loop, so each try adds what has
    // come in since. The extra parentheses keep the comma expression a single macro argument.
    QTRY_VERIFY((packets += device.TakeWakePackets(), packets.size() == 2));
    // Offset 96 is the last of the sixteen copies (6 + 15 * 6). The final bytes 55 and 56 tell the
    // packets apart and show that they came in the order sent.
    QCOMPARE(packets[0].mid(96, 6), QByteArray::fromHex("001122334455"));
    QCOMPARE(packets[1].mid(96, 6), QByteArray::fromHex("001122334456"));
}

QTEST_MAIN(TestUDPClient)
#include "tst_udpclient.moc"
