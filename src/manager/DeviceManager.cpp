#include "manager/DeviceManager.h"
#include "manager/SSDPManager.h"
#include "util/log.h"

#include <QHostAddress>
#include <QStringList>
#include <QTimer>
#include <QVector>

static const char *DEVICE_TYPE = "urn:schemas-marrowquintel-com:device:ZuWebServer:1";

DeviceManager::DeviceManager(QObject *parent)
    : QObject(parent)
    , m_pSsdpManager(new SSDPManager(nullptr))
{
}

DeviceManager::~DeviceManager()
{
    delete m_pSsdpManager;
}

void DeviceManager::StartDiscovery()
{
    m_pSsdpManager->BindSocketSSDP();
    connect(m_pSsdpManager->GetUdpClient(), &UDPClient::SigRespDeviceItem, this, &DeviceManager::SlotRespDeviceItem);
}

// Strict on purpose (anyone on the network may announce): a value not exactly as expected drops the announcement.

// Decimal digits 0-9 only, no sign, no leading zero; false past max.
static bool ParseNumber(const QStringRef &text, int max, int *value)
{
    if (text.isEmpty() || text.size() > 5 || (text.size() > 1 && text.at(0) == '0'))
        return false;
    int n = 0;
    for (const QChar c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c.unicode() - '0');
    }
    *value = n;
    return n <= max;
}

// The host of an announced address, which must be exactly "a.b.c.d:port"
// (port 1-65535): anything more could make the command connection go
// elsewhere than the address checked against the sender.
static QHostAddress HostOf(const QString &addr)
{
    const QVector<QStringRef> hostPort = addr.splitRef(':');
    if (hostPort.size() != 2)
        return QHostAddress();
    const QVector<QStringRef> parts = hostPort[0].split('.');
    int value = 0;
    if (parts.size() != 4 || !ParseNumber(hostPort[1], 65535, &value) || value < 1)
        return QHostAddress();
    quint32 ip = 0;
    for (const QStringRef &part : parts) {
        if (!ParseNumber(part, 255, &value))
            return QHostAddress();
        ip = (ip << 8) | quint32(value);
    }
    return QHostAddress(ip);
}

static bool SameHost(const QString &addr, const QString &sender)
{
    const QHostAddress host = HostOf(addr);
    return !host.isNull() && host.isEqual(QHostAddress(sender), QHostAddress::ConvertV4MappedToIPv4);
}

static bool IsHexDigit(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Six pairs of hex digits, all separated by ':' or all by '-'.
static bool IsMac(const QString &mac)
{
    if (mac.size() != 17)
        return false;
    const QChar sep = mac.at(2);
    if (sep != ':' && sep != '-')
        return false;
    for (int i = 0; i < mac.size(); ++i) {
        const QChar c = mac.at(i);
        if (i % 3 == 2 ? c != sep : !IsHexDigit(c))
            return false;
    }
    return true;
}

void DeviceManager::SlotRespDeviceItem(QString deviceData, QString senderAddr)
{
    enum
    {
        StateNone,
        StateAlive,
        StateGone
    } state = StateNone;
    bool valid = false;
    QString addr, mac, val, dev;

    const QStringList lines = deviceData.split("\r\n");
    for (const QString &line : lines) {
        if (line.startsWith("NT:")) {
            if (line.contains(DEVICE_TYPE))
                valid = true;
        } else if (line.startsWith("ST:")) {
            if (line.contains(DEVICE_TYPE)) {
                valid = true;
                state = StateAlive;
            }
        } else if (line.startsWith("NTS:"))
            state = line.contains("ssdp:alive") ? StateAlive : StateGone;
        else if (line.startsWith("LOCATION:"))
            addr = ParseValue(line, "LOCATION:");
        else if (line.startsWith("Mac-Addr:"))
            mac = ParseValue(line, "Mac-Addr:");
        else if (line.startsWith("Zu-Name:"))
            val = ParseValue(line, "Zu-Name:");
        else if (line.startsWith("Zu-Device:"))
            dev = ParseValue(line, "Zu-Device:");
    }

    if (!valid || state == StateNone || addr.isEmpty() || mac.isEmpty() || val.isEmpty() || dev.isEmpty())
        return;
    // The MAC names the device in the list; a malformed one (blanks, NULs
    // that the JSON layer would cut away) would add a new entry each time.
    if (!IsMac(mac)) {
        Refused(RefusedMac, QString(), senderAddr);
        return;
    }

    // Only a device may speak for itself: the address it announces must be
    // the one the datagram came from.
    if (!SameHost(addr, senderAddr)) {
        Refused(RefusedSender, addr, senderAddr);
        return;
    }

    const int index = GetDeviceIndex(mac);
    if (state == StateAlive) {
        if (index < 0) {
            if (!MakeRoomFor(mac, senderAddr)) {
                Refused(RefusedRoom, mac, senderAddr);
                return;
            }
            AddDevice(mac, addr, val, dev);
            emit SigDeviceItem(0);
            emit SigAutoConnectDevice(mac, addr, val, dev);
        } else if (m_DeviceList.GetArrayAt(index).GetString("Addr") != addr) {
            // The device moved (a new lease): keep it reachable.
            m_DeviceList.GetArrayAt(index).Add("Addr", addr);
            emit SigDeviceItem(0);
        }
        return;
    }

    if (index >= 0 && SameHost(m_DeviceList.GetArrayAt(index).GetString("Addr"), senderAddr)) {
        RemoveDevice(index);
        emit SigDeviceItem(1);
    }
}

bool DeviceManager::MakeRoomFor(const QString &mac, const QString &senderAddr)
{
    // One host is one device (a few, when one is swapped for another under
    // the same address). Without a bound, a host that announces ever new
    // MACs would grow the list, and the device page with it, without end.
    // A remembered device is never kept out by such entries: it takes the
    // place of the oldest one that is not remembered.
    const bool remembered = IsRemembered(mac);
    const int count = m_DeviceList.ArraySize();
    int fromHost = 0;
    for (int i = 0; i < count; ++i) {
        if (SameHost(m_DeviceList.GetArrayAt(i).GetString("Addr"), senderAddr))
            ++fromHost;
    }
    // The host's own share first: a place it gives up is one in the whole
    // list too. Nothing is dropped unless the device then gets in.
    if (fromHost >= kMaxDevicesPerHost)
        return remembered && DropUnremembered(senderAddr);
    if (count >= kMaxDevices)
        return remembered && DropUnremembered(QString());
    return true;
}

void DeviceManager::Refused(Refusal why, const QString &what, const QString &senderAddr)
{
    if (m_nRefused[why]++ > 0)
        return;
    m_FirstRefused[why] =
        what.isEmpty() ? QString("from [%1]").arg(senderAddr) : QString("of [%1] from [%2]").arg(what, senderAddr);
    QTimer::singleShot(kRefusedLogMs, this, [this, why]() { LogRefused(why); });
}

void DeviceManager::LogRefused(Refusal why)
{
    const QByteArray first = m_FirstRefused[why].toUtf8();
    // Refused for room is a bound at work; the others are noise on the network.
    if (why == RefusedRoom)
        LogWarning("%d announcements ignored, the first %s: too many devices", m_nRefused[why], first.constData());
    else if (why == RefusedMac)
        LogDebug("%d announcements ignored, the first %s: no MAC", m_nRefused[why], first.constData());
    else
        LogDebug("%d announcements ignored, the first %s: not sent by the host it names", m_nRefused[why],
                 first.constData());
    m_nRefused[why] = 0;
}

bool DeviceManager::IsRemembered(const QString &mac) const
{
    return (!m_Remembered.isEmpty() && mac == m_Remembered) || GetAppDeviceIndex(mac) >= 0;
}

bool DeviceManager::DropUnremembered(const QString &senderAddr)
{
    const int count = m_DeviceList.ArraySize();
    for (int i = 0; i < count; ++i) {
        const CJsonNode entry = m_DeviceList.GetArrayAt(i);
        if (!senderAddr.isEmpty() && !SameHost(entry.GetString("Addr"), senderAddr))
            continue;
        if (!IsRemembered(entry.GetString("Mac")))
            return RemoveDevice(i);
    }
    return false;
}

QString DeviceManager::ParseValue(QString line, QString prefix)
{
    const int pos = line.indexOf(prefix);
    if (pos < 0)
        return QString();
    return line.mid(pos + prefix.length()).trimmed();
}

void DeviceManager::AddDevice(QString mac, QString addr, QString val, QString dev)
{
    if (m_DeviceList.IsNull())
        m_DeviceList = CJsonNode(CJsonNode::Array);
    CJsonNode entry(CJsonNode::Object);
    entry.Add("Mac", mac);
    entry.Add("Addr", addr);
    entry.Add("Val", val);
    entry.Add("Dev", dev);
    m_DeviceList.AppendArray(entry);
}

void DeviceManager::AddAppDevice(QString mac, QString wolAddr, QString version, QString uuid)
{
    if (m_AppDeviceList.IsNull())
        m_AppDeviceList = CJsonNode(CJsonNode::Array);
    CJsonNode entry(CJsonNode::Object);
    entry.Add("Addr", GetDeviceValue(mac, "Addr"));
    entry.Add("Mac", mac);
    entry.Add("Val", GetDeviceValue(mac, "Dev"));
    entry.Add("App", true);
    entry.Add("WolAddr", wolAddr);
    entry.Add("Version", version);
    entry.Add("UUID", uuid);
    m_AppDeviceList.AppendArray(entry);
}

int DeviceManager::IndexOf(const CJsonNode &list, const QString &mac)
{
    const int count = list.ArraySize();
    for (int i = 0; i < count; ++i) {
        if (list.GetArrayAt(i).GetString("Mac") == mac)
            return i;
    }
    return -1;
}

QString DeviceManager::ValueOf(const CJsonNode &list, const QString &mac, const QString &key)
{
    const int index = IndexOf(list, mac);
    return index < 0 ? QString("") : list.GetArrayAt(index).GetString(key);
}

int DeviceManager::GetDeviceIndex(QString mac) const
{
    return IndexOf(m_DeviceList, mac);
}

int DeviceManager::GetAppDeviceIndex(QString mac) const
{
    return IndexOf(m_AppDeviceList, mac);
}

bool DeviceManager::RemoveDevice(int index)
{
    return index >= 0 && index < m_DeviceList.ArraySize() && m_DeviceList.RemoveArrayAt(index);
}

bool DeviceManager::RemoveAppDevice(int index)
{
    return index >= 0 && index < m_AppDeviceList.ArraySize() && m_AppDeviceList.RemoveArrayAt(index);
}

CJsonNode DeviceManager::GetDeviceList() const
{
    return m_DeviceList;
}

CJsonNode DeviceManager::GetAppDeviceList() const
{
    return m_AppDeviceList;
}

QString DeviceManager::GetDeviceValue(QString mac, QString key) const
{
    return ValueOf(m_DeviceList, mac, key);
}

QString DeviceManager::GetAppDeviceValue(QString mac, QString key) const
{
    return ValueOf(m_AppDeviceList, mac, key);
}

void DeviceManager::SetAppDeviceList(CJsonNode node)
{
    m_AppDeviceList = node;
}

void DeviceManager::SendWol(QString ip, QString mac, quint16 port)
{
    m_pSsdpManager->SendSocketWol(ip, mac, port);
}
