/*
 * Generates JSON text, damaged JSON and parsed rows from one seeded generator. Reply and Rows
 * assemble objects out of Key and Value; Value recurses until its depth is used up and then falls
 * back to Scalar, and Quote turns keys and strings into escaped JSON literals. Every random choice
 * is drawn from m_Rng, so the output depends on the seed and on the sequence of calls made so far.
 * Adding, dropping or reordering a draw therefore changes what an existing seed produces from that
 * point on.
 */
#include "support/FuzzInput.h"

#include <limits>

namespace {

// Text measures this table with sizeof, so entries can be added without touching an index, though
// that changes which text a given seed picks.
const char *const kTexts[] = {
    "",
    " ",
    "0",
    "-1",
    "1",
    "007",
    "true",
    "false",
    "null",
    "NaN",
    "1e309",
    "9223372036854775808",
    "-2147483649",
    "2147483648",
    "http://127.0.0.1:1/x.jpg",
    ":/resource/none.png",
    "/dev/zero",
    "%s%n%x",
    "\"quoted\"",
    "a'b",
    "line\nbreak",
    "tab\there",
    "\\",
    "<b>bold</b>",
    "Ünïcødé",
    "日本語",
    "\xF0\x9F\x8E\xB5",
    "../../etc/passwd",
    "Music DB",
    "FM Radio",
    "HTTP/1.1 200 OK",
};

} // namespace

QStringList FuzzInput::KnownKeys()
{
    // JSON member names are case-sensitive, so pairs such as "ID" and "id" or "Name" and "name"
    // are separate keys here.
    return {"Addr",     "Album",   "AlbumID",  "Art",        "Artist",         "ArtistID",
            "Bitrate",  "Bot",     "Bot1",     "CdNumber",   "Cmd0",           "Cmd1",
            "CoverArt", "Date",    "Desc",     "Dev",        "DevListUpdated", "Duration",
            "Form",     "Format",  "Free",     "Genre",      "GenreID",        "ID",
            "Icon",     "Image",   "ItemType", "Left",       "Login",          "Mac",
            "Name",     "Next",    "Path",     "Result",     "Right",          "Size",
            "Song",     "Start",   "Time",     "Top",        "Track",          "Type",
            "Val",      "Value",   "Volume",   "count",      "favorite",       "id",
            "msg",      "name",    "rating",   "samplerate", "subtitle",       "success",
            "time",     "title",   "TS",       "Index",      "PageCnt",        "Total",
            "Src",      "Version", "WolAddr",  "UUID",       "Active",         "Freq",
            "Play",     "Vol",     "Mute",     "Repeat",     "Shuffle",        "Rate"};
}

int FuzzInput::Int(int lo, int hi)
{
    // An empty or reversed range gives lo and consumes no random number, e.g. Int(0, -1) is 0.
    if (hi <= lo)
        return lo;
    // The span is computed in 64 bits because the full int range holds 4294967296 values, one more
    // than quint32 can express; in that case a raw 32-bit draw already covers it. For Int(32, 126)
    // the span is 95, the offset 0 to 94 and the result 32 to 126.
    const quint64 span = quint64(qint64(hi) - qint64(lo)) + 1;
    const quint32 offset = span > 0xFFFFFFFFull ? m_Rng.generate() : m_Rng.bounded(quint32(span));
    return int(qint64(lo) + qint64(offset));
}

bool FuzzInput::Chance(int percent)
{
    // The draw is one of 100 values, so Chance(85) holds for 0 to 84, Chance(0) never holds and
    // Chance(100) always does.
    return Int(0, 99) < percent;
}

QByteArray FuzzInput::Bytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(m_Rng.bounded(256));
    return bytes;
}

QByteArray FuzzInput::Ascii(int size)
{
    QByteArray bytes(size, '\0');
    // About 3 in 100 characters are control characters from 1 to 31, so a NUL never appears.
    for (int i = 0; i < size; ++i)
        bytes[i] = Chance(3) ? char(Int(1, 31)) : char(Int(32, 126));
    return bytes;
}

QString FuzzInput::Text(int maxSize)
{
    // Five equally likely kinds. maxSize limits only the random ones (cases 1 to 3); table entries
    // and the runs of x ignore it.
    switch (Int(0, 4)) {
    case 0:
        return QString::fromUtf8(kTexts[Int(0, int(sizeof(kTexts) / sizeof(kTexts[0])) - 1)]);
    case 1:
        return QString::fromLatin1(Ascii(Int(0, maxSize)));
    case 2: {
        QString text;
        const int n = Int(0, maxSize);
        // The range ends just below the surrogates, which start at 0xD800, so every unit is a
        // complete character and the string stays valid UTF-16.
        for (int i = 0; i < n; ++i)
            text.append(QChar(ushort(Int(0x20, 0xD7FF))));
        return text;
    }
    case 3:
        // Random bytes are rarely valid UTF-8; fromUtf8 puts replacement characters where decoding
        // fails, so the size counts bytes before decoding.
        return QString::fromUtf8(Bytes(Int(0, maxSize)));
    default:
        // One run in five is 1000 to 70000 characters long, which makes such a string about one
        // Text result in 25.
        return QString(Int(0, 4) == 0 ? Int(1000, 70000) : Int(0, 40), QChar('x'));
    }
}

QString FuzzInput::Key()
{
    static const QStringList keys = KnownKeys();
    if (Chance(85))
        return keys.at(Int(0, keys.size() - 1));
    // The remaining 15 percent split evenly between an empty key and a random text.
    return Chance(50) ? QString() : Text(12);
}

// Lets CJsonNode do the escaping by writing a one-member object and cutting the wrapper off: 5
// bytes in front and the closing brace behind, hence size - 6. For the text ab the object
// {"k":"ab"} has 10 bytes, and mid(5, 4) leaves "ab" with its quotes. This needs ToByteArray(true)
// to write no white space.
static QByteArray Quote(const QString &text)
{
    CJsonNode holder(CJsonNode::Object);
    holder.Add("k", text);
    const QByteArray json = holder.ToByteArray(true);
    // {"k":<value>}
    return json.mid(5, json.size() - 6);
}

QByteArray FuzzInput::Scalar()
{
    // Cases 0 to 5 get one draw in ten each; the other four in ten become strings.
    switch (Int(0, 9)) {
    case 0:
        return "null";
    case 1:
        return Chance(50) ? "true" : "false";
    case 2: {
        static const qint64 edges[] = {0,
                                       -1,
                                       1,
                                       std::numeric_limits<int>::max(),
                                       std::numeric_limits<int>::min(),
                                       qint64(std::numeric_limits<int>::max()) + 1,
                                       std::numeric_limits<qint64>::max(),
                                       std::numeric_limits<qint64>::min(),
                                       4294967295LL,
                                       4294967296LL};
        // The index range must match the ten entries above, as Int(0, 6) below must match the
        // seven reals.
        return QByteArray::number(edges[Int(0, 9)]);
    }
    case 3:
        return QByteArray::number(qint64(m_Rng.generate64()));
    case 4:
        return QByteArray::number(Int(-5, 500));
    case 5: {
        static const char *const reals[] = {"0.5", "-0.0", "1e308", "-1e308", "3.14159", "1E-300", "98.10"};
        return reals[Int(0, 6)];
    }
    default:
        return Quote(Text(40));
    }
}

QByteArray FuzzInput::Value(int depth)
{
    // At depth 0 only a scalar is possible, which ends the recursion. Above that, half the draws
    // give a scalar, three in ten an object and two in ten an array.
    const int kind = depth <= 0 ? 0 : Int(0, 9);
    if (kind < 5)
        return Scalar();
    if (kind < 8) {
        QByteArray object = "{";
        const int n = Int(0, 8);
        for (int i = 0; i < n; ++i) {
            if (i)
                object += ',';
            // Keys are drawn independently, so one object can contain the same key twice.
            object += Quote(Key()) + ':' + Value(depth - 1);
        }
        return object + '}';
    }
    QByteArray array = "[";
    const int n = Int(0, 6);
    for (int i = 0; i < n; ++i) {
        if (i)
            array += ',';
        array += Value(depth - 1);
    }
    return array + ']';
}

QByteArray FuzzInput::Reply()
{
    QByteArray object = "{";
    QList<QByteArray> members;
    // "success" is missing in 15 percent of replies; when present it is the literal true four
    // times in five, or more, since Scalar can also yield true.
    if (Chance(85))
        members << "\"success\":" + (Chance(80) ? QByteArray("true") : Scalar());
    if (Chance(50))
        members << "\"msg\":" + (Chance(70) ? Quote(Text(150)) : Value(1));
    if (Chance(90)) {
        QByteArray result;
        // Draws 4 to 7 all reach the default, so half of the results are lists of rows.
        switch (Int(0, 7)) {
        case 0:
            result = Scalar();
            break;
        case 1:
            result = Value(3);
            break;
        case 2: {
            // A huge array of small rows.
            result = "[";
            const int n = Int(1000, 8000);
            for (int i = 0; i < n; ++i)
                result += (i ? ",{\"id\":" : "{\"id\":") + QByteArray::number(i) + ",\"title\":\"t\"}";
            result += ']';
            break;
        }
        case 3: {
            // Deep nesting, within and beyond the parser's depth limit.
            const int n = Chance(50) ? Int(10, 300) : Int(2000, 5000);
            // The brackets balance, so the text is well-formed at any depth: n = 3 gives [[[]]].
            result = QByteArray(n, '[') + QByteArray(n, ']');
            break;
        }
        default: {
            // Rows of known keys with values of any type; arrays in rows' places.
            result = "[";
            const int n = Int(0, 30);
            for (int i = 0; i < n; ++i) {
                if (i)
                    result += ',';
                if (Chance(10)) {
                    result += Value(2);
                    continue;
                }
                result += '{';
                const int keys = Int(0, 12);
                for (int k = 0; k < keys; ++k) {
                    if (k)
                        result += ',';
                    // Four values in five have depth 0 and are thus scalars; the others may nest
                    // up to two levels.
                    result += Quote(Key()) + ':' + Value(Chance(80) ? 0 : 2);
                }
                result += '}';
            }
            result += ']';
            break;
        }
        }
        members << "\"Result\":" + result;
    }
    const int extra = Int(0, 5);
    // KnownKeys also holds "success", "msg" and "Result", so an extra member can repeat one
    // already written, with another value.
    for (int i = 0; i < extra; ++i)
        members << Quote(Key()) + ':' + Value(2);
    for (int i = 0; i < members.size(); ++i)
        object += (i ? "," : "") + members.at(i);
    return object + '}';
}

QByteArray FuzzInput::Mutate(const QByteArray &text)
{
    QByteArray out = text;
    const int edits = Int(1, 4);
    for (int e = 0; e < edits; ++e) {
        // Each edit works on the outcome of the one before, which may be empty after a truncation;
        // position 0 is then still valid for inserting, and removing does nothing.
        const int at = out.isEmpty() ? 0 : Int(0, out.size() - 1);
        switch (Int(0, 4)) {
        case 0:
            out.truncate(at);
            break;
        case 1:
            if (!out.isEmpty())
                out[at] = char(m_Rng.bounded(256));
            break;
        case 2:
            out.insert(at, Bytes(Int(1, 8)));
            break;
        case 3:
            // Inserts one of the eight characters that structure JSON text, so the range 0 to 7
            // must follow the literal's length.
            out.insert(at, QByteArray("\",:[]{}\\").mid(Int(0, 7), 1));
            break;
        default:
            // remove stops at the end of the array, so a count reaching past it just drops the
            // tail.
            out.remove(at, Int(1, 8));
            break;
        }
    }
    return out;
}

QList<CJsonNode> FuzzInput::Rows(int n)
{
    QList<CJsonNode> rows;
    for (int i = 0; i < n; ++i) {
        CJsonNode node;
        QByteArray text;
        if (Chance(90)) {
            text = "{";
            const int keys = Int(0, 14);
            for (int k = 0; k < keys; ++k)
                text += (k ? "," : "") + Quote(Key()) + ':' + Value(Chance(85) ? 0 : 2);
            text += '}';
        } else {
            text = "[" + Value(2) + "]";
        }
        // A row that cannot be parsed becomes an empty object, so the list still gets one node per
        // pass.
        if (!node.SetContent(QString::fromUtf8(text)))
            node = CJsonNode(CJsonNode::Object);
        // Now and then a row that is not an object at all.
        if (Chance(5)) {
            CJsonNode array;
            array.SetContent("[1,\"x\",null]");
            node = array;
        }
        rows << node;
    }
    return rows;
}
