/*
 * Drives the cover art dialogs in the order a user meets them: choosing a source and search terms,
 * paging through the result grid, and confirming one image. The result tests set up a TestDevice
 * that answers the Etc/CoverArt/Search command and serves the images, then read the outcome from
 * the dialog's getters and the grid's model. A DialogStandIn records message boxes, so a test can
 * check what the user would have been told. Downloaded images are files in the folder that
 * UtilQuillmer::GetCoverArtDir() names, numbered by grid row.
 */
#include <QtTest>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialog/CommonDialog.h"
#include "dialog/ConfirmCoverArtDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/Loading.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconCoverArt.h"
#include "widget/formBottom/IconCoverArtDelegate.h"

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the rows for the slot of the same name, which then runs once per row.
class TestCoverArtDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so the paths are isolated before any test writes an image
    // file.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void sourceChoice_data();
    void sourceChoice();
    void okRule_data();
    void okRule();

    void searchPagesAndPick();
    void emptyAndFailedReplies_data();
    void emptyAndFailedReplies();
    void pickBeforeDownload();
    void moreResultsWhileImagesDownload();

    void confirmImage_data();
    void confirmImage();

private:
    // Builds the body of a Search reply with count entries. Entry 1 under the prefix "x/a" has the
    // image "x/a/1.jpg" and the thumbnail "x/a/1t.jpg". The prefix must not contain a place marker
    // such as %1, since the second arg() would fill that one instead.
    static QByteArray Page(const QString &prefix, int count, const QString &next);
};

// --- source dialog ---

void TestCoverArtDialogs::sourceChoice_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("editsEnabled");
    // An empty radio name means no click, so this row checks the state a new dialog starts in.
    QTest::newRow("start") << QString() << "Browser" << false;
    QTest::newRow("google") << "radioButtonGoogle"
                            << "Google" << true;
    QTest::newRow("bing") << "radioButtonBing"
                          << "Bing" << true;
    QTest::newRow("amazon") << "radioButtonAmazon"
                            << "Amazon" << true;
    // The button's object name writes GraceNote, the site it yields Gracenote. Both are compared
    // by exact case.
    QTest::newRow("gracenote") << "radioButtonGraceNote"
                               << "Gracenote" << true;
    // Returning to Browser must also disable the two fields that the other sites enable.
    QTest::newRow("back to browser") << "radioButtonBrowser"
                                     << "Browser" << false;
}

void TestCoverArtDialogs::sourceChoice()
{
    QFETCH(QString, radio);
    QFETCH(QString, site);
    QFETCH(bool, editsEnabled);
    SearchCoverArtDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Search"));
    QVERIFY(dialog.findChild<QRadioButton *>("radioButtonBrowser")->isChecked());
    if (!radio.isEmpty()) {
        // Browser is already checked in a new dialog, so clicking it alone would change nothing.
        // Amazon is clicked first to make this a real change back.
        if (radio == "radioButtonBrowser")
            dialog.findChild<QRadioButton *>("radioButtonAmazon")->click();
        dialog.findChild<QRadioButton *>(radio)->click();
    }
    QCOMPARE(dialog.GetSite(), site);
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEditKeyword")->isEnabled(), editsEnabled);
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEditArtist")->isEnabled(), editsEnabled);
}

void TestCoverArtDialogs::okRule_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<bool>("accepted");
    // Browser needs no terms; the length rule applies to the other sites.
    QTest::newRow("browser, empty terms") << "Browser"
                                          << ""
                                          << "" << true;
    QTest::newRow("two-letter keyword") << "Google"
                                        << "ab"
                                        << "" << true;
    // One field of two characters is enough, whichever it is.
    QTest::newRow("one letter, two-letter artist") << "Bing"
                                                   << "a"
                                                   << "ab" << true;
    // The lengths are not added up: two fields of one character each are refused.
    QTest::newRow("blank and one letter") << "Amazon"
                                          << " "
                                          << "b" << false;
    QTest::newRow("both empty") << "Gracenote"
                                << ""
                                << "" << false;
    // Blanks are not trimmed before counting, so two of them pass as two characters.
    QTest::newRow("two blanks count as typed") << "Google"
                                               << "  "
                                               << "" << true;
}

void TestCoverArtDialogs::okRule()
{
    QFETCH(QString, site);
    QFETCH(QString, keyword);
    QFETCH(QString, artist);
    QFETCH(bool, accepted);

    SearchCoverArtDialog dialog;
    dialog.SetSite(site);
    dialog.SetKeyword(keyword);
    dialog.SetArtist(artist);
    // Must exist before the click, because a refused search opens a CommonDialog during it. Its
    // seen list then holds the class name and the text, joined by a colon.
    DialogStandIn dialogs;
    dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // A QDialog's result is 1 once accepted. It is 0 before that, so a refused OK leaves it at 0.
    QCOMPARE(dialog.result(), accepted ? 1 : 0);
    QCOMPARE(dialogs.seen, accepted ? QStringList()
                                    : QStringList{"CommonDialog:Please enter a search term of at least 2 characters"});
    // The terms come back as typed.
    QCOMPARE(dialog.GetKeyword(), keyword);
    QCOMPARE(dialog.GetArtist(), artist);
}

// --- result dialog ---

QByteArray TestCoverArtDialogs::Page(const QString &prefix, int count, const QString &next)
{
    CJsonNode reply(CJsonNode::Object);
    reply.Add("success", true);
    CJsonNode urls(CJsonNode::Array);
    for (int i = 0; i < count; ++i) {
        CJsonNode item(CJsonNode::Object);
        item.Add("Image", QString("%1/%2.jpg").arg(prefix).arg(i));
        item.Add("Thum", QString("%1/%2t.jpg").arg(prefix).arg(i));
        urls.AppendArray(item);
    }
    reply.Add("Urls", urls);
    // The last page is marked by leaving the key out, not by sending it empty.
    if (!next.isEmpty())
        reply.Add("NextUrl", next);
    return reply.ToByteArray();
}

void TestCoverArtDialogs::searchPagesAndPick()
{
    TestDevice device;
    const QString img = "http://" + device.ImageAddr("Image");
    // Plays a device with two pages. A request without NextUrl gets three results and the token
    // page2, that token gets two results and no further token, and any other token gets an empty
    // page.
    device.SetHandler("Etc", "CoverArt", "Search", [&](const CJsonNode &request) {
        const QString next = request.GetString("NextUrl");
        if (next.isEmpty())
            return Page(img + "/a", 3, "page2");
        if (next == "page2")
            return Page(img + "/b", 2, QString());
        return Page(img + "/c", 0, QString());
    });

    QWidget opener;
    // The opener is the widget that gets the loading overlay. The address is left empty here and
    // set by SetAddr() afterwards; other tests hand it to the constructor.
    SearchCoverArtResultDialog dialog(&opener, QString());
    QCOMPARE(dialog.minimumSize(), QSize(800, 600));
    dialog.SetAddr(device.Addr());
    dialog.Search("Google", "Blue Harbour", "Ben Marlow");

    // Compared as text, so the order of the keys counts as well as their values. No wait comes
    // before this, so Search() must have finished its work when it returns.
    QCOMPARE(device.Bodies(), QStringList{"{\"Cmd0\":\"Etc\",\"Cmd1\":\"CoverArt\",\"Cmd2\":\"Search\","
                                          "\"Site\":\"Google\",\"Search1\":\"Blue Harbour\","
                                          "\"Search2\":\"Ben Marlow\"}"});
    // The overlay on the opener is over once the results are in.
    QVERIFY(opener.isEnabled());
    Loading *overlay = opener.findChild<Loading *>();
    // Either outcome is fine: no overlay left at all, or one whose starts have all been ended.
    QVERIFY(!overlay || overlay->startCount() == 0);

    IconCoverArt *grid = dialog.GetGrid();
    QStandardItemModel *model = grid->BuiltRows();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(dialog.GetNextUrl(), QString("page2"));
    // Every row's full image was fetched into "Search<row>.jpg".
    QCOMPARE(device.ImagePaths(), (QStringList{"/Image/a/0.jpg", "/Image/a/1.jpg", "/Image/a/2.jpg"}));
    for (int row = 0; row < 3; ++row) {
        // Qt::UserRole holds the index of the row's result, and the role after it the path of the
        // downloaded file.
        QCOMPARE(model->item(row)->data(Qt::UserRole).toInt(), row);
        const QString file = model->item(row)->data(Qt::UserRole + 1).toString();
        QCOMPARE(file, UtilQuillmer::GetCoverArtDir() + QString("/Search%1.jpg").arg(row));
        QVERIFY(QFile::exists(file));
    }

    // The end of the grid asks for the next page; its rows go on from 3.
    device.ClearBodies();
    emit grid->SigAppendList();
    // The follow-up request repeats the site and both terms and adds the token of the page before.
    QCOMPARE(device.Bodies(), QStringList{"{\"Cmd0\":\"Etc\",\"Cmd1\":\"CoverArt\",\"Cmd2\":\"Search\","
                                          "\"Site\":\"Google\",\"Search1\":\"Blue Harbour\","
                                          "\"Search2\":\"Ben Marlow\",\"NextUrl\":\"page2\"}"});
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->item(4)->data(Qt::UserRole).toInt(), 4);
    QCOMPARE(dialog.GetResults().size(), 5);
    // The last page had no "NextUrl": nothing more is asked.
    QCOMPARE(dialog.GetNextUrl(), QString());
    // Cleared again so that the check below sees only what the second signal sends.
    device.ClearBodies();
    emit grid->SigAppendList();
    QVERIFY(device.Bodies().isEmpty());

    // Picking row 3 (the first of the second page) answers that result.
    emit grid->GetDelegate()->SigSelectCoverArt(model->index(3, 0));
    QCOMPARE(dialog.result(), 1);
    // Row 3 less the three rows of the first page is entry 0 of the second, hence b/0. The file
    // number is not reset per page, so the file is Search3.jpg.
    QCOMPARE(dialog.GetImage(), img + "/b/0.jpg");
    QCOMPARE(dialog.GetThum(), img + "/b/0t.jpg");
    QCOMPARE(dialog.GetLocalFile(), UtilQuillmer::GetCoverArtDir() + "/Search3.jpg");
}

void TestCoverArtDialogs::emptyAndFailedReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    // The token "x" must be dropped here: a page without results ends the paging even if it names
    // a next one.
    QTest::newRow("empty urls") << QByteArray("{\"success\":true,\"Urls\":[],\"NextUrl\":\"x\"}");
    QTest::newRow("no urls") << QByteArray("{\"success\":true}");
    QTest::newRow("device error") << QByteArray("{\"success\":false,\"msg\":\"site down\"}");
    QTest::newRow("not json") << QByteArray("<html>");
}

void TestCoverArtDialogs::emptyAndFailedReplies()
{
    QFETCH(QByteArray, reply);
    TestDevice device;
    device.SetReply("Etc", "CoverArt", "Search", reply);
    QWidget opener;
    SearchCoverArtResultDialog dialog(&opener, QString());
    dialog.SetAddr(device.Addr());
    DialogStandIn dialogs;
    // Should a dialog open after all, it is rejected, and the check of seen below reports it.
    dialogs.Otherwise(DialogStandIn::Reject());
    dialog.Search("Bing", "ab", "");
    // A failed search must release the opener just as a successful one does, or the user could no
    // longer use it.
    QVERIFY(opener.isEnabled());
    QCOMPARE(dialog.GetGrid()->BuiltRows()->rowCount(), 0);
    QCOMPARE(dialog.GetNextUrl(), QString());
    QCOMPARE(dialogs.seen, QStringList()); // nothing is shown for an error
    // Without a next page the end of the grid asks for nothing.
    device.ClearBodies();
    emit dialog.GetGrid()->SigAppendList();
    QVERIFY(device.Bodies().isEmpty());
}

void TestCoverArtDialogs::pickBeforeDownload()
{
    TestDevice device;
    // Makes the image downloads fail while the search itself succeeds, which leaves rows without a
    // local file.
    device.SetImageFault(TestDevice::FaultHttpError);
    device.SetReply("Etc", "CoverArt", "Search", Page("http://" + device.ImageAddr("Image/z"), 2, QString()));
    SearchCoverArtResultDialog dialog(nullptr, device.Addr());
    dialog.Search("Amazon", "", "ab");
    QStandardItemModel *model = dialog.GetGrid()->BuiltRows();
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(model->item(1)->data(Qt::UserRole + 1).toString().isEmpty());
    dialog.SlotSelectCoverArt(model->index(1, 0));
    QCOMPARE(dialog.result(), 1);
    // A pick without a downloaded file is still accepted. Callers have to expect an empty path
    // here and can rely only on the image and thumbnail addresses.
    QCOMPARE(dialog.GetLocalFile(), QString());
    QVERIFY(dialog.GetImage().endsWith("/Image/z/1.jpg"));
    QVERIFY(dialog.GetThum().endsWith("/Image/z/1t.jpg"));
}

void TestCoverArtDialogs::moreResultsWhileImagesDownload()
{
    TestDevice device;
    const QString img = "http://" + device.ImageAddr("Image");
    device.SetHandler("Etc", "CoverArt", "Search", [&](const CJsonNode &request) {
        return request.GetString("NextUrl").isEmpty() ? Page(img + "/a", 3, "page2") : Page(img + "/b", 2, QString());
    });
    SearchCoverArtResultDialog dialog(nullptr, device.Addr());
    IconCoverArt *grid = dialog.GetGrid();
    // The user reaches the end of the grid while the first page's images
    // are still coming in (after the first one).
    int asked = 0;
    connect(grid, &IconCoverArt::SigSearchCoverArt, &dialog, [&] {
        // Only the first signal asks for more, so the request arrives once, while Search() is
        // still at work.
        if (++asked == 1)
            emit grid->SigAppendList();
    });
    dialog.Search("Google", "Blue Harbour", "");
    // The early request is dropped rather than queued: one body was sent, and only the first
    // page's three rows exist.
    QCOMPARE(device.Bodies().size(), 1);
    QCOMPARE(grid->BuiltRows()->rowCount(), 3);

    // With the downloads over, the same signal is honoured and continues from the stored token.
    emit grid->SigAppendList();
    QCOMPARE(device.Bodies().size(), 2);
    QVERIFY(TestUtil::Last(device.Bodies()).contains(R"("NextUrl":"page2")"));

    // Every tile holds its own result's image, in result order, and picking
    // it hands over that result.
    QStandardItemModel *model = grid->AllRows();
    QCOMPARE(model->rowCount(), 5);
    // Three results of the first page followed by two of the second, so row 3 must hold b/0.
    const QStringList images = {"a/0", "a/1", "a/2", "b/0", "b/1"};
    for (int row = 0; row < model->rowCount(); ++row) {
        QCOMPARE(model->item(row)->data(Qt::UserRole).toInt(), row);
        QCOMPARE(dialog.GetResults().at(row).GetString("Image"), img + "/" + images.at(row) + ".jpg");
        QCOMPARE(model->item(row)->data(Qt::UserRole + 1).toString(),
                 UtilQuillmer::GetCoverArtDir() + QString("/Search%1.jpg").arg(row));
    }
    dialog.SlotSelectCoverArt(model->index(1, 0));
    QCOMPARE(dialog.GetImage(), img + "/" + images.at(1) + ".jpg");
    QCOMPARE(dialog.GetLocalFile(), UtilQuillmer::GetCoverArtDir() + "/Search1.jpg");
}

// --- confirmation ---

void TestCoverArtDialogs::confirmImage_data()
{
    QTest::addColumn<QString>("name"); // created in the cover-art folder when not empty
    QTest::addColumn<bool>("shown");
    QTest::newRow("cached file") << "Search0.jpg" << true;
    QTest::newRow("missing file") << QString() << false;
    // The quote would end the url('...') in the style sheet early and the rest would be read as
    // style rules. The file exists, yet the label must show nothing.
    QTest::newRow("quote in the name") << "a');}QLabel{x:('.jpg" << false;
}

void TestCoverArtDialogs::confirmImage()
{
    QFETCH(QString, name);
    QFETCH(bool, shown);
    UtilQuillmer::MakeCoverArtDir();
    // No row creates gone.jpg, so it stands for a file that has disappeared.
    QString file = UtilQuillmer::GetCoverArtDir() + "/" + (name.isEmpty() ? QString("gone.jpg") : name);
    if (!name.isEmpty()) {
        // Goes out of scope before the dialog is made, which closes the file and writes out its
        // data.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(TestDevice::MakeImage("x", "JPG"));
    }
    ConfirmCoverArtDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Convert"));
    dialog.SetCoverArt(file);
    QLabel *label = dialog.findChild<QLabel *>("labelCoverArt");
    QCOMPARE(label->size(), QSize(200, 200));
    // The whole style sheet is compared, tabs included. For an image that is not shown the url is
    // empty.
    const QString expected =
        QString("QLabel\t\t\t\t\t\t{\t\t\t\t\t\t  border-image: url('%1');\t\t\t\t\t\t}").arg(shown ? file : QString());
    QCOMPARE(label->styleSheet(), expected);
    // Keeps one row's file from being found by the next. For gone.jpg the call merely returns
    // false.
    QFile::remove(file);
}

QTEST_MAIN(TestCoverArtDialogs)
#include "tst_coverartdialogs.moc"
