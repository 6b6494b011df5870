/*
 * Drives DeviceManager in two ways: with datagrams sent from loopback addresses to its UDP
 * listener, and by calling SlotRespDeviceItem directly with a text and a sender address, which
 * needs no socket. Checked are the discovered list, the signals for list changes and automatic
 * connection, the bounds of the list, and the log line that sums up refused announcements. The
 * tests share one log, so it is cleared before each row. Datagram tests start discovery first and
 * then ask the client for the port to send to. The last test goes the whole way from an
 * announcement to an event pushed by the device.
 */
#include <QtTest>

#include "manager/DeviceManager.h"
#include "manager/ObserverManager.h"
#include "manager/SSDPManager.h"
#include "network/UDPClient.h"
#include "support/TestDevice.h"
#include "support/TestDiscovery.h"
#include "support/TestUtil.h"

namespace {

// One datagram of a scripted exchange: which test device sends it, and what.
struct Datagram
{
    // 1 picks m_Dev1, another number m_Dev2.
    int from;
    QByteArray text;
};

const QString MAC = "00:11:22:33:44:55";

// Works on its own copy, so the caller's text stays whole. If before does not occur, the text
// comes back unchanged, and a row that expects a refusal then fails, since a plain announcement is
// accepted.
QByteArray Replace(QByteArray text, const char *before, const char *after)
{
    return text.replace(before, after);
}

} // namespace

// Needed to fetch the datagrams column, and placed outside the unnamed namespace because the macro
// specialises a template of Qt's.
Q_DECLARE_METATYPE(Datagram)
Q_DECLARE_METATYPE(QList<Datagram>)

class TestDeviceManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { TestUtil::ClearLog(); }

    void announcements_data();
    void announcements();
    void hostileAnnouncements_data();
    void hostileAnnouncements();
    void parseValue_data();
    void parseValue();
    void lists();
    void listIsBounded();
    void refusalsToldOncePerBurst_data();
    void refusalsToldOncePerBurst();
    void rememberedDeviceGetsIn_data();
    void rememberedDeviceGetsIn();
    void restartKeepsListAndWakes();
    void discoveredDeviceSendsEvents();

private:
    // Both carry the same MAC, name and type and differ only in address, so they look like one
    // device that turns up at another host.
    TestDiscovery m_Dev1{"127.0.0.2", "127.0.0.2:5000", MAC, "Living", "ZU-100"};
    TestDiscovery m_Dev2{"127.0.0.3", "127.0.0.3:5000", MAC, "Living", "ZU-100"};
};

void TestDeviceManager::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    QVERIFY(m_Dev1.IsReady() && m_Dev2.IsReady());

    TestDiscovery::ListenOnLoopback();
}

void TestDeviceManager::announcements_data()
{
    QTest::addColumn<QList<Datagram>>("datagrams");
    QTest::addColumn<QString>("list");      // compact JSON of the discovered list
    QTest::addColumn<QList<int>>("states"); // SigDeviceItem
    QTest::addColumn<QString>("autoAddr");  // SigAutoConnectDevice's addr, empty: none

    const QByteArray alive = m_Dev1.AliveText();
    const QByteArray gone = m_Dev1.GoneText();
    const QString entry1 =
        "[{\"Mac\":\"00:11:22:33:44:55\",\"Addr\":\"127.0.0.2:5000\",\"Val\":\"Living\",\"Dev\":\"ZU-100\"}]";
    const QString entry2 =
        "[{\"Mac\":\"00:11:22:33:44:55\",\"Addr\":\"127.0.0.3:5000\",\"Val\":\"Living\",\"Dev\":\"ZU-100\"}]";
    using L = QList<Datagram>;
    using S = QList<int>;

    // State 0 stands for an entry added or moved, 1 for one removed.
    QTest::newRow("alive adds") << L{{1, alive}} << entry1 << S{0} << "127.0.0.2:5000";
    QTest::newRow("repeat does nothing") << L{{1, alive}, {1, alive}} << entry1 << S{0} << "127.0.0.2:5000";
    // A list that has lost its last entry prints as [], while one that never had an entry is null
    // and prints as an empty text, as in the next row.
    QTest::newRow("gone removes") << L{{1, alive}, {1, gone}} << "[]" << S{0, 1} << "127.0.0.2:5000";
    QTest::newRow("gone unknown") << L{{1, gone}} << "" << S{} << "";
    QTest::newRow("search answer is alive") << L{{1, m_Dev1.SearchAnswerText()}} << entry1 << S{0} << "127.0.0.2:5000";
    // The MAC is known already, so its address is replaced and no second entry appears. Automatic
    // connection was asked for at the first sighting and is not asked for again.
    QTest::newRow("moved updates address")
        << L{{1, alive}, {2, m_Dev2.AliveText()}} << entry2 << S{0, 0} << "127.0.0.2:5000";
    QTest::newRow("wrong sender") << L{{1, m_Dev2.AliveText()}} << "" << S{} << "";
    // m_Dev2 sends this from the very address it names, but the entry holds 127.0.0.2. An alive
    // from another host may move an entry, a gone from another host does not remove it.
    QTest::newRow("gone from another host")
        << L{{1, alive}, {2, m_Dev2.GoneText()}} << entry1 << S{0} << "127.0.0.2:5000";
    QTest::newRow("lower-case prefix") << L{{1, Replace(alive, "LOCATION:", "Location:")}} << "" << S{} << "";
    QTest::newRow("missing value") << L{{1, Replace(alive, "Zu-Name: Living", "Zu-Name: ")}} << "" << S{} << "";
    // The line still contains Mac-Addr: but no longer starts with it, and only the start counts.
    QTest::newRow("missing line") << L{{1, Replace(alive, "Mac-Addr:", "X-Mac-Addr:")}} << "" << S{} << "";
    QTest::newRow("no NTS nor ST") << L{{1, Replace(alive, "NTS: ssdp:alive\r\n", "")}} << "" << S{} << "";
    QTest::newRow("other device type") << L{{1, Replace(alive, "ZuWebServer:1", "MediaRenderer:1")}} << "" << S{} << "";
    QTest::newRow("no blank after colon")
        << L{{1, Replace(alive, "LOCATION: ", "LOCATION:")}} << entry1 << S{0} << "127.0.0.2:5000";
    // The second NTS turns the text into a gone for an unknown device, which does nothing. Were
    // the first one used, an entry would appear.
    QTest::newRow("later line wins") << L{{1, Replace(alive, "NTS: ssdp:alive\r\n",
                                                      "NTS: ssdp:alive\r\nNTS: ssdp:byebye\r\n")}}
                                     << "" << S{} << "";
}

void TestDeviceManager::announcements()
{
    QFETCH(QList<Datagram>, datagrams);
    QFETCH(QString, list);
    QFETCH(QList<int>, states);
    QFETCH(QString, autoAddr);

    DeviceManager manager;
    manager.StartDiscovery();
    UDPClient *client = manager.GetSSDPManager()->GetUdpClient();
    const quint16 port = client->GetSSDPPort();
    QVERIFY(port != 0);

    // Counts the datagrams the listener passes on, including those the manager then ignores, which
    // leave no list change or signal to wait for.
    QSignalSpy heard(client, &UDPClient::SigRespDeviceItem);
    QSignalSpy items(&manager, &DeviceManager::SigDeviceItem);
    QSignalSpy autos(&manager, &DeviceManager::SigAutoConnectDevice);
    for (const Datagram &d : datagrams) {
        // Waiting for one datagram before sending the next keeps their order, since they may come
        // from two senders.
        const int before = heard.count();
        QVERIFY((d.from == 1 ? m_Dev1 : m_Dev2).SendRaw(d.text, port));
        QTRY_COMPARE(heard.count(), before + 1);
    }

    QCOMPARE(manager.GetDeviceList().ToString(), list);
    QList<int> got;
    for (const QList<QVariant> &args : qAsConst(items))
        got << args[0].toInt();
    QCOMPARE(got, states);
    if (autoAddr.isEmpty())
        QCOMPARE(autos.count(), 0);
    else {
        QCOMPARE(autos.count(), 1);
        QCOMPARE(autos[0], (QList<QVariant>{MAC, autoAddr, "Living", "ZU-100"}));
    }
}

void TestDeviceManager::hostileAnnouncements_data()
{
    // Announced from 127.0.0.2. Only "a.b.c.d:port" of the sender itself
    // and a MAC of six hex pairs make an entry.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("stored");

    // Built from a QChar because a NUL within a literal would end the text there.
    const QString nul = QString(QChar(0));
    QTest::newRow("plain") << "127.0.0.2:5000" << MAC << true;
    QTest::newRow("lowest port") << "127.0.0.2:1" << MAC << true;
    QTest::newRow("highest port") << "127.0.0.2:65535" << MAC << true;
    QTest::newRow("dashes, mixed case") << "127.0.0.2:5000"
                                        << "0a-1B-2c-3D-4e-5F" << true;
    // Blanks at both ends are trimmed before the check; blanks inside, as in rows below, lead to a
    // refusal.
    QTest::newRow("blanks around") << " 127.0.0.2:5000\t"
                                   << " 00:11:22:33:44:55 " << true;

    QTest::newRow("other host after @") << "127.0.0.2:8080@127.0.0.9" << MAC << false;
    QTest::newRow("user info") << "127.0.0.2@127.0.0.9:8080" << MAC << false;
    QTest::newRow("user info first") << "x@127.0.0.2:8080" << MAC << false;
    QTest::newRow("path") << "127.0.0.2:8080/x" << MAC << false;
    QTest::newRow("query") << "127.0.0.2:8080?x" << MAC << false;
    QTest::newRow("fragment") << "127.0.0.2:8080#x" << MAC << false;
    QTest::newRow("scheme") << "http://127.0.0.2:8080" << MAC << false;
    QTest::newRow("second colon") << "127.0.0.2:80:81" << MAC << false;
    QTest::newRow("no port") << "127.0.0.2" << MAC << false;
    QTest::newRow("empty port") << "127.0.0.2:" << MAC << false;
    QTest::newRow("port 0") << "127.0.0.2:0" << MAC << false;
    QTest::newRow("port 65536") << "127.0.0.2:65536" << MAC << false;
    // 4294972296 is 2^32 + 5000, so a parser that wraps at 32 bits would take it for port 5000.
    QTest::newRow("port wraps") << "127.0.0.2:4294972296" << MAC << false;
    QTest::newRow("signed port") << "127.0.0.2:+80" << MAC << false;
    QTest::newRow("hex port") << "127.0.0.2:0x50" << MAC << false;
    QTest::newRow("leading zero port") << "127.0.0.2:080" << MAC << false;
    QTest::newRow("other digits in port") << QString::fromUtf8("127.0.0.2:\xd9\xa8\xd9\xa0") << MAC << false;
    QTest::newRow("blank before port") << "127.0.0.2: 80" << MAC << false;
    QTest::newRow("blank inside") << "127.0.0.2:80 127.0.0.9" << MAC << false;
    QTest::newRow("tab inside") << "127.0.0.2:80\t127.0.0.9:80" << MAC << false;
    QTest::newRow("NUL inside") << "127.0.0.2:80" + nul + "@127.0.0.9" << MAC << false;
    QTest::newRow("short form") << "127.2:5000" << MAC << false;
    QTest::newRow("one number") << "2130706434:5000" << MAC << false;
    QTest::newRow("leading zero") << "127.0.0.02:5000" << MAC << false;
    // 258 is 256 + 2 and would become 2 if cut to one byte, which is the sender's own address.
    QTest::newRow("octet over 255") << "127.0.0.258:5000" << MAC << false;
    QTest::newRow("five octets") << "127.0.0.2.1:5000" << MAC << false;
    QTest::newRow("empty octet") << "127..0.2:5000" << MAC << false;
    QTest::newRow("name") << "localhost:5000" << MAC << false;
    QTest::newRow("mapped IPv6") << "[::ffff:127.0.0.2]:5000" << MAC << false;
    QTest::newRow("full-width digit") << QString::fromUtf8("127.0.0.\xef\xbc\x92:5000") << MAC << false;

    QTest::newRow("NUL MAC") << "127.0.0.2:5000" << nul + nul + nul << false;
    QTest::newRow("MAC then NUL") << "127.0.0.2:5000" << MAC + nul << false;
    QTest::newRow("five pairs") << "127.0.0.2:5000"
                                << "00:11:22:33:44" << false;
    QTest::newRow("seven pairs") << "127.0.0.2:5000"
                                 << "00:11:22:33:44:55:66" << false;
    QTest::newRow("no separators") << "127.0.0.2:5000"
                                   << "001122334455" << false;
    QTest::newRow("dots") << "127.0.0.2:5000"
                          << "0011.2233.4455" << false;
    QTest::newRow("mixed separators") << "127.0.0.2:5000"
                                      << "00:11-22:33:44:55" << false;
    QTest::newRow("not hex") << "127.0.0.2:5000"
                             << "00:11:22:33:44:5g" << false;
    // Has 17 characters and five colons like a proper MAC, so a check of length and separator
    // count alone would let it through.
    QTest::newRow("single digit") << "127.0.0.2:5000"
                                  << "0:11:22:33:44:555" << false;
    QTest::newRow("blank inside MAC") << "127.0.0.2:5000"
                                      << "00:11:22 33:44:55" << false;
    QTest::newRow("full-width hex") << "127.0.0.2:5000" << QString::fromUtf8("00:11:22:33:44:\xef\xbc\x95\xef\xbc\x95")
                                    << false;
}

void TestDeviceManager::hostileAnnouncements()
{
    QFETCH(QString, location);
    QFETCH(QString, mac);
    QFETCH(bool, stored);

    const QString text = QString("NOTIFY * HTTP/1.1\r\nNT: %1\r\nNTS: ssdp:alive\r\nLOCATION: %2\r\n"
                                 "Mac-Addr: %3\r\nZu-Name: Living\r\nZu-Device: ZU-100\r\n\r\n")
                             .arg(TestDiscovery::DEVICE_TYPE, location, mac);
    DeviceManager manager;
    QSignalSpy autos(&manager, &DeviceManager::SigAutoConnectDevice);
    // Repeats would each add an entry if the MAC were not the device's own.
    manager.SlotRespDeviceItem(text, "127.0.0.2");
    manager.SlotRespDeviceItem(text, "127.0.0.2");
    // On a refusal ArraySize is -1 rather than 0, as the list is still null.
    QCOMPARE(manager.GetDeviceList().ArraySize(), stored ? 1 : -1);
    QCOMPARE(autos.count(), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(autos[0][0].toString(), mac.trimmed());
        QCOMPARE(autos[0][1].toString(), location.trimmed());
    }
}

void TestDeviceManager::parseValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("value");
    QTest::newRow("blank") << "Zu-Name: Kitchen"
                           << "Zu-Name:"
                           << "Kitchen";
    QTest::newRow("no blank") << "Zu-Name:Kitchen"
                              << "Zu-Name:"
                              << "Kitchen";
    QTest::newRow("empty") << "Zu-Name:"
                           << "Zu-Name:"
                           << "";
    // Only the prefix at the start is cut off; the second one belongs to the value.
    QTest::newRow("prefix in value") << "Zu-Name: My Zu-Name: box"
                                     << "Zu-Name:"
                                     << "My Zu-Name: box";
    // A line without the prefix and a line with nothing after it both give an empty text, so a
    // caller cannot tell them apart by the result.
    QTest::newRow("absent") << "Zu-Device: X"
                            << "Zu-Name:"
                            << "";
    QTest::newRow("address") << "LOCATION: 10.0.0.7:80"
                             << "LOCATION:"
                             << "10.0.0.7:80";
}

void TestDeviceManager::parseValue()
{
    QFETCH(QString, line);
    QFETCH(QString, prefix);
    QFETCH(QString, value);
    QCOMPARE(DeviceManager::ParseValue(line, prefix), value);
}

void TestDeviceManager::listIsBounded()
{
    // A host that announces ever new MACs does not grow the list (and the
    // device page) without end; other hosts are still heard.
    auto alive = [](const QString &host, int n) {
        // n becomes the last two bytes of the MAC: 300 gives 300 / 256 = 1 and 300 % 256 = 44,
        // hence 01:2c. The first arg() fills %1 and %2 together, the later ones %3, %4 and %5 in
        // turn.
        return QString("NOTIFY * HTTP/1.1\r\nNT: %1\r\nNTS: ssdp:alive\r\nLOCATION: %2:5000\r\n"
                       "Mac-Addr: 02:00:00:00:%3:%4\r\nZu-Name: Zu %5\r\nZu-Device: ZU-100\r\n\r\n")
            .arg(TestDiscovery::DEVICE_TYPE, host)
            .arg(n / 256, 2, 16, QChar('0'))
            .arg(n % 256, 2, 16, QChar('0'))
            .arg(n);
    };
    DeviceManager manager;
    QSignalSpy items(&manager, &DeviceManager::SigDeviceItem);
    for (int n = 0; n < 1000; ++n)
        manager.SlotRespDeviceItem(alive("127.0.0.2", n), "127.0.0.2");
    QCOMPARE(manager.GetDeviceList().ArraySize(), DeviceManager::kMaxDevicesPerHost);
    // No more signals than entries: a refused announcement is silent here, and no entry was
    // swapped for a newer one.
    QCOMPARE(items.count(), DeviceManager::kMaxDevicesPerHost);
    // A known device still moves and is still removed.
    manager.SlotRespDeviceItem(alive("127.0.0.3", 0), "127.0.0.3");
    QCOMPARE(manager.GetDeviceValue("02:00:00:00:00:00", "Addr"), QString("127.0.0.3:5000"));
    QCOMPARE(manager.GetDeviceList().ArraySize(), DeviceManager::kMaxDevicesPerHost);

    // Many hosts: the whole list has its own bound.
    for (int n = 0; n < 2000; ++n) {
        const QString host = QString("127.0.%1.%2").arg(1 + n / 250).arg(1 + n % 250);
        manager.SlotRespDeviceItem(alive(host, 1000 + n), host);
    }
    QCOMPARE(manager.GetDeviceList().ArraySize(), DeviceManager::kMaxDevices);
    // The refusals of the burst are told once, with their count.
    const auto told = []() {
        QStringList lines;
        for (const QString &line : TestUtil::LogLines()) {
            if (TestUtil::LogMessage(line).endsWith("too many devices"))
                lines << TestUtil::LogMessage(line);
        }
        return lines;
    };
    // The line may be written some time after the burst, so the event loop has to run until it is
    // there.
    QTRY_VERIFY(!told().isEmpty());
    // Of 3000 new MACs 256 get in. The first loop admits numbers 0 to 3, so number 4 is the first
    // refused, and refuses 996; the second admits 252 more and refuses 1748, and 996 + 1748 =
    // 2744. The move in between is not counted.
    QCOMPARE(told(), QStringList{"2744 announcements ignored, the first of [02:00:00:00:00:04] from [127.0.0.2]: "
                                 "too many devices"});
}

void TestDeviceManager::refusalsToldOncePerBurst_data()
{
    // Announced from 127.0.0.2; each row is refused for its own reason.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("told");

    QTest::newRow("bad MAC") << "127.0.0.2:5000"
                             << "00:11:22:33:44"
                             << "the first from [127.0.0.2]: no MAC";
    QTest::newRow("other sender") << "127.0.0.9:5000" << MAC
                                  << "the first of [127.0.0.9:5000] from [127.0.0.2]: not sent by the host it names";
}

void TestDeviceManager::refusalsToldOncePerBurst()
{
    QFETCH(QString, location);
    QFETCH(QString, mac);
    QFETCH(QString, told);

    // A flood of them writes one line, not one each: thousands of lines
    // would rotate the user's own out of the log.
    const QString text = QString("NOTIFY * HTTP/1.1\r\nNT: %1\r\nNTS: ssdp:alive\r\nLOCATION: %2\r\n"
                                 "Mac-Addr: %3\r\nZu-Name: Living\r\nZu-Device: ZU-100\r\n\r\n")
                             .arg(TestDiscovery::DEVICE_TYPE, location, mac);
    DeviceManager manager;
    const int burst = 500;
    for (int n = 0; n < burst; ++n)
        manager.SlotRespDeviceItem(text, "127.0.0.2");
    QCOMPARE(manager.GetDeviceList().ArraySize(), -1);
    QTRY_VERIFY(!TestUtil::LogLines().isEmpty());
    QStringList messages;
    for (const QString &line : TestUtil::LogLines())
        messages << TestUtil::LogMessage(line);
    // Compares the whole log, so a second line of whatever kind fails the row. The count must be
    // the full burst of 500, the first refusal included.
    QCOMPARE(messages, QStringList{QString("%1 announcements ignored, %2").arg(burst).arg(told)});
}

static QString AliveFrom(const QString &host, const QString &mac)
{
    return QString("NOTIFY * HTTP/1.1\r\nNT: %1\r\nNTS: ssdp:alive\r\nLOCATION: %2:5000\r\n"
                   "Mac-Addr: %3\r\nZu-Name: Zu\r\nZu-Device: ZU-100\r\n\r\n")
        .arg(TestDiscovery::DEVICE_TYPE, host, mac);
}

void TestDeviceManager::rememberedDeviceGetsIn_data()
{
    QTest::addColumn<bool>("fillAll");       // else only the announcing host is full
    QTest::addColumn<bool>("hostFull");      // with fillAll: the last entries are the host's
    QTest::addColumn<QString>("remembered"); // "last", "wake" or "" (unknown)
    QTest::addColumn<bool>("admitted");
    QTest::newRow("list full, last device") << true << false << "last" << true;
    QTest::newRow("list full, device to wake") << true << false << "wake" << true;
    QTest::newRow("list full, unknown device") << true << false << "" << false;
    QTest::newRow("host full, last device") << false << true << "last" << true;
    QTest::newRow("host full, unknown device") << false << true << "" << false;
    QTest::newRow("both full, last device") << true << true << "last" << true;
}

void TestDeviceManager::rememberedDeviceGetsIn()
{
    QFETCH(bool, fillAll);
    QFETCH(bool, hostFull);
    QFETCH(QString, remembered);
    QFETCH(bool, admitted);
    const QString mac = "0a:00:00:00:00:01";
    const QString host = "127.0.9.9";
    DeviceManager manager;
    // Either way of being remembered is set up before the filling, and neither puts the device in
    // the discovered list, as the size check after the loop confirms.
    if (remembered == "last")
        manager.SetRememberedDevice(mac);
    else if (remembered == "wake")
        manager.AddAppDevice(mac, "127.0.9.255", "1.0", "uuid");
    const int fill = fillAll ? DeviceManager::kMaxDevices : DeviceManager::kMaxDevicesPerHost;
    for (int n = 0; n < fill; ++n) {
        // With bounds of 256 and 4, a row with both flags set takes 252 entries from other hosts
        // and then n = 252 to 255 from the announcing host. Without hostFull that host has no
        // entry yet; without fillAll it has all four.
        const bool ofHost = !fillAll || (hostFull && n >= fill - DeviceManager::kMaxDevicesPerHost);
        const QString from = ofHost ? host : QString("127.0.%1.%2").arg(1 + n / 250).arg(1 + n % 250);
        manager.SlotRespDeviceItem(
            AliveFrom(from,
                      QString("02:00:00:00:%1:%2").arg(n / 256, 2, 16, QChar('0')).arg(n % 256, 2, 16, QChar('0'))),
            from);
    }
    QCOMPARE(manager.GetDeviceList().ArraySize(), fill);
    QSignalSpy autoConnect(&manager, &DeviceManager::SigAutoConnectDevice);
    manager.SlotRespDeviceItem(AliveFrom(host, mac), host);
    QCOMPARE(manager.GetDeviceIndex(mac) >= 0, admitted);
    QCOMPARE(autoConnect.count(), admitted ? 1 : 0);
    // Its place came from an unknown entry: the bounds still hold.
    QCOMPARE(manager.GetDeviceList().ArraySize(), fill);
    // A full host gives up its own oldest unknown entry, and no other.
    if (admitted && hostFull) {
        // Number of the host's first entry: 256 - 4 = 252, a MAC ending in 00:fc, when the whole
        // list is full, else 4 - 4 = 0. As the size has not changed, this is the one entry that
        // made room.
        const int first = fill - DeviceManager::kMaxDevicesPerHost;
        const QString oldest =
            QString("02:00:00:00:%1:%2").arg(first / 256, 2, 16, QChar('0')).arg(first % 256, 2, 16, QChar('0'));
        QCOMPARE(manager.GetDeviceIndex(oldest), -1);
    }
}

void TestDeviceManager::lists()
{
    DeviceManager manager;
    // Before the first entry the lists are null, not empty arrays; a lookup then gives -1 and a
    // removal false.
    QVERIFY(manager.GetDeviceList().IsNull());
    QVERIFY(manager.GetAppDeviceList().IsNull());
    QCOMPARE(manager.GetDeviceIndex(MAC), -1);
    QVERIFY(!manager.RemoveDevice(0));

    manager.AddDevice("AA", "10.0.0.1:80", "One", "ZU-1");
    manager.AddDevice("BB", "10.0.0.2:80", "Two", "ZU-2");
    manager.AddAppDevice("BB", "10.0.0.255", "2.0.1720", "uuid-b");
    manager.AddAppDevice("CC", "10.0.0.254", "2.0.1800", "uuid-c"); // not discovered
    // The app list is completed from the discovered one by MAC: BB gets its Addr and, as Val, its
    // device type ZU-2, whereas Val in the discovered list is the name. CC is not discovered, so
    // both stay empty.
    QCOMPARE(
        manager.GetAppDeviceList().ToString(),
        QString("[{\"Addr\":\"10.0.0.2:80\",\"Mac\":\"BB\",\"Val\":\"ZU-2\",\"App\":true,\"WolAddr\":\"10.0.0.255\","
                "\"Version\":\"2.0.1720\",\"UUID\":\"uuid-b\"},"
                "{\"Addr\":\"\",\"Mac\":\"CC\",\"Val\":\"\",\"App\":true,\"WolAddr\":\"10.0.0.254\","
                "\"Version\":\"2.0.1800\",\"UUID\":\"uuid-c\"}]"));
    QCOMPARE(manager.GetDeviceIndex("BB"), 1);
    QCOMPARE(manager.GetDeviceIndex("bb"), -1); // exact text
    QCOMPARE(manager.GetDeviceValue("AA", "Val"), QString("One"));
    QCOMPARE(manager.GetDeviceValue("ZZ", "Val"), QString(""));
    QCOMPARE(manager.GetAppDeviceValue("CC", "WolAddr"), QString("10.0.0.254"));

    // The list handed out is a copy: changing it leaves the manager's alone.
    CJsonNode copy = manager.GetDeviceList();
    copy.RemoveArrayAt(0);
    QCOMPARE(manager.GetDeviceList().ArraySize(), 2);

    QVERIFY(manager.RemoveDevice(0));
    // One entry is left, so 1 is out of range, and BB has moved from 1 to 0. An index holds only
    // until the next removal before it.
    QVERIFY(!manager.RemoveDevice(1));
    QCOMPARE(manager.GetDeviceIndex("BB"), 0);
    QVERIFY(manager.RemoveAppDevice(manager.GetAppDeviceIndex("BB")));
    // -1 is what the index lookup gives for an unknown MAC, so its result can be passed on without
    // a check.
    QVERIFY(!manager.RemoveAppDevice(-1));

    CJsonNode stored;
    QVERIFY(
        stored.SetContent("[{\"Addr\":\"\",\"Mac\":\"DD\",\"Val\":\"ZU-4\",\"App\":true,\"WolAddr\":\"1.2.3.4\"}]"));
    // The given list replaces the old one and is not merged with it, so CC is gone afterwards.
    manager.SetAppDeviceList(stored);
    QCOMPARE(manager.GetAppDeviceIndex("DD"), 0);
    QCOMPARE(manager.GetAppDeviceIndex("CC"), -1);
}

void TestDeviceManager::restartKeepsListAndWakes()
{
    DeviceManager manager;
    manager.StartDiscovery();
    QSignalSpy items(&manager, &DeviceManager::SigDeviceItem);
    QVERIFY(m_Dev1.SendAlive(manager.GetSSDPManager()->GetUdpClient()->GetSSDPPort()));
    QTRY_COMPARE(items.count(), 1);

    // A restart replaces the listener; the list stays and the new one hears.
    UDPClient *old = manager.GetSSDPManager()->GetUdpClient();
    // The old client may outlive the call that replaces it. QPointer turns null when it is
    // destroyed, whereas the plain pointer would dangle and may only be compared.
    QPointer<UDPClient> oldGuard(old);
    manager.StartDiscovery();
    UDPClient *client = manager.GetSSDPManager()->GetUdpClient();
    QVERIFY(client != old);
    QTRY_VERIFY(oldGuard.isNull());
    QCOMPARE(manager.GetDeviceList().ArraySize(), 1);
    // Sent to the new client's port. State 1 below shows that the entry was still known, since a
    // gone for an unknown device gives no signal.
    QVERIFY(m_Dev1.SendGone(client->GetSSDPPort()));
    QTRY_COMPARE(items.count(), 2);
    QCOMPARE(items[1][0].toInt(), 1);

    manager.SendWol("127.0.0.2", MAC, m_Dev1.WakePort());
    QVERIFY(m_Dev1.WaitForWake());
    // A wake packet is 6 bytes of FF and then the MAC 16 times: 6 + 16 * 6 = 102. value(0) gives
    // an empty array if none came, so the check fails instead of reading out of range.
    QCOMPARE(m_Dev1.TakeWakePackets().value(0).size(), 102);
}

void TestDeviceManager::discoveredDeviceSendsEvents()
{
    TestDevice device;
    TestDiscovery announcer(device, "AA:BB:CC:00:11:22");
    QVERIFY(device.IsListening() && announcer.IsReady());

    DeviceManager devices;
    devices.StartDiscovery();
    QSignalSpy autos(&devices, &DeviceManager::SigAutoConnectDevice);
    QVERIFY(announcer.SendAlive(devices.GetSSDPManager()->GetUdpClient()->GetSSDPPort()));
    QVERIFY(autos.wait(TestUtil::kAnswerWait));
    const QString addr = autos[0][1].toString();
    QCOMPARE(addr, device.Addr());

    ObserverManager events;
    QSignalSpy dev(&events, &ObserverManager::SigRespObserverInfo);
    events.Connect(addr);
    // An event pushed before the connection stands would have no listener to reach.
    QTRY_VERIFY(device.HasEventConnection());
    device.PushEvent("{\"Cmd0\":\"Dev\",\"EventID\":7}");
    QVERIFY(dev.wait(TestUtil::kAnswerWait));
    QCOMPARE(dev[0][0].value<CJsonNode>().GetInt("EventID"), 7);
}

QTEST_MAIN(TestDeviceManager)
#include "tst_devicemanager.moc"
