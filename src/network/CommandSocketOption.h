#ifndef COMMANDSOCKETOPTION_H
#define COMMANDSOCKETOPTION_H

class QUrl;

// Qt writes a POST's head and its body apart and leaves Nagle on, so on a
// kept-alive connection the body waits for the device's delayed ACK of the
// head: 40 ms on every command. Qt offers no way to the socket, so
// TCP_NODELAY is set on this process's stream sockets to the device (the
// same bytes go out, without the wait). A new connection needs none for
// its first request: its first ACKs come at once.
//
// The scan of the process's descriptors runs only while an owner may have a
// connection not yet set: its first command, a command that overlapped
// another one of the same owner (which can open a second connection), or
// when a socket it set before is gone or was replaced.
class CommandSocketOption
{
public:
    // owner tells apart the connection pools (one per command client).
    static void SetNoDelayTo(const void *owner, const QUrl &url, bool mayHaveNewConnection);

    // How many descriptor scans have run (tests count them).
    static int ScanCount();
};

#endif // COMMANDSOCKETOPTION_H
