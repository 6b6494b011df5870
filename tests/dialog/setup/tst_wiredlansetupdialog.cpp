/*
 * Tests a dialog whose four address rows are filled from a JSON form according to the position of
 * each input. rows_data lists the inputs with the rows and the reply they should lead to, and rows
 * compares both after one SetNodeForm call. typing then replaces the address in a filled row key
 * by key, to show how the input mask treats stray characters and what reaches the reply.
 */
#include <QtTest>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "dialog/setup/WiredLanSetupDialog.h"
#include "support/TestUtil.h"

namespace {
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

// "0[label|address] 1[...]" for the shown rows.
QString Rows(const WiredLanSetupDialog &dialog)
{
    QStringList rows;
    for (int i = 0; i < 4; ++i) {
        if (dialog.findChild<QFrame *>(QString("frame%1").arg(i))->isHidden())
            continue;
        rows << QString("%1[%2|%3]")
                    .arg(i)
                    .arg(dialog.findChild<QLabel *>(QString("label%1").arg(i))->text(),
                         dialog.findChild<QLineEdit *>(QString("lineEdit%1").arg(i))->text());
    }
    return rows.join(' ');
}

QString Ip(const QString &key, const QString &value)
{
    // Key and value go into the JSON unescaped, so they must not contain quotes or backslashes.
    return QString(R"({"Type":6,"Key":"%1","Value":"%2"})").arg(key, value);
}
} // namespace

// The wired network addresses: IP inputs fill rows by position in pairs;
// the reply lists the addresses by label, then the hidden pair.
class TestWiredLanSetupDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void rows_data();
    void rows();
    void typing();
};

void TestWiredLanSetupDialog::rows_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reply");
    const QString other = R"({"Type":0})";
    // The row is the position divided by two: the address at position 1 goes to row 0, the one at
    // 2 to row 1, at 4 to row 2 and at 6 to row 3. The hidden pair comes first in the form but
    // last in the reply.
    QTest::newRow("hidden first, four addresses")
        << QStringList{R"({"Type":3,"Key":"Mode","Value":"Static"})",
                       Ip("IP Address", "192.168.0.20"),
                       Ip("Subnet Mask", "255.255.255.0"),
                       other,
                       Ip("Gateway", "192.168.0.1"),
                       other,
                       Ip("DNS", "8.8.8.8")}
               .join(',')
        << "0[IP Address|192.168.0.20] 1[Subnet Mask|255.255.255.0] 2[Gateway|192.168.0.1] 3[DNS|8.8.8.8]"
        << R"({"IP Address":"192.168.0.20","Subnet Mask":"255.255.255.0","Gateway":"192.168.0.1","DNS":"8.8.8.8","Mode":"Static"})";
    // Positions 2 and 3 both belong to row 1, so B overwrites A in the row and in the reply. Row 0
    // stays hidden.
    QTest::newRow("second of a pair wins")
        << QStringList{other, other, Ip("A", "1.1.1.1"), Ip("B", "2.2.2.2")}.join(',') << "1[B|2.2.2.2]"
        << R"({"B":"2.2.2.2"})";
    // Position 8 would be row 4, one past the last row.
    QTest::newRow("position 8 and later change nothing")
        << QStringList{other, other, other, other, other, other, other, other, Ip("Late", "9.9.9.9")}.join(',') << ""
        << "{}";
    QTest::newRow("label and text inputs are ignored")
        << R"({"Type":2,"Key":"IP","Value":"1.2.3.4"},{"Type":8,"Key":"DNS","Value":"1.2.3.4"})"
        << ""
        << "{}";
    QTest::newRow("a row without label is not returned") << Ip("", "10.0.0.1") << "0[|10.0.0.1]"
                                                         << "{}";
    // The mask keeps its three dots when all fields are blank, so the row reads "..." while the
    // reply turns that into an empty string.
    QTest::newRow("an empty address is sent empty") << Ip("DNS 2", "") << "0[DNS 2|...]"
                                                    << R"({"DNS 2":""})";
    // Letters do not fit the mask, which leaves the same "..." as an empty address and the same
    // empty reply.
    QTest::newRow("text that is no address") << Ip("IP", "abc") << "0[IP|...]"
                                             << R"({"IP":""})";
    // Three of four fields are filled and the mask adds the last dot. Only a wholly blank address
    // is emptied, so this one is returned with its trailing dot.
    QTest::newRow("a partial address as the mask gives it") << Ip("IP", "10.0.1") << "0[IP|10.0.1.]"
                                                            << R"({"IP":"10.0.1."})";
    QTest::newRow("hidden last pair") << R"({"Type":3,"Key":"A","Value":"1"},{"Type":3,"Key":"B","Value":"2"})"
                                      << ""
                                      << R"({"B":"2"})";
}

void TestWiredLanSetupDialog::rows()
{
    QFETCH(QString, inputs);
    QFETCH(QString, rows);
    QFETCH(QString, reply);
    WiredLanSetupDialog dialog;
    dialog.SetNodeForm(Json(QString(R"({"Title":"Static IP","Inputs":[%1]})").arg(inputs)));
    QCOMPARE(dialog.windowTitle(), QString("Static IP"));
    QCOMPARE(Rows(dialog), rows);
    QCOMPARE(dialog.GetNodeData().ToString(), reply);
}

void TestWiredLanSetupDialog::typing()
{
    WiredLanSetupDialog dialog;
    dialog.SetNodeForm(Json(QString(R"({"Inputs":[%1]})").arg(Ip("Gateway", "192.168.0.1"))));
    QLineEdit *edit = dialog.findChild<QLineEdit *>("lineEdit0");
    edit->selectAll();
    edit->del();
    // The mask's dots remain after the deletion, so the cursor has to go back to the first field
    // before typing; false moves it without selecting.
    edit->home(false);
    // The mask refuses x and a, and a typed dot moves on to the next field, so these keys leave
    // 10.0.0.254.
    QTest::keyClicks(edit, "10x.a0.0.254");
    QCOMPARE(dialog.GetNodeData().ToString(), QString(R"({"Gateway":"10.0.0.254"})"));
}

QTEST_MAIN(TestWiredLanSetupDialog)
#include "tst_wiredlansetupdialog.moc"
