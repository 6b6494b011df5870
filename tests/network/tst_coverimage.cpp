#include <QtTest>
#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include <zlib.h>

#include "network/CoverImage.h"

namespace {

QByteArray Encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return data;
}

quint32 Crc32(const QByteArray &bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

QByteArray BigEndian(quint32 value, int bytes = 4)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char(value >> (8 * (bytes - 1 - i)));
    return out;
}

QByteArray Chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = type + data;
    return BigEndian(quint32(data.size())) + body + BigEndian(Crc32(body));
}

QByteArray Zlib(const QByteArray &bytes)
{
    return qCompress(bytes, 9).mid(4);
}

// A PNG of width x height black pixels, its rows deflated as they are made.
QByteArray PngOf(quint32 width, quint32 height, int depth, int colour)
{
    const int channels = colour == 6 ? 4 : colour == 2 ? 3 : colour == 4 ? 2 : 1;
    const QByteArray row(int(1 + (qint64(width) * channels * depth + 7) / 8), '\0');
    z_stream z = {};
    deflateInit(&z, 9);
    QByteArray idat;
    QByteArray out(64 * 1024, '\0');
    for (quint32 y = 0; y <= height; ++y) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        z.avail_in = y < height ? uInt(row.size()) : 0;
        const int flush = y < height ? Z_NO_FLUSH : Z_FINISH;
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            idat.append(out.constData(), out.size() - int(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    const QByteArray header = BigEndian(width) + BigEndian(height) + char(depth) + char(colour) + QByteArray(3, '\0');
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + Chunk("IDAT", idat) + Chunk("IEND", QByteArray());
}

// A 1x1 PNG with count compressed text chunks before its image data, each
// inflating to textBytes.
QByteArray PngWithText(int count, int textBytes)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray png = Encoded(pixel, "PNG");
    const QByteArray chunk = Chunk("zTXt", QByteArray("Comment\0\0", 9) + Zlib(QByteArray(textBytes, 'a')));
    // After the signature (8 bytes) and the header chunk (25).
    QByteArray chunks;
    for (int i = 0; i < count; ++i)
        chunks += chunk;
    return png.insert(33, chunks);
}

// A 1x1 PNG carrying count copies of a colour profile.
QByteArray PngWithProfiles(int count)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray png = Encoded(pixel, "PNG");
    const QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    const QByteArray chunk = Chunk("iCCP", QByteArray("sRGB\0\0", 6) + Zlib(profile));
    QByteArray chunks;
    for (int i = 0; i < count; ++i)
        chunks += chunk;
    return png.insert(33, chunks);
}

// A PNG header followed by a chunk of the given type whose length runs
// past the end of the file.
QByteArray PngCutShort(const char *type)
{
    const QByteArray header = BigEndian(1) + BigEndian(1) + "\x08\x06" + QByteArray(3, '\0');
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + BigEndian(0x7ffffff0) + type + "text";
}

// JPEG pieces, written by hand so that every byte is known.
QByteArray Segment(uchar marker, const QByteArray &body)
{
    return QByteArray("\xFF") + char(marker) + BigEndian(quint32(body.size() + 2), 2) + body;
}

// One quantisation table, one frame header of 1x1 sampling, and Huffman
// tables of one code each (DC difference 0, end of block): a block costs 2
// bits, so that a zero byte codes four blocks.
QByteArray JpegHead(uchar frame, int width, int height, int components)
{
    QByteArray sof =
        QByteArray("\x08") + BigEndian(quint32(height), 2) + BigEndian(quint32(width), 2) + char(components);
    for (int i = 0; i < components; ++i)
        sof += QByteArray(1, char(i + 1)) + QByteArray("\x11\x00", 2);
    QByteArray table = QByteArray(1, '\x01') + QByteArray(15, '\0') + QByteArray(1, '\0');
    const QByteArray dht = QByteArray(1, '\x00') + table + QByteArray(1, '\x10') + table;
    return QByteArray("\xFF\xD8") + Segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01')) + Segment(frame, sof)
           + Segment(0xC4, dht);
}

QByteArray Scan(const QList<int> &components, int start, int end)
{
    QByteArray sos(1, char(components.size()));
    for (int c : components)
        sos += QByteArray(1, char(c)) + QByteArray(1, '\0');
    sos += QByteArray(1, char(start)) + QByteArray(1, char(end)) + QByteArray(1, '\0');
    return Segment(0xDA, sos);
}

// A sequential JPEG whose first scan, of restart intervals of one block,
// carries a reserved marker whose would-be length runs past the end, with
// the scans of its other components behind it.
QByteArray JpegReservedMarker(int width, int height)
{
    return JpegHead(0xC0, width, height, 3) + Segment(0xDD, BigEndian(1, 2)) + Scan({1}, 0, 63)
           + QByteArray("\x00\xFF\x02\x7F\xFF", 5) + Scan({2}, 0, 63) + Scan({3}, 0, 63) + "\xFF\xD9";
}

// A progressive JPEG of nothing but its first scan's header: the decoder
// fills in the rest.
QByteArray JpegProgressiveHead(int width, int height, int components, int scans = 1)
{
    QList<int> all;
    for (int i = 1; i <= components; ++i)
        all << i;
    QByteArray jpeg = JpegHead(0xC2, width, height, components);
    for (int i = 0; i < scans; ++i)
        jpeg += Scan(all, 0, 0);
    return jpeg + "\xFF\xD9";
}

// A progressive JPEG whose first scan is repeated until it has scans in all.
QByteArray JpegWithScans(int scans)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray jpeg = Encoded(image, "JPG", true);
    const int start = jpeg.indexOf("\xff\xda");
    int end = start + 2;
    // The scan runs to the next marker that is not a stuffed byte.
    while (end + 1 < jpeg.size() && !(uchar(jpeg[end]) == 0xff && jpeg[end + 1] != '\0'))
        ++end;
    const QByteArray scan = jpeg.mid(start, end - start);
    for (int i = 0; i < scans - 10; ++i)
        jpeg.insert(end, scan);
    return jpeg;
}

// A 16x16 JPEG with count empty comments after its start.
QByteArray JpegWithComments(int count)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray jpeg = Encoded(image, "JPG");
    QByteArray comments;
    for (int i = 0; i < count; ++i)
        comments += Segment(0xFE, QByteArray());
    return jpeg.insert(2, comments);
}

// The smallest GIF, one white pixel, on a logical screen of the given size.
QByteArray GifOnScreen(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
                   ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                   "D\x01\x00;",
                   43);
    gif[6] = char(width & 0xff);
    gif[7] = char(width >> 8);
    gif[8] = char(height & 0xff);
    gif[9] = char(height >> 8);
    return gif;
}

// A GIF whose one frame covers its whole screen, of LZW codes that each
// stand for one pixel (a code size of 8, a clear code every 254 codes so
// that the codes stay 9 bits wide).
QByteArray GifFull(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a");
    gif += char(width & 0xff);
    gif += char(width >> 8);
    gif += char(height & 0xff);
    gif += char(height >> 8);
    gif += QByteArray("\xF7\x00\x00", 3);
    for (int i = 0; i < 256; ++i)
        gif += QByteArray(3, char(i));
    gif += ',';
    gif += QByteArray(4, '\0');
    gif += char(width & 0xff);
    gif += char(width >> 8);
    gif += char(height & 0xff);
    gif += char(height >> 8);
    gif += '\0';
    gif += '\x08';
    // 9-bit codes, packed LSB first.
    QByteArray codes;
    quint32 acc = 0;
    int bits = 0;
    auto put = [&](int code) {
        acc |= quint32(code) << bits;
        bits += 9;
        while (bits >= 8) {
            codes += char(acc & 0xff);
            acc >>= 8;
            bits -= 8;
        }
    };
    const qint64 pixels = qint64(width) * height;
    put(256);
    for (qint64 i = 0, run = 0; i < pixels; ++i) {
        put(int(i * 7 % 251));
        if (++run == 250) {
            put(256);
            run = 0;
        }
    }
    put(257);
    if (bits > 0)
        codes += char(acc & 0xff);
    for (int at = 0; at < codes.size(); at += 255) {
        const int n = qMin(255, codes.size() - at);
        gif += char(n);
        gif += codes.mid(at, n);
    }
    gif += '\0';
    gif += ';';
    return gif;
}

qint64 StatusKb(const char *key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts the peak of resident memory over from what is resident now.
bool ResetPeak()
{
    QFile refs("/proc/self/clear_refs");
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

class TestCoverImage : public QObject
{
    Q_OBJECT
private slots:
    void hostileCoversCostLittle_data();
    void hostileCoversCostLittle();
    void scansCountedAsTheDecoderReadsThem_data();
    void scansCountedAsTheDecoderReadsThem();
    void largeLegitimateCoversDecode_data();
    void largeLegitimateCoversDecode();
};

void TestCoverImage::hostileCoversCostLittle_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("decoded"); // invalid: refused

    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QTest::newRow("progressive jpeg as encoders write it") << Encoded(image, "JPG", true) << QSize(16, 16);
    QTest::newRow("progressive jpeg of many scans") << JpegWithScans(200) << QSize();
    QTest::newRow("png with a text chunk") << PngWithText(1, 16) << QSize(1, 1);
    QTest::newRow("png with many large text chunks") << PngWithText(12, 4 * 1000 * 1000) << QSize(1, 1);
    QTest::newRow("gif on its own screen") << GifOnScreen(1, 1) << QSize(1, 1);
    QTest::newRow("gif on a screen past the pixel bound") << GifOnScreen(8000, 6000) << QSize();
    // Its other scans, each a pass over 40 million pixels held as
    // coefficients, are behind a marker the decoder resyncs past.
    QTest::newRow("jpeg with scans behind a reserved marker") << JpegReservedMarker(6320, 6320) << QSize();
    QTest::newRow("jpeg of many empty comments") << JpegWithComments(10000) << QSize(16, 16);
    // Each a chunk whose length runs 2 GB past the end of the file.
    QTest::newRow("png cut short in a text chunk") << PngCutShort("tEXt") << QSize();
    QTest::newRow("png cut short in a compressed text chunk") << PngCutShort("zTXt") << QSize();
    QTest::newRow("png cut short in a suggested palette") << PngCutShort("sPLT") << QSize();
    QTest::newRow("png with many colour profiles") << PngWithProfiles(100) << QSize(1, 1);
    // Under the pixel bound, over the bytes: 8 bytes a pixel, 4 bytes of
    // coefficients a pixel.
    QTest::newRow("16-bit png past the byte bound") << PngOf(5600, 5600, 16, 6) << QSize();
    QTest::newRow("progressive cmyk jpeg past the byte bound") << JpegProgressiveHead(6320, 6320, 4) << QSize();
    QTest::newRow("arithmetic-coded jpeg") << JpegHead(0xCA, 16, 16, 3) + Scan({1, 2, 3}, 0, 0) + "\xFF\xD9" << QSize();
    QTest::newRow("jpeg of an empty frame") << JpegProgressiveHead(0, 0, 3) << QSize();
}

void TestCoverImage::hostileCoversCostLittle()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, decoded);
    QVERIFY(bytes.size() < 300 * 1000);
    // Where the kernel does not let the peak be reset, only the result is checked.
    const bool measured = ResetPeak();
    if (!measured)
        qWarning("the peak of resident memory cannot be reset here; its check is left out");
    const qint64 before = StatusKb("VmHWM:");
    const QImage image = CoverImage::Decode(bytes);
    const qint64 grown = StatusKb("VmHWM:") - before;
    if (measured)
        QVERIFY2(grown < 32 * 1024, qPrintable(QString("%1 KB").arg(grown)));
    QCOMPARE(image.size(), decoded.isValid() ? decoded : QSize(0, 0));
    // Text and profiles never reach the picture, nor the decoder.
    QVERIFY(image.textKeys().isEmpty());
    QVERIFY(!image.colorSpace().isValid());
}

void TestCoverImage::scansCountedAsTheDecoderReadsThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("scans");

    const QByteArray head = JpegHead(0xC2, 16, 16, 1);
    const QByteArray scan = Scan({1}, 0, 0);
    QTest::newRow("reserved marker in a scan") << JpegReservedMarker(16, 16) << 3;
    QTest::newRow("fill bytes before a marker")
        << head + scan + QByteArray("\x00\xFF\xFF\xFF", 4) + scan.mid(1) + "\xFF\xD9" << 2;
    QTest::newRow("stuffed byte and restarts in a scan")
        << head + scan + QByteArray("\x00\xFF\x00\xDA\xFF\xD0\x00", 7) + scan + "\xFF\xD9" << 2;
    // A thumbnail's scan inside a segment, and scans after the end.
    QTest::newRow("scan inside a segment") << head + Segment(0xE1, scan) + scan + "\xFF\xD9" + scan << 1;
}

void TestCoverImage::scansCountedAsTheDecoderReadsThem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, scans);
    QCOMPARE(CoverImage::Prepare(bytes).scans, scans);
}

void TestCoverImage::largeLegitimateCoversDecode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("decoded");

    // Headers and a first scan only: the decoder fills in the rest, at the
    // full cost of the size.
    QTest::newRow("baseline jpeg") << JpegHead(0xC0, 6000, 6000, 3) + Scan({1, 2, 3}, 0, 63) + "\xFF\xD9"
                                   << QSize(1200, 1200);
    QTest::newRow("progressive jpeg of full colour resolution")
        << JpegProgressiveHead(6000, 6000, 3, CoverImage::kMaxScans) << QSize(1200, 1200);
    QTest::newRow("progressive cmyk jpeg") << JpegProgressiveHead(4000, 3000, 4) << QSize(1200, 900);
    QTest::newRow("8-bit rgba png") << PngOf(6000, 4000, 8, 6) << QSize(1200, 800);
    QTest::newRow("8-bit grey png") << PngOf(4000, 4000, 8, 0) << QSize(1200, 1200);
    QImage palette(64, 64, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    palette.fill(1);
    QTest::newRow("palette png") << Encoded(palette, "PNG") << QSize(64, 64);
    QTest::newRow("gif of a whole-screen frame") << GifFull(2400, 1800) << QSize(1200, 900);
}

void TestCoverImage::largeLegitimateCoversDecode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, decoded);
    QCOMPARE(CoverImage::Decode(bytes).size(), decoded);
}

QTEST_MAIN(TestCoverImage)
#include "tst_coverimage.moc"
