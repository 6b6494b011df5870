// The event stream framer (ObserverClient::TakeEvents) fed the input whole
// and in pieces of random size. Read whole, a stream of messages gives the
// bodies a plain reading of it gives: each message's Content-Length bytes,
// or, where it gives none, everything up to the next message. When every
// message carries a Content-Length, the pieces give the same events too.
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstring>

#include "FuzzMain.h"
#include "network/ObserverClient.h"

namespace {

// The framer's bounds: a longer header or body is dropped, not read.
const int kMaxHeader = 60 * 1024;
const qint64 kMaxBody = 1024 * 1024;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Bodies of a stream that is nothing but messages (blanks between them
// allowed), each with at most one plain decimal Content-Length; false for
// any other stream. framed tells whether every message had a length.
bool PlainReading(const QByteArray &stream, QList<QByteArray> *bodies, bool *framed)
{
    static const char marker[] = "HTTP/";
    const int markerLen = int(sizeof(marker)) - 1;
    const char *text = stream.constData();
    *framed = true;
    int pos = 0;
    for (;;) {
        while (pos < stream.size() && IsBlank(text[pos]))
            ++pos;
        if (pos == stream.size())
            return true;
        if (stream.size() - pos < markerLen || memcmp(text + pos, marker, size_t(markerLen)) != 0)
            return false;
        const int headerEnd = stream.indexOf("\r\n\r\n", pos);
        if (headerEnd < 0 || headerEnd - pos > kMaxHeader)
            return false;
        qint64 length = -1;
        int found = 0;
        for (int line = pos; line < headerEnd;) {
            int lineEnd = stream.indexOf('\n', line);
            if (lineEnd < 0 || lineEnd > headerEnd)
                lineEnd = headerEnd;
            const int colon = stream.indexOf(':', line);
            if (colon > line && colon < lineEnd
                && stream.mid(line, colon - line).trimmed().toLower() == "content-length") {
                const QByteArray value = stream.mid(colon + 1, lineEnd - colon - 1).trimmed();
                if (++found > 1 || value.isEmpty() || value.size() > 9)
                    return false;
                for (const char c : value)
                    if (c < '0' || c > '9')
                        return false;
                length = value.toLongLong();
            }
            line = lineEnd + 1;
        }
        const int bodyStart = headerEnd + 4;
        if (found == 0) {
            // No length: the body runs to the next message start.
            *framed = false;
            const int next = stream.indexOf(marker, bodyStart);
            const int end = next < 0 ? stream.size() : next;
            bodies->append(stream.mid(bodyStart, end - bodyStart));
            pos = end;
            continue;
        }
        if (length > kMaxBody || stream.size() - bodyStart < length)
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
    for (int at = 0; at < stream.size();) {
        seed = seed * 1103515245u + 12345u;
        const int piece = qMin(int(1 + (seed >> 16) % 64), stream.size() - at);
        buffer.append(stream.constData() + at, piece);
        at += piece;
        pieces += ObserverClient::TakeEvents(buffer);
        FUZZ_CHECK(buffer.size() <= stream.size());
    }

    QList<QByteArray> bodies;
    bool framed = false;
    if (PlainReading(stream, &bodies, &framed)) {
        QStringList expected;
        for (const QByteArray &body : bodies)
            if (!body.trimmed().isEmpty())
                expected << QString::fromUtf8(body);
        FUZZ_CHECK(once == expected);
        FUZZ_CHECK(whole.trimmed().isEmpty());
        // Cut into pieces, a body without a length ends where a piece ends.
        if (framed)
            FUZZ_CHECK(pieces == expected);
    }
    return 0;
}
