/*
 * Checks how a setup form given as JSON turns into the two rows of an account dialog and back into
 * a JSON reply. The tests pass a parsed form to SetNodeForm and look up the child widgets by
 * object name; two of them also compare GetNodeData as exact text, so key order counts. The table
 * in rows_data feeds rows, while the other two tests handle typing, logging and the buttons step
 * by step. The secrecy test empties the captured log before it builds its dialog, so what it reads
 * there is its own.
 */
#include <QtTest>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/setup/SetupLoginDialog.h"
#include "support/TestUtil.h"

namespace {
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(text);
    return node;
}

// "name[label|text] password[label|text]" for the shown rows.
QString Rows(const SetupLoginDialog &dialog)
{
    QStringList rows;
    const char *names[] = {"name", "password"};
    for (int i = 0; i < 2; ++i) {
        // isHidden looks at the row's own state, so it tells a shown row from a hidden one
        // although the dialog was not opened; isVisible would be false for both.
        if (dialog.findChild<QFrame *>(QString("frame%1").arg(i))->isHidden())
            continue;
        rows << QString("%1[%2|%3]")
                    .arg(names[i], dialog.findChild<QLabel *>(QString("label%1").arg(i))->text(),
                         dialog.findChild<QLineEdit *>(QString("lineEdit%1").arg(i))->text());
    }
    return rows.join(' ');
}
} // namespace

// The account dialog: a name row and a masked password row filled by kind;
// the reply names each value by its input's "Key".
class TestSetupLoginDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void rows_data();
    void rows();
    void passwordStaysSecret();
    void buttonsIgnoreActions();
};

void TestSetupLoginDialog::rows_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("reply");
    QTest::newRow("name and password, in any order")
        << R"({"Type":7,"Key":"Password","Value":"pw"},{"Type":8,"Key":"User Name","Value":"me"})"
        << "name[User Name|me] password[Password|pw]"
        << R"({"User Name":"me","Password":"pw"})";
    QTest::newRow("password only") << R"({"Type":7,"Key":"Password","Value":"pw"})"
                                   << "password[Password|pw]"
                                   << R"({"Password":"pw"})";
    // An input without a Key still fills its row but has no name to be returned under. An empty
    // value with a key is returned, as "Pass" shows.
    QTest::newRow("name with empty key is shown, not returned")
        << R"({"Type":8,"Value":"host"},{"Type":7,"Key":"Pass","Value":""})"
        << "name[|host] password[Pass|]"
        << R"({"Pass":""})";
    QTest::newRow("a later input of a kind replaces the row")
        << R"({"Type":8,"Key":"A","Value":"1"},{"Type":8,"Key":"Host Name","Value":"zu"})"
        << "name[Host Name|zu]"
        << R"({"Host Name":"zu"})";
    QTest::newRow("hidden and other kinds are ignored")
        << R"({"Type":3,"Key":"H","Value":"1"},{"Type":2,"Key":"L","Value":"x"},{"Type":6,"Key":"IP","Value":"1.2.3.4"})"
        << ""
        << "{}";
    // The number 1234 comes back as the string "1234", and the tags in the key stay literal in
    // both label and reply.
    QTest::newRow("values that are numbers or markup") << R"({"Type":8,"Key":"<b>Workgroup</b>","Value":1234})"
                                                       << "name[<b>Workgroup</b>|1234]"
                                                       << R"({"<b>Workgroup</b>":"1234"})";
    QTest::newRow("no inputs") << ""
                               << ""
                               << "{}";
}

void TestSetupLoginDialog::rows()
{
    QFETCH(QString, inputs);
    QFETCH(QString, rows);
    QFETCH(QString, reply);
    SetupLoginDialog dialog;
    dialog.SetNodeForm(Json(QString(R"({"Title":"Qobuz Service","Inputs":[%1]})").arg(inputs)));
    QCOMPARE(dialog.windowTitle(), QString("Qobuz Service"));
    QCOMPARE(Rows(dialog), rows);
    // text() returns the raw string whatever the format, so only this check shows that a key with
    // tags is not rendered as rich text.
    QCOMPARE(dialog.findChild<QLabel *>("label0")->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.GetNodeData().ToString(), reply);
}

void TestSetupLoginDialog::passwordStaysSecret()
{
    TestUtil::ClearLog();
    SetupLoginDialog dialog;
    dialog.SetNodeForm(Json(R"({"Title":"FTP","Ok":{"Action":1,"Name":"OK"},"Inputs":[
        {"Type":8,"Key":"User Name","Value":"owner-name"},{"Type":7,"Key":"Password","Value":"from-device-1"}]})"));
    QLineEdit *password = dialog.findChild<QLineEdit *>("lineEdit1");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(!password->displayText().contains("from-device-1"));
    // Without clearing, the typed characters would join the value from the form and the reply
    // would not be just "typed-2".
    password->clear();
    QTest::keyClicks(password, "typed-2");
    QCOMPARE(dialog.GetNodeData().ToString(), QString(R"({"User Name":"owner-name","Password":"typed-2"})"));

    // The form was read (its kinds are logged) but no value reached the log.
    const QString log = TestUtil::LogLines().join('\n');
    // This positive check gives the three below their meaning: on an empty log they would pass as
    // well.
    QVERIFY(log.contains("[SetInputs] iSetupInput_Password"));
    QVERIFY(!log.contains("from-device-1"));
    QVERIFY(!log.contains("typed-2"));
    QVERIFY(!log.contains("owner-name"));
}

void TestSetupLoginDialog::buttonsIgnoreActions()
{
    // Ok always accepts and Cancel always rejects, whatever the form says.
    for (const char *press : {"ok", "cancel", "escape"}) {
        SetupLoginDialog dialog;
        dialog.SetNodeForm(Json(R"({"Ok":{"Action":0,"Name":"OK"},"Cancel":{"Action":1,"Name":"Cancel"}})"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        // QByteArray makes == compare the characters; two plain char pointers would be compared by
        // address.
        if (QByteArray(press) == "ok")
            dialog.findChild<QPushButton *>("btnOK")->click();
        else if (QByteArray(press) == "cancel")
            dialog.findChild<QPushButton *>("btnCancel")->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        // finished carries the dialog's result code, 1 for accepted and 0 for rejected, so "ok"
        // expects 1 and both "cancel" and "escape" expect 0.
        QCOMPARE(finished.at(0).at(0).toInt(), QByteArray(press) == "ok" ? 1 : 0);
    }
}

QTEST_MAIN(TestSetupLoginDialog)
#include "tst_setuplogindialog.moc"
