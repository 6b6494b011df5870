/*
 * Checks which files in the translation folder LanguageDialog offers as languages, and which entry
 * a language code selects. The dialog fills its combo box while it is constructed, so each test
 * creates its files first and builds the dialog afterwards. Entries() flattens the box into
 * "text=code" strings, which lets one list comparison cover the names, the codes and their order.
 * After every data row cleanup() deletes the folder, so a row starts without one unless it calls
 * MakeFiles().
 */
#include <QtTest>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include "dialog/LanguageDialog.h"
#include "support/TestUtil.h"

// The translation folder lies beside the test program, which has a folder of
// its own, so the files made here are seen by this test alone.
class TestLanguageDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    // Runs after a failed row as well. The whole folder goes, not just the files made here, so
    // nothing that must last may be kept in it.
    void cleanup() { QDir(LanguageDialog::TranslationFolder()).removeRecursively(); }

    void entries_data();
    void entries();
    void selection_data();
    void selection();
    void okWithoutFiles();

private:
    static void MakeFiles(const QStringList &names);
    static QStringList Entries(LanguageDialog &dialog);
};

void TestLanguageDialog::MakeFiles(const QStringList &names)
{
    // mkpath() also succeeds if the folder exists. With an empty name list this line is all that
    // happens, leaving an empty folder.
    QDir().mkpath(LanguageDialog::TranslationFolder());
    for (const QString &name : names) {
        // The name is appended as it is, so TranslationFolder() has to end with a separator.
        QFile file(LanguageDialog::TranslationFolder() + name);
        // Opening for writing creates the file, and it stays empty, since only its name matters
        // here. QVERIFY returns from this helper alone: the calling test is marked as failed but
        // runs on.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

// The item data holds the code and the item text the language name; a code without a known name
// shows up as "=es_ES".
QStringList TestLanguageDialog::Entries(LanguageDialog &dialog)
{
    QComboBox *combo = dialog.findChild<QComboBox *>("comboBox");
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i) + "=" + combo->itemData(i).toString();
    return list;
}

void TestLanguageDialog::entries_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("no folder") << false << QStringList() << QStringList();
    // Each name breaks one part of the pattern: the first lacks the "Ryn_" prefix, the second has
    // the wrong suffix, the third a different prefix.
    QTest::newRow("no matching file") << true << QStringList{"de_DE.qm", "Ryn_de_DE.ts", "Other_fr_FR.qm"}
                                      << QStringList();
    // The files are created with Korean first but expected with English first, so creation order
    // plays no part.
    QTest::newRow("file name order") << true << QStringList{"Ryn_ko_KR.qm", "Ryn_en_US.qm"}
                                     << QStringList{"English=en_US", "Korean=ko_KR"};
    // An unknown code is not dropped; its entry has an empty text and can still be chosen by code.
    QTest::newRow("unknown code") << true << QStringList{"Ryn_es_ES.qm"} << QStringList{"=es_ES"};
    // The name still ends in ".qm", so it matches, but the code is cut from "Ryn_zh_TW" and not
    // from "Ryn_zh_TW.backup".
    QTest::newRow("base name up to the first dot")
        << true << QStringList{"Ryn_zh_TW.backup.qm"} << QStringList{"Traditional Chinese=zh_TW"};
    // German (de_DE) comes before French (fr_FR), which shows that sorting goes by file name and
    // not by the language name displayed.
    QTest::newRow("every known code") << true << QStringList{"Ryn_de_DE.qm", "Ryn_fr_FR.qm", "Ryn_it_IT.qm",
                                                             "Ryn_ja_JP.qm", "Ryn_nl_NL.qm", "Ryn_pl_PL.qm",
                                                             "Ryn_ru_RU.qm", "Ryn_zh_CN.qm", "Ryn_zh_HK.qm"}
                                      << QStringList{"German=de_DE",   "French=fr_FR",
                                                     "Italian=it_IT",  "Japanese=ja_JP",
                                                     "Dutch=nl_NL",    "Polish=pl_PL",
                                                     "Russian=ru_RU",  "Simplified Chinese=zh_CN",
                                                     "Hong Kong=zh_HK"};
}

void TestLanguageDialog::entries()
{
    QFETCH(bool, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, entries);
    if (folder)
        MakeFiles(files);
    LanguageDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Language"));
    QCOMPARE(Entries(dialog), entries);
}

void TestLanguageDialog::selection_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chosen");
    const QStringList two{"Ryn_en_US.qm", "Ryn_ko_KR.qm"};
    QTest::newRow("korean") << two << "ko_KR"
                            << "ko_KR";
    // With no translation loaded the interface is English, whatever comes first.
    const QStringList three{"Ryn_de_DE.qm", "Ryn_en_US.qm", "Ryn_ko_KR.qm"};
    QTest::newRow("nothing stored is english") << three << ""
                                               << "en_US";
    QTest::newRow("unknown is english") << three << "xx_XX"
                                        << "en_US";
    QTest::newRow("german") << three << "de_DE"
                            << "de_DE";
    // The fallback has two steps: en_US if there is such an entry, otherwise the box stays on its
    // first item, here de_DE.
    QTest::newRow("no english file keeps the first") << QStringList{"Ryn_de_DE.qm", "Ryn_ko_KR.qm"} << ""
                                                     << "de_DE";
    // The match looks for an entry's code inside the given text, not the reverse, so "Ryn_ko_KR"
    // finds the entry ko_KR.
    QTest::newRow("code inside the text") << two << "Ryn_ko_KR"
                                          << "ko_KR";
    // "ko_kr" matches neither code, so this row ends at the English fallback.
    QTest::newRow("case-sensitive") << two << "ko_kr"
                                    << "en_US";
    // "Ryn_.qm" has an empty code, which must not match every code.
    QTest::newRow("entry without code") << QStringList{"Ryn_.qm", "Ryn_ko_KR.qm"} << "ko_KR"
                                        << "ko_KR";
}

void TestLanguageDialog::selection()
{
    QFETCH(QStringList, files);
    QFETCH(QString, code);
    QFETCH(QString, chosen);
    MakeFiles(files);
    LanguageDialog dialog;
    // Makes sure every file became an entry, including one without a code, so that a wrong choice
    // below cannot be blamed on a missing item.
    QCOMPARE(Entries(dialog).size(), files.size());
    dialog.SetLanguage(code);
    QCOMPARE(dialog.GetLanguage(), chosen);
}

void TestLanguageDialog::okWithoutFiles()
{
    LanguageDialog dialog;
    // exec() blocks, so the click has to be queued beforehand; the zero timer fires once the
    // dialog's own event loop runs. Passing the dialog as context drops the call if the dialog is
    // gone by then.
    QTimer::singleShot(0, &dialog, [&]() {
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), 1);
    // Ok is accepted even with an empty box, so callers must expect an empty code together with a
    // result of 1.
    QCOMPARE(dialog.GetLanguage(), QString());
}

QTEST_MAIN(TestLanguageDialog)
#include "tst_languagedialog.moc"
