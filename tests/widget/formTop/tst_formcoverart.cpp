/*
 * Checks which cover paths FormCoverArt keeps and which mouse button on the cover is reported. A
 * path that is not kept gives way to a default image, and the getter and the style sheet must then
 * agree on it. In the data rows, FILE stands for a file that the test creates at run time.
 */
#include <QtTest>
#include <QFrame>
#include <QTemporaryDir>

#include "support/TestUtil.h"
#include "widget/formTop/FormCoverArt.h"

class TestFormCoverArt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void coverArtPath_data();
    void coverArtPath();
    void coverArtPress();
};

void TestFormCoverArt::coverArtPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("kept");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("resource") << ":/resource/browser-img160-hdd-n.png" << true;
    QTest::newRow("cache file") << "FILE" << true;
    QTest::newRow("missing file") << "/nonexistent/cover.jpg" << false;
    QTest::newRow("address") << "http://10.0.0.2:50006/Album/1" << false;
    // A quote would end the url("...") in the style sheet and let the rest be read as further
    // declarations, so this falls back to the default although it begins with an existing file's
    // path.
    QTest::newRow("quote") << "FILE\"); background: red; x: url(\"" << false;
    QTest::newRow("relative") << "cover.jpg" << false;
}

void TestFormCoverArt::coverArtPath()
{
    QFETCH(QString, path);
    QFETCH(bool, kept);
    // Removes its folder when it goes out of scope, so the file exists throughout the checks.
    QTemporaryDir dir;
    const QString file = dir.filePath("Album_1.jpg");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    path.replace("FILE", file);

    FormCoverArt form;
    form.SetCoverArt(path);
    const QString expected = kept ? path : QString(":/resource/playlist-img160-albumart-h.png");
    QCOMPARE(form.GetCoverArt(), expected);
    QCOMPARE(form.styleSheet(), QString("QFrame { border-image: url(\"%1\"); }").arg(expected));
}

void TestFormCoverArt::coverArtPress()
{
    FormCoverArt form;
    form.show();
    QSignalSpy spy(&form, &FormCoverArt::SigCoverArt);
    QFrame *frame = form.findChild<QFrame *>("frameCoverArt");
    QTest::mousePress(frame, Qt::RightButton);
    QCOMPARE(spy.count(), 0);
    QTest::mousePress(frame, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The value is -1 on a form that was only shown.
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    for (const char *name : {"frameRating", "labelFavorite", "labelCheck", "labelPlay"})
        QVERIFY(!form.findChild<QWidget *>(name)->isVisible());
}

QTEST_MAIN(TestFormCoverArt)
#include "tst_formcoverart.moc"
