/*
 * Tests the widget that shows a track's tags as rows, some with line edits and some with editable
 * combo boxes. A JSON node fills the rows, and a row stays hidden when it has neither a value nor
 * candidates. Candidate lists, the index and the edit mode are set separately, and edits leave the
 * widget as signals carrying that index and the new text. The tests compare the visible rows as
 * strings and record the signals sent while filling and while editing.
 */
#include <QtTest>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "dialog/TrackInfo.h"
#include "support/TestUtil.h"

namespace {

// JSON written with single quotes, for readable tables.
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(QString(text).replace('\'', '"'));
    return node;
}

// Holds the suffixes of the frames' object names. The order matters, because Shown() lists its
// rows in this order and the expected lists follow it.
const QStringList kRowNames = {"Title",   "Album",  "AlbumArtist", "Artist",   "Composer", "Genre",    "Mood",
                               "Tempo",   "Year",   "Track",       "Path",     "Bitrate",  "Duration", "SampleRate",
                               "Channel", "Format", "CDYear",      "CDNumber", "CDTotal"};

// The rows shown, top to bottom, as "Name=text".
QStringList Shown(TrackInfo &info)
{
    QStringList shown;
    for (const QString &name : kRowNames) {
        QFrame *frame = info.findChild<QFrame *>("frame" + name);
        // isVisibleTo() asks whether the frame would be visible if the widget were shown, so the
        // tests need no window. isVisible() would be false for all rows here.
        if (!frame || !frame->isVisibleTo(&info))
            continue;
        // Only direct children count, because an editable combo box owns a line edit of its own. A
        // recursive search would find that one and report the combo row as a plain line.
        if (QLineEdit *edit = frame->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
            shown << name + "=" + edit->text();
        else if (QComboBox *combo = frame->findChild<QComboBox *>()) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            shown << name + "=" + combo->currentText() + " [" + items.join(",") + "]";
        }
    }
    return shown;
}

} // namespace

class TestTrackInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void construction();
    void rows_data();
    void rows();
    void fillingReports_data();
    void fillingReports();
    void editsReportText();
    void editMode();
};

void TestTrackInfo::construction()
{
    TrackInfo info;
    QCOMPARE(info.objectName(), QString("TrackInfo"));
    QVERIFY(Shown(info).isEmpty());
    QVERIFY(!info.findChild<QComboBox *>("cbAlbum")->isEnabled());
    QVERIFY(info.findChild<QComboBox *>("cbAlbum")->isEditable());
    QVERIFY(info.findChild<QLineEdit *>("lineEditTitle")->isReadOnly());
    QCOMPARE(info.findChild<QLineEdit *>("lineEditPath")->maximumWidth(), 200);
    QCOMPARE(info.findChild<QComboBox *>("cbMood")->minimumWidth(), 200);
    QCOMPARE(info.findChild<QLabel *>("labelSampleRate")->text(), QString("sample rate"));
    QCOMPARE(info.findChild<QLabel *>("labelCDTotal")->text(), QString("cd total"));
}

void TestTrackInfo::rows_data()
{
    QTest::addColumn<QString>("track");
    QTest::addColumn<QStringList>("albums");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("only title") << "{'Title':'So What'}" << QStringList() << QStringList{"Title=So What"};
    QTest::newRow("year 0 shows") << "{'Year':0}" << QStringList() << QStringList{"Year=0"};
    // A row appears only for a usable value. The real number 1.5 hides its row, while the integer
    // 0 in the row above shows.
    QTest::newRow("real, null, object, array, empty hide")
        << "{'Year':1.5,'Tempo':null,'Track':{},'Bitrate':[],'Title':''}" << QStringList() << QStringList();
    QTest::newRow("path like any line") << "{'Path':'/mnt/usb/a b/01.flac'}" << QStringList()
                                        << QStringList{"Path=/mnt/usb/a b/01.flac"};
    // The keys differ from the row names in upper and lower case: "samplerate" fills the
    // SampleRate row, and the "SampleRate" key is ignored.
    QTest::newRow("device keys")
        << "{'samplerate':44100,'CdYear':'1959','CdNumber':1,'CdTotal':2,'SampleRate':'wrong key'}" << QStringList()
        << QStringList{"SampleRate=44100", "CDYear=1959", "CDNumber=1", "CDTotal=2"};
    QTest::newRow("candidates only: offered, nothing chosen")
        << "{}" << QStringList{"Blue Train", "Giant Steps"} << QStringList{"Album= [Blue Train,Giant Steps]"};
    // The track's own value goes in front of the candidates without removing duplicates, so
    // candidate indexes shift by one when the track has a value.
    QTest::newRow("own value first, listed again among candidates")
        << "{'Album':'Giant Steps'}" << QStringList{"Blue Train", "Giant Steps"}
        << QStringList{"Album=Giant Steps [Giant Steps,Blue Train,Giant Steps]"};
    QTest::newRow("integer as text, boolean as word")
        << "{'Track':7,'Album':true}" << QStringList() << QStringList{"Album=true [true]", "Track=7"};
}

void TestTrackInfo::rows()
{
    QFETCH(QString, track);
    QFETCH(QStringList, albums);
    QFETCH(QStringList, shown);
    TrackInfo info;
    // The candidates are set before the node, the order the other tests with lists use as well.
    info.SetAlbumList(albums);
    info.SetNodeData(Json(track));
    QCOMPARE(Shown(info), shown);
}

void TestTrackInfo::fillingReports_data()
{
    QTest::addColumn<QString>("track");
    QTest::addColumn<QStringList>("reports");
    // Only combo rows report while filling, and only a value the track has.
    QTest::newRow("values") << "{'Title':'t','Artist':'Miles','Mood':'calm','Year':1959}"
                            << QStringList{"artist 4 Miles", "mood 4 calm"};
    QTest::newRow("candidates only") << "{'Title':'t'}" << QStringList();
}

void TestTrackInfo::fillingReports()
{
    QFETCH(QString, track);
    QFETCH(QStringList, reports);
    TrackInfo info;
    info.SetIndex(4);
    info.SetArtistList({"Coltrane", "Miles"});
    // The track's mood "calm" is not among the candidates, yet it must be shown and reported.
    info.SetMoodList({"happy"});
    QStringList heard;
    connect(&info, &TrackInfo::SigChangeArtist,
            [&](int i, QString v) { heard << QString("artist %1 %2").arg(i).arg(v); });
    connect(&info, &TrackInfo::SigChangeMood, [&](int i, QString v) { heard << QString("mood %1 %2").arg(i).arg(v); });
    // Title and year are line edits. They are connected so that a report from them during filling
    // would show up in the comparison.
    connect(&info, &TrackInfo::SigChangeTitle,
            [&](int i, QString v) { heard << QString("title %1 %2").arg(i).arg(v); });
    connect(&info, &TrackInfo::SigChangeYear, [&](int i, QString v) { heard << QString("year %1 %2").arg(i).arg(v); });
    // The handlers are connected before this call, since the reports are sent while it runs.
    info.SetNodeData(Json(track));
    QCOMPARE(heard, reports);
}

void TestTrackInfo::editsReportText()
{
    TrackInfo info;
    info.SetIndex(2);
    info.SetGenreList({"Jazz", "Blues"});
    info.SetEditMode(true);
    info.SetNodeData(Json("{'Year':2001,'Bitrate':'320'}"));
    // The spies are created after the fill, so they count only the edits made below.
    QSignalSpy genre(&info, &TrackInfo::SigChangeGenre);
    QSignalSpy year(&info, &TrackInfo::SigChangeYear);
    QSignalSpy bitrate(&info, &TrackInfo::SigChangeBitrate);

    // A combo reports at every keystroke and every choice.
    QComboBox *cbGenre = info.findChild<QComboBox *>("cbGenre");
    // Neither "Jazz" nor "Blues" starts with S, so completion cannot add characters to the typed
    // text.
    QTest::keyClicks(cbGenre->lineEdit(), "So");
    // The track has no genre, so the list holds just the candidates and index 1 is "Blues".
    cbGenre->setCurrentIndex(1);
    QStringList genres;
    for (const QList<QVariant> &args : genre)
        genres << args.at(0).toString() + ":" + args.at(1).toString();
    QCOMPARE(genres, (QStringList{"2:S", "2:So", "2:Blues"}));

    // A line edit reports when editing ends, changed or not, as text.
    QLineEdit *lineYear = info.findChild<QLineEdit *>("lineEditYear");
    // Return ends editing without any change, and the number 2001 is reported as the text "2001".
    QTest::keyClick(lineYear, Qt::Key_Return);
    QCOMPARE(year.count(), 1);
    QCOMPARE(year.at(0).at(0).toInt(), 2);
    QCOMPARE(year.at(0).at(1).toString(), QString("2001"));
    QLineEdit *lineBitrate = info.findChild<QLineEdit *>("lineEditBitrate");
    // Selecting everything first makes the typed digits replace "320" instead of extending it.
    lineBitrate->selectAll();
    QTest::keyClicks(lineBitrate, "1411");
    QCOMPARE(bitrate.count(), 0);
    QTest::keyClick(lineBitrate, Qt::Key_Enter);
    QCOMPARE(bitrate.count(), 1);
    QCOMPARE(bitrate.at(0).at(1).toString(), QString("1411"));
}

// Switches edit mode on and off after filling. Combo boxes are locked by disabling them, line
// edits by making them read-only, so a line edit still takes focus and can report.
void TestTrackInfo::editMode()
{
    TrackInfo info;
    info.SetNodeData(Json("{'Title':'t','Album':'a'}"));
    QComboBox *album = info.findChild<QComboBox *>("cbAlbum");
    QLineEdit *title = info.findChild<QLineEdit *>("lineEditTitle");
    QSignalSpy titles(&info, &TrackInfo::SigChangeTitle);

    // Read-only: no typing, but leaving the field still reports its text.
    QTest::keyClicks(title, "x");
    QCOMPARE(title->text(), QString("t"));
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.at(0).at(1).toString(), QString("t"));
    QVERIFY(!album->isEnabled());

    info.SetEditMode(true);
    QVERIFY(album->isEnabled());
    QVERIFY(!title->isReadOnly());
    // Edit mode changes what can be edited, not what is shown: the rows without a value stay
    // hidden.
    QCOMPARE(Shown(info), (QStringList{"Title=t", "Album=a [a]"}));
    info.SetEditMode(false);
    QVERIFY(!album->isEnabled());
    QVERIFY(title->isReadOnly());
    QCOMPARE(Shown(info).size(), 2);
}

QTEST_MAIN(TestTrackInfo)
#include "tst_trackinfo.moc"
