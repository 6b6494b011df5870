/*
 * Checks a dialog that lists IP addresses and returns the chosen address with its network
 * interface. A map from address to interface fills the list, and the tests end the dialog by
 * button, double click or closing, then read the choice back. Some checks read the log, so it is
 * cleared before each test.
 */
#include <QtTest>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include "dialog/SelectNetworkInterfaceDialog.h"
#include "support/TestUtil.h"

class TestSelectNetworkInterfaceDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    // Runs before each test function and again before each data row, so the log lines compared
    // later come from the current run only.
    void init() { TestUtil::ClearLog(); }

    void rowsInTextOrder();
    void ways_data();
    void ways();
    void emptyList();

private:
    static QMap<QString, QNetworkInterface> Candidates();
};

QMap<QString, QNetworkInterface> TestSelectNetworkInterfaceDialog::Candidates()
{
    QMap<QString, QNetworkInterface> map;
    map.insert("9.1.2.3", QNetworkInterface());
    map.insert("192.168.0.3", QNetworkInterface::interfaceFromName("lo"));
    map.insert("10.0.0.7", QNetworkInterface());
    return map;
}

void TestSelectNetworkInterfaceDialog::rowsInTextOrder()
{
    SelectNetworkInterfaceDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Select"));
    QCOMPARE(dialog.size(), QSize(244, 128));
    dialog.SetList(Candidates());

    QListWidget *list = dialog.findChild<QListWidget *>("listWidget");
    QVERIFY(list);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    QCOMPARE(rows, (QStringList{"10.0.0.7", "192.168.0.3", "9.1.2.3"}));
    // The first row is selected from the start, so OK without a click returns 10.0.0.7.
    QCOMPARE(list->currentRow(), 0);

    QStringList logged;
    for (const QString &line : TestUtil::LogLines())
        logged << TestUtil::LogMessage(line);
    QCOMPARE(logged, (QStringList{"key [10.0.0.7]", "key [192.168.0.3]", "key [9.1.2.3]"}));
}

// Result 1 is QDialog::Accepted and 0 is Rejected. The address is expected after a rejection too,
// so callers must look at the result before using it.
void TestSelectNetworkInterfaceDialog::ways_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("ip");
    QTest::newRow("ok untouched") << "ok" << 1 << "10.0.0.7";
    QTest::newRow("double click second") << "double" << 1 << "192.168.0.3";
    QTest::newRow("cancel") << "cancel" << 0 << "10.0.0.7";
    QTest::newRow("close") << "close" << 0 << "10.0.0.7";
}

void TestSelectNetworkInterfaceDialog::ways()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(QString, ip);

    SelectNetworkInterfaceDialog dialog;
    dialog.SetList(Candidates());
    QListWidget *list = dialog.findChild<QListWidget *>("listWidget");
    QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QVERIFY(list && box);

    // exec() blocks, so the action is queued first and runs once the dialog's event loop has
    // started.
    QTimer::singleShot(0, &dialog, [&]() {
        if (action == "ok")
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (action == "cancel")
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else if (action == "close")
            dialog.close();
        else {
            // A view takes a double click only on the row the press was on.
            const QPoint at = list->visualItemRect(list->item(1)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
    });
    // Never hang on a step that did not end the dialog.
    QTimer::singleShot(5000, &dialog, [&]() { dialog.done(-1); });
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.GetIP(), ip);
    // Validity stands in for identity: only the loopback entry is valid, so this shows that the
    // interface belongs to the chosen address.
    QCOMPARE(dialog.GetInterface().isValid(), ip == "192.168.0.3");
    QVERIFY(TestUtil::Last(TestUtil::LogLines()).endsWith("ip [" + ip + "]"));
}

// With no rows there is no current item; the getters must still return an empty address and an
// invalid interface.
void TestSelectNetworkInterfaceDialog::emptyList()
{
    SelectNetworkInterfaceDialog dialog;
    dialog.SetList({});
    QCOMPARE(dialog.findChild<QListWidget *>("listWidget")->count(), 0);
    QCOMPARE(dialog.GetIP(), QString());
    QVERIFY(!dialog.GetInterface().isValid());
}

QTEST_MAIN(TestSelectNetworkInterfaceDialog)
#include "tst_selectnetworkinterfacedialog.moc"
