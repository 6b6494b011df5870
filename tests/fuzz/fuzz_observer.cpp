// The event stream framer (ObserverClient::TakeEvents) fed the input whole
// and in pieces of random size. When every message of the stream carries a
// Content-Length, both must give the same events, those of the stream.
#include <QByteArray>
#include <QList>
#include <QStringList>

#include "FuzzMain.h"
#include "network/ObserverClient.h"

namespace {

// Bodies of a stream that is nothing but messages with one plain decimal
// Content-Length each (blanks between them allowed); false for any other.
bool LengthFramed(const QByteArray &stream, QList<QByteArray> *bodies)
{
    int pos = 0;
    for (;;)
    {
        while (pos < stream.size() && QByteArray(" \t\r\n\v\f").contains(stream.at(pos)))
            ++pos;
        if (pos == stream.size())
            return true;
        if (!stream.mid(pos).startsWith("HTTP/"))
            return false;
        const int headerEnd = stream.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0 || headerEnd - pos > 60 * 1024)
            return false;
        qint64 length = -1;
        int found = 0;
        for (const QByteArray &line : stream.mid(pos, headerEnd - pos).split('\n'))
        {
            const int colon = line.indexOf(':');
            if (colon <= 0 || line.left(colon).trimmed().toLower() != "content-length")
                continue;
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (++found > 1 || value.isEmpty() || value.size() > 9)
                return false;
            for (const char c : value)
                if (c < '0' || c > '9')
                    return false;
            length = value.toLongLong();
        }
        const int bodyStart = headerEnd + 4;
        if (found != 1 || stream.size() - bodyStart < length)
            return false;
        bodies->append(stream.mid(bodyStart, int(length)));
        pos = bodyStart + int(length);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzMain::Init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    // The first four bytes seed the piece sizes; the rest is the stream.
    quint32 seed = quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 | quint32(data[3]) << 24;
    const QByteArray stream(reinterpret_cast<const char *>(data) + 4, int(size) - 4);

    QByteArray whole = stream;
    const QStringList once = ObserverClient::TakeEvents(whole);

    QStringList pieces;
    QByteArray buffer;
    for (int at = 0; at < stream.size();)
    {
        seed = seed * 1103515245u + 12345u;
        const int piece = qMin(int(1 + (seed >> 16) % 64), stream.size() - at);
        buffer.append(stream.constData() + at, piece);
        at += piece;
        pieces += ObserverClient::TakeEvents(buffer);
        FUZZ_CHECK(buffer.size() <= stream.size());
    }

    QList<QByteArray> bodies;
    if (LengthFramed(stream, &bodies))
    {
        QStringList expected;
        for (const QByteArray &body : bodies)
            if (!body.trimmed().isEmpty())
                expected << QString::fromUtf8(body);
        FUZZ_CHECK(once == expected);
        FUZZ_CHECK(pieces == expected);
        FUZZ_CHECK(whole.trimmed().isEmpty());
    }
    return 0;
}
