#include <QtTest>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

// Every resource path that the code names must be compiled in, and every image
// that the generator draws must exist at 1x, 2x and 3x with the drawn size.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void namedPathsResolve();
    void generatedImagesExist();
    void playBarStatesStayVisible();
    void aboutPage();
    void appIcon_data();
    void appIcon();
};

static QString SourceDir()
{
    return QStringLiteral(RYN_SOURCE_DIR);
}

void TestResources::namedPathsResolve()
{
    // The .ui files escape quotes, so match the path itself, not a literal.
    static const QRegularExpression re(QStringLiteral(":/resource/[A-Za-z0-9_@.\\-]+\\.(png|html|jpg|svg)"));
    // Bare image names that code joins to ":/resource/" itself ("play-btn28-like-n.png").
    static const QRegularExpression bare(
        QStringLiteral("\"([a-z]+(?:-[a-z]+)*-[a-z]+[0-9]+-[A-Za-z0-9_\\-]+\\.png)\""));
    QStringList missing;
    int found = 0;
    QDirIterator it(SourceDir() + "/src", {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList paths;
        for (auto m = re.globalMatch(text); m.hasNext();)
            paths << m.next().captured(0);
        for (auto m = bare.globalMatch(text); m.hasNext();)
            paths << ":/resource/" + m.next().captured(1);
        for (const QString &path : qAsConst(paths)) {
            ++found;
            QStringList wanted{path};
            if (path.endsWith(".png")) {
                const QString stem = path.chopped(4);
                wanted << stem + "@2x.png" << stem + "@3x.png";
            }
            for (const QString &p : wanted)
                if (!QFile::exists(p))
                    missing << QDir(SourceDir()).relativeFilePath(file.fileName()) + ": " + p;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    qInfo("%d resource paths named in the sources", found);
}

void TestResources::generatedImagesExist()
{
    // One table row per line: ("name", width, height, "style", {...}),
    QFile script(SourceDir() + "/tools/make_images.py");
    QVERIFY(script.open(QIODevice::ReadOnly));
    static const QRegularExpression row(QStringLiteral("^\\s*\\(\"([A-Za-z0-9_\\-]+)\",\\s*(\\d+),\\s*(\\d+),"),
                                        QRegularExpression::MultilineOption);
    QStringList problems;
    int rows = 0;
    auto m = row.globalMatch(QString::fromUtf8(script.readAll()));
    while (m.hasNext()) {
        const auto r = m.next();
        ++rows;
        const QString name = r.captured(1);
        const QSize size(r.captured(2).toInt(), r.captured(3).toInt());
        const QStringList suffixes{".png", "@2x.png", "@3x.png"};
        for (int scale = 1; scale <= 3; ++scale) {
            const QString path = ":/resource/" + name + suffixes[scale - 1];
            const QImage image(path);
            if (image.isNull())
                problems << path + " missing";
            else if (image.size() != size * scale)
                problems << QString("%1 is %2x%3, not %4x%5")
                                .arg(path)
                                .arg(image.width())
                                .arg(image.height())
                                .arg(size.width() * scale)
                                .arg(size.height() * scale);
        }
    }
    // A layout change of the table must not make this test pass on nothing.
    QVERIFY2(rows > 150, qPrintable(QString::number(rows)));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// How much an image stands out from a ground of one colour: the alpha-weighted
// colour distance of its pixels from that colour.
static double Contrast(const QImage &image, const QColor &ground)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            const double d =
                qAbs(qRed(p) - ground.red()) + qAbs(qGreen(p) - ground.green()) + qAbs(qBlue(p) - ground.blue());
            sum += d * qAlpha(p) / 255.0;
        }
    return sum;
}

void TestResources::playBarStatesStayVisible()
{
    // The play bar's own colour; its buttons show their hover image on focus too.
    const QColor bar(52, 174, 214);
    const QStringList hovers = QDir(":/resource").entryList({"btm-btn*-h*.png"});
    QVERIFY(hovers.size() >= 12 * 3);
    QStringList faint;
    for (const QString &hover : hovers) {
        const QString normal = QString(hover).replace("-h", "-n");
        const QImage n(":/resource/" + normal), h(":/resource/" + hover);
        QVERIFY2(!n.isNull() && !h.isNull(), qPrintable(hover));
        if (Contrast(h, bar) < Contrast(n, bar))
            faint << hover;
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(' ')));
}

void TestResources::aboutPage()
{
    QFile page(":/resource/about.html");
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains("Version %1"));
    for (const char *cls : {"p.lb", "p.tn", "p.cr20", "p.cr1"})
        QVERIFY2(html.contains(cls), cls);
}

void TestResources::appIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestResources::appIcon()
{
    // The window's icon comes from the resources, the menu entry's from the
    // same files installed into the icon theme folders.
    QFETCH(int, size);
    const QImage image(QString(":/resource/icons/ryn-%1.png").arg(size));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QVERIFY(qAlpha(image.pixel(0, 0)) < 16); // rounded corners
    QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) > 240);
    if (size == 256) {
        // The scalable one is drawn at this size.
        QFile svg(SourceDir() + "/resource/icons/ryn.svg");
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("viewBox=\"0 0 256 256\""));
    }
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
