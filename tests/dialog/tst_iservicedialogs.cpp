/*
 * Drives LoginDialog, SearchDialog and SearchHistoryDialog without calling exec(): a test fills
 * child widgets found by object name, clicks a standard button and then reads result(), the
 * getters and, for the history, the settings. The history tests and their dialog share one stored
 * list, which the dialog loads while it is constructed, so a test has to store its terms first.
 * Because init() deletes the settings file before every data row, no row sees what an earlier one
 * saved.
 */
#include <QtTest>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/CommonDialog.h"
#include "dialog/LoginDialog.h"
#include "dialog/SearchDialog.h"
#include "dialog/SearchHistoryDialog.h"
#include "support/DialogStandIn.h"
#include "support/TestUtil.h"
#include "util/SettingIO.h"

class TestIServiceDialogs : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once, ahead of the first init(), so the call has taken effect before any
    // settings path is asked for here.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    // The result is ignored on purpose of the first run: with no file yet, remove() just returns
    // false.
    void init() { QFile::remove(SettingIO::FilePath()); }

    void login_data();
    void login();
    void search_data();
    void search();
    void historyOffersTenNewest();
    void historyOk_data();
    void historyOk();

private:
    // click() runs the connected slots before it returns, so callers can check result() on the
    // next line. The dialog must have a box named "buttonBox" that holds the wanted button, as
    // neither pointer is checked.
    static void Click(QDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(which)->click();
    }
    // Group and key must stay the ones SearchHistoryDialog uses, and the same as in
    // StoredHistory(), or the dialog would come up with an empty list.
    static void StoreHistory(const QStringList &list)
    {
        SettingIO settings;
        settings.beginGroup("SearchHistoryDialog");
        settings.setValue("search_keyword_list", list);
        settings.endGroup();
    }
    // A missing key gives an invalid QVariant and so an empty list; "never saved" and "saved as
    // empty" look the same to the caller.
    static QStringList StoredHistory()
    {
        SettingIO settings;
        settings.beginGroup("SearchHistoryDialog");
        const QStringList list = settings.value("search_keyword_list").toStringList();
        settings.endGroup();
        return list;
    }
};

void TestIServiceDialogs::login_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TestIServiceDialogs::login()
{
    QFETCH(bool, ok);
    LoginDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Login"));
    // This ID is overwritten through the line edit below, so GetID() returning "bo" shows that the
    // getter follows the field and not the value last passed to SetID().
    dialog.SetID("anna@example.org");
    dialog.SetPassword("hunter2");
    QLineEdit *pw = dialog.findChild<QLineEdit *>("lineEditPW");
    QCOMPARE(pw->echoMode(), QLineEdit::Password);
    // displayText() is what the user sees, with the echo mode applied, whereas text() would still
    // hold the plain password.
    QVERIFY(!pw->displayText().contains("hunter2"));
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEditID")->echoMode(), QLineEdit::Normal);
    dialog.findChild<QLineEdit *>("lineEditID")->setText("bo");
    Click(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), ok ? 1 : 0);
    // Checked for both rows: Cancel does not restore or clear what was entered.
    QCOMPARE(dialog.GetID(), QString("bo"));
    QCOMPARE(dialog.GetPassword(), QString("hunter2"));
}

void TestIServiceDialogs::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("keyword");
    // A refused term is still returned by GetKeyword(), so callers have to look at the dialog
    // result first.
    QTest::newRow("one letter") << "a" << false << "a";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("two letters") << "ab" << true << "ab";
    QTest::newRow("space") << "a b" << true << "a%20b";
    // This is one typed character but two UTF-8 bytes, encoded as the six characters %C3%A9. It is
    // accepted while "a" is refused, so the minimum of 2 is not counted in typed characters.
    QTest::newRow("one letter outside ascii") << QString::fromUtf8("\xc3\xa9") << true << "%C3%A9";
    // Characters with a meaning in an address stay part of the term.
    QTest::newRow("ampersand and hash") << "rock & roll #1" << true << "rock%20%26%20roll%20%231";
    QTest::newRow("plus, equals, query") << "a+b=c?" << true << "a%2Bb%3Dc%3F";
    QTest::newRow("colon is no scheme") << "2:22" << true << "2%3A22";
    // Typed text is never taken as already encoded: the percent sign itself becomes %25, so "%41"
    // gives "%2541" and decoding once returns "%41", not "A".
    QTest::newRow("percent") << "%41" << true << "%2541";
    QTest::newRow("unreserved kept") << "A-z_0.9~" << true << "A-z_0.9~";
}

void TestIServiceDialogs::search()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, keyword);
    SearchDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Search"));
    dialog.findChild<QLineEdit *>("lineEdit")->setText(typed);
    QStringList messages;
    // Declared after dialog and messages, so it is destroyed before them and the references
    // captured by its callback stay valid for as long as it exists.
    DialogStandIn dialogs;
    dialogs.Otherwise([&](QDialog *d) {
        auto *message = qobject_cast<CommonDialog *>(d);
        // Only a CommonDialog whose parent is this search dialog is recorded; with another type or
        // parent the list stays empty and the refused rows fail.
        if (message && message->parent() == &dialog)
            messages << message->windowTitle() + "|" + message->findChild<QLabel *>("labelContent")->text();
        return 1;
    });
    Click(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), accepted ? 1 : 0);
    // The part before the bar is the window title, which is expected to be empty. Comparing whole
    // lists also proves that a refusal shows exactly one message and an accepted term none.
    QCOMPARE(messages, accepted ? QStringList() : QStringList{"|Please enter a search term of at least 2 characters"});
    QCOMPARE(dialog.GetKeyword(), keyword);
}

void TestIServiceDialogs::historyOffersTenNewest()
{
    QStringList stored;
    for (int i = 1; i <= 15; ++i)
        stored << QString("term %1").arg(i);
    // The list is kept newest first, so "term 1" is the newest and "term 15" the oldest.
    StoreHistory(stored);
    SearchHistoryDialog dialog;
    QComboBox *combo = dialog.findChild<QComboBox *>("comboBox");
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 10);
    // Index 9 is the last of the ten entries offered; "term 11" to "term 15" are stored but not
    // listed.
    QCOMPARE(combo->itemText(9), QString("term 10"));
    QCOMPARE(dialog.GetKeyword(), QString("term 1"));

    // setEditText() changes the text only and adds no item, so the new term can reach the settings
    // only through the Ok handling.
    combo->setEditText("new one");
    Click(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), 1);
    // Never shortened: all 15, and the new term in front.
    QCOMPARE(StoredHistory(), QStringList{"new one"} + stored);
}

void TestIServiceDialogs::historyOk_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("typed"); // null: the combo box's current text
    QTest::addColumn<QStringList>("after");
    QTest::newRow("empty history") << QStringList() << "jazz" << QStringList{"jazz"};
    // A term already in the list is not moved to the front, so the order is that of first use
    // rather than of last use.
    QTest::newRow("known term keeps order") << QStringList{"a", "jazz", "b"} << "jazz" << QStringList{"a", "jazz", "b"};
    // "jazz" does not match the stored "Jazz", so it counts as new and goes in front of it.
    QTest::newRow("case matters") << QStringList{"Jazz"} << "jazz" << QStringList{"jazz", "Jazz"};
    QTest::newRow("untouched newest") << QStringList{"x", "y"} << QString() << QStringList{"x", "y"};
    // An empty string is not null, so historyOk() does type it into the box. It is stored like any
    // other term: added in front once, then found again by the next row.
    QTest::newRow("empty text once") << QStringList{"x"} << "" << QStringList{"", "x"};
    QTest::newRow("empty text again") << QStringList{"", "x"} << "" << QStringList{"", "x"};
}

void TestIServiceDialogs::historyOk()
{
    QFETCH(QStringList, before);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    // For an empty list nothing is written, so the dialog meets a missing key, as on a first
    // start.
    if (!before.isEmpty())
        StoreHistory(before);
    SearchHistoryDialog dialog;
    QComboBox *combo = dialog.findChild<QComboBox *>("comboBox");
    if (!typed.isNull())
        combo->setEditText(typed);
    Click(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), 1);
    // value(0) gives the first stored term, or an empty string instead of an assertion if the list
    // has none.
    QCOMPARE(dialog.GetKeyword(), typed.isNull() ? before.value(0) : typed);
    QCOMPARE(StoredHistory(), after);
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the class definition.
QTEST_MAIN(TestIServiceDialogs)
#include "tst_iservicedialogs.moc"
