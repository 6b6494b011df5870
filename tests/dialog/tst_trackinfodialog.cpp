/*
 * Tests the dialog around the track tags, with its Edit, Save and Cancel buttons. The caller sets
 * candidate lists and edit mode, then the JSON node; edits are written back into that node, which
 * GetNodeData returns. One test covers which buttons and fields are available, another runs the
 * dialog to its end and compares result and node, and the last one shows that merely leaving a
 * field can change a value's type.
 */
#include <QtTest>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/TrackInfoDialog.h"
#include "support/TestUtil.h"

namespace {

CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(QString(text).replace('\'', '"'));
    return node;
}

// Turns the node back into text with single quotes, the reverse of Json(), so the expected values
// can be written in the same style. The comparison covers key order and the difference between
// 1411 and '1411'.
QString Text(const CJsonNode &node)
{
    return node.ToString(true).replace('"', '\'');
}

} // namespace

class TestTrackInfoDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void buttons_data();
    void buttons();
    void results_data();
    void results();
    void leavingReadOnlyFieldRewritesAsText();
};

// Two settings decide the buttons: ShowEdit offers Edit in place of Save, and a mode of 1 starts
// with Save and open fields. Pressing Edit leads to the same state as starting in mode 1.
void TestTrackInfoDialog::buttons_data()
{
    QTest::addColumn<bool>("showEdit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pressEdit");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<bool>("editable");
    QTest::newRow("audio CD: cancel only") << false << 0 << false << "Cancel" << false;
    QTest::newRow("browser: save from the start") << false << 1 << false << "Save Cancel" << true;
    QTest::newRow("music DB: edit first") << true << 0 << false << "Edit Cancel" << false;
    QTest::newRow("music DB: after Edit") << true << 0 << true << "Save Cancel" << true;
}

void TestTrackInfoDialog::buttons()
{
    QFETCH(bool, showEdit);
    QFETCH(int, mode);
    QFETCH(bool, pressEdit);
    QFETCH(QString, visible);
    QFETCH(bool, editable);

    TrackInfoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Info"));
    QCOMPARE(dialog.minimumSize(), QSize(380, 400));
    dialog.SetTitle("Tag info");
    QCOMPARE(dialog.windowTitle(), QString("Tag info"));
    if (showEdit)
        dialog.ShowEdit(true);
    dialog.SetEditMode(mode);
    dialog.SetNodeData(Json("{'Title':'t','Genre':'g'}"));
    // The click comes after the node is set, so switching to editing has to unlock rows that are
    // already filled.
    if (pressEdit)
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnEdit"), Qt::LeftButton);

    QStringList shown;
    for (const char *name : {"btnEdit", "btnSave", "btnCancel"}) {
        QPushButton *button = dialog.findChild<QPushButton *>(name);
        // The dialog is never shown in this test, so visibility is asked relative to it;
        // isVisible() would be false for all three buttons.
        if (button->isVisibleTo(&dialog))
            shown << button->text();
    }
    QCOMPARE(shown.join(' '), visible);
    QCOMPARE(dialog.findChild<QComboBox *>("cbGenre")->isEnabled(), editable);
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEditTitle")->isReadOnly(), !editable);
}

void TestTrackInfoDialog::results_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("node");

    const QString untouched = "{'Title':'So What','Album':'Kind of Blue','Bitrate':1411,'Format':'flac','Year':1959}";
    QTest::newRow("save untouched")
        << "save" << 1 << "{'Title':'So What','Album':'Kind of Blue','Bitrate':1411,'Format':'flac','Year':1959}";
    // An edited value comes back as text: the number 1411 becomes '320' in quotes, while the
    // untouched year stays a number.
    QTest::newRow("bitrate edited")
        << "bitrate" << 1 << "{'Title':'So What','Album':'Kind of Blue','Bitrate':'320','Format':'flac','Year':1959}";
    QTest::newRow("album typed")
        << "album" << 1 << "{'Title':'So What','Album':'Kind of Blue!','Bitrate':1411,'Format':'flac','Year':1959}";
    // The track had no artist, so the new key is added after the existing ones instead of taking a
    // fixed place.
    QTest::newRow("artist chosen from the list")
        << "artist" << 1
        << "{'Title':'So What','Album':'Kind of Blue','Bitrate':1411,'Format':'flac','Year':1959,'Artist':'Miles "
           "Davis'}";
    QTest::newRow("cancel") << "cancel" << 0 << untouched;
    QTest::newRow("escape") << "escape" << 0 << untouched;
    QTest::newRow("close") << "close" << 0 << untouched;
}

// Besides the outcome: a track without an artist keeps none unless one is
// chosen, though the list offers some.
void TestTrackInfoDialog::results()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(QString, node);

    TrackInfoDialog dialog;
    dialog.SetAlbumList({"Blue Train", "Kind of Blue"});
    dialog.SetArtistList({"Miles Davis", "John Coltrane"});
    dialog.SetEditMode(1);
    dialog.SetNodeData(Json("{'Title':'So What','Album':'Kind of Blue','Bitrate':1411,'Format':'flac','Year':1959}"));

    // Queued before exec(), which blocks, so the steps run inside the dialog's event loop.
    QTimer::singleShot(0, &dialog, [&] {
        if (action == "bitrate") {
            QLineEdit *edit = dialog.findChild<QLineEdit *>("lineEditBitrate");
            edit->selectAll();
            QTest::keyClicks(edit, "320");
            // Return ends the editing, which is when a line edit reports its text; typing alone
            // does not update the node.
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (action == "album")
            QTest::keyClicks(dialog.findChild<QComboBox *>("cbAlbum")->lineEdit(), "!");
        else if (action == "artist")
            dialog.findChild<QComboBox *>("cbArtist")->setCurrentIndex(0);
        if (action == "cancel")
            QTest::mouseClick(dialog.findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
        else if (action == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (action == "close")
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>("btnSave"), Qt::LeftButton);
    });
    // Ends a dialog that is still open after five seconds. The result -1 matches no table row, so
    // the comparison fails instead of the test hanging.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    QCOMPARE(dialog.exec(), result);
    // The node is compared only after acceptance.
    if (result == 1)
        QCOMPARE(Text(dialog.GetNodeData()), node);
}

// The dialog is not in edit mode, yet the year field reports its text when it loses focus, and the
// number 2001 is stored as '2001'. The title was text already and does not change.
void TestTrackInfoDialog::leavingReadOnlyFieldRewritesAsText()
{
    TrackInfoDialog dialog;
    dialog.SetNodeData(Json("{'Title':'t','Year':2001}"));
    dialog.show();
    // Focus changes take effect only in an active window, so the test waits for activation before
    // moving the focus.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *year = dialog.findChild<QLineEdit *>("lineEditYear");
    year->setFocus();
    dialog.findChild<QLineEdit *>("lineEditTitle")->setFocus();
    // Retries until the node matches or a timeout passes, because the focus change may be handled
    // later in the event loop.
    QTRY_COMPARE(Text(dialog.GetNodeData()), QString("{'Title':'t','Year':'2001'}"));
}

QTEST_MAIN(TestTrackInfoDialog)
#include "tst_trackinfodialog.moc"
