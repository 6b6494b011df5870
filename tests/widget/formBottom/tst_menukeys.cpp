/*
 * Runs one check over a table of item views crossed with ways to ask for a context menu from the
 * keyboard. Each data row carries a factory, so the view is built inside the test that uses it.
 * The test shows the view, makes its second row current, sends the request and counts how often
 * the list signals it. The count must be exactly one or zero, since a request that is taken up
 * again on its way through the parents would show as a repeat or as an endless loop.
 */
#include <QtTest>

#include <QListView>

#include <functional>
#include <memory>

#include "support/TestUtil.h"
#include "widget/formBottom/IconCoverArt.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/ListDevice.h"

// The menu keys on the views whose rows have no menu of their own: the
// request a key sends on as a right click is handed up from the view to its
// parents, past the view's own filter, which must not take it again.
class TestMenuKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void withoutRowMenu_data();
    void withoutRowMenu();
};

using MakeView = std::function<ItemViewBase *()>;
// A test column needs a type known to QVariant, so the factory type is declared to the meta-type
// system before addColumn() uses it.
Q_DECLARE_METATYPE(MakeView)

namespace {

// Gives count rows with texts from "Row 0" and IDs from "1". The text's key is a parameter because
// the views read their caption from different fields: "Val", "Path", "Name" or "Title".
QList<CJsonNode> Rows(const char *key, int count)
{
    QList<CJsonNode> list;
    for (int i = 0; i < count; ++i) {
        CJsonNode node(CJsonNode::Object);
        node.Add(key, QString("Row %1").arg(i));
        node.Add("ID", QString::number(i + 1));
        list.append(node);
    }
    return list;
}

} // namespace

void TestMenuKeys::withoutRowMenu_data()
{
    QTest::addColumn<MakeView>("make");
    QTest::addColumn<int>("key");
    // The right click's own menu: a grid that asks its page opens it once.
    QTest::addColumn<bool>("asksPage");

    // The factories are stored here but not called, so no widget exists while the table is built.
    // Each call hands a new, parentless view to the caller, who owns it.
    const QList<QPair<const char *, MakeView>> views = {
        {"device list",
         []() {
             ListDevice *view = new ListDevice;
             view->SetNodeList(Rows("Val", 3));
             return view;
         }},
        {"storage tiles",
         []() {
             IconService *view = new IconService;
             view->SetNodeList(Rows("Path", 3), iIconService_Browser);
             return view;
         }},
        {"service tiles",
         []() {
             IconService *view = new IconService;
             view->SetNodeList(Rows("Name", 3), iIconService_IService);
             return view;
         }},
        {"input tiles",
         []() {
             IconService *view = new IconService;
             view->SetNodeList(Rows("Name", 3), iIconService_Input);
             return view;
         }},
        {"station tiles",
         []() {
             IconService *view = new IconService;
             view->SetNodeList(Rows("Name", 3), iIconService_FmRadio);
             return view;
         }},
        {"recording tiles",
         []() {
             IconService *view = new IconService;
             view->SetNodeList(Rows("Name", 3), iIconService_DabRecord);
             return view;
         }},
        {"cover results",
         []() {
             IconCoverArt *view = new IconCoverArt;
             view->SetNodeList(Rows("Title", 3), 0);
             return view;
         }},
        {"album tiles",
         []() {
             IconTracks *view = new IconTracks;
             view->SetNodeList(Rows("Title", 3), 0);
             return view;
         }},
    };
    // The value -1 is no Qt key; it selects the branch that sends a context menu event directly.
    const QList<QPair<const char *, int>> keys = {
        {"Menu", Qt::Key_Menu}, {"Shift+F10", Qt::Key_F10}, {"X11 request", -1}};
    for (const auto &view : views) {
        for (const auto &key : keys) {
            // Eight views and three requests give 24 rows, named for example "album tiles:
            // Shift+F10". The album tiles alone expect the page to be asked; the QByteArray makes
            // that comparison one of text and not of pointers.
            QTest::addRow("%s: %s", view.first, key.first)
                << view.second << key.second << (QByteArray(view.first) == "album tiles");
        }
    }
}

void TestMenuKeys::withoutRowMenu()
{
    QFETCH(MakeView, make);
    QFETCH(int, key);
    QFETCH(bool, asksPage);
    // The unique_ptr deletes the view at the end of each data row, also when a check returns
    // early.
    std::unique_ptr<ItemViewBase> view(make());
    view->resize(800, 600);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QAbstractItemView *list = view->GetListView();
    QVERIFY(list && list->model()->rowCount() > 0);
    list->setFocus();
    // Row 1 and not row 0 is made current, so a request that resets the current row to the first
    // one would be noticed.
    list->setCurrentIndex(list->model()->index(1, 0));
    QSignalSpy asked(list, &QWidget::customContextMenuRequested);

    if (key == Qt::Key_Menu) {
        QTest::keyClick(list, Qt::Key_Menu);
    } else if (key == Qt::Key_F10) {
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // Builds the event with the keyboard as its reason and the middle of the current row as
        // its place, and sends it to the list itself, not to its viewport.
        const QPoint at = list->visualRect(list->currentIndex()).center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list, &request);
    }
    // Came back, once; a grid's page was asked as a right click asks it.
    QCOMPARE(asked.count(), asksPage ? 1 : 0);
    // No menu may be left open, and the request must not have moved the current row.
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(list->currentIndex().row(), 1);
}

QTEST_MAIN(TestMenuKeys)
#include "tst_menukeys.moc"
