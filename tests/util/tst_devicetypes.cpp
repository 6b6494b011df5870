/*
 * Runs table-driven checks on the UtilQuillmer debug functions, which turn a type code into log
 * lines. A row holds a function pointer, that function's name, a code and the messages expected in
 * order. init() empties the log before each row, so the lines read back after the call are
 * compared as the result of that call alone.
 */
#include <QtTest>

#include "support/TestUtil.h"
#include "util/DeviceTypes.h"
#include "util/UtilQuillmer.h"

using Dump = void (*)(QString, int);
// QTest columns and QFETCH need a metatype for the column's type, and a plain function pointer has
// none until it is declared.
Q_DECLARE_METATYPE(Dump)

class TestDeviceTypes : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestUtil::ClearLog(); }
    void dumps_data();
    void dumps();
};

void TestDeviceTypes::dumps_data()
{
    QTest::addColumn<Dump>("dump");
    QTest::addColumn<QString>("func");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("browser bits") << Dump(&UtilQuillmer::DebugTypeForBrowser) << "DebugTypeForBrowser"
                                  << int(iFolderType_Mask_Sub | iFolderType_Mask_Dir)
                                  << QStringList{"[tag] iFolderType_Mask_Sub", "[tag] iFolderType_Mask_Dir"};
    QTest::newRow("browser zero") << Dump(&UtilQuillmer::DebugTypeForBrowser) << "DebugTypeForBrowser" << 0
                                  << QStringList{};
    // Two values are combined but one line is expected: 0x8000000 must not add a line or disturb
    // the one for the other mask.
    QTest::newRow("browser top bit") << Dump(&UtilQuillmer::DebugTypeForBrowser) << "DebugTypeForBrowser"
                                     << int(0x8000000 | iFolderType_Mask_FilePath)
                                     << QStringList{"[tag] iFolderType_Mask_FilePath"};
    QTest::newRow("iservice") << Dump(&UtilQuillmer::DebugTypeForIService) << "DebugTypeForIService" << 3
                              << QStringList{"[tag] iIServiceType_Podcasts"};
    QTest::newRow("iservice unknown") << Dump(&UtilQuillmer::DebugTypeForIService) << "DebugTypeForIService" << 9
                                      << QStringList{};
    QTest::newRow("qobuz") << Dump(&UtilQuillmer::DebugTypeForQobuz) << "DebugTypeForQobuz" << 0x1001
                           << QStringList{"[tag] iQobuzType_Mask_Artist", "[tag] iQobuzType_Mask_Menu_Track"};
    QTest::newRow("airable") << Dump(&UtilQuillmer::DebugTypeForAirable) << "DebugTypeForAirable" << 0x240
                             << QStringList{"[tag] iAirableType_Mask_Play", "[tag] iAirableType_Mask_Record"};
    QTest::newRow("setup") << Dump(&UtilQuillmer::DebugTypeForSetup) << "DebugTypeForSetup" << 0x801
                           << QStringList{"[tag] iAppSetupType_Mask_Enum", "[tag] iAppSetupType_Mask_Event"};
    QTest::newRow("input slider") << Dump(&UtilQuillmer::DebugTypeForSetupInput) << "DebugTypeForSetupInput" << 4
                                  << QStringList{"[tag] iSetupInput_Slider"};
    // 0 and 13 bracket the input codes from outside: an unmatched code is expected to log nothing,
    // not a placeholder.
    QTest::newRow("input 0") << Dump(&UtilQuillmer::DebugTypeForSetupInput) << "DebugTypeForSetupInput" << 0
                             << QStringList{};
    QTest::newRow("input 13") << Dump(&UtilQuillmer::DebugTypeForSetupInput) << "DebugTypeForSetupInput" << 13
                              << QStringList{};
    // Zero has a name of its own here, so it must give a line, unlike the zero rows above.
    QTest::newRow("button none") << Dump(&UtilQuillmer::DebugTypeForSetupBtn) << "DebugTypeForSetupBtn" << 0
                                 << QStringList{"[tag] iSetupBtnAction_None"};
    // 0x23 is 0x20 + 0x02 + 0x01, three set bits and so three lines.
    QTest::newRow("udp") << Dump(&UtilQuillmer::DebugTypeForUDP) << "DebugTypeForUDP" << 0x23
                         << QStringList{"[tag] IsUp", "[tag] IsRunning", "[tag] CanMulticast"};
}

void TestDeviceTypes::dumps()
{
    QFETCH(Dump, dump);
    QFETCH(QString, func);
    QFETCH(int, code);
    QFETCH(QStringList, lines);

    dump("tag", code);
    const QStringList log = TestUtil::LogLines();
    // A failed comparison returns from the test, so the loop below can index lines[i] without
    // running past its end.
    QCOMPARE(log.size(), lines.size());
    for (int i = 0; i < log.size(); ++i) {
        QVERIFY(log[i].startsWith("DEB ["));
        // The closing bracket and tab are part of the match, so a longer name that merely starts
        // with func does not pass.
        QVERIFY(log[i].contains("UtilQuillmer::" + func + "]\t["));
        QCOMPARE(TestUtil::LogMessage(log[i]), lines[i]);
    }
}

QTEST_GUILESS_MAIN(TestDeviceTypes)
#include "tst_devicetypes.moc"
