/*
 * Checks CDRipInfoDialog by giving it a reply as JSON, acting as the user on its editors and
 * comparing the node that GetInfo() returns with an expected text. Run() queues the user's part
 * before exec() blocks, then presses OK or Cancel. Editors are reached by object name, on the
 * album page or on the track page. The cover cases add a TestDevice for the network and a
 * DialogStandIn that answers the search, picker and result dialogs opened from the cover label.
 */
#include <QtTest>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "dialog/BrowserDialog.h"
#include "dialog/CDRipInfo.h"
#include "dialog/CDRipInfoDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "support/DialogStandIn.h"
#include "support/TestDevice.h"
#include "support/TestUtil.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconCoverArt.h"

namespace {

// Lets the cases write JSON with single quotes: {'Format':2} is parsed as {"Format":2}. Every
// single quote is replaced, so a value with an apostrophe would break the text.
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(QString(text).replace('\'', '"'));
    return node;
}

// The reverse of Json(), for comparing. Whole texts are compared, so the order of the keys counts
// as well as their values.
QString Text(const CJsonNode &node)
{
    return node.ToString(true).replace('"', '\'');
}

// A reply as the audio CD page hands it over (disc numbers already text).
const char *const kReply =
    "{'success':true,'msg':'','Formats':['wav','flac','mp3'],'Format':2,'Album':'Giant Steps',"
    "'AlbumArtist':'John Coltrane','CdYear':'1960','CdNumber':'1','CdTotal':'1','CoverArt':'http://img/gs.jpg',"
    "'Source':0,'Tracks':[{'Title':'Giant Steps','Artist':'John Coltrane','Track':1},"
    "{'Title':'Cousin Mary','Track':2},{'Title':'Countdown','Track':3,'Genre':'Jazz'}]}";

// Runs the dialog; step() stands for the user, then OK or Cancel.
int Run(CDRipInfoDialog &dialog, bool ok, const std::function<void()> &step = {})
{
    // exec() blocks, so the user's part is queued first and runs from the dialog's own event loop.
    // step() acts before the button is pressed, while the dialog is still open.
    QTimer::singleShot(0, &dialog, [&] {
        if (step)
            step();
        QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    // Ends a dialog that the button did not close, so the case fails with -1 after five seconds
    // instead of hanging.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    return dialog.exec();
}

// The editor of the track page (page 1) by object name.
template <typename T>
T *TrackEditor(CDRipInfoDialog &dialog, const char *name)
{
    return dialog.findChild<QStackedWidget *>("stackedWidget")->widget(1)->findChild<T *>(name);
}

template <typename T>
T *AlbumEditor(CDRipInfoDialog &dialog, const char *name)
{
    return dialog.findChild<CDRipInfo *>("CDRipInfo")->findChild<T *>(name);
}

// Types like a user: the old text is selected so that the new one replaces it, and Return ends the
// editing. setText() would not do, as it does not emit editingFinished().
void Finish(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Every case builds its own dialog, and no state is kept between them in members. The cover cache
// is not emptied between cases, so a case that puts a file there has to remove it.
class TestCDRipInfoDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void ripNode_data();
    void ripNode();
    void format_data();
    void format();
    void albumTypingAndDiscFields();
    void namesOfAnEmptyDisc();
    void pages();
    void coverFromDevice();
    void coverFile_data();
    void coverFile();
    void coverChoice_data();
    void coverChoice();
};

void TestCDRipInfoDialog::ripNode_data()
{
    QTest::addColumn<QString>("reply");
    // A list of key=value steps split at semicolons. The info column is the expected node and is
    // not looked at when the dialog is cancelled.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("info");

    // Even without edits the node changes form: the "CoverArt" text becomes a "Coverart" object
    // with the address as ThumUrl and ImageUrl empty, placed ahead of the tracks. The tracks come
    // back as they were.
    QTest::newRow("untouched")
        << kReply << "" << true
        << "{'success':true,'msg':'','Formats':['wav','flac','mp3'],'Format':2,'Album':'Giant Steps',"
           "'AlbumArtist':'John Coltrane','CdYear':'1960','CdNumber':'1','CdTotal':'1','Source':0,"
           "'Coverart':{'ImageUrl':'','ThumUrl':'http://img/gs.jpg'},"
           "'Tracks':[{'Title':'Giant Steps','Artist':'John Coltrane','Track':1},{'Title':'Cousin Mary','Track':2},"
           "{'Title':'Countdown','Track':3,'Genre':'Jazz'}]}";
    // Title and composer reach only track 1, the other five fields reach all three. A key the
    // track already had is changed in its place, like the Genre of track 3, while a new one is
    // added at its end.
    QTest::newRow("artist to every track, title and composer to the first")
        << kReply << "artist=Coltrane;title=Steps;composer=JC;genre=Bop;year=1959;tempo=fast;mood=up" << true
        << "{'success':true,'msg':'','Formats':['wav','flac','mp3'],'Format':2,'Album':'Giant Steps',"
           "'AlbumArtist':'John Coltrane','CdYear':'1960','CdNumber':'1','CdTotal':'1','Source':0,"
           "'Coverart':{'ImageUrl':'','ThumUrl':'http://img/gs.jpg'},"
           "'Tracks':[{'Title':'Steps','Artist':'Coltrane','Track':1,'Composer':'JC','Genre':'Bop','Year':'1959',"
           "'Tempo':'fast','Mood':'up'},"
           "{'Title':'Cousin "
           "Mary','Track':2,'Artist':'Coltrane','Genre':'Bop','Year':'1959','Tempo':'fast','Mood':'up'},"
           "{'Title':'Countdown','Track':3,'Genre':'Bop','Artist':'Coltrane','Year':'1959','Tempo':'fast','Mood':'up'}]"
           "}";
    QTest::newRow("no tracks: empty array, title dropped")
        << "{'Album':'A','Formats':['wav'],'Format':0}"
        << "title=x;year=2000" << true
        << "{'Album':'A','Formats':['wav'],'Format':0,'Coverart':{'ImageUrl':'','ThumUrl':''},'Tracks':[]}";
    QTest::newRow("no cover proposed") << "{'Tracks':[{'Title':'t'}]}"
                                       << "" << true
                                       << "{'Coverart':{'ImageUrl':'','ThumUrl':''},'Tracks':[{'Title':'t'}]}";
    QTest::newRow("cancel") << kReply << "artist=Coltrane" << false << "";
}

void TestCDRipInfoDialog::ripNode()
{
    QFETCH(QString, reply);
    QFETCH(QString, edit);
    QFETCH(bool, ok);
    QFETCH(QString, info);

    CDRipInfoDialog dialog;
    // These lists only offer names to choose from. The "untouched" row has to come out without any
    // of them.
    dialog.SetArtistList({"Miles Davis"});
    dialog.SetGenreList({"Jazz", "Blues"});
    dialog.SetComposerList({"Monk"});
    dialog.SetMoodList({"calm"});
    const CJsonNode given = Json(reply);
    dialog.SetInfo(given);
    const int result = Run(dialog, ok, [&] {
        for (const QString &step : edit.split(';', Qt::SkipEmptyParts)) {
            const QString key = step.section('=', 0, 0);
            const QString value = step.section('=', 1);
            if (key == "title" || key == "year" || key == "tempo") {
                // Builds the object name from the key: title gives lineEditTitle here, and artist
                // gives cbArtist in the other branch.
                const QString name = "lineEdit" + key.left(1).toUpper() + key.mid(1);
                if (QLineEdit *line = TrackEditor<QLineEdit>(dialog, name.toUtf8().constData())) {
                    line->parentWidget()->show();
                    Finish(line, value);
                }
            } else {
                const QString name = "cb" + key.left(1).toUpper() + key.mid(1);
                // setEditText() reports the change at once, so the combo boxes need no Return.
                TrackEditor<QComboBox>(dialog, name.toUtf8().constData())->setEditText(value);
            }
        }
    });
    QCOMPARE(result, ok ? 1 : 0);
    if (ok)
        QCOMPARE(Text(dialog.GetInfo()), info);
    // The caller's node is never changed.
    QCOMPARE(Text(given), Text(Json(reply)));
}

void TestCDRipInfoDialog::format_data()
{
    QTest::addColumn<QString>("reply");
    // -2 leaves the combo box alone; -1 could not serve for that, as it is Qt's index for no
    // choice.
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("format");
    // Format is an index into Formats: 2 is the third entry, mp3. It is read back as text, so the
    // expected value is "2".
    QTest::newRow("proposed") << "{'Formats':['wav','flac','mp3'],'Format':2}" << -2 << "mp3"
                              << "2";
    QTest::newRow("chosen") << "{'Formats':['wav','flac','mp3'],'Format':2}" << 1 << "flac"
                            << "1";
    QTest::newRow("as text") << "{'Formats':['wav','flac'],'Format':'1'}" << -2 << "flac"
                             << "1";
    // Without a usable proposal nothing is selected, and the node gets Qt's empty index -1 rather
    // than 0, which would name the first format. The next row expects the same for index 4 in a
    // list of one.
    QTest::newRow("missing") << "{'Formats':['wav','flac','mp3']}" << -2 << ""
                             << "-1";
    QTest::newRow("out of range") << "{'Formats':['wav'],'Format':4}" << -2 << ""
                                  << "-1";
    // With no list to choose from, the proposal is left as it came, and the row after this shows
    // that no Format is made up when there was none.
    QTest::newRow("no formats") << "{'Format':1}" << -2 << ""
                                << "1";
    QTest::newRow("no formats, none proposed") << "{}" << -2 << ""
                                               << "";
}

void TestCDRipInfoDialog::format()
{
    QFETCH(QString, reply);
    QFETCH(int, choose);
    QFETCH(QString, current);
    QFETCH(QString, format);
    CDRipInfoDialog dialog;
    dialog.SetInfo(Json(reply));
    QComboBox *combo = AlbumEditor<QComboBox>(dialog, "cbFormat");
    QVERIFY(!combo->isEditable());
    QCOMPARE(Run(dialog, true,
                 [&] {
                     if (choose > -2)
                         combo->setCurrentIndex(choose);
                 }),
             1);
    QCOMPARE(combo->currentText(), current);
    QCOMPARE(dialog.GetInfo().GetString("Format"), format);
}

void TestCDRipInfoDialog::albumTypingAndDiscFields()
{
    CDRipInfoDialog dialog;
    dialog.SetAlbumList({"Blue Train"});
    dialog.SetInfo(Json(kReply));
    QComboBox *album = AlbumEditor<QComboBox>(dialog, "cbAlbum");
    // One name from the list plus the album of the reply, which was not in it and is added.
    QCOMPARE(album->count(), 2);
    QCOMPARE(album->currentText(), QString("Giant Steps"));

    // Every keystroke of the album lands at once.
    QTest::keyClicks(album->lineEdit(), "!");
    QCOMPARE(dialog.GetInfo().GetString("Album"), QString("Giant Steps!"));
    AlbumEditor<QComboBox>(dialog, "cbAlbumArtist")->setEditText("Trane");
    QCOMPARE(dialog.GetInfo().GetString("AlbumArtist"), QString("Trane"));

    // A disc field lands when editing ends.
    QLineEdit *year = AlbumEditor<QLineEdit>(dialog, "lineEditCDYear");
    year->selectAll();
    QTest::keyClicks(year, "1961");
    // Still the old year, since typing alone does not end the editing; the Return that follows
    // does.
    QCOMPARE(dialog.GetInfo().GetString("CdYear"), QString("1960"));
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(dialog.GetInfo().GetString("CdYear"), QString("1961"));
    Finish(AlbumEditor<QLineEdit>(dialog, "lineEditCDNumber"), "2");
    Finish(AlbumEditor<QLineEdit>(dialog, "lineEditCDTotal"), "3");
    QCOMPARE(dialog.GetInfo().GetString("CdNumber"), QString("2"));
    QCOMPARE(dialog.GetInfo().GetString("CdTotal"), QString("3"));
}

// A disc that came without names keeps none unless the user gives one.
void TestCDRipInfoDialog::namesOfAnEmptyDisc()
{
    CDRipInfoDialog dialog;
    dialog.SetAlbumList({"Blue Train", "Giant Steps"});
    dialog.SetAlbumArtistList({"Miles Davis"});
    dialog.SetArtistList({"Miles Davis"});
    dialog.SetInfo(Json("{'Album':'','Tracks':[{'Title':'Track 1'},{'Title':'Track 2'}]}"));
    QComboBox *album = AlbumEditor<QComboBox>(dialog, "cbAlbum");
    QCOMPARE(album->count(), 2);
    // A combo box selects its first item by itself when it is filled. Unless that is undone, the
    // disc would be named after the first album in the list.
    QCOMPARE(album->currentText(), QString());
    QCOMPARE(TrackEditor<QComboBox>(dialog, "cbArtist")->currentText(), QString());
    QCOMPARE(Run(dialog, true), 1);
    // The album stays empty and no AlbumArtist or Artist key is added, though both lists had a
    // name to offer.
    QCOMPARE(Text(dialog.GetInfo()), QString("{'Album':'','Coverart':{'ImageUrl':'','ThumUrl':''},"
                                             "'Tracks':[{'Title':'Track 1'},{'Title':'Track 2'}]}"));

    CDRipInfoDialog chosen;
    chosen.SetAlbumList({"Blue Train", "Giant Steps"});
    chosen.SetInfo(Json("{'Tracks':[]}"));
    AlbumEditor<QComboBox>(chosen, "cbAlbum")->setCurrentIndex(1);
    QCOMPARE(chosen.GetInfo().GetString("Album"), QString("Giant Steps"));
}

void TestCDRipInfoDialog::pages()
{
    CDRipInfoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Info"));
    QCOMPARE(dialog.minimumSize(), QSize(500, 550));
    QPushButton *prev = dialog.findChild<QPushButton *>("btnPrev");
    QPushButton *next = dialog.findChild<QPushButton *>("btnNext");
    QStackedWidget *stack = dialog.findChild<QStackedWidget *>("stackedWidget");
    QVERIFY(!prev->isEnabled());
    QVERIFY(!next->isEnabled());

    dialog.SetInfo(Json(kReply));
    // The album page is index 0 and the track page index 1, so each button has one page on which
    // it is enabled.
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!prev->isEnabled());
    QVERIFY(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(prev->isEnabled());
    QVERIFY(!next->isEnabled());

    // The first track, editable from the start.
    QLineEdit *title = TrackEditor<QLineEdit>(dialog, "lineEditTitle");
    QCOMPARE(title->text(), QString("Giant Steps"));
    QVERIFY(!title->isReadOnly());
    QVERIFY(TrackEditor<QComboBox>(dialog, "cbArtist")->isEnabled());

    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(next->isEnabled());
}

void TestCDRipInfoDialog::coverFromDevice()
{
    // The cover of a song is looked up in the cache under a name computed from its address. An
    // empty file with that name is enough here, because only the path in the style sheet is
    // checked.
    UtilQuillmer::MakeCoverArtDir();
    const QString address = "http://192.168.0.9:50006/File/USB/Jazz/01.flac";
    const QString cached = UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(address);
    QFile file(cached);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    CDRipInfoDialog dialog;
    // The device is given with the command port 5000, but the cover address uses port 50006 on the
    // same host.
    dialog.SetAddr("192.168.0.9:5000");
    dialog.SetInfo(Json(kReply));
    CDRipInfo *page = dialog.findChild<CDRipInfo *>("CDRipInfo");
    // Takes the path from the root of the device; the page puts the scheme, host, port and /File/
    // in front.
    page->SetBrowserCoverArt("USB/Jazz/01.flac");
    QVERIFY(AlbumEditor<QLabel>(dialog, "labelCoverArt")->styleSheet().contains(cached));
    QCOMPARE(Text(dialog.GetInfo().GetObject("Coverart")), Text(Json("{'ImageUrl':'','ThumUrl':'" + address + "'}")));

    // A file the picker never fetched shows no image; the choice still counts.
    page->SetBrowserCoverArt("USB/other.flac");
    QVERIFY(AlbumEditor<QLabel>(dialog, "labelCoverArt")->styleSheet().contains("border-image: none"));
    QCOMPARE(dialog.GetInfo().GetObject("Coverart").GetString("ThumUrl"),
             QString("http://192.168.0.9:50006/File/USB/other.flac"));
    QFile::remove(cached);
}

void TestCDRipInfoDialog::coverFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default") << ""
                             << "none";
    QTest::newRow("resource") << ":/resource/playlist-img160-albumart-h.png"
                              << ":/resource/playlist-img160-albumart-h.png";
    QTest::newRow("missing file") << "/nonexistent/cover.jpg"
                                  << "none";
    // The quote would end the url("...") early and the rest of the name would be read as style
    // text, so such a name must show no image.
    QTest::newRow("quote in the name") << ":/x\"); background: url(\"y"
                                       << "none";
}

void TestCDRipInfoDialog::coverFile()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    CDRipInfoDialog dialog;
    QLabel *label = dialog.findChild<QLabel *>("labelCoverArt");
    QCOMPARE(label->minimumSize(), QSize(160, 160));
    QCOMPARE(label->maximumSize(), QSize(160, 160));
    QVERIFY(label->styleSheet().contains("playlist-img160-albumart-h.png"));
    if (file.isEmpty())
        return;
    dialog.SetCoverArt(file);
    // "none" stands for the border-image: none of a label without a picture; other values are
    // looked for inside url("...").
    QCOMPARE(label->styleSheet().contains(shown == "none" ? QString("border-image: none") : "url(\"" + shown + "\")"),
             true);
}

void TestCDRipInfoDialog::coverChoice_data()
{
    QTest::addColumn<QString>("press"); // "left" or "right"
    QTest::addColumn<QString>("site");  // chosen in the search dialog; empty: cancelled
    QTest::addColumn<bool>("pick");     // the picker or the result list accepted
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("cover"); // "Coverart" afterwards, %1 the device host
    QTest::addColumn<QString>("shown"); // part of the cover label's style sheet

    // What Coverart holds while nothing is chosen: the address from kReply moved into ThumUrl.
    // Every cancelled row has to end with it.
    const QString proposal = "{'ImageUrl':'','ThumUrl':'http://img/gs.jpg'}";
    QTest::newRow("right press opens nothing")
        << "right"
        << "" << false << QStringList() << proposal << "playlist-img160-albumart-h.png";
    QTest::newRow("search cancelled") << "left"
                                      << "" << false << QStringList{"SearchCoverArtDialog"} << proposal
                                      << "playlist-img160-albumart-h.png";
    // The node takes the song's address, but the label shows no image, because the picker is
    // answered without the cover being fetched into the cache.
    QTest::newRow("song on the device") << "left"
                                        << "Browser" << true << QStringList{"SearchCoverArtDialog", "BrowserDialog"}
                                        << "{'ImageUrl':'','ThumUrl':'http://%1:50006/File/a/d.flac'}"
                                        << "border-image: none";
    QTest::newRow("picker cancelled") << "left"
                                      << "Browser" << false << QStringList{"SearchCoverArtDialog", "BrowserDialog"}
                                      << proposal << "playlist-img160-albumart-h.png";
    // Both addresses are filled, from Image and Thum of the search reply, where a song on the
    // device fills only ThumUrl.
    QTest::newRow("web result") << "left"
                                << "Google" << true << QStringList{"SearchCoverArtDialog", "SearchCoverArtResultDialog"}
                                << "{'ImageUrl':'http://%1:50006/Image/0.jpg','ThumUrl':'http://%1:50006/Image/0t.jpg'}"
                                << "Search0.jpg";
    QTest::newRow("web result cancelled")
        << "left"
        << "Google" << false << QStringList{"SearchCoverArtDialog", "SearchCoverArtResultDialog"} << proposal
        << "playlist-img160-albumart-h.png";
}

void TestCDRipInfoDialog::coverChoice()
{
    QFETCH(QString, press);
    QFETCH(QString, site);
    QFETCH(bool, pick);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, cover);
    QFETCH(QString, shown);

    TestDevice device;
    device.SetReply("Browser", "Root", "{\"success\":true,\"Result\":[{\"Type\":1,\"Path\":\"a\",\"Name\":\"a\"}]}");
    const QString img = "http://" + device.ImageAddr("Image");
    device.SetReply(
        "Etc", "CoverArt", "Search",
        QString("{\"success\":true,\"Urls\":[{\"Image\":\"%1/0.jpg\",\"Thum\":\"%1/0t.jpg\"}]}").arg(img).toUtf8());

    CDRipInfoDialog dialog;
    dialog.SetAddr(device.Addr());
    dialog.SetEventID(7);
    dialog.SetInfo(Json(kReply));
    // Changed before the search, so that the prefill has to come from the edited values and not
    // from the reply.
    AlbumEditor<QComboBox>(dialog, "cbAlbumArtist")->setEditText("Trane");

    QStringList opened;
    QString prefill;
    DialogStandIn standIn;
    // Called for the dialogs opened by the press, and the number returned serves as the dialog's
    // result. Recording each name first lets the order be compared even when a dialog is
    // cancelled.
    standIn.Otherwise([&](QDialog *d) {
        opened << d->objectName();
        if (auto *search = qobject_cast<SearchCoverArtDialog *>(d)) {
            prefill = search->GetKeyword() + "/" + search->GetArtist();
            if (site.isEmpty())
                return 0;
            // The site decides which dialog comes next: "Browser" leads to the picker, the web
            // site in the other rows to the result list.
            search->SetSite(site);
            return 1;
        }
        if (auto *picker = qobject_cast<BrowserDialog *>(d)) {
            if (pick)
                picker->SlotSelectCoverart("a/d.flac");
            return pick ? 1 : 0;
        }
        if (auto *result = qobject_cast<SearchCoverArtResultDialog *>(d)) {
            if (pick)
                result->SlotSelectCoverArt(result->GetGrid()->BuiltRows()->index(0, 0));
            return pick ? 1 : 0;
        }
        // An unexpected dialog ends up here. Its name is already in opened, so the comparison with
        // dialogs fails.
        return -1;
    });
    QLabel *label = AlbumEditor<QLabel>(dialog, "labelCoverArt");
    QTest::mousePress(label, press == "left" ? Qt::LeftButton : Qt::RightButton);
    QTest::mouseRelease(label, press == "left" ? Qt::LeftButton : Qt::RightButton);

    QCOMPARE(opened, dialogs);
    if (!dialogs.isEmpty())
        QCOMPARE(prefill, QString("Giant Steps/Trane"));
    // The host is known only once the device exists, so the data rows hold %1 and it is filled in
    // here.
    QCOMPARE(Text(dialog.GetInfo().GetObject("Coverart")), Text(Json(QString(cover).replace("%1", device.Host()))));
    QVERIFY2(label->styleSheet().contains(shown), qPrintable(label->styleSheet()));
    // value(0) gives an empty text if nothing was sent, so the check fails instead of reading past
    // the end.
    if (dialogs.contains("BrowserDialog"))
        QCOMPARE(device.Bodies().value(0),
                 QString("{\"Cmd0\":\"Browser\",\"Cmd1\":\"Root\",\"DirOnly\":false,\"Image\":false}"));
    // The album travels as Search1 and the edited artist as Search2, the same two values the
    // search dialog was filled with.
    if (dialogs.contains("SearchCoverArtResultDialog"))
        QCOMPARE(device.Bodies().value(0),
                 QString("{\"Cmd0\":\"Etc\",\"Cmd1\":\"CoverArt\",\"Cmd2\":\"Search\","
                         "\"Site\":\"Google\",\"Search1\":\"Giant Steps\",\"Search2\":\"Trane\"}"));
}

QTEST_MAIN(TestCDRipInfoDialog)
#include "tst_cdripinfodialog.moc"
