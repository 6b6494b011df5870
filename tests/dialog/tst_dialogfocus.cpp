#include <QtTest>

#include <QDialog>
#include <functional>
#include <memory>

#include "dialog/AddRadioDialog.h"
#include "dialog/CommonDialog.h"
#include "dialog/InputFavoriteDialog.h"
#include "dialog/InputNameDialog.h"
#include "dialog/LimitCountDialog.h"
#include "dialog/LoginDialog.h"
#include "dialog/PowerOffDialog.h"
#include "dialog/ResizeDialog.h"
#include "dialog/SearchDialog.h"
#include "dialog/VolumeDialog.h"
#include "dialog/setup/AnalogInVolumeDialog.h"
#include "dialog/setup/MaxVolumeDialog.h"
#include "dialog/setup/PowerOnVolumeDialog.h"
#include "dialog/setup/SetupLoginDialog.h"
#include "support/TestUtil.h"

using Factory = std::function<QDialog *()>;
Q_DECLARE_METATYPE(Factory)

// Every control of a dialog that Tab reaches shows its focus at 3:1 or
// more against its ground: the walk finds a control added later too.
class TestDialogFocus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void focusShows_data();
    void focusShows();
};

void TestDialogFocus::focusShows_data()
{
    QTest::addColumn<Factory>("make");
    QTest::newRow("rename") << Factory([] { return new InputNameDialog; });
    QTest::newRow("service login") << Factory([] { return new LoginDialog; });
    QTest::newRow("setup login") << Factory([] { return new SetupLoginDialog; });
    QTest::newRow("max volume") << Factory([] { return new MaxVolumeDialog; });
    QTest::newRow("power-on volume") << Factory([] { return new PowerOnVolumeDialog; });
    QTest::newRow("analog-in volume") << Factory([] { return new AnalogInVolumeDialog; });
    QTest::newRow("volume") << Factory([] { return new VolumeDialog; });
    QTest::newRow("message") << Factory([] { return new CommonDialog(nullptr, "Title", "Text"); });
    QTest::newRow("add radio") << Factory([] { return new AddRadioDialog; });
    QTest::newRow("favorite") << Factory([] { return new InputFavoriteDialog; });
    QTest::newRow("limit count") << Factory([] { return new LimitCountDialog; });
    QTest::newRow("power off") << Factory([] { return new PowerOffDialog; });
    QTest::newRow("resize") << Factory([] { return new ResizeDialog; });
    QTest::newRow("search") << Factory([] { return new SearchDialog; });
}

void TestDialogFocus::focusShows()
{
    QFETCH(Factory, make);
    std::unique_ptr<QDialog> dialog(make());
    dialog->setModal(false);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const QStringList faint = TestUtil::FaintFocus(dialog.get());
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("\n")));
}

QTEST_MAIN(TestDialogFocus)
#include "tst_dialogfocus.moc"
