/*
 * Checks the translations at three levels: the .ts sources as XML, the built .qm files through
 * QTranslator, and the dialogs as they look with a translator installed. Lookups made on a
 * QTranslator directly leave the application alone, but an installed one changes the texts of the
 * whole process, so it has to be gone before the next row or test starts. Dialogs are built after
 * the installation, because their texts are compared as construction leaves them. One test fills
 * the folder that the language dialog reads, and the final clean-up removes it.
 */
#include <QtTest>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include "dialog/ConfirmCoverArtDialog.h"
#include "dialog/LanguageDialog.h"
#include "dialog/LoginDialog.h"
#include "dialog/PowerOffDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchDialog.h"
#include "dialog/SearchHistoryDialog.h"
#include "dialog/setup/AlarmDialog.h"
#include "dialog/setup/AnalogInVolumeDialog.h"
#include "dialog/setup/CustomEQDialog.h"
#include "dialog/setup/FormDialog.h"
#include "dialog/setup/FormDialog2.h"
#include "dialog/setup/FormDialog5.h"
#include "dialog/setup/MaxVolumeDialog.h"
#include "dialog/setup/PowerOnVolumeDialog.h"
#include "dialog/setup/SetupLoginDialog.h"
#include "dialog/setup/TimeManualDialog.h"
#include "dialog/setup/WiredLanSetupDialog.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"

namespace {

// The buttons of a box show the platform's icons, as on most desktops.
class IconButtonsStyle : public QProxyStyle
{
public:
    // A QDialogButtonBox asks for this hint when it creates its standard buttons, so the style
    // must be in place before a dialog is built. Other hints go on to the base style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

// The translations as built: the .qm files beside the program, made from
// translations/*.ts of the source tree.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs these slots in the order declared, with initTestCase first and cleanupTestCase
    // last. A slot named after a test with "_data" added supplies that test's rows and is not run
    // as a test itself.
    void initTestCase();
    void cleanupTestCase();

    void everySourceIsBuiltAndLoads();
    void sourcesKeepMarks();
    void englishIsTheSource();
    void keyTexts_data();
    void keyTexts();
    void sideMenuIconsFollowTheTranslation_data();
    void sideMenuIconsFollowTheTranslation();
    void dialogListsBuiltLanguages();
    void setupDialogTitles_data();
    void setupDialogTitles();
    void okCancelFit_data();
    void okCancelFit();

private:
    // The macro has to be a string literal, as it is joined to the rest at compile time. This
    // folder and the source folder end in a slash, so file names are appended directly.
    static QString BuiltFolder() { return QStringLiteral(RYN_PROGRAM_DIR "/translations/"); }
    static QString SourceFolder() { return QStringLiteral(RYN_SOURCE_DIR "/translations/"); }
    static QStringList TsFiles() { return QDir(SourceFolder()).entryList({"Ryn_*.ts"}, QDir::Files, QDir::Name); }
};

void TestTranslations::initTestCase()
{
    TestUtil::IsolateStandardPaths();
    // A failure here keeps the tests from running, so a missing build shows as one message with
    // the path instead of a failure in each test.
    QVERIFY2(QFileInfo(BuiltFolder()).isDir(), qPrintable(BuiltFolder()));
}

void TestTranslations::cleanupTestCase()
{
    // Done here rather than in the test that fills the folder, so the copies also go when that
    // test fails halfway.
    QDir(LanguageDialog::TranslationFolder()).removeRecursively();
}

void TestTranslations::everySourceIsBuiltAndLoads()
{
    const QStringList ts = TsFiles();
    // Without these names an empty or wrong source folder would give an empty list, and the loop
    // below would pass without checking a file.
    for (const char *code : {"en_US", "de_DE", "ko_KR"})
        QVERIFY2(ts.contains(QString("Ryn_%1.ts").arg(code)), code);
    for (const QString &file : ts) {
        // "Ryn_de_DE.ts" becomes "Ryn_de_DE.qm".
        const QString qm = QFileInfo(file).completeBaseName() + ".qm";
        QTranslator translator;
        QVERIFY2(translator.load(qm, BuiltFolder()), qPrintable(BuiltFolder() + qm));
        // A file can load and still hold no messages.
        QVERIFY2(!translator.isEmpty(), qPrintable(qm));
    }
}

// Every entry is translated and keeps the source's placeholders, escaped
// ampersands and markup; a lost "%1" drops the value from the message.
void TestTranslations::sourcesKeepMarks()
{
    // Matches "%1" or "%12" with all its digits, "&&", and whole tags such as "<b>" or "</a>",
    // attributes included. "a < b" is no tag, as a space follows the sign. A single "&" is not a
    // mark, so a translation may place its shortcut letter elsewhere.
    static const QRegularExpression marks(QStringLiteral("%\\d+|&&|<[A-Za-z/][^>]*>"));
    auto list = [](const QString &text) {
        QStringList found;
        auto it = marks.globalMatch(text);
        while (it.hasNext())
            found << it.next().captured();
        // Sorted because word order differs between languages: "%1 of %2" and "%2: %1" both give
        // "%1", "%2". Repeats still count, so a source with "%1" twice needs it twice in the
        // translation.
        found.sort();
        return found;
    };
    for (const QString &file : TsFiles()) {
        QFile in(SourceFolder() + file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&in);
        // Both outlive the element they were read from: the context's name comes before its
        // messages, and a source before its translation.
        QString context, source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The attribute is read before the text, since readElementText moves the reader on
                // to the closing tag and the attributes are lost.
                const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
                const QString text = xml.readElementText();
                const QString where = file + " " + context + ": " + source;
                QVERIFY2(!unfinished && !text.isEmpty(), qPrintable("untranslated in " + where));
                QVERIFY2(list(text) == list(source), qPrintable("marks differ in " + where));
                ++messages;
            }
        }
        // A syntax error ends the loop just as the end of the file does; this tells the two apart.
        QVERIFY2(!xml.hasError(), qPrintable(file + ": " + xml.errorString()));
        // Guards against a file that parses but holds few or no entries, for which the checks
        // above would hardly run.
        QVERIFY2(messages > 100, qPrintable(file));
    }
}

void TestTranslations::englishIsTheSource()
{
    QTranslator translator;
    // load() tries the name with ".qm" added, so the suffix can be left out.
    QVERIFY(translator.load("Ryn_en_US", BuiltFolder()));
    // translate() returns a null string for an entry it does not have, so a missing entry fails
    // here as a wrong one does.
    QCOMPARE(translator.translate("MainWindow", "Select device"), QString("Select device"));
    QCOMPARE(translator.translate("QObject", "Clear && Play"), QString("Clear && Play"));
}

void TestTranslations::keyTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    const char *const texts[][2] = {
        {"MainWindow", "Select device"},
        {"MainWindow", "Music DB"},
        {"MainWindow", "Playlist"},
        {"MainWindow", "Setup"},
        {"MainWindow", "Power off"},
        {"MainWindow", "App language"},
        {"MainWindow", "Audio CD"},
        {"MainWindow", "Not available"},
        {"QObject", "Select device"},
        {"QObject", "Internet service"},
        {"QObject", "unknown error"},
        {"QObject", "Play now"},
        {"QObject", "Clear && Play"},
        {"QObject", "Network"},
        {"LanguageDialog", "Language"},
        {"CommonDialog", "Cancel"},
        {"SearchWindow", "Search results for \"%1\""},
    };
    // The context is part of the row's name because "Select device" appears under two contexts,
    // and each needs a row that can be told apart. The literals are stored as QString, as the
    // columns require.
    for (const auto &text : texts)
        QTest::newRow(QByteArray(text[0]) + " " + text[1]) << text[0] << text[1];
}

void TestTranslations::keyTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    for (const char *code : {"de_DE", "ko_KR"}) {
        QTranslator translator;
        QVERIFY(translator.load(QString("Ryn_") + code, BuiltFolder()));
        const QString text = translator.translate(qPrintable(context), qPrintable(source));
        // Text equal to the source counts as untranslated, so a source belongs in the table only
        // if both languages word it differently. The code in the message names the language that
        // failed.
        QVERIFY2(!text.isEmpty() && text != source, code);
        QCOMPARE(text.count("%1"), source.count("%1"));
        QCOMPARE(text.count("&&"), source.count("&&"));
    }
}

// The top bar finds a side-menu icon by looking for the QObject translation
// inside the entry's text, which the main window translates in its own
// context: both must agree, or translated entries lose their icons.
void TestTranslations::sideMenuIconsFollowTheTranslation_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Korean") << "ko_KR";
}

void TestTranslations::sideMenuIconsFollowTheTranslation()
{
    QFETCH(QString, code);
    const QStringList entries = {
        "Music DB",      "Playlist", "Browser",   "Internet service", "Input",  "FM radio", "DAB radio", "Setup",
        "Select device", "Power on", "Power off", "App language",     "Update", "About",    "Audio CD"};
    // Taken while no translator is installed, so these icons, found by the English texts, are what
    // the translated entries must match. After the installation the same lookup would search for
    // translated words.
    QStringList icons;
    for (const QString &entry : entries) {
        icons << UtilQuillmer::GetSideMenuIcon(entry);
        QVERIFY2(!icons.last().isEmpty(), qPrintable(entry));
    }

    QTranslator translator;
    QVERIFY(translator.load("Ryn_" + code, BuiltFolder()));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (int i = 0; i < entries.size(); ++i) {
        QString text = QCoreApplication::translate("MainWindow", qPrintable(entries[i]));
        // This entry is tested with a state behind it, as in "Audio CD - Available", to show that
        // the icon is found from a part of the text.
        if (entries[i] == "Audio CD")
            text = QString("%1 - %2").arg(text, QCoreApplication::translate("MainWindow", "Available"));
        const QString icon = UtilQuillmer::GetSideMenuIcon(text);
        QVERIFY2(icon == icons[i], qPrintable(text + " -> " + icon));
    }
    // The translator takes itself out when it goes.
}

// The dialog looks beside its own program: give it the built files.
void TestTranslations::dialogListsBuiltLanguages()
{
    const QString folder = LanguageDialog::TranslationFolder();
    // Emptied first: QFile::copy does not overwrite, so files left by an earlier run would make
    // the copies fail, and an old language could pass for a built one.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    // The folder and the name are joined without a separator, so TranslationFolder() has to end in
    // one.
    for (const QString &qm : QDir(BuiltFolder()).entryList({"Ryn_*.qm"}, QDir::Files))
        QVERIFY(QFile::copy(BuiltFolder() + qm, folder + qm));

    // Built after the copies, because the list is read straight from the new dialog, with no call
    // in between to refresh it.
    LanguageDialog dialog;
    QComboBox *combo = dialog.findChild<QComboBox *>("comboBox");
    QVERIFY(combo);
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    // Looks for these names among the others, so a further language does not break the test.
    for (const char *name : {"English", "German", "Korean"})
        QVERIFY2(names.contains(name), qPrintable(names.join(", ")));

    dialog.SetLanguage("ko_KR");
    QCOMPARE(dialog.GetLanguage(), QString("ko_KR"));
}

// Each setup dialog is titled after its setting, in the user's language,
// until a device form gives it a title of its own.
void TestTranslations::setupDialogTitles_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Korean") << "ko_KR";
}

void TestTranslations::setupDialogTitles()
{
    QFETCH(QString, code);
    QTranslator translator;
    // An empty code stands for the English row, which runs without a translator and so sees the
    // texts as written in the code.
    if (!code.isEmpty()) {
        QVERIFY(translator.load("Ryn_" + code, BuiltFolder()));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Functions rather than dialogs, so that each dialog is built in the loop below, when the
    // translator is already installed, and is deleted before the next one is made.
    const QList<QPair<QString, std::function<QDialog *()>>> dialogs = {
        {"Alarm", []() { return new AlarmDialog; }},
        {"Analog In Volume", []() { return new AnalogInVolumeDialog; }},
        {"Custom EQ", []() { return new CustomEQDialog; }},
        {"Setup", []() { return new FormDialog; }},
        {"Setup", []() { return new FormDialog2; }},
        {"Setup", []() { return new FormDialog5; }},
        {"Max Volume", []() { return new MaxVolumeDialog; }},
        {"Power On Volume", []() { return new PowerOnVolumeDialog; }},
        {"Login", []() { return new SetupLoginDialog; }},
        {"Time Set (Manually)", []() { return new TimeManualDialog; }},
        {"Wired Setup", []() { return new WiredLanSetupDialog; }},
    };
    for (const auto &entry : dialogs) {
        QScopedPointer<QDialog> dialog(entry.second());
        const QString title = dialog->windowTitle();
        const QString name = dialog->metaObject()->className();
        // "Dialog" is the title Qt Designer gives a new form, so it means that none was set.
        QVERIFY2(!title.isEmpty() && title != "Dialog", qPrintable(name));
        // English titles must match exactly. For the other languages it is enough that the title
        // differs from the English one, so their wording can change without touching this test.
        if (code.isEmpty())
            QCOMPARE(title, entry.first);
        else
            QVERIFY2(title != entry.first, qPrintable(name + " " + title));
    }
    // In the English row nothing was installed and this call has no effect. If a check fails
    // earlier, the translator's destructor takes it out instead.
    QCoreApplication::removeTranslator(&translator);
}

// A box's OK and Cancel keep their platform icon: each button is wide
// enough for its icon and its text in every language ("Abbrechen" was cut
// to "Abbrecher", its icon clipped).
void TestTranslations::okCancelFit_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Korean") << "ko_KR";
}

void TestTranslations::okCancelFit()
{
    QFETCH(QString, code);
    QTranslator translator;
    if (!code.isEmpty()) {
        QVERIFY(translator.load("Ryn_" + code, BuiltFolder()));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Whatever the platform's theme says, the buttons show their icons.
    const QString style = QApplication::style()->objectName();
    QApplication::setStyle(new IconButtonsStyle);
    const QList<std::function<QDialog *()>> dialogs = {
        []() { return new LoginDialog; },           []() { return new PowerOffDialog; },
        []() { return new SearchDialog; },          []() { return new SearchHistoryDialog; },
        []() { return new ConfirmCoverArtDialog; }, []() { return new SearchCoverArtDialog; },
    };
    for (const auto &make : dialogs) {
        QScopedPointer<QDialog> dialog(make());
        // Widths are settled once the layout has run, so the dialog is shown and waited for before
        // its buttons are measured.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        const QString name = dialog->metaObject()->className();
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>("buttonBox")->buttons()) {
            // A 16 px icon beside a 60 px text needs 16 + 4 + 60 = 80 px. The button's frame and
            // padding are not counted, so this is the least width at which nothing is cut.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + icon;
            // Without this a button that lost its icon would pass the width check more easily, as
            // its icon would count as 0.
            QVERIFY2(!button->icon().isNull(), qPrintable(name + " " + button->text()));
            QVERIFY2(
                button->width() >= needed,
                qPrintable(QString("%1 %2: %3 of %4 px").arg(name, button->text()).arg(button->width()).arg(needed)));
        }
    }
    QApplication::setStyle(style);
    QCoreApplication::removeTranslator(&translator);
}

// Creates a QApplication, which the dialogs need. The moc file is included below because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
