/*
 * Drives a setup page like a user, by clicks and keys on its list of groups and its list of items,
 * and compares what comes out: the request bodies logged by a test device and the dialogs noted by
 * a dialog recorder. The device answers group requests from one member text and Set requests from
 * a queue of replies, so a test fills these before the click that needs them. Most tests first
 * open a group through a helper that empties the request log, which leaves the later comparisons
 * with just the commands the item itself caused. Bodies are compared as text, so the order of
 * their JSON members counts.
 */
#include <QtTest>

#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSlider>
#include <QStandardItemModel>

#include "dialog/setup/MaxVolumeDialog.h"
#include "manager/BaseManager.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "util/SettingIO.h"
#include "widget/BrowserWindow.h"
#include "widget/SetupWindow.h"
#include "widget/formBottom/ListSetup.h"
#include "widget/formBottom/RowDelegate.h"
#include "widget/formTop/InfoService.h"

namespace {

// Success without a "Form" member. As the answer to a Set it ends a chain of forms, after which
// the page loads the group again.
const QByteArray kOk = "{\"success\":true,\"msg\":\"\"}";
// The 7 is also written out in kGroup, Tail(), SetBody() and several expected bodies, so a change
// here has to be made there too.
const int kEventID = 7;
// The request for the group in row 0. It closes most expected lists in items_data(), because the
// page asks for the open group again after a change went through.
const QString kGroup = "{\"Cmd0\":\"Setup\",\"Cmd1\":\"Group\",\"EventID\":7,\"ID\":\"AUDIO\"}";

// A reply to Set that carries a form of the given title (one hidden input).
QString FormReply(const QString &title)
{
    // One arg() call fills both %1 marks, so FormReply("One") gives a form titled "One" whose Step
    // input also holds "One".
    return QString("{\"success\":true,\"Form\":{\"Title\":\"%1\",\"Ok\":{\"Action\":1,\"Name\":\"OK\"},"
                   "\"Cancel\":{\"Action\":4,\"Name\":\"Cancel\"},"
                   "\"Inputs\":[{\"Type\":3,\"Key\":\"Step\",\"Value\":\"%1\"}]}}")
        .arg(title);
}

// The reply members a page adds to an accepted dialog's own, as the body ends.
QString Tail(const QString &id)
{
    // There is no opening brace, since the text is matched against the end of a body. "{" +
    // Tail(id) is then the whole body of a dialog that adds no members of its own.
    return QString("\"EventID\":7,\"ID\":\"%1\",\"Ok\":true,\"Cmd0\":\"Setup\",\"Cmd1\":\"Set\"}").arg(id);
}

// The extra text brings its own leading comma, so that leaving it out still gives valid JSON.
QString SetBody(const QString &id, const QString &extra = QString())
{
    // SetBody("AUD_FILTER", ",\"Value\":\"Fast\"") gives
    // {"EventID":7,"ID":"AUD_FILTER","Value":"Fast","Cmd0":"Setup","Cmd1":"Set"}. The two-argument
    // arg() replaces both marks in one pass, so a percent sign in a value is not taken for a mark.
    return QString("{\"EventID\":7,\"ID\":\"%1\"%2,\"Cmd0\":\"Setup\",\"Cmd1\":\"Set\"}").arg(id, extra);
}

// Splits the text of a JSON array into one node per element, the form in which SetNodeList() takes
// the groups.
QList<CJsonNode> Nodes(const QString &array)
{
    CJsonNode node;
    node.SetContent(array);
    QList<CJsonNode> list;
    for (int i = 0; i < node.ArraySize(); ++i)
        list << node.GetArrayAt(i);
    return list;
}

// Texts in the order of the menu and as the actions store them, so a literal ampersand still
// appears doubled.
QStringList MenuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, not just around every test function,
// so each row starts with a new device, host and page.
class TestSetupWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void groups();
    // A slot with the _data ending is no test of its own: Qt Test calls it first, then runs the
    // slot of the plain name once per row it added.
    void groupErrors_data();
    void groupErrors();
    void items_data();
    void items();
    void choiceOrder();
    void choiceOpensOnCurrent_data();
    void choiceOpensOnCurrent();
    void longChoiceList();
    void choiceCutKeepsCurrent();
    void keys();
    void openGroupStaysMarked_data();
    void openGroupStaysMarked();
    void maxVolumeSetting_data();
    void maxVolumeSetting();
    void maxVolumeDialog_data();
    void maxVolumeDialog();
    void filePicker();
    void logMasksPasswords();

private:
    void Click(QListView *view, int row);
    bool OpenGroup(const QString &items);
    QStringList SetupBodies() const;

    // Built in the order device, host, page and deleted in reverse, since the page is given the
    // host and the device's address.
    TestDevice *m_Device = nullptr;
    TestPageHost *m_Host = nullptr;
    SetupWindow *m_Page = nullptr;
    // JSON array text pasted unquoted into the "Result" of a Group reply. It must be a complete
    // array by the time a group is opened.
    QString m_Items;
    // Used up from the front, one reply per Set. An empty queue means plain success.
    QStringList m_SetReplies;
    // A value member that lives as long as the test object, unlike the three pointers above, so
    // init() has to reset it.
    DialogStandIn m_Dialogs;
};

void TestSetupWindow::initTestCase()
{
    // Has to come before the first init(), which wipes the settings store.
    TestUtil::IsolateStandardPaths();
}

void TestSetupWindow::init()
{
    // Cleared before the page is built. The accepted row of maxVolumeDialog leaves
    // setup_max_volume at 25, while the cancelled row after it expects a maximum of 30 and no
    // stored value.
    SettingIO settings;
    settings.clear();

    m_Device = new TestDevice;
    // Answers commands that have no handler below, such as the Play command sent by the maximum
    // volume dialog.
    m_Device->SetDefaultReply(kOk);
    // The text is read when the request arrives, so a test can change m_Items between two clicks
    // and get other items without a new handler.
    m_Device->SetHandler("Setup", "Group", [this](const CJsonNode &) {
        return QString("{\"success\":true,\"msg\":\"\",\"Result\":%1}").arg(m_Items).toUtf8();
    });
    m_Device->SetHandler("Setup", "Set", [this](const CJsonNode &) {
        return m_SetReplies.isEmpty() ? kOk : m_SetReplies.takeFirst().toUtf8();
    });
    m_Host = new TestPageHost;
    m_Host->resize(1127, 638);
    m_Page = new SetupWindow(m_Host, m_Device->Addr());
    Page::TakeOver(m_Page, m_Host);
    m_Page->resize(1127, 638);
    // Row 0 is AUDIO and row 1 is SYSTEM. OpenGroup() and the keyboard tests count on this order.
    m_Page->SetNodeList(Nodes("[{\"ID\":\"AUDIO\",\"Name\":\"Audio\"},{\"ID\":\"SYSTEM\",\"Name\":\"System\"}]"),
                        kEventID);
    // The clicks aim at row rectangles on the screen, so the window has to be up before a test
    // begins.
    m_Host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_Host));

    m_Items.clear();
    m_SetReplies.clear();
    m_Dialogs.Reset();
}

void TestSetupWindow::cleanup()
{
    delete m_Page;
    m_Page = nullptr;
    delete m_Host;
    m_Host = nullptr;
    delete m_Device;
    m_Device = nullptr;
}

// A left press on a row, as the user gives it.
void TestSetupWindow::Click(QListView *view, int row)
{
    // visualRect() is in viewport coordinates, and an item view takes its mouse events there, so
    // the click goes to the viewport and not to the view.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Opens the first group with the given items; its request leaves the log.
bool TestSetupWindow::OpenGroup(const QString &items)
{
    // Set before the click, because the request is answered while the click is still being
    // handled. The comparison two lines below relies on the same thing: it does not wait.
    m_Items = items;
    Click(m_Page->GetListSetup()->GetListView(), 0);
    // True only for exactly one request, the one for AUDIO. The result is returned because a
    // QVERIFY in a helper would leave just the helper and let the test run on.
    const bool ok = m_Device->Bodies() == QStringList{kGroup};
    m_Device->ClearBodies();
    return ok;
}

// The commands of the setup page (a file picker sends its own).
QStringList TestSetupWindow::SetupBodies() const
{
    // Picks by text, in the order sent. "Play" is kept as well because the maximum volume dialog
    // sets the current volume through it.
    QStringList bodies;
    for (const QString &body : m_Device->Bodies())
        if (body.contains("\"Cmd0\":\"Setup\"") || body.contains("\"Cmd0\":\"Play\""))
            bodies << body;
    return bodies;
}

void TestSetupWindow::groups()
{
    QCOMPARE(m_Page->GetEventID(), kEventID);
    QCOMPARE(m_Page->GetInfoService()->findChild<QLabel *>("labelTitle")->text(), QString("Setup"));
    QStandardItemModel *groups = m_Page->GetListSetup()->GetModel();
    QCOMPARE(groups->rowCount(), 2);
    QCOMPARE(groups->item(1)->data(Qt::UserRole + 2).toString(), QString("System"));

    // Three items go in but two rows come out: RIP_FREE_DB_UPDATE gets no row, so A2 moves up to
    // row 1.
    QVERIFY(OpenGroup("[{\"ID\":\"A1\",\"Type\":4,\"Name\":\"Output\",\"Value\":\"On\"},"
                      "{\"ID\":\"RIP_FREE_DB_UPDATE\",\"Type\":8,\"Name\":\"Update\"},"
                      "{\"ID\":\"A2\",\"Type\":4,\"Name\":\"Volume\",\"Value\":\"\",\"Volume\":\"35\"}]"));
    QCOMPARE(m_Page->GetGroupID(), QString("AUDIO"));
    QStandardItemModel *items = m_Page->GetListSetup()->GetModelSub();
    QCOMPARE(items->rowCount(), 2);
    // A2 has an empty "Value" and a "Volume" of 35, and the row shows the volume.
    QCOMPARE(items->item(1)->data(Qt::UserRole + 3).toString(), QString("35"));

    // Another group replaces the items.
    m_Items = "[{\"ID\":\"S1\",\"Type\":4,\"Name\":\"Name\"}]";
    Click(m_Page->GetListSetup()->GetListView(), 1);
    QCOMPARE(m_Device->Bodies(),
             QStringList{"{\"Cmd0\":\"Setup\",\"Cmd1\":\"Group\",\"EventID\":7,\"ID\":\"SYSTEM\"}"});
    // The model pointer was taken before the second group was opened, so this also shows that the
    // same model is refilled rather than exchanged.
    QCOMPARE(items->rowCount(), 1);
    QVERIFY(m_Dialogs.seen.isEmpty());
}

void TestSetupWindow::groupErrors_data()
{
    // Dialogs of this kind are noted as "CommonDialog:" plus their message, so the message column
    // checks both the dialog and its text.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("message");

    QTest::newRow("device error") << QByteArray("{\"success\":false,\"msg\":\"Busy now\"}") << "CommonDialog:Busy now";
    // Success with an empty "Result" is reported like an error, with the device's own message.
    QTest::newRow("no items") << QByteArray("{\"success\":true,\"msg\":\"Nothing here\",\"Result\":[]}")
                              << "CommonDialog:Nothing here";
    // A reply that cannot be parsed has no message to show, so a fixed text is expected.
    QTest::newRow("no json") << QByteArray("<html>") << "CommonDialog:invalid data";
}

void TestSetupWindow::groupErrors()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, message);

    // Takes the place of the Group handler from init() for this row; m_Items plays no part here.
    m_Device->SetReply("Setup", "Group", reply);
    Click(m_Page->GetListSetup()->GetListView(), 0);
    QCOMPARE(m_Dialogs.seen, QStringList{message});
    QCOMPARE(m_Page->GetListSetup()->GetModelSub()->rowCount(), 0);
}

void TestSetupWindow::items_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("pick");        // menu key to choose; empty: no menu must open
    QTest::addColumn<QStringList>("replies"); // to the Set commands, in order (then plain success)
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("bodies"); // "..." + text: a body that ends with the text

    const QString none;
    const QStringList nothing;

    // Choice menus.
    QTest::newRow("enum: the chosen text")
        << "{\"ID\":\"AUD_FILTER\",\"Type\":1,\"Keys\":[\"a\",\"b\"],\"Values\":[\"Slow\",\"Fast\"]}"
        << "b" << nothing << none << nothing << QStringList{SetBody("AUD_FILTER", ",\"Value\":\"Fast\""), kGroup};
    // Builds "v0","v1" and so on, with a comma before each entry but the first.
    QString many;
    for (int i = 0; i < 2000; ++i)
        many += QString(i ? ",\"v%1\"" : "\"v%1\"").arg(i);
    // Without "Keys" a choice is known by its position, so "1999" picks the last of the 2000 and
    // its text v1999 is sent. The row has no current value, so the entry is offered only if
    // kMaxChoices is at least 2000.
    QTest::newRow("enum of 2000 choices: the last one")
        << "{\"ID\":\"AUD_FILTER\",\"Type\":1,\"Values\":[" + many + "]}"
        << "1999" << nothing << none << nothing << QStringList{SetBody("AUD_FILTER", ",\"Value\":\"v1999\""), kGroup};
    // The exception to sending the chosen text: for this ID, picking EXT4 sends its position "1".
    QTest::newRow("select without keys: the position for a disk format")
        << "{\"ID\":\"SY_HDD_FORMAT\",\"Type\":2,\"Values\":[\"NTFS\",\"EXT4\"]}"
        << "1" << nothing << none << nothing << QStringList{SetBody("SY_HDD_FORMAT", ",\"Value\":\"1\""), kGroup};
    // Two Sets for one choice. The first sends the key "on", not the text "On"; its reply brings a
    // form, and accepting AlarmDialog sends the second. That one is answered by plain success, so
    // the group is loaded again.
    QTest::newRow("alarm anywhere in the id: the key, then its form")
        << "{\"ID\":\"X_SY_ALARM_2\",\"Type\":1,\"Keys\":[\"on\",\"off\"],\"Values\":[\"On\",\"Off\"]}"
        << "on" << QStringList{FormReply("Alarm")} << none << QStringList{"AlarmDialog"}
        << QStringList{SetBody("X_SY_ALARM_2", ",\"Value\":\"on\""), "..." + Tail("X_SY_ALARM_2"), kGroup};
    // Here too the key goes out: "5" and not "5 min".
    QTest::newRow("auto shutdown: alarm dialog")
        << "{\"ID\":\"SY_AUTO_SHUTDOWN\",\"Type\":1,\"Keys\":[\"5\"],\"Values\":[\"5 min\"]}"
        << "5" << QStringList{FormReply("Off")} << none << QStringList{"AlarmDialog"}
        << QStringList{SetBody("SY_AUTO_SHUTDOWN", ",\"Value\":\"5\""), "..." + Tail("SY_AUTO_SHUTDOWN"), kGroup};
    // The tab arrives as four blanks, but the ampersand is sent once, although the menu text
    // doubles it.
    QTest::newRow("tab and ampersand kept in what is sent")
        << "{\"ID\":\"AUD_MODE\",\"Type\":1,\"Values\":[\"R&B\\tmix\"]}"
        << "0" << nothing << none << nothing << QStringList{SetBody("AUD_MODE", ",\"Value\":\"R&B    mix\""), kGroup};
    // The choice has a key but an empty text, and the "Value" member is then left out altogether
    // instead of being sent empty.
    QTest::newRow("empty choice: no value")
        << "{\"ID\":\"AUD_MODE\",\"Type\":1,\"Keys\":[\"k\"],\"Values\":[\"\"]}"
        << "k" << nothing << none << nothing << QStringList{SetBody("AUD_MODE"), kGroup};
    // The empty "Value" in the second body comes from the dialog and stands directly before the
    // members that Tail() lists.
    QTest::newRow("equaliser: an empty value before the page's members")
        << "{\"ID\":\"AUD_EQUALIZER\",\"Type\":1,\"Values\":[\"Custom\"]}"
        << "0" << QStringList{FormReply("EQ")} << none << QStringList{"CustomEQDialog"}
        << QStringList{SetBody("AUD_EQUALIZER", ",\"Value\":\"Custom\""), "...\"Value\":\"\"," + Tail("AUD_EQUALIZER"),
                       kGroup};
    QTest::newRow("power-on volume") << "{\"ID\":\"AUD_POWERON_VOLUME\",\"Type\":1,\"Values\":[\"Fixed\"]}"
                                     << "0" << QStringList{FormReply("Vol")} << none
                                     << QStringList{"PowerOnVolumeDialog"}
                                     << QStringList{SetBody("AUD_POWERON_VOLUME", ",\"Value\":\"Fixed\""),
                                                    "..." + Tail("AUD_POWERON_VOLUME"), kGroup};
    // The menu offers the titles of the forms and the position picks one. The form is already part
    // of the item, so the dialog opens without a Set before it and one body is expected instead of
    // two.
    QTest::newRow("form select, wired network: the form of that title")
        << "{\"ID\":\"NET_WIRED_LAN_SETUP\",\"Type\":16,\"Forms\":[{\"Title\":\"DHCP\"},{\"Title\":\"Static\","
           "\"Inputs\":[{\"Type\":6,\"Key\":\"IP\",\"Value\":\"10.0.0.2\"}]}]}"
        << "1" << nothing << none << QStringList{"WiredLanSetupDialog"}
        << QStringList{"..." + Tail("NET_WIRED_LAN_SETUP"), kGroup};
    // The same item type under another ID opens no dialog and sends the title like a chosen text.
    QTest::newRow("form select, other item: the title as value")
        << "{\"ID\":\"NET_WIFI\",\"Type\":16,\"Forms\":[{\"Title\":\"Scan\"}]}"
        << "0" << nothing << none << nothing << QStringList{SetBody("NET_WIFI", ",\"Value\":\"Scan\""), kGroup};

    // Items with a form.
    QTest::newRow("analog input volume") << "{\"ID\":\"AUD_ANALOG_IN_VOLUME\",\"Type\":8,\"Form\":{\"Title\":\"In\"}}"
                                         << none << nothing << none << QStringList{"AnalogInVolumeDialog"}
                                         << QStringList{"..." + Tail("AUD_ANALOG_IN_VOLUME"), kGroup};
    // From a form in the item itself the dialog opens at once; the first Set is the one that
    // follows its acceptance.
    QTest::newRow("service login (app bit)")
        << "{\"ID\":\"IS_AIRABLE_TIDAL_USER\",\"Type\":32,\"Form\":{\"Title\":\"TIDAL\"}}" << none << nothing << none
        << QStringList{"SetupLoginDialog"} << QStringList{"..." + Tail("IS_AIRABLE_TIDAL_USER"), kGroup};
    QTest::newRow("manual time") << "{\"ID\":\"TM_MANUAL\",\"Type\":8,\"Form\":{\"Title\":\"Time\"}}" << none << nothing
                                 << none << QStringList{"TimeManualDialog"}
                                 << QStringList{"..." + Tail("TM_MANUAL"), kGroup};
    // The expected text starts with "{" and not with dots, so it is compared in full: this dialog
    // adds no members of its own.
    QTest::newRow("factory reset") << "{\"ID\":\"SY_FACTORY_RESET\",\"Type\":8,\"Form\":{\"Title\":\"Reset\"}}" << none
                                   << nothing << none << QStringList{"FormDialog"}
                                   << QStringList{"{" + Tail("SY_FACTORY_RESET"), kGroup};
    QTest::newRow("rejected dialog: nothing sent, no reload")
        << "{\"ID\":\"SY_FACTORY_RESET\",\"Type\":8,\"Form\":{\"Title\":\"Reset\"}}" << none << nothing << "R"
        << QStringList{"FormDialog"} << nothing;
    // A form alone is not enough: for an ID that has no dialog the click does nothing.
    QTest::newRow("form of an item without a dialog")
        << "{\"ID\":\"SY_LANGUAGE\",\"Type\":8,\"Form\":{\"Title\":\"L\"}}" << none << nothing << none << nothing
        << nothing;

    // Items that send at once; the device answers with a form.
    QTest::newRow("network information") << "{\"ID\":\"NET_NETWORK_INFO\",\"Type\":8}" << none
                                         << QStringList{FormReply("Info")} << none << QStringList{"FormDialog5"}
                                         << QStringList{SetBody("NET_NETWORK_INFO"), "..." + Tail("NET_NETWORK_INFO"),
                                                        kGroup};
    // Two forms make three Sets: the bare one, then one for each accepted dialog. The third finds
    // the reply queue empty, gets plain success, and the chain ends with the reload.
    QTest::newRow("forms in a chain, until one comes without")
        << "{\"ID\":\"NET_WIRELESS_INFO\",\"Type\":8}" << none << QStringList{FormReply("One"), FormReply("Two")}
        << none << QStringList{"FormDialog5", "FormDialog5"}
        << QStringList{SetBody("NET_WIRELESS_INFO"), "..." + Tail("NET_WIRELESS_INFO"),
                       "..." + Tail("NET_WIRELESS_INFO"), kGroup};
    QTest::newRow("firmware check") << "{\"ID\":\"SY_CHECKFIRMWARE\",\"Type\":8}" << none
                                    << QStringList{FormReply("New")} << none << QStringList{"FormDialog2"}
                                    << QStringList{SetBody("SY_CHECKFIRMWARE"), "..." + Tail("SY_CHECKFIRMWARE"),
                                                   kGroup};
    // Rejecting the dialog leaves the first Set standing, but there is no second one and no
    // reload.
    QTest::newRow("rescan, any other form: form dialog")
        << "{\"ID\":\"MDB_RESCAN\",\"Type\":8}" << none << QStringList{FormReply("Scan")} << "R"
        << QStringList{"FormDialog"} << QStringList{SetBody("MDB_RESCAN")};
    QTest::newRow("exec without form or browser bit")
        << "{\"ID\":\"SY_OTHER\",\"Type\":8}" << none << nothing << none << nothing << nothing;

    // Event items and items that do nothing.
    QTest::newRow("scan status event") << "{\"ID\":\"MDB_SCAN_STATUS\",\"Type\":2048}" << none << nothing << none
                                       << nothing << QStringList{SetBody("MDB_SCAN_STATUS"), kGroup};
    // 2112 is 2048 + 64, the event type with the sub bit added, and that bit alone stops the
    // command of the row above.
    QTest::newRow("scan status with the sub bit")
        << "{\"ID\":\"MDB_SCAN_STATUS\",\"Type\":2112}" << none << nothing << none << nothing << nothing;
    QTest::newRow("other event") << "{\"ID\":\"MDB_STATUS\",\"Type\":2048}" << none << nothing << none << nothing
                                 << nothing;
    // Type 4 opens no menu even when the item carries keys and values.
    QTest::newRow("list item") << "{\"ID\":\"AUD_INFO\",\"Type\":4,\"Keys\":[\"a\"],\"Values\":[\"A\"]}" << none
                               << nothing << none << nothing << nothing;
    // 257 is 256 + 1, the enum type with the disabled bit.
    QTest::newRow("disabled enum") << "{\"ID\":\"AUD_FILTER\",\"Type\":257,\"Values\":[\"A\"]}" << none << nothing
                                   << none << nothing << nothing;
}

void TestSetupWindow::items()
{
    QFETCH(QString, item);
    QFETCH(QString, pick);
    QFETCH(QStringList, replies);
    QFETCH(QString, answers);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, bodies);

    QVERIFY(OpenGroup("[" + item + "]"));
    m_SetReplies = replies;
    // One letter per dialog in turn: A accepts, R rejects (A when run out).
    m_Dialogs.Otherwise([this, answers](QDialog *) {
        // The recorder has already noted the dialog when this runs, so the index is one less than
        // the count. With answers "R" the first dialog has n = 0 and is rejected; a second would
        // have n = 1, past the end, and be accepted.
        const int n = m_Dialogs.seen.size() - 1;
        return n < answers.size() && answers.at(n) == 'R' ? int(QDialog::Rejected) : int(QDialog::Accepted);
    });
    QMenu *menu = m_Page->GetMenu();
    Click(m_Page->GetListSetup()->GetListViewSub(), 0);

    if (pick.isEmpty()) {
        QVERIFY(!menu->isVisible());
    } else {
        // The menu may open after the click has returned, hence the wait.
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(menu->actions().size() <= SetupWindow::kMaxChoices);
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions())
            if (action->data().toString() == pick)
                chosen = action;
        QVERIFY(chosen);
        // Triggering an action from code does not close the menu, so it is hidden by hand.
        // trigger() runs the dialogs and Sets before it returns, which is why the checks below
        // need no wait.
        menu->hide();
        chosen->trigger();
    }

    QCOMPARE(m_Dialogs.seen, dialogs);
    const QStringList sent = SetupBodies();
    // Compared first, so that a wrong count ends the test before at(i) could run past the end of
    // the shorter list.
    QCOMPARE(sent.size(), bodies.size());
    for (int i = 0; i < bodies.size(); ++i) {
        // mid(3) drops the dots. Just the end is compared because the dialog's own members come
        // before it.
        if (bodies.at(i).startsWith("..."))
            QVERIFY2(sent.at(i).endsWith(bodies.at(i).mid(3)), qPrintable(sent.at(i)));
        else
            QCOMPARE(sent.at(i), bodies.at(i));
    }
    // A reply left over means that the page stopped asking before the chain of forms was through.
    QVERIFY(m_SetReplies.isEmpty());
}

// Both lists work from the keyboard as by the mouse, with the same commands;
// a disabled row takes no Return, as it takes no click.
void TestSetupWindow::keys()
{
    // Keyboard focus, and with it QApplication::focusWidget(), needs an active window; being shown
    // is not enough.
    m_Host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Host));
    QListView *groups = m_Page->GetListSetup()->GetListView();
    QListView *items = m_Page->GetListSetup()->GetListViewSub();
    // Row 0 is disabled (257 = 256 + 1) and row 1 is a plain enum, so Home and Down step from one
    // to the other.
    m_Items = "[{\"ID\":\"OFF\",\"Type\":257,\"Keys\":[\"x\"],\"Values\":[\"X\"]},"
              "{\"ID\":\"AUD_FILTER\",\"Type\":1,\"Keys\":[\"a\",\"b\"],\"Values\":[\"Slow\",\"Fast\"]}]";
    groups->setFocus(Qt::TabFocusReason);
    QTest::keyClick(groups, Qt::Key_Home);
    QTest::keyClick(groups, Qt::Key_Down);
    QCOMPARE(groups->currentIndex().row(), 1);
    QTest::keyClick(groups, Qt::Key_Return);
    const QString system = "{\"Cmd0\":\"Setup\",\"Cmd1\":\"Group\",\"EventID\":7,\"ID\":\"SYSTEM\"}";
    // One request in all: moving with Home and Down changes the current row but opens nothing
    // until Return.
    QCOMPARE(m_Device->Bodies(), QStringList{system});
    QCOMPARE(items->model()->rowCount(), 2);
    // The wait took the keyboard from the page; it is back.
    QCOMPARE(QApplication::focusWidget(), groups);

    QTest::keyClick(groups, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), items);
    m_Device->ClearBodies();
    QMenu *menu = m_Page->GetMenu();
    QTest::keyClick(items, Qt::Key_Home);
    QTest::keyClick(items, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    QTest::keyClick(items, Qt::Key_Down);
    // The keypad's Enter is used here and Return above, so both keys are covered.
    QTest::keyClick(items, Qt::Key_Enter);
    QTRY_VERIFY(menu->isVisible());
    // It opens on the first choice, the row having no value.
    QCOMPARE(menu->activeAction() ? menu->activeAction()->text() : QString(), QString("Slow"));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    // The reload asks for SYSTEM, the group that is open, and not for the first one in the list.
    QCOMPARE(SetupBodies(), (QStringList{SetBody("AUD_FILTER", ",\"Value\":\"Fast\""), system}));
    QVERIFY(m_Dialogs.seen.isEmpty());
}

// The group opened stays marked, in the grey of a list without the keys,
// once Tab moves on to its items,
// whether Return or a click opened it; Return on a row only current (as the
// page marks it on arrival) marks it as the click does.
void TestSetupWindow::openGroupStaysMarked_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("by Return") << true;
    QTest::newRow("by a click") << false;
}

void TestSetupWindow::openGroupStaysMarked()
{
    QFETCH(bool, byKey);
    m_Host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Host));
    QListView *groups = m_Page->GetListSetup()->GetListView();
    QListView *items = m_Page->GetListSetup()->GetListViewSub();
    m_Items = "[{\"ID\":\"AUD_FILTER\",\"Type\":1,\"Keys\":[\"a\",\"b\"],\"Values\":[\"Slow\",\"Fast\"]}]";
    groups->setFocus(Qt::TabFocusReason);
    const QModelIndex system = groups->model()->index(1, 0);
    // NoUpdate makes the row current without selecting it, so the isSelected() check below can
    // pass only if Return or the click selected the row.
    groups->selectionModel()->setCurrentIndex(system, QItemSelectionModel::NoUpdate);
    if (byKey)
        QTest::keyClick(groups, Qt::Key_Return);
    else
        Click(groups, 1);
    QCOMPARE(m_Device->Bodies(),
             QStringList{"{\"Cmd0\":\"Setup\",\"Cmd1\":\"Group\",\"EventID\":7,\"ID\":\"SYSTEM\"}"});
    QCOMPARE(QApplication::focusWidget(), groups);
    QTest::keyClick(groups, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), items);
    QVERIFY(groups->selectionModel()->isSelected(system));
    // Left of the label: only the row's ground.
    const QRect rect = groups->visualRect(system);
    const QImage shot = groups->viewport()->grab().toImage();
    // Tab has moved the focus to the items by now, so the ground asked for is the one of a list
    // without focus.
    QCOMPARE(QColor(shot.pixel(rect.left() + 10, rect.center().y())),
             RowDelegate::SelectedGround(RowDelegate::Page::Light, false));
}

// Keys compare as text; a tab shows as four blanks; "&" is no shortcut mark.
void TestSetupWindow::choiceOrder()
{
    // Twelve keys, because the order as text and as numbers differs from ten on: "10" and "11"
    // come before "2".
    QStringList keys, values;
    for (int i = 0; i < 12; ++i) {
        keys << QString("\"%1\"").arg(i);
        values << QString("\"v%1\"").arg(i);
    }
    values[3] = "\"R&B\\tmix\"";
    QVERIFY(OpenGroup(QString("[{\"ID\":\"AUD_X\",\"Type\":1,\"Keys\":[%1],\"Values\":[%2]}]")
                          .arg(keys.join(','), values.join(','))));
    Click(m_Page->GetListSetup()->GetListViewSub(), 0);
    QMenu *menu = m_Page->GetMenu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(m_Page->GetMenuMap().keys(), (QStringList{"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // "R&&B    mix" belongs to key 3 and stands sixth, after "2". The ampersand is doubled because
    // a single one in an action's text marks a shortcut.
    QCOMPARE(MenuTexts(menu),
             (QStringList{"v0", "v1", "v10", "v11", "v2", "R&&B    mix", "v4", "v5", "v6", "v7", "v8", "v9"}));
    menu->hide();
}

// Return on a row of choices opens them as a choice box does: the row's
// value marked, by its text or its key, else the first; Return keeps it.
void TestSetupWindow::choiceOpensOnCurrent_data()
{
    // A piece of JSON with its own leading comma, pasted behind "Values"; empty, it leaves the
    // member out.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("marked");
    QTest::newRow("by its text") << ",\"Value\":\"Fast\""
                                 << "Fast";
    QTest::newRow("by its key") << ",\"Value\":\"b\""
                                << "Fast";
    QTest::newRow("none") << ""
                          << "Slow";
    QTest::newRow("one not offered") << ",\"Value\":\"Medium\""
                                     << "Slow";
}

void TestSetupWindow::choiceOpensOnCurrent()
{
    QFETCH(QString, value);
    QFETCH(QString, marked);
    m_Host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Host));
    QVERIFY(OpenGroup("[{\"ID\":\"AUD_FILTER\",\"Type\":1,\"Keys\":[\"a\",\"b\"],\"Values\":[\"Slow\",\"Fast\"]" + value
                      + "}]"));
    QListView *items = m_Page->GetListSetup()->GetListViewSub();
    items->setFocus(Qt::TabFocusReason);
    items->setCurrentIndex(items->model()->index(0, 0));
    QTest::keyClick(items, Qt::Key_Return);
    QMenu *menu = m_Page->GetMenu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction() ? menu->activeAction()->text() : QString(), marked);
    // OpenGroup() emptied the log already; this drops anything sent while the menu was opening.
    m_Device->ClearBodies();
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!SetupBodies().isEmpty());
    // Only the first body counts, as a reload may follow. It holds the marked text even if the row
    // had the key: with "Value":"b" the page sends "Fast", and with "Medium", which is not
    // offered, it sends "Slow".
    QCOMPARE(SetupBodies().value(0), SetBody("AUD_FILTER", ",\"Value\":\"" + marked + "\""));
}

// A choice list longer than a few hundred, a time zone's: every entry
// shows and can be picked, the current one marked however far down.
void TestSetupWindow::longChoiceList()
{
    QStringList values;
    for (int i = 0; i < 300; ++i)
        values << QString("\"v%1\"").arg(i);
    // No "Keys", so positions identify the entries: the current v280 is expected under "280".
    QVERIFY(OpenGroup("[{\"ID\":\"TM_ZONE\",\"Type\":1,\"Values\":[" + values.join(',') + "],\"Value\":\"v280\"}]"));
    QMenu *menu = m_Page->GetMenu();
    QListView *items = m_Page->GetListSetup()->GetListViewSub();
    // One entry before the current one and one after it. In the second round 280 is still marked,
    // because the reload is answered with the same m_Items.
    const QStringList picks{"2", "290"};
    for (const QString &pick : picks) {
        Click(items, 0);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 300);
        QVERIFY(menu->activeAction());
        QCOMPARE(menu->activeAction()->data().toString(), QString("280"));
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions())
            if (action->data().toString() == pick)
                chosen = action;
        QVERIFY(chosen);
        menu->hide();
        m_Device->ClearBodies();
        chosen->trigger();
        QTRY_VERIFY(!SetupBodies().isEmpty());
        QCOMPARE(SetupBodies().value(0), SetBody("TM_ZONE", ",\"Value\":\"v" + pick + "\""));
    }
}

// A list past the bound is cut, and says so; the current value past the
// cut is still offered, marked.
void TestSetupWindow::choiceCutKeepsCurrent()
{
    // Ten entries too many, with the last as the current one, so the current entry lies well past
    // the cut.
    const int count = SetupWindow::kMaxChoices + 10;
    const int current = count - 1;
    QString values;
    // Room for about ten characters an entry, so the text need not be moved again and again as it
    // grows.
    values.reserve(count * 10);
    for (int i = 0; i < count; ++i)
        values += QString(i ? ",\"v%1\"" : "\"v%1\"").arg(i);
    QVERIFY(OpenGroup("[{\"ID\":\"TM_ZONE\",\"Type\":1,\"Values\":[" + values
                      + QString("],\"Value\":\"v%1\"}]").arg(current)));
    QMenu *menu = m_Page->GetMenu();
    Click(m_Page->GetListSetup()->GetListViewSub(), 0);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(m_Dialogs.seen, QStringList{"CommonDialog:" + BaseManager::TextListCut(SetupWindow::kMaxChoices)});
    // The first kMaxChoices entries plus the current one.
    QCOMPARE(menu->actions().size(), SetupWindow::kMaxChoices + 1);
    QVERIFY(menu->activeAction());
    // The entry keeps its position in the full list, kMaxChoices + 9, although it stands at index
    // kMaxChoices in the menu.
    QCOMPARE(menu->activeAction()->data().toString(), QString::number(current));
    // Fetched before hide(), because a hidden menu has no active action any more.
    QAction *chosen = menu->activeAction();
    menu->hide();
    m_Device->ClearBodies();
    chosen->trigger();
    QTRY_VERIFY(!SetupBodies().isEmpty());
    QCOMPARE(SetupBodies().value(0), SetBody("TM_ZONE", QString(",\"Value\":\"v%1\"").arg(current)));
}

void TestSetupWindow::maxVolumeSetting_data()
{
    // An invalid QVariant stands for a key that is not written at all.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("read");

    QTest::newRow("missing") << QVariant() << 30;
    QTest::newRow("zero") << QVariant(0) << 30;
    QTest::newRow("negative") << QVariant(-5) << 30;
    QTest::newRow("no number") << QVariant("loud") << 30;
    // 45 is above the 30 the other rows fall back to, so 30 is a default and not an upper limit.
    QTest::newRow("set") << QVariant(45) << 45;
}

void TestSetupWindow::maxVolumeSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, read);

    SettingIO settings;
    settings.beginGroup("Setup");
    if (stored.isValid())
        settings.setValue("setup_max_volume", stored);
    settings.endGroup();
    // A page of its own, built after the value was written; m_Page was made in init(), when the
    // settings were still empty.
    SetupWindow page(nullptr, m_Device->Addr());
    QCOMPARE(page.GetMaxVolume(), read);
}

void TestSetupWindow::maxVolumeDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<QVariant>("stored");

    // The two sliders go different ways: the current volume, 15, is sent to the device, while the
    // maximum, 25, is just stored in the settings.
    QTest::newRow("accepted") << true
                              << QStringList{"{\"Cmd0\":\"Play\",\"Cmd1\":\"SetVol\",\"EventID\":7,\"Volume\":15}",
                                             kGroup}
                              << QVariant(25);
    QTest::newRow("cancelled") << false << QStringList() << QVariant();
}

void TestSetupWindow::maxVolumeDialog()
{
    QFETCH(bool, accept);
    QFETCH(QStringList, bodies);
    QFETCH(QVariant, stored);

    QVERIFY(
        OpenGroup("[{\"ID\":\"AUD_MaxVolume\",\"Type\":8,\"Name\":\"Max volume\",\"Value\":\"\",\"Volume\":\"20\"}]"));
    // Neither number can come from the dialog, so the checks after the click also fail if the
    // dialog did not open.
    int shownMax = -1, shownCur = -1;
    m_Dialogs.On("MaxVolumeDialog", [&](QDialog *dialog) {
        MaxVolumeDialog *volume = qobject_cast<MaxVolumeDialog *>(dialog);
        shownMax = volume->GetMaxVol();
        shownCur = volume->GetCurVol();
        // The sliders are moved in the cancelled row too, which shows that changes made before a
        // rejection are dropped.
        volume->findChild<QSlider *>("horizontalSliderMaxVol")->setValue(25);
        volume->findChild<QSlider *>("horizontalSliderCurVol")->setValue(15);
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    Click(m_Page->GetListSetup()->GetListViewSub(), 0);
    // 30 is the maximum while nothing is stored; 20 is the item's own "Volume".
    QCOMPARE(shownMax, 30);
    QCOMPARE(shownCur, 20);
    QCOMPARE(SetupBodies(), bodies);

    SettingIO settings;
    settings.beginGroup("Setup");
    QCOMPARE(settings.value("setup_max_volume"), stored);
    settings.endGroup();
    QCOMPARE(m_Page->GetMaxVolume(), accept ? 25 : 30);
}

// A Browser item opens the device's storage; the picked file goes back as "Path".
void TestSetupWindow::filePicker()
{
    // 1032 is 1024 + 8, an exec item with the browser bit. The second item is there to be clicked
    // while the picker is open.
    QVERIFY(OpenGroup("[{\"ID\":\"AUD_CONV_FILE\",\"Type\":1032,\"Ext\":\"cue\"},"
                      "{\"ID\":\"AUD_OTHER\",\"Type\":1,\"Values\":[\"x\"]}]"));
    Click(m_Page->GetListSetup()->GetListViewSub(), 0);
    // The picker opens as a page in the host and not as a dialog, so it is looked up there and not
    // in m_Dialogs.
    QCOMPARE(m_Host->titles, QStringList{"Browser"});
    BrowserWindow *picker = qobject_cast<BrowserWindow *>(m_Host->pages.value(0).data());
    QVERIFY(picker);

    // Another item clicked meanwhile does not take the path.
    Click(m_Page->GetListSetup()->GetListViewSub(), 1);
    m_Page->GetMenu()->hide();
    // Empties the log of whatever opening the picker and the other item's menu sent.
    m_Device->ClearBodies();
    // Emitted by hand in place of a user picking a file and closing the picker.
    emit picker->SigBrowserPath("/USB/disc.cue");
    emit picker->SigRemoveWidget(picker);
    QCOMPARE(SetupBodies(), (QStringList{SetBody("AUD_CONV_FILE", ",\"Path\":\"/USB/disc.cue\""), kGroup}));
    QCOMPARE(m_Host->removed, QList<QWidget *>{picker});

    m_Device->ClearBodies();
    // With an empty path the "Path" member is left out, but the Set and the reload are still sent.
    emit picker->SigBrowserPath(QString());
    QCOMPARE(SetupBodies(), (QStringList{SetBody("AUD_CONV_FILE"), kGroup}));
}

// A Set reply may carry a password: the page's log line masks it.
void TestSetupWindow::logMasksPasswords()
{
    // Leaves just the lines of this test in the log, so the searches below cannot hit older ones.
    TestUtil::ClearLog();
    QVERIFY(OpenGroup("[{\"ID\":\"NET_NETWORK_INFO\",\"Type\":8}]"));
    m_SetReplies = QStringList{"{\"success\":true,\"Form\":{\"Title\":\"FTP\",\"Inputs\":"
                               "[{\"Type\":7,\"Key\":\"Password\",\"Value\":\"s3cret-pw\"}]}}"};
    // Rejected, so no second Set follows and the form with the password reaches the page once.
    m_Dialogs.On("FormDialog5", DialogStandIn::Reject());
    Click(m_Page->GetListSetup()->GetListViewSub(), 0);
    QCOMPARE(m_Dialogs.seen, QStringList{"FormDialog5"});
    const QString log = TestUtil::LogLines().join('\n');
    // Checked first: without a logged reply the missing password would prove nothing.
    QVERIFY(log.contains("node ["));
    QVERIFY(log.contains("***"));
    QVERIFY(!log.contains("s3cret-pw"));
}

// The class is defined in this .cpp, so the moc output has to be included here, after the class
// definition.
QTEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"
