/*
 * Tests small modal dialogs in which the user picks an entry, ticks boxes or types text. A test
 * fills a dialog through its setters and hands it to Run(), which lets a step play the user and
 * then ends the dialog. The final answer is read through the getters after exec() has returned.
 * Several tables show that cancelling or closing changes only the result code, 0 instead of 1,
 * while the getter still gives what the widget last held. Child widgets are found by object name,
 * so renaming one in a dialog breaks the lookups here.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialog/AddQobuzPlaylist.h"
#include "dialog/ChangeMetaInfoDialog.h"
#include "dialog/InputNameDialog.h"
#include "dialog/LimitCountDialog.h"
#include "dialog/SelectFormatDialog.h"
#include "dialog/SetCategoryColumnDialog.h"
#include "dialog/SetTrackColumnDialog.h"
#include "support/TestUtil.h"

namespace {

// Runs the dialog: step() stands for the user, then the dialog is ended by
// "ok", "cancel", "escape" or "close". Gives exec()'s result.
int Run(QDialog &dialog, const QString &end, const std::function<void()> &step = {})
{
    // A zero timer fires only once an event loop runs, so this body waits until exec() below has
    // opened the dialog. Capturing by reference is fine because exec() blocks while end and step
    // are alive.
    QTimer::singleShot(0, &dialog, [&] {
        if (step)
            step();
        // Looked up by object name, so a dialog ended by "ok" or "cancel" needs a button box
        // called "buttonBox" that holds that standard button.
        QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        // Whatever is not one of the three named endings falls through to close(), so a misspelt
        // word in a table row would quietly test closing instead.
        if (end == "ok")
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (end == "cancel")
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else if (end == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
    });
    // Stops a dialog that did not end from hanging the test run: after 5 seconds it is finished
    // with -1, a result that no test expects, so the comparison fails. With the dialog as context
    // object, a timer still pending when the dialog is destroyed never fires.
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    return dialog.exec();
}

} // namespace

// Qt Test calls the private slots in the order declared and pairs each test with the _data slot of
// the same name. A test with a table runs once per row and builds a new dialog each time, so no
// choice carries over.
class TestChoiceDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, so the path setup is in place before a dialog is built.
    void initTestCase() { TestUtil::IsolateStandardPaths(); }

    void metaInfo_data();
    void metaInfo();
    void format_data();
    void format();
    void qobuzPlaylist();
    void inputName_data();
    void inputName();
    void limitCount_data();
    void limitCount();
    void categoryColumns_data();
    void categoryColumns();
    void trackColumns();
};

void TestChoiceDialogs::metaInfo_data()
{
    QTest::addColumn<QStringList>("entries");
    // -2 means that the step leaves the combo box alone. -1 would not do for that, because it is a
    // real combo box index meaning no selection.
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("index");
    const QStringList three{"FreeDB", "MusicBrainz", "CD-Text"};
    QTest::newRow("untouched") << three << -2 << "ok" << 1 << 0;
    QTest::newRow("third") << three << 2 << "ok" << 1 << 2;
    // With nothing to select the combo box stays at -1, and GetIndex() passes that on even though
    // the dialog was accepted. Callers have to expect it.
    QTest::newRow("empty list") << QStringList() << -2 << "ok" << 1 << -1;
    // In this row and the next two the dialog is rejected, yet the index is the 1 chosen by the
    // step, not the initial 0. The result code alone tells whether the choice counts.
    QTest::newRow("cancel") << three << 1 << "cancel" << 0 << 1;
    QTest::newRow("escape") << three << 1 << "escape" << 0 << 1;
    QTest::newRow("close") << three << 1 << "close" << 0 << 1;
}

void TestChoiceDialogs::metaInfo()
{
    QFETCH(QStringList, entries);
    QFETCH(int, choose);
    QFETCH(QString, end);
    QFETCH(int, result);
    QFETCH(int, index);
    ChangeMetaInfoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    QCOMPARE(dialog.minimumWidth(), 400);
    // Filling the list also selects its first entry, which is why the "untouched" row expects
    // index 0.
    dialog.SetList(entries);
    QComboBox *combo = dialog.findChild<QComboBox *>("comboBox");
    QVERIFY(!combo->isEditable());
    QCOMPARE(Run(dialog, end,
                 [&] {
                     if (choose > -2)
                         combo->setCurrentIndex(choose);
                 }),
             result);
    QCOMPARE(dialog.GetIndex(), index);
}

void TestChoiceDialogs::format_data()
{
    // Object names of the radio buttons, clicked in this order; the last one clicked decides the
    // expected format.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("format");
    QTest::newRow("untouched") << QStringList() << "ok" << 1 << "caf";
    QTest::newRow("flac then mp3") << QStringList{"radioButtonFlac", "radioButtonMp3"} << "ok" << 1 << "mp3";
    // The only row with five clicks. format() recognises it by that number and then also checks
    // the value after each click, so another row of five would be held to the same list.
    QTest::newRow("each value") << QStringList{"radioButtonWav", "radioButtonAiff", "radioButtonM4a", "radioButtonOgg",
                                               "radioButtonWma"}
                                << "ok" << 1 << "wma";
    // Cancelling does not put the old choice back: the format stays "wav" while the result is 0.
    QTest::newRow("cancel after choosing") << QStringList{"radioButtonWav"} << "cancel" << 0 << "wav";
    QTest::newRow("close") << QStringList() << "close" << 0 << "caf";
}

void TestChoiceDialogs::format()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, end);
    QFETCH(int, result);
    QFETCH(QString, format);
    SelectFormatDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Select"));
    QCOMPARE(dialog.findChild<QGroupBox *>("groupBox")->title(), QString("Format Type"));
    QCOMPARE(dialog.findChild<QRadioButton *>("radioButtonFlac")->text(), QString("FLAC (Free Lossless Audio Codec)"));
    // The preselected button is what makes the rows without clicks end with "caf".
    QVERIFY(dialog.findChild<QRadioButton *>("radioButtonCaf")->isChecked());
    QStringList seen;
    QCOMPARE(Run(dialog, end,
                 [&] {
                     for (const QString &name : clicks) {
                         QTest::mouseClick(dialog.findChild<QRadioButton *>(name), Qt::LeftButton);
                         // Read while the dialog is still open, so the getter has to follow each
                         // click and not just the final state.
                         seen << dialog.GetFormat();
                     }
                 }),
             result);
    QCOMPARE(dialog.GetFormat(), format);
    if (clicks.size() == 5)
        QCOMPARE(seen, (QStringList{"wav", "aiff", "m4a", "ogg", "wma"}));
}

void TestChoiceDialogs::qobuzPlaylist()
{
    {
        // Accepting with both fields untouched is allowed and gives empty strings. The inner scope
        // destroys this dialog before the second one is built.
        AddQobuzPlaylist dialog;
        QCOMPARE(dialog.windowTitle(), QString("Add"));
        QCOMPARE(Run(dialog, "ok"), 1);
        QCOMPARE(dialog.GetName(), QString());
        QCOMPARE(dialog.GetDesc(), QString());
    }
    AddQobuzPlaylist dialog;
    QCOMPARE(Run(dialog, "ok",
                 [&] {
                     // The quotes and the outer spaces are there on purpose: the getters must
                     // return the text exactly as typed, neither escaped nor trimmed.
                     QTest::keyClicks(dialog.findChild<QLineEdit *>("lineEditName"), "Late \"night\"");
                     QTest::keyClicks(dialog.findChild<QLineEdit *>("lineEditDesc"), " for 2 am ");
                 }),
             1);
    QCOMPARE(dialog.GetName(), QString("Late \"night\""));
    QCOMPARE(dialog.GetDesc(), QString(" for 2 am "));
}

void TestChoiceDialogs::inputName_data()
{
    // A null name means that SetName() is not called at all, so those rows test the dialog's own
    // starting text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("answer");
    QTest::newRow("empty start, ok") << QString() << QString() << "ok" << 1 << "";
    QTest::newRow("typed") << QString() << "Road trip"
                           << "ok" << 1 << "Road trip";
    QTest::newRow("current name kept") << "Old" << QString() << "ok" << 1 << "Old";
    QTest::newRow("appended") << "Old"
                              << " 2"
                              << "ok" << 1 << "Old 2";
    // The typed "x" is appended to "Old" and survives the cancel, so GetName() gives "Oldx" with
    // result 0.
    QTest::newRow("cancel") << "Old"
                            << "x"
                            << "cancel" << 0 << "Oldx";
    QTest::newRow("escape") << "Old" << QString() << "escape" << 0 << "Old";
    QTest::newRow("close") << "Old" << QString() << "close" << 0 << "Old";
}

void TestChoiceDialogs::inputName()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, end);
    QFETCH(int, result);
    QFETCH(QString, answer);
    InputNameDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Input"));
    // Measured before exec(), so it is the size the dialog gives itself and not one changed by
    // showing it.
    QCOMPARE(dialog.size(), QSize(260, 112));
    if (!name.isNull())
        dialog.SetName(name);
    QLineEdit *edit = dialog.findChild<QLineEdit *>("lineEdit");
    QCOMPARE(Run(dialog, end,
                 [&] {
                     // Puts the cursor behind the existing text and drops a selection. If "Old"
                     // were selected, typing " 2" would replace it and the answer would be " 2"
                     // instead of "Old 2".
                     edit->end(false);
                     QTest::keyClicks(edit, typed);
                 }),
             result);
    QCOMPARE(dialog.GetName(), answer);
}

void TestChoiceDialogs::limitCount_data()
{
    // Passed to SetCount() one after the other, so a row can show what a later call does to the
    // result of an earlier one.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("answer");
    QTest::newRow("untouched") << QList<int>{} << "100" << 100;
    QTest::newRow("500") << QList<int>{500} << "500" << 500;
    // A count without an entry leaves the selection as it was: here the initial 100, in the next
    // row the 1000 set just before.
    QTest::newRow("200 has no entry") << QList<int>{200} << "100" << 100;
    QTest::newRow("1000 then 200 keeps 1000") << QList<int>{1000, 200} << "1000" << 1000;
    // -1 and 0 both select "All", and GetCount() reports 0 for it although the entry itself stores
    // -1. A caller that stores the answer and passes it back therefore lands on "All" again.
    QTest::newRow("-1 is all") << QList<int>{-1} << "All" << 0;
    QTest::newRow("0 is all") << QList<int>{0} << "All" << 0;
}

void TestChoiceDialogs::limitCount()
{
    QFETCH(QList<int>, counts);
    QFETCH(QString, shown);
    QFETCH(int, answer);
    LimitCountDialog dialog;
    QComboBox *combo = dialog.findChild<QComboBox *>("comboBox");
    QStringList entries;
    // Joins label and stored value into one string such as "300=300", so a single comparison
    // covers the text, the data and the order of the entries.
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i) + "=" + combo->itemData(i).toString();
    QCOMPARE(entries, (QStringList{"100=100", "300=300", "500=500", "1000=1000", "All=-1"}));
    for (int count : counts)
        dialog.SetCount(count);
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(Run(dialog, "ok"), 1);
    QCOMPARE(dialog.GetCount(), answer);
}

void TestChoiceDialogs::categoryColumns_data()
{
    QTest::addColumn<int>("category");
    // Object name of the one box that HideOption() should hide for this category; empty when all
    // of them stay.
    QTest::addColumn<QString>("hidden");
    QTest::newRow("album") << 0 << "cbAlbum";
    QTest::newRow("album artist") << 1 << "cbAlbumArtist";
    QTest::newRow("artist") << 2 << "cbArtist";
    QTest::newRow("composer hides nothing") << 3 << "";
    QTest::newRow("genre") << 4 << "cbGenre";
    QTest::newRow("year hides nothing") << 7 << "";
    QTest::newRow("track") << 8 << "cbTrackCount";
    // A category outside the known ones must hide nothing.
    QTest::newRow("unknown") << -1 << "";
}

// Every box answers what it was given, whatever the user sees; the hidden one
// too. Getters are checked against an alternating pattern and its inverse.
void TestChoiceDialogs::categoryColumns()
{
    QFETCH(int, category);
    QFETCH(QString, hidden);
    using Set = void (SetCategoryColumnDialog::*)(bool);
    using Get = bool (SetCategoryColumnDialog::*)();
    // Pairs each setter with its getter, so that the loops below can go by index. SetFavorite has
    // to stay first, because the last loop treats index 0 as the box that the user unticks.
    const QList<QPair<Set, Get>> boxes = {
        {&SetCategoryColumnDialog::SetFavorite, &SetCategoryColumnDialog::GetFavorite},
        {&SetCategoryColumnDialog::SetRating, &SetCategoryColumnDialog::GetRating},
        {&SetCategoryColumnDialog::SetArtist, &SetCategoryColumnDialog::GetArtist},
        {&SetCategoryColumnDialog::SetAlbum, &SetCategoryColumnDialog::GetAlbum},
        {&SetCategoryColumnDialog::SetGenre, &SetCategoryColumnDialog::GetGenre},
        {&SetCategoryColumnDialog::SetAlbumArtist, &SetCategoryColumnDialog::GetAlbumArtist},
        {&SetCategoryColumnDialog::SetTrackCount, &SetCategoryColumnDialog::GetTrackCount},
        {&SetCategoryColumnDialog::SetAlbumGain, &SetCategoryColumnDialog::GetAlbumGain},
    };
    const QStringList names = {"cbFavorite", "cbRating",      "cbArtist",     "cbAlbum",
                               "cbGenre",    "cbAlbumArtist", "cbTrackCount", "cbAlbumGain"};
    // With odd false the boxes at 0, 2, 4 and 6 are set and the others cleared; with odd true it
    // is the reverse. Each box is thus tried in both states, and neighbours always differ, so a
    // mix-up between them shows.
    for (bool odd : {false, true}) {
        SetCategoryColumnDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Select"));
        dialog.HideOption(category);
        for (int i = 0; i < boxes.size(); ++i)
            (dialog.*boxes[i].first)((i % 2 == 1) == odd);
        // The dialog is not shown yet, so isVisible() would be false for every box. isVisibleTo()
        // asks whether a box would appear once the dialog does, which singles out those hidden
        // explicitly.
        QStringList hiddenBoxes;
        for (const QString &name : names)
            if (!dialog.findChild<QCheckBox *>(name)->isVisibleTo(&dialog))
                hiddenBoxes << name;
        QCOMPARE(hiddenBoxes.join(','), hidden);
        // The user unticks the first box on the way out.
        QCOMPARE(Run(dialog, "ok", [&] { dialog.findChild<QCheckBox *>("cbFavorite")->setChecked(false); }), 1);
        // Favorite is expected to be false in both passes. In the first it had been set to true,
        // so the getter must read the box as the user left it and not the value given to the
        // setter.
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE((dialog.*boxes[i].second)(), i == 0 ? false : (i % 2 == 1) == odd);
    }
}

void TestChoiceDialogs::trackColumns()
{
    using Set = void (SetTrackColumnDialog::*)(bool);
    using Get = bool (SetTrackColumnDialog::*)();
    // Setters and getters in pairs, used by index with the same alternating pattern as in
    // categoryColumns(), here over 14 boxes.
    const QList<QPair<Set, Get>> boxes = {
        {&SetTrackColumnDialog::SetFavorite, &SetTrackColumnDialog::GetFavorite},
        {&SetTrackColumnDialog::SetTime, &SetTrackColumnDialog::GetTime},
        {&SetTrackColumnDialog::SetArtist, &SetTrackColumnDialog::GetArtist},
        {&SetTrackColumnDialog::SetAlbum, &SetTrackColumnDialog::GetAlbum},
        {&SetTrackColumnDialog::SetGenre, &SetTrackColumnDialog::GetGenre},
        {&SetTrackColumnDialog::SetAlbumArtist, &SetTrackColumnDialog::GetAlbumArtist},
        {&SetTrackColumnDialog::SetComposer, &SetTrackColumnDialog::GetComposer},
        {&SetTrackColumnDialog::SetYear, &SetTrackColumnDialog::GetYear},
        {&SetTrackColumnDialog::SetMood, &SetTrackColumnDialog::GetMood},
        {&SetTrackColumnDialog::SetTempo, &SetTrackColumnDialog::GetTempo},
        {&SetTrackColumnDialog::SetFormat, &SetTrackColumnDialog::GetFormat},
        {&SetTrackColumnDialog::SetSampleRate, &SetTrackColumnDialog::GetSampleRate},
        {&SetTrackColumnDialog::SetBitrate, &SetTrackColumnDialog::GetBitrate},
        {&SetTrackColumnDialog::SetReplayGain, &SetTrackColumnDialog::GetReplayGain},
    };
    // Compared in the order in which findChildren() returns the boxes, so moving a box among its
    // siblings can fail the test as well as renaming its label.
    const QStringList texts = {"Favorite", "Time", "Artist", "Album",  "Genre",      "Album artist", "Composer",
                               "Year",     "Mood", "Tempo",  "Format", "Samplerate", "Bitrate",      "ReplayGain"};
    for (bool odd : {false, true}) {
        SetTrackColumnDialog dialog;
        QStringList shown;
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
            if (box->isVisibleTo(&dialog))
                shown << box->text();
        QCOMPARE(shown, texts);
        // The rating box exists in this dialog but stays hidden, which is why it has no entry in
        // the texts or the pairs above.
        QVERIFY(!dialog.findChild<QCheckBox *>("cbRating")->isVisibleTo(&dialog));
        for (int i = 0; i < boxes.size(); ++i)
            (dialog.*boxes[i].first)((i % 2 == 1) == odd);
        QCOMPARE(Run(dialog, "ok"), 1);
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE((dialog.*boxes[i].second)(), (i % 2 == 1) == odd);
    }
    SetTrackColumnDialog dialog;
    // Ticking a box before cancelling must not affect the result, which is still 0.
    QCOMPARE(Run(dialog, "cancel", [&] { dialog.findChild<QCheckBox *>("cbTime")->setChecked(true); }), 0);
}

// Supplies main() and runs the class. The class with Q_OBJECT is defined in a .cpp, so the moc
// output has to be included after it.
QTEST_MAIN(TestChoiceDialogs)
#include "tst_choicedialogs.moc"
