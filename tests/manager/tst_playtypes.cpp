/*
 * Checks the free functions that turn device values into play values: repeat mode text to a
 * number, repeat mode to an image path, and the TS field of a reply to an unsigned stamp. They are
 * called directly with plain input, so no device or manager is involved. The rows concentrate on
 * the edges, where a fallback or a wrap decides the result.
 */
#include "manager/PlayTypes.h"
#include "util/CJsonNode.h"

#include <QtTest>

class TestPlayTypes : public QObject
{
    Q_OBJECT

private slots:
    void repeatMode_data();
    void repeatMode();
    void repeatImage();
    void queueTimeStamp_data();
    void queueTimeStamp();
};

void TestPlayTypes::repeatMode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("mode");
    QTest::newRow("normal") << "RM_NORMAL" << 3 << int(iRepeatMode_Normal);
    QTest::newRow("random") << "RM_RANDOM" << 0 << int(iRepeatMode_Random);
    QTest::newRow("once") << "RM_ONCE" << 0 << int(iRepeatMode_Once);
    QTest::newRow("repeat one") << "RM_R_ONE" << 0 << int(iRepeatMode_RepeatOne);
    QTest::newRow("repeat all") << "RM_R_ALL" << 0 << int(iRepeatMode_RepeatAll);
    QTest::newRow("shuffle") << "RM_SHUFFLE" << 0 << int(iRepeatMode_Shuffle);
    // The match is exact, so lower case counts as unknown text and the current mode 2 comes back.
    QTest::newRow("letter case matters") << "rm_shuffle" << 2 << 2;
    QTest::newRow("unknown keeps current") << "RM_OTHER" << 4 << 4;
    QTest::newRow("empty keeps current") << "" << 1 << 1;
}

void TestPlayTypes::repeatMode()
{
    QFETCH(QString, text);
    QFETCH(int, current);
    QFETCH(int, mode);
    QCOMPARE(RepeatModeFromText(text, current), mode);
}

void TestPlayTypes::repeatImage()
{
    QCOMPARE(RepeatModeImage(iRepeatMode_RepeatAll, false), QString(":/resource/btm-btn26-normalall-n.png"));
    QCOMPARE(RepeatModeImage(iRepeatMode_RepeatOne, true), QString(":/resource/btm-btn26-repeatone-h.png"));
    // iRepeatMode_Max and -1 lie just outside the valid modes at either end; both give an empty
    // path.
    QCOMPARE(RepeatModeImage(iRepeatMode_Max, false), QString());
    QCOMPARE(RepeatModeImage(-1, true), QString());
}

void TestPlayTypes::queueTimeStamp_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<quint32>("ts");
    QTest::newRow("above 2^31") << "{\"TS\":4000000000}" << quint32(4000000000u);
    // A stamp written as a signed number keeps its 32 bits: -1 becomes 4294967295.
    QTest::newRow("written signed") << "{\"TS\":-1}" << quint32(0xffffffffu);
    // Only the low 32 bits are kept: 4294967301 - 4294967296 = 5.
    QTest::newRow("wider than 32 bits") << "{\"TS\":4294967301}" << quint32(5);
    QTest::newRow("as text") << "{\"TS\":\"3000000000\"}" << quint32(3000000000u);
    // A missing TS gives 0, so the result alone cannot tell it from a stamp of 0.
    QTest::newRow("absent") << "{\"Index\":3}" << quint32(0);
}

void TestPlayTypes::queueTimeStamp()
{
    QFETCH(QString, json);
    QFETCH(quint32, ts);
    CJsonNode node;
    // Checked first so that a row with broken JSON fails here and is not mistaken for a wrong
    // stamp.
    QVERIFY(node.SetContent(json));
    QCOMPARE(QueueTimeStamp(node), ts);
}

QTEST_GUILESS_MAIN(TestPlayTypes)
#include "tst_playtypes.moc"
