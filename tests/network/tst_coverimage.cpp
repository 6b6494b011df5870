#include <QtTest>
#include <QBuffer>
#include <QImageWriter>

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
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray BigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(value >> (24 - 8 * i));
    return out;
}

// A 1x1 PNG with count compressed text chunks before its image data, each
// inflating to textBytes.
QByteArray PngWithText(int count, int textBytes)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray png = Encoded(pixel, "PNG");
    const QByteArray data = QByteArray("Comment\0\0", 9) + qCompress(QByteArray(textBytes, 'a'), 9).mid(4);
    const QByteArray body = "zTXt" + data;
    const QByteArray chunk = BigEndian(quint32(data.size())) + body + BigEndian(Crc32(body));
    // After the signature (8 bytes) and the header chunk (25).
    QByteArray chunks;
    for (int i = 0; i < count; ++i)
        chunks += chunk;
    return png.insert(33, chunks);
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

// The smallest GIF, one white pixel, on a logical screen of the given size.
QByteArray GifOnScreen(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
                   ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                   43);
    gif[6] = char(width & 0xff);
    gif[7] = char(width >> 8);
    gif[8] = char(height & 0xff);
    gif[9] = char(height >> 8);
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
}

void TestCoverImage::hostileCoversCostLittle()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, decoded);
    QVERIFY(bytes.size() < 100 * 1000);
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
    // Text never reaches the picture, nor the decoder.
    QVERIFY(image.textKeys().isEmpty());
}

QTEST_MAIN(TestCoverImage)
#include "tst_coverimage.moc"
