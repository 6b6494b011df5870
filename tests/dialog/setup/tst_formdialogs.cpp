/*
 * Feeds JSON device forms to the FormDialog family and checks what each dialog shows, returns and
 * does when it is left. A data table holds JSON fragments; the test function wraps them into a
 * whole form and hands it to a dialog through AnyFormDialog, which gives the different classes one
 * interface. The shown rows are flattened into one line of text and the reply into JSON text, so a
 * string comparison covers order, values and styling at once. Widgets are looked up by object
 * name, so renaming one in a dialog breaks these tests.
 */
#include <QtTest>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "dialog/setup/FormDialog.h"
#include "dialog/setup/FormDialog2.h"
#include "dialog/setup/FormDialog5.h"
#include "support/TestUtil.h"
#include "util/UrlOpener.h"

namespace {

CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

// The data columns are declared as int, so the tables stream int(Form) and the like: Qt Test needs
// the streamed type to equal the column type.
enum Kind
{
    Form,
    Form2,
    Form5
};

// One dialog of the family behind one interface.
struct AnyFormDialog
{
    // A FormDialog5 is kept in the FormDialog pointer, while FormDialog2 has a pointer of its own.
    // Exactly one of form and form2 gets set, and a kind that is neither Form nor Form5 gives a
    // FormDialog2.
    explicit AnyFormDialog(int kind)
    {
        if (kind == Form)
            dialog = form = new FormDialog;
        else if (kind == Form5)
            dialog = form = new FormDialog5;
        else
            dialog = form2 = new FormDialog2;
    }
    // The struct owns its dialog. Pass it by reference, as Rows does: a copy would hold the same
    // pointer and delete the dialog a second time.
    ~AnyFormDialog() { delete dialog; }
    void SetNodeForm(const CJsonNode &node) { form ? form->SetNodeForm(node) : form2->SetNodeForm(node); }
    QString Reply() const { return (form ? form->GetNodeData() : form2->GetNodeData()).ToString(); }
    // Searches the whole widget tree below the dialog and gives null when no child has that name
    // and type. Rows relies on the null to tell the dialogs' layouts apart.
    template <typename T>
    T *Child(const QString &name) const
    {
        return dialog->findChild<T *>(name);
    }

    QDialog *dialog = nullptr;
    FormDialog *form = nullptr;
    FormDialog2 *form2 = nullptr;
};

// The shown rows, e.g. "0[Storage|HDD ro flat] list[File System|NTFS,EXT4 @1]".
QString Rows(const AnyFormDialog &d)
{
    QStringList rows;
    // Five is the row count of the largest dialog; frames that a smaller one lacks come back null
    // and are skipped.
    for (int i = 0; i < 5; ++i) {
        // The test uses isHidden because the rows test never shows its dialog: isVisible would be
        // false for every row there.
        QFrame *frame = d.Child<QFrame>(QString("frame%1").arg(i));
        if (!frame || frame->isHidden())
            continue;
        QLabel *key = d.Child<QLabel>(QString("labelKey%1").arg(i));
        // Device text is never markup: a label that could show it is marked.
        QString value = key->textFormat() == Qt::PlainText ? "" : "MARKUP ";
        // A row with a line edit also reports its mode, so a key without a value reads "0[Storage|
        // ro]". Without a line edit, row 0 is read from a label and row 1 from a text edit.
        if (QLineEdit *edit = d.Child<QLineEdit>(QString("lineEdit%1").arg(i))) {
            value += edit->text() + (edit->isReadOnly() ? " ro" : " rw")
                     + (edit->styleSheet().contains("border: none") ? " flat" : "");
        } else if (i == 0) {
            QLabel *label = d.Child<QLabel>("labelValue0");
            value += (label->textFormat() == Qt::PlainText ? "" : "MARKUP ") + label->text()
                     + (label->styleSheet().contains("border: none") ? " flat" : "");
        } else {
            // The name is fixed, so this branch fits row 1 only. If the edit had taken the text as
            // markup, toPlainText would lose the tags and the comparison would fail.
            QTextEdit *edit = d.Child<QTextEdit>("textEdit1");
            value += edit->toPlainText() + (edit->styleSheet().contains("QTextEdit") ? " flat" : "");
        }
        // Key and value are filled in by one arg call, so a "%3" inside the key is not mistaken
        // for a placeholder.
        rows << QString("%1[%2|%3]").arg(i).arg(key->text(), value);
    }
    QFrame *list = d.Child<QFrame>("frameList");
    if (list && !list->isHidden()) {
        QComboBox *box = d.Child<QComboBox>("cbList");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // An empty selection has index -1 and shows as "@-1".
        rows << QString("list[%1|%2 @%3]")
                    .arg(d.Child<QLabel>("labelList")->text(), items.join(','))
                    .arg(box->currentIndex());
    }
    return rows.join(' ');
}

// "Value" is a zero-based position sent as text: "1" picks EXT4. The reply carries the entry from
// "Values", not the lower-case one from "Keys".
const char *const kFileSystem =
    R"({"Type":5,"Key":"File System","Keys":["ntfs","ext4"],"Values":["NTFS","EXT4"],"Value":"1"})";

} // namespace

// FormDialog, FormDialog5 and FormDialog2: a device form in, the rows it
// shows and the exact reply out; the button actions.
class TestFormDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void rows_data();
    void rows();
    void userEdits();
    void buttons_data();
    void buttons();
};

void TestFormDialogs::rows_data()
{
    // The inputs column is the inside of the "Inputs" array without its brackets. An entry's
    // position there decides its row, and {"Type":0} merely takes up a place.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reply");

    QTest::newRow("no inputs") << int(Form) << ""
                               << ""
                               << "{}";
    // The leading {"Type":0} fills position 0, so the text lands in row 1. The key is sent but
    // must not reach the label.
    QTest::newRow("disp at position 1: borderless, read-only, no label")
        << int(Form) << R"({"Type":0},{"Type":1,"Key":"ignored","Value":"Erase all?"})"
        << "1[|Erase all? ro flat]"
        << "{}";
    QTest::newRow("disp without value stays hidden") << int(Form) << R"({"Type":1,"Key":"k"})"
                                                     << ""
                                                     << "{}";
    QTest::newRow("label and text") << int(
        Form) << R"({"Type":2,"Key":"Storage","Value":"HDD"},{"Type":8,"Key":"Name","Value":"Disk 1"})"
                                    << "0[Storage|HDD ro flat] 1[Name|Disk 1 rw]"
                                    << "{}";
    // A key alone is enough to show the row, but the edit then keeps its border: no "flat" in the
    // result.
    QTest::newRow("key without value") << int(Form) << R"({"Type":2,"Key":"Storage"})"
                                       << "0[Storage| ro]"
                                       << "{}";
    QTest::newRow("empty key and value stay hidden") << int(Form) << R"({"Type":2},{"Type":8,"Key":""})"
                                                     << ""
                                                     << "{}";
    QTest::newRow("markup stays text") << int(Form) << R"({"Type":2,"Key":"<b>Bold</b>","Value":"<i>x</i>"})"
                                       << "0[<b>Bold</b>|<i>x</i> ro flat]"
                                       << "{}";
    QTest::newRow("type as text counts") << int(Form) << R"({"Type":"2","Key":"K","Value":"V"})"
                                         << "0[K|V ro flat]"
                                         << "{}";
    // Key and value are both present, so it is the type alone that keeps these rows hidden.
    QTest::newRow("unknown and missing types")
        << int(Form) << R"({"Type":0,"Key":"a","Value":"a"},{"Type":13,"Key":"b","Value":"b"})"
        << ""
        << "{}";
    QTest::newRow("kinds the dialog does not read")
        << int(Form) << R"({"Type":7,"Key":"Password","Value":"pw"},{"Type":4,"Key":"Vol","Value":3})"
        << ""
        << "{}";
    // The third entry has position 2, and FormDialog has rows 0 and 1 only.
    QTest::newRow("position past the rows")
        << int(Form) << R"({"Type":0},{"Type":0},{"Type":2,"Key":"Late","Value":"x"})"
        << ""
        << "{}";
    // One pair is kept, not a collection: B replaces A. The number 2 comes back as the text "2".
    QTest::newRow("hidden: the last pair wins")
        << int(Form) << R"({"Type":3,"Key":"A","Value":"1"},{"Type":3,"Key":"B","Value":2})"
        << ""
        << R"({"B":"2"})";
    QTest::newRow("hidden with empty key adds nothing") << int(Form) << R"({"Type":3,"Value":"1"})"
                                                        << ""
                                                        << "{}";
    // The replies are compared as text, so member order counts: the hidden pair comes first
    // although its input follows the list.
    QTest::newRow("file system list at position 0")
        << int(Form) << QString(kFileSystem) + R"(,{"Type":3,"Key":"Disk","Value":"sda"})"
        << "list[File System|NTFS,EXT4 @1]"
        << R"({"Disk":"sda","File System":{"Value":"EXT4","Index":1}})";
    // Position 3 does not exist in a list of one entry. The box stays without a selection, and the
    // reply still has the key, with an empty value and index -1.
    QTest::newRow("file system list out of range")
        << int(Form) << R"({"Type":5,"Key":"File System","Values":["NTFS"],"Value":"3"})"
        << "list[File System|NTFS @-1]"
        << R"({"File System":{"Value":"","Index":-1}})";
    // The key must match "File System" in case as well.
    QTest::newRow("other list keys are ignored")
        << int(Form) << R"({"Type":5,"Key":"file system","Values":["NTFS"],"Value":"0"})"
        << ""
        << "{}";
    // Positions 0 to 4 fill the five rows and the sixth entry is dropped. The two raw strings are
    // joined by the compiler, so the first has to end with a comma.
    QTest::newRow("five rows")
        << int(Form5)
        << R"({"Type":2,"Key":"IP","Value":"10.0.0.2"},{"Type":2,"Key":"Mask","Value":"255.0.0.0"},)"
           R"({"Type":2,"Key":"Gateway","Value":"10.0.0.1"},{"Type":1,"Value":"DHCP"},{"Type":8,"Key":"Name","Value":"zu"},)"
           R"({"Type":2,"Key":"Sixth","Value":"x"})"
        << "0[IP|10.0.0.2 ro flat] 1[Mask|255.0.0.0 ro flat] 2[Gateway|10.0.0.1 ro flat] 3[|DHCP ro flat] 4[Name|zu rw]"
        << "{}";
    QTest::newRow("five rows with a list") << int(Form5) << QString(kFileSystem) << "list[File System|NTFS,EXT4 @1]"
                                           << R"({"File System":{"Value":"EXT4","Index":1}})";
    // In the raw string \n is a JSON escape that the parser turns into a line break; in the
    // expected text it is a C++ escape for the same character.
    QTest::newRow("long text: label and text edit")
        << int(Form2)
        << R"({"Type":2,"Key":"Version","Value":"2.31"},{"Type":2,"Key":"Notes","Value":"<b>line 1</b>\nline 2"})"
        << "0[Version|2.31 flat] 1[Notes|<b>line 1</b>\nline 2 flat]"
        << "{}";
    QTest::newRow("long text: disp and text")
        << int(Form2) << R"({"Type":1,"Value":"Checking"},{"Type":8,"Key":"Notes","Value":"typed"})"
        << "0[|Checking flat] 1[Notes|typed]"
        << "{}";
    QTest::newRow("long text ignores lists, keeps hidden")
        << int(Form2) << QString(kFileSystem) + R"(,{"Type":3,"Key":"Ver","Value":"9"})"
        << ""
        << R"({"Ver":"9"})";
}

void TestFormDialogs::rows()
{
    QFETCH(int, kind);
    QFETCH(QString, inputs);
    QFETCH(QString, rows);
    QFETCH(QString, reply);
    AnyFormDialog d(kind);
    // The fragment completes the array, so an empty one gives "Inputs":[], a valid form without
    // inputs.
    d.SetNodeForm(Json(QString(R"({"Title":"Format Storage","Inputs":[%1]})").arg(inputs)));
    QCOMPARE(d.dialog->windowTitle(), QString("Format Storage"));
    QCOMPARE(Rows(d), rows);
    QCOMPARE(d.Reply(), reply);
}

void TestFormDialogs::userEdits()
{
    // What the user types into a text row is shown but not returned; the
    // chosen list entry is.
    FormDialog dialog;
    dialog.SetNodeForm(Json(QString(R"({"Inputs":[{"Type":8,"Key":"Name","Value":"a"},%1]})").arg(kFileSystem)));
    QLineEdit *edit = dialog.findChild<QLineEdit *>("lineEdit0");
    // keyClicks adds to the text that is there, so the preset "a" has to go first.
    edit->clear();
    QTest::keyClicks(edit, "typed");
    QCOMPARE(edit->text(), QString("typed"));
    // The form preselects position 1; after this change the reply has to follow the box and give
    // NTFS with index 0.
    dialog.findChild<QComboBox *>("cbList")->setCurrentIndex(0);
    QCOMPARE(dialog.GetNodeData().ToString(), QString(R"({"File System":{"Value":"NTFS","Index":0}})"));

    FormDialog2 dialog2;
    // The empty first input moves "Notes" to position 1, the row with the text edit.
    dialog2.SetNodeForm(Json(R"({"Inputs":[{"Type":0},{"Type":8,"Key":"Notes","Value":"x"}]})"));
    QTest::keyClicks(dialog2.findChild<QTextEdit *>("textEdit1"), "more");
    QCOMPARE(dialog2.GetNodeData().ToString(), QString("{}"));
}

void TestFormDialogs::buttons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("press"); // ok, cancel, escape, close
    // The numbers are QDialog's result codes, 1 for Accepted and 0 for Rejected.
    QTest::addColumn<int>("result");    // -1: still open
    QTest::addColumn<QStringList>("opened");

    const QString request = R"("Ok":{"Action":1,"Name":"OK"},"Cancel":{"Action":4,"Name":"Cancel"})";
    const QStringList none;
    QTest::newRow("request accepts") << int(Form) << request << "ok" << 1 << none;
    QTest::newRow("event accepts") << int(Form5) << R"("Ok":{"Action":2,"Name":"OK"})"
                                   << "ok" << 1 << none;
    QTest::newRow("cancel rejects") << int(Form) << request << "cancel" << 0 << none;
    QTest::newRow("escape rejects") << int(Form2) << request << "escape" << 0 << none;
    QTest::newRow("close rejects") << int(Form) << request << "close" << 0 << none;
    QTest::newRow("open web: rejected, browser opens")
        << int(Form2) << R"("Url":"https://example.com/fw","Ok":{"Action":3,"Name":"Open"})"
        << "ok" << 0 << QStringList{"https://example.com/fw"};
    QTest::newRow("open web without address") << int(Form) << R"("Ok":{"Action":3,"Name":"Open"})"
                                              << "ok" << 0 << none;
    // The dialog still closes as rejected, but the opener must not be called: only the list of
    // opened addresses tells this row from a web address.
    QTest::newRow("open web refuses other schemes")
        << int(Form) << R"("Url":"file:///etc/passwd","Ok":{"Action":3,"Name":"Open"})"
        << "ok" << 0 << none;
    // The working Cancel matters here: it gives the form a way out, so the inactive OK may leave
    // the dialog open.
    QTest::newRow("ok with none does nothing")
        << int(Form) << R"("Ok":{"Action":0,"Name":"OK"},"Cancel":{"Action":4,"Name":"Cancel"})"
        << "ok" << -1 << none;
    QTest::newRow("ok with cancel does nothing")
        << int(Form5) << R"("Ok":{"Action":4,"Name":"OK"},"Cancel":{"Action":4,"Name":"Cancel"})"
        << "ok" << -1 << none;
    QTest::newRow("ok without action does nothing")
        << int(Form) << R"("Ok":{"Name":"OK"},"Cancel":{"Action":4,"Name":"Cancel"})"
        << "ok" << -1 << none;
    // Cancel has an action that does not cancel, but OK can still finish the dialog, so Cancel,
    // Escape and closing all leave it open. Each row builds a new dialog; nothing carries over
    // from the row before.
    const QString cancelRequest = R"("Ok":{"Action":1,"Name":"OK"},"Cancel":{"Action":1,"Name":"Cancel"})";
    QTest::newRow("cancel with request does nothing") << int(Form) << cancelRequest << "cancel" << -1 << none;
    QTest::newRow("then escape does nothing") << int(Form) << cancelRequest << "escape" << -1 << none;
    QTest::newRow("then close does nothing") << int(Form2) << cancelRequest << "close" << -1 << none;
    // A form that offers no way out at all can still be left.
    QTest::newRow("no way out: escape") << int(Form) << R"("Ok":{"Action":0,"Name":"OK"})"
                                        << "escape" << 0 << none;
    QTest::newRow("no way out: close") << int(Form2) << ""
                                       << "close" << 0 << none;
    // The same kind of Cancel rejects here because no OK is offered that could finish the dialog.
    QTest::newRow("no way out: cancel") << int(Form5) << R"("Cancel":{"Action":2,"Name":"Cancel"})"
                                        << "cancel" << 0 << none;
}

void TestFormDialogs::buttons()
{
    QFETCH(int, kind);
    QFETCH(QString, buttons);
    QFETCH(QString, press);
    QFETCH(int, result);
    QFETCH(QStringList, opened);

    QStringList seen;
    // The handler records addresses in place of a browser and reports success. It refers to seen,
    // which is declared first and so outlives it.
    UrlOpener::ScopedOpener opener([&](const QUrl &url) {
        seen << url.toString();
        return true;
    });
    AnyFormDialog d(kind);
    // The comma is added only when members follow; with an empty fragment the form is
    // {"Title":"T"}.
    d.SetNodeForm(Json(QString(R"({"Title":"T"%1%2})").arg(buttons.isEmpty() ? "" : ",", buttons)));
    QSignalSpy finished(d.dialog, &QDialog::finished);
    d.dialog->show();
    // The rows that expect an open dialog check isVisible, which means something only once the
    // window has really been shown.
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    if (press == "ok")
        d.Child<QPushButton>("btnOK")->click();
    else if (press == "cancel")
        d.Child<QPushButton>("btnCancel")->click();
    else if (press == "escape")
        QTest::keyClick(d.dialog, Qt::Key_Escape);
    else
        d.dialog->close();

    if (result < 0) {
        QVERIFY(d.dialog->isVisible());
        QCOMPARE(finished.count(), 0);
    } else {
        QVERIFY(!d.dialog->isVisible());
        // Exactly one signal: a dialog that finished twice for one press would fail here.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
    }
    // Compared for each row, so an address opened by a row that expects none is caught too.
    QCOMPARE(seen, opened);
}

QTEST_MAIN(TestFormDialogs)
#include "tst_formdialogs.moc"
