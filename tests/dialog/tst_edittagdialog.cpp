/*
 * Tests the tag editor: its table, the editors inside cells, filling a whole column from the
 * header, sorting, and saved column widths, plus the two small input dialogs it uses. Most tests
 * fill an EditTagDialog with the same three tracks, act on it through the model or by mouse and
 * keyboard, and then compare the column texts and the map of changes. That map, keyed by row and
 * column, is the main result, as it tells which cells the user really altered. Saved settings are
 * cleared before each test, since one test's widths would otherwise reach the next.
 */
#include <QtTest>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "dialog/EditTagDelegate.h"
#include "dialog/EditTagDialog.h"
#include "dialog/InputFavoriteDialog.h"
#include "dialog/InputTagDialog.h"
#include "support/DialogStandIn.h"
#include "support/TestUtil.h"
#include "util/SettingIO.h"

namespace {

// Allows test data with single quotes, so {'id':11} becomes {"id":11}. Every single quote is
// replaced, so a value cannot contain an apostrophe.
CJsonNode Json(const QString &text)
{
    CJsonNode node;
    node.SetContent(QString(text).replace('\'', '"'));
    return node;
}

// Three tracks as the device lists them for the tag editor.
QList<CJsonNode> Tracks()
{
    // The tracks differ on purpose: numbers come both bare and as strings (Track 1 and '2', Year
    // 1957 and '1957'), and the last track lacks most keys. The tests rely on ids 11, 12 and 13
    // standing in rows 0, 1 and 2.
    return {
        Json("{'id':11,'Track':1,'title':'Blue Train','favorite':'0','Artist':'John Coltrane','Album':'Blue Train',"
             "'Genre':'Jazz','AlbumArtist':'John Coltrane','Composer':'Coltrane','Year':1957,'Mood':'','CdNumber':1}"),
        Json("{'id':12,'Track':'2','title':'Moment','favorite':1,'Artist':'John Coltrane','Album':'Blue Train',"
             "'Year':'1957'}"),
        Json("{'id':13,'title':'Lazy Bird','favorite':'0'}")};
}

// The change map as "row,column=text" lines in map order.
QStringList Changes(EditTagDialog &dialog)
{
    QStringList lines;
    // Held in one variable so that both iterators of the loop belong to the same map.
    const QMap<QStringList, QString> map = dialog.GetChangedMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        lines << it.key().join(',') + "=" + it.value();
    return lines;
}

// Texts of one column from the top row down, in the current sort order. A cell without data gives
// an empty string.
QStringList Column(QStandardItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

void ClearSettings()
{
    SettingIO settings;
    settings.remove("EditTagDialog");
}

// A press on a cell as the user makes it.
void PressCell(QTableView *table, int row, int column, bool doubleClick = false)
{
    // The cell's rectangle is in viewport coordinates, so the clicks go to the viewport and not to
    // the table. The dialog has to be shown first for the position to be real.
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    if (doubleClick) {
        // The single click first makes the cell current, as the first half of a user's double
        // click does.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void DoubleClickHeader(QTableView *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    // Aims at the middle of the section, because near an edge the header would take the click for
    // its resize handle. A section at 66 with a width of 396 is hit at x = 264.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class TestEditTagDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    // Qt Test calls this before each test and also before each data row.
    void init() { ClearSettings(); }

    void table();
    void cellEdits_data();
    void cellEdits();
    void yearEditor_data();
    void yearEditor();
    void nameEditorChoosesCurrent();
    void wholeColumn_data();
    void wholeColumn();
    void sortingKeepsKeysWithTheirRows();
    void widthsPersist();
    void inputTag_data();
    void inputTag();
    void inputFavorite();
};

void TestEditTagDialog::table()
{
    EditTagDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Edit"));
    QCOMPARE(dialog.minimumSize(), QSize(800, 600));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    dialog.SetData(Tracks());
    QStandardItemModel *model = dialog.GetModel();
    QTableView *table = dialog.findChild<QTableView *>("tableView");

    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    // These positions are the column numbers used throughout: 2 is the title, 3 the favorite, 4
    // the artist, 6 the genre and 9 the year.
    QCOMPARE(headers, (QStringList{"ID", "Track No.", "Title", "Favorite", "Artist", "Album", "Genre", "AlbumArtist",
                                   "Composer", "Year", "Mood", "CdNumber"}));
    // The id is hidden from the user but stays in the model, where it ties a row to its track
    // after sorting.
    QVERIFY(table->isColumnHidden(0));
    // Row labels count from 1, so section 2 reads 3.
    QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QString("3"));

    QCOMPARE(Column(model, 0), (QStringList{"11", "12", "13"}));
    QCOMPARE(Column(model, 2), (QStringList{"Blue Train", "Moment", "Lazy Bird"}));
    // The favorite flag gives the same text whether the device sends '0' as a string or 1 as a
    // number.
    QCOMPARE(Column(model, 3), (QStringList{"0", "1", "0"}));
    QCOMPARE(Column(model, 9), (QStringList{"1957", "1957", ""}));
    QCOMPARE(Column(model, 11), (QStringList{"1", "", ""}));
    // Track numbers are numbers; a track without one shows nothing, not a huge negative.
    QCOMPARE(model->index(1, 1).data(Qt::EditRole).type(), QVariant::Int);
    QCOMPARE(Column(model, 1), (QStringList{"1", "2", ""}));

    // Favorite up to Mood have a delegate of their own. Track number, title and CdNumber are left
    // to the view's default one.
    for (int column = 0; column < 12; ++column)
        QCOMPARE(table->itemDelegateForColumn(column) != nullptr, column >= 3 && column <= 10);
    // Filling records nothing.
    QVERIFY(Changes(dialog).isEmpty());
}

void TestEditTagDialog::cellEdits_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("favorites");
    QTest::newRow("none") << "" << QStringList() << QStringList{"0", "1", "0"};
    // Setting a cell to the text it already holds must not count as an edit.
    QTest::newRow("same text again records nothing")
        << "set 0 2 Blue Train" << QStringList() << QStringList{"0", "1", "0"};
    // A cell has one entry, and the later text replaces the earlier.
    QTest::newRow("one cell twice") << "set 1 2 A;set 1 2 B" << QStringList{"1,2=B"} << QStringList{"0", "1", "0"};
    QTest::newRow("heart on") << "heart 0" << QStringList{"0,3=1"} << QStringList{"1", "1", "0"};
    QTest::newRow("heart off") << "heart 1" << QStringList{"1,3=0"} << QStringList{"0", "0", "0"};
    // Row 2 goes from 0 to 1 and back to 0. The entry stays although the value equals the original
    // again.
    QTest::newRow("heart twice keeps the entry")
        << "heart 2;heart 2" << QStringList{"2,3=0"} << QStringList{"0", "1", "0"};
    // Keys are lists of strings and sort as text, so column 10 comes before column 2 in the same
    // row.
    QTest::newRow("text order of keys") << "set 2 4 x;set 0 10 y;set 0 2 z" << QStringList{"0,10=y", "0,2=z", "2,4=x"}
                                        << QStringList{"0", "1", "0"};
}

void TestEditTagDialog::cellEdits()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, favorites);
    EditTagDialog dialog;
    dialog.SetData(Tracks());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView *table = dialog.findChild<QTableView *>("tableView");
    // A step is either "set row column text" or "heart row". In "set 0 2 Blue Train" the words
    // from the fourth on are joined again to "Blue Train". Skipping empty parts lets the row with
    // no steps run none.
    for (const QString &step : steps.split(';', Qt::SkipEmptyParts)) {
        const QStringList words = step.split(' ');
        if (words[0] == "set")
            dialog.GetModel()->setData(dialog.GetModel()->index(words[1].toInt(), words[2].toInt()),
                                       words.mid(3).join(' '));
        else
            PressCell(table, words[1].toInt(), 3);
    }
    QCOMPARE(Changes(dialog), changes);
    QCOMPARE(Column(dialog.GetModel(), 3), favorites);
}

void TestEditTagDialog::yearEditor_data()
{
    // typed is what the keys send, shown what the field accepts of it, and stored what the model
    // holds after Return.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::newRow("in range") << "1999"
                              << "1999"
                              << "1999";
    QTest::newRow("upper bound") << "2100"
                                 << "2100"
                                 << "2100";
    // The last digit would make the number exceed 2100, so that key is refused and 210 remains.
    // That is no valid year, and the old one is kept.
    QTest::newRow("2101 cannot be typed") << "2101"
                                          << "210"
                                          << "1957";
    // Here too the last key is refused, which leaves 189 and the old year.
    QTest::newRow("1899 is not taken") << "1899"
                                       << "189"
                                       << "1957";
    // The letter is dropped while the digits around it go in, leaving three digits.
    QTest::newRow("letters") << "19a5"
                             << "195"
                             << "1957";
}

void TestEditTagDialog::yearEditor()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    EditTagDialog dialog;
    dialog.SetData(Tracks());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTableView *table = dialog.findChild<QTableView *>("tableView");
    PressCell(table, 0, 9, true);
    // A view creates its cell editors as children of the viewport.
    QLineEdit *edit = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QTest::keyClick(edit, Qt::Key_Return);
    // The view commits after the key press is handled; a year out of range
    // keeps the editor open, and leaving it does not store the text either.
    QCoreApplication::processEvents();
    // The original year also marks the rows whose input is refused, so no accepted row may use
    // 1957 as its new value.
    if (stored != "1957")
        QTRY_COMPARE(dialog.GetModel()->index(0, 9).data().toString(), stored);
    else {
        QVERIFY(edit->isVisible());
        // Losing focus normally makes a view commit its open editor, so this is the second way an
        // invalid year could get into the model.
        table->setFocus();
        QCoreApplication::processEvents();
    }
    QCOMPARE(dialog.GetModel()->index(0, 9).data().toString(), stored);
    // A refused year must leave the change map empty too, not just the cell.
    QCOMPARE(Changes(dialog).isEmpty(), stored == "1957");
}

void TestEditTagDialog::nameEditorChoosesCurrent()
{
    EditTagDialog dialog;
    dialog.SetArtistList({"Miles Davis", "john coltrane", "John Coltrane"});
    dialog.SetGenreList({"Bebop", "Cool"});
    dialog.SetData(Tracks());
    // Taken from column 4 and called directly, without the view. It goes by the index it is given:
    // the same object makes editors for columns 4 and 6 below and none for column 3.
    EditTagDelegate *delegate =
        qobject_cast<EditTagDelegate *>(dialog.findChild<QTableView *>("tableView")->itemDelegateForColumn(4));
    QVERIFY(delegate);
    // Owns the editors made below and deletes them when the test ends.
    QWidget parent;
    struct Case
    {
        int column;
        int row;
        int current;
        QString text;
    };
    // Case-sensitive match; else the first candidate; the cell's text is then put into the field.
    for (const Case &c : {Case{4, 0, 2, "John Coltrane"}, Case{6, 0, 0, "Jazz"}, Case{6, 2, 0, ""}}) {
        // For the artist, index 1 differs from the cell only in case and is passed over for index
        // 2. Jazz is not among the genres, so createEditor() selects index 0, and setEditorData()
        // then replaces that text with Jazz. Without the second step, opening the editor would
        // already change the tag.
        const QModelIndex index = dialog.GetModel()->index(c.row, c.column);
        QComboBox *combo = qobject_cast<QComboBox *>(delegate->createEditor(&parent, QStyleOptionViewItem(), index));
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        QVERIFY(!combo->completer());
        QCOMPARE(combo->currentIndex(), c.current);
        delegate->setEditorData(combo, index);
        QCOMPARE(combo->currentText(), c.text);
        combo->setEditText("Hard bop");
        delegate->setModelData(combo, dialog.GetModel(), index);
        QCOMPARE(index.data().toString(), QString("Hard bop"));
    }
    QVERIFY(!delegate->createEditor(&parent, QStyleOptionViewItem(), dialog.GetModel()->index(0, 3)));
    // One entry for each of the three cases, and none for the favorite column.
    QCOMPARE(Changes(dialog), (QStringList{"0,4=Hard bop", "0,6=Hard bop", "2,6=Hard bop"}));
}

void TestEditTagDialog::wholeColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("changes");
    QTest::newRow("title: empty list, empty field") << 2 << "Giant Steps" << true << QStringList() << ""
                                                    << QStringList{"Giant Steps", "Giant Steps", "Giant Steps"} << 3;
    // The field starts with the artist of the first row, and all three rows take the answer,
    // including the one that had no artist.
    QTest::newRow("artist: candidates, first row chosen")
        << 4 << "Miles Davis" << true << QStringList{"Miles Davis", "John Coltrane"} << "John Coltrane"
        << QStringList{"Miles Davis", "Miles Davis", "Miles Davis"} << 3;
    QTest::newRow("cancel changes nothing")
        << 4 << "Miles Davis" << false << QStringList{"Miles Davis", "John Coltrane"} << "John Coltrane"
        << QStringList{"John Coltrane", "John Coltrane", ""} << 0;
    QTest::newRow("year in range") << 9 << "2001" << true << QStringList() << "" << QStringList{"2001", "2001", "2001"}
                                   << 3;
    // The dialog is accepted here, so it is the year check and not a cancel that keeps the column
    // as it was.
    QTest::newRow("year out of range is not taken")
        << 9 << "12" << true << QStringList() << "" << QStringList{"1957", "1957", ""} << 0;
    // A cell that already holds the value is not a change.
    QTest::newRow("favorite off") << 3 << "off" << true << QStringList() << "" << QStringList{"0", "0", "0"} << 1;
    // The tracks start as 0, 1, 0. Turning all on alters rows 0 and 2, which makes two changes;
    // turning all off alters only row 1.
    QTest::newRow("favorite on") << 3 << "on" << true << QStringList() << "" << QStringList{"1", "1", "1"} << 2;
}

void TestEditTagDialog::wholeColumn()
{
    QFETCH(int, column);
    QFETCH(QString, answer);
    QFETCH(bool, accept);
    QFETCH(QStringList, offered);
    QFETCH(QString, current);
    QFETCH(QStringList, texts);
    QFETCH(int, changes);

    EditTagDialog dialog;
    dialog.SetArtistList({"Miles Davis", "John Coltrane"});
    dialog.SetData(Tracks());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    int runs = 0;
    DialogStandIn dialogs;
    // Answers the dialog that the header's double click opens. The same function serves both
    // kinds, as the favorite column asks with a heart button and the others with a combo box.
    dialogs.Otherwise([&](QDialog *d) {
        ++runs;
        if (InputFavoriteDialog *favorite = qobject_cast<InputFavoriteDialog *>(d)) {
            // The heart starts off, so one click answers on and leaving it alone answers off.
            if (answer == "on")
                QTest::mouseClick(favorite->findChild<QPushButton *>("btnFavorite"), Qt::LeftButton);
            return accept ? 1 : 0;
        }
        QComboBox *combo = d->findChild<QComboBox *>("comboBox");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // QCOMPARE cannot be used here, since on failure it returns without a value and this
        // lambda must return an int. A wrongly filled combo box is answered with -1, which is
        // neither accept nor reject.
        if (items != offered || combo->currentText() != current)
            return -1;
        combo->setEditText(answer);
        return accept ? 1 : 0;
    });
    QTableView *table = dialog.findChild<QTableView *>("tableView");
    DoubleClickHeader(table, column);
    QCOMPARE(runs, 1);

    // Rows in id order, whatever the header clicks sorted.
    dialog.GetModel()->sort(0);
    QCOMPARE(Column(dialog.GetModel(), column), texts);
    // Counts the entries only, as the header clicks may have changed the row numbers in the keys.
    QCOMPARE(Changes(dialog).size(), changes);
}

void TestEditTagDialog::sortingKeepsKeysWithTheirRows()
{
    EditTagDialog dialog;
    dialog.SetData(Tracks());
    QStandardItemModel *model = dialog.GetModel();
    model->setData(model->index(0, 2), "Zzz");        // id 11
    model->setData(model->index(2, 4), "Art Blakey"); // id 13
    QCOMPARE(Changes(dialog), (QStringList{"0,2=Zzz", "2,4=Art Blakey"}));

    // By title the tracks now run 13, 12, 11. Row 0 and row 2 have swapped, so the key 0,2 must
    // become 2,2 and 2,4 must become 0,4.
    dialog.findChild<QTableView *>("tableView")->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(Column(model, 2), (QStringList{"Lazy Bird", "Moment", "Zzz"}));
    QCOMPARE(Changes(dialog), (QStringList{"0,4=Art Blakey", "2,2=Zzz"}));
    // Each key still names the row of the track that was edited.
    const QMap<QStringList, QString> map = dialog.GetChangedMap();
    QStringList ids;
    // A key is only valid for the sort order at the time the map is read. The id in hidden column
    // 0 of that row leads back to the track: row 0 is now 13 and row 2 is 11.
    for (const QStringList &key : map.keys())
        ids << model->index(key[0].toInt(), 0).data().toString();
    QCOMPARE(ids, (QStringList{"13", "11"}));
}

void TestEditTagDialog::widthsPersist()
{
    {
        // The block ends this dialog's life before the next one is made, so the second can take
        // its widths only from the settings.
        EditTagDialog dialog;
        dialog.SetData(Tracks());
        dialog.resize(800, 600);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableView *table = dialog.findChild<QTableView *>("tableView");
        QCOMPARE(table->columnWidth(1), 66);
        // Without saved widths the title gets six times the width of an ordinary column: 6 * 66 =
        // 396.
        QCOMPARE(table->columnWidth(2), 396);
        for (int column = 3; column <= 10; ++column)
            QCOMPARE(table->columnWidth(column), 66);
        // Rows share the table's height.
        QTRY_COMPARE(table->verticalHeader()->defaultSectionSize(), table->viewport()->height() / 3);
        QVERIFY(table->verticalHeader()->defaultSectionSize() > 100);

        SettingIO settings;
        settings.beginGroup("EditTagDialog");
        // Read while the dialog is still open, so the starting widths must already be saved by
        // then and not only on closing.
        QCOMPARE(settings.value("col_width_title").toInt(), 396);
        QCOMPARE(settings.value("col_width_mood").toInt(), 66);
        QCOMPARE(settings.value("col_width_cd_number").toInt(), 60);
        QVERIFY(!settings.value("geometry").toByteArray().isEmpty());
        settings.endGroup();

        table->horizontalHeader()->resizeSection(2, 250);
        // The width of the last column is changed as well, but must not be saved: the check at the
        // end still finds 60.
        table->horizontalHeader()->resizeSection(11, 300);
    }
    EditTagDialog dialog;
    QList<CJsonNode> many;
    // A hundred rows in a window 600 px high would get less than 6 px each, which brings in the
    // lower limit.
    for (int i = 0; i < 100; ++i)
        many << Tracks().at(0);
    dialog.SetData(many);
    dialog.resize(900, 600);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView *table = dialog.findChild<QTableView *>("tableView");
    // The title comes back with the width set by hand, while the untouched column 1 keeps 66.
    QCOMPARE(table->columnWidth(2), 250);
    QCOMPARE(table->columnWidth(1), 66);
    // At least 20 px each.
    QCoreApplication::processEvents();
    QCOMPARE(table->verticalHeader()->defaultSectionSize(), 20);
    SettingIO settings;
    QCOMPARE(settings.value("EditTagDialog/col_width_cd_number").toInt(), 60);
}

void TestEditTagDialog::inputTag_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Without candidates the current text is not shown either: the field stays empty and the index
    // is -1.
    QTest::newRow("no values") << QStringList() << "Jazz" << -1 << "";
    QTest::newRow("current among them") << QStringList{"Blues", "Jazz"} << "Jazz" << 1 << "Jazz";
    // The match is case-sensitive, so jazz falls back to the first candidate and the field shows
    // Blues. Unlike the cell editor above, this dialog does not put the current text back.
    QTest::newRow("case matters") << QStringList{"Blues", "Jazz"} << "jazz" << 0 << "Blues";
    QTest::newRow("not among them") << QStringList{"Blues", "Jazz"} << "Soul" << 0 << "Blues";
}

void TestEditTagDialog::inputTag()
{
    QFETCH(QStringList, values);
    QFETCH(QString, current);
    QFETCH(int, index);
    QFETCH(QString, text);
    InputTagDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Input"));
    dialog.SetList(values, current);
    QComboBox *combo = dialog.findChild<QComboBox *>("comboBox");
    QVERIFY(combo->isEditable());
    QVERIFY(!combo->completer());
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(dialog.GetText(), text);
    combo->setEditText("Typed");
    // The answer is the text in the edit field, which need not be one of the listed values.
    QCOMPARE(dialog.GetText(), QString("Typed"));
}

void TestEditTagDialog::inputFavorite()
{
    InputFavoriteDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Favorite"));
    QPushButton *heart = dialog.findChild<QPushButton *>("btnFavorite");
    QVERIFY(!dialog.GetFavorite());
    // The icon is the only visible sign of the state: the file ending in n means off, the one
    // ending in u means on.
    QVERIFY(heart->styleSheet().contains("play-btn12-like-n.png"));
    QTest::mouseClick(heart, Qt::LeftButton);
    QVERIFY(dialog.GetFavorite());
    QVERIFY(heart->styleSheet().contains("play-btn12-like-u.png"));
    QTest::mouseClick(heart, Qt::LeftButton);
    QVERIFY(!dialog.GetFavorite());
    // exec() blocks until the dialog closes, so the close is queued first and runs once the
    // dialog's event loop starts. Closing counts as a reject, hence 0.
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    QCOMPARE(dialog.exec(), 0);
}

// Started as the program starts (high-DPI scaling on, and not the fixed
// 96 DPI that QTEST_MAIN forces), on a screen of 120 logical DPI: the
// header's own default section size is then not 100 px, and the widths must
// still come out as above. Both must be in place before the application
// object exists.
int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    qputenv("QT_FONT_DPI", "120");
    QApplication app(argc, argv);
    TestEditTagDialog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_edittagdialog.moc"
