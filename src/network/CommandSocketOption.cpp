/*
 * Sets TCP_NODELAY on this process's stream sockets to one address and port, on Linux only;
 * elsewhere the call does nothing. Each owner has a record of its peer and the descriptors found
 * set, and while the kernel still confirms that record no scan is needed. Otherwise SetAll walks
 * the open descriptors and the record is replaced. The records and the scan counter are unlocked
 * statics, so calls must not overlap on different threads.
 */
#include "network/CommandSocketOption.h"

#include <QHash>
#include <QHostAddress>
#include <QUrl>
#include <QVector>

#ifdef Q_OS_LINUX
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

int g_Scans = 0;

#ifdef Q_OS_LINUX
struct Peer
{
    QHostAddress host;
    int port = 0;
};

struct Known
{
    Peer peer;
    QVector<int> fds;
};

// The sockets each owner last found set, and to which peer.
QHash<const void *, Known> &KnownSockets()
{
    static QHash<const void *, Known> known;
    return known;
}

// Asks the kernel about the descriptor each time, since the number of a closed one can be reused
// for another file or connection.
bool IsStreamTo(int fd, const Peer &peer)
{
    int type = 0;
    socklen_t typeLength = sizeof(type);
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_STREAM)
        return false;
    sockaddr_storage addr;
    socklen_t length = sizeof(addr);
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&addr), &length) != 0)
        return false;
    QHostAddress address;
    quint16 port = 0;
    if (addr.ss_family == AF_INET) {
        const sockaddr_in *in = reinterpret_cast<const sockaddr_in *>(&addr);
        address.setAddress(ntohl(in->sin_addr.s_addr));
        port = ntohs(in->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const sockaddr_in6 *in6 = reinterpret_cast<const sockaddr_in6 *>(&addr);
        address.setAddress(in6->sin6_addr.s6_addr);
        port = ntohs(in6->sin6_port);
    }
    return port == peer.port && address.isEqual(peer.host, QHostAddress::ConvertV4MappedToIPv4);
}

bool IsNoDelay(int fd)
{
    int on = 0;
    socklen_t length = sizeof(on);
    return getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &length) == 0 && on != 0;
}

// Still a set stream socket to the peer, so not closed or replaced since.
bool AllStillSet(const QVector<int> &fds, const Peer &peer)
{
    for (int fd : fds) {
        if (!IsNoDelay(fd) || !IsStreamTo(fd, peer))
            return false;
    }
    // An empty list counts as not set, so an owner whose scan found no socket is scanned for again
    // on its next call.
    return !fds.isEmpty();
}

// Collects every matching socket of the process, whichever owner opened it. When one of them
// closes, each record listing it fails its check.
QVector<int> SetAll(const Peer &peer)
{
    ++g_Scans;
    QVector<int> set;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return set;
    while (dirent *entry = readdir(dir)) {
        bool ok = false;
        const int fd = QByteArray(entry->d_name).toInt(&ok);
        // The entries "." and ".." fail the conversion, and the directory's own descriptor is
        // listed too.
        if (!ok || fd == dirfd(dir) || !IsStreamTo(fd, peer))
            continue;
        int on = 1;
        // Sockets already set are listed as well, so that the record covers them at the next
        // check.
        if (IsNoDelay(fd) || setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) == 0)
            set << fd;
    }
    closedir(dir);
    return set;
}
#endif

} // namespace

void CommandSocketOption::SetNoDelayTo(const void *owner, const QUrl &url, bool mayHaveNewConnection)
{
#ifdef Q_OS_LINUX
    Peer peer;
    // Only a literal address parses here. A host name gives a null address and ends the call
    // without a lookup.
    peer.host = QHostAddress(url.host());
    peer.port = url.port(80);
    if (peer.host.isNull() || peer.port <= 0)
        return;
    QHash<const void *, Known> &known = KnownSockets();
    const auto it = known.constFind(owner);
    if (!mayHaveNewConnection && it != known.constEnd() && it->peer.port == peer.port
        && it->peer.host.isEqual(peer.host) && AllStillSet(it->fds, peer))
        return;
    known.insert(owner, Known{peer, SetAll(peer)});
    // Owners that are gone leave closed sockets behind; forget them.
    for (auto entry = known.begin(); entry != known.end();) {
        if (entry.key() != owner && !AllStillSet(entry->fds, entry->peer))
            entry = known.erase(entry);
        else
            ++entry;
    }
#else
    Q_UNUSED(owner);
    Q_UNUSED(url);
    Q_UNUSED(mayHaveNewConnection);
#endif
}

int CommandSocketOption::ScanCount()
{
    return g_Scans;
}
