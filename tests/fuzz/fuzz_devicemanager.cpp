// Announcement datagrams into DeviceManager's datagram slot. The input holds
// up to 16 datagrams separated by "\xff\xff" (never in UTF-8 text); the first
// byte of each picks its sender. Whatever is heard, an entry is only ever
// made or moved by the host it names, with a well-formed MAC.
#include <QList>
#include <QRegularExpression>
#include <QString>

#include "FuzzMain.h"
#include "manager/DeviceManager.h"

namespace {

const char *const kSenders[] = {"127.0.0.2", "127.0.0.3", "10.1.2.3", "255.255.255.255", "::1", ""};

bool WellFormedMac(const QString &mac)
{
    static const QRegularExpression re("^[0-9A-Fa-f]{2}(?::[0-9A-Fa-f]{2}){5}$|^[0-9A-Fa-f]{2}(?:-[0-9A-Fa-f]{2}){5}$");
    return re.match(mac).hasMatch();
}

// The host of "a.b.c.d:port" with the port 1-65535; empty for anything else.
QString StrictHost(const QString &addr)
{
    static const QRegularExpression re("^((?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}"
                                       "(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])):([1-9][0-9]{0,4})$");
    const QRegularExpressionMatch m = re.match(addr);
    if (!m.hasMatch() || m.captured(2).toInt() > 65535)
        return QString();
    return m.captured(1);
}

QStringList Entries(const CJsonNode &list)
{
    QStringList out;
    for (int i = 0; i < list.ArraySize(); ++i)
        out << list.GetArrayAt(i).ToString();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzMain::Init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    // One manager for all inputs (its sockets cost more than the run), with
    // an empty list at the start of each.
    static DeviceManager manager;
    while (manager.RemoveDevice(0))
        ;
    int count = 0;
    for (int from = 0; from < input.size() && count < 16;) {
        int at = input.indexOf("\xff\xff", from);
        if (at < 0)
            at = input.size();
        const QByteArray datagram = input.mid(from, at - from);
        from = at + 2;
        if (datagram.isEmpty())
            continue;
        ++count;
        const QString sender = kSenders[uchar(datagram.at(0)) % (sizeof(kSenders) / sizeof(kSenders[0]))];
        const QString text = QString::fromUtf8(datagram.mid(1));

        const QStringList before = Entries(manager.GetDeviceList());
        manager.SlotRespDeviceItem(text, sender);
        const CJsonNode list = manager.GetDeviceList();
        FUZZ_CHECK(list.ArraySize() <= DeviceManager::kMaxDevices);
        for (int e = 0; e < list.ArraySize(); ++e) {
            const CJsonNode entry = list.GetArrayAt(e);
            FUZZ_CHECK(WellFormedMac(entry.GetString("Mac")));
            FUZZ_CHECK(!StrictHost(entry.GetString("Addr")).isEmpty());
            FUZZ_CHECK(manager.GetDeviceIndex(entry.GetString("Mac")) == e);
            // A new or changed entry comes from the host it names.
            if (!before.contains(entry.ToString()))
                FUZZ_CHECK(StrictHost(entry.GetString("Addr")) == sender);
        }
        // So does a removal (a device that moves keeps its MAC).
        for (const QString &old : before) {
            CJsonNode entry;
            if (entry.SetContent(old) && manager.GetDeviceIndex(entry.GetString("Mac")) < 0)
                FUZZ_CHECK(StrictHost(entry.GetString("Addr")) == sender);
        }
    }
    return 0;
}
