/*
 * Shows the tags and file details of a track as labelled rows and reports edits through one signal
 * for each field. SetupUi() builds the rows from kRows: an editable combo box where suggestions
 * make sense, a line edit elsewhere. All rows start hidden, and SetNodeData() shows those that
 * have something to offer. The candidate lists and the index have to be set before SetNodeData(),
 * because it fills the combo boxes from the lists and already emits signals that carry the index.
 */
#include "dialog/TrackInfo.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dialog/DialogLook.h"

namespace {

// Describes one row of the panel. The position in the table matters twice: it is the order on
// screen, and SetupUi() pairs each entry with the signal at the same position in its own array.
struct RowDef
{
    const char *name;   // object name suffix: frameTitle, labelTitle
    const char *editor; // object name of the editor
    const char *key;    // device member
    const char *label;  // translatable label
    // True makes a combo box, false a line edit. The key has to be handled to match, with
    // FillCombo() for the one and FillLine() for the other.
    bool combo;
};

// Top to bottom. The member names are the device's own (case-sensitive).
const RowDef kRows[] = {
    {"Title", "lineEditTitle", "Title", QT_TRANSLATE_NOOP("TrackInfo", "title"), false},
    {"Album", "cbAlbum", "Album", QT_TRANSLATE_NOOP("TrackInfo", "album"), true},
    {"AlbumArtist", "cbAlbumArtist", "AlbumArtist", QT_TRANSLATE_NOOP("TrackInfo", "album artist"), true},
    {"Artist", "cbArtist", "Artist", QT_TRANSLATE_NOOP("TrackInfo", "artist"), true},
    {"Composer", "cbComposer", "Composer", QT_TRANSLATE_NOOP("TrackInfo", "composer"), true},
    {"Genre", "cbGenre", "Genre", QT_TRANSLATE_NOOP("TrackInfo", "genre"), true},
    {"Mood", "cbMood", "Mood", QT_TRANSLATE_NOOP("TrackInfo", "mood"), true},
    {"Tempo", "lineEditTempo", "Tempo", QT_TRANSLATE_NOOP("TrackInfo", "tempo"), false},
    {"Year", "lineEditYear", "Year", QT_TRANSLATE_NOOP("TrackInfo", "year"), false},
    {"Track", "lineEditTrack", "Track", QT_TRANSLATE_NOOP("TrackInfo", "track"), false},
    {"Path", "lineEditPath", "Path", QT_TRANSLATE_NOOP("TrackInfo", "path"), false},
    {"Bitrate", "lineEditBitrate", "Bitrate", QT_TRANSLATE_NOOP("TrackInfo", "bitrate"), false},
    {"Duration", "lineEditDuration", "Duration", QT_TRANSLATE_NOOP("TrackInfo", "duration"), false},
    {"SampleRate", "lineEditSampleRate", "samplerate", QT_TRANSLATE_NOOP("TrackInfo", "sample rate"), false},
    {"Channel", "lineEditChannel", "Channel", QT_TRANSLATE_NOOP("TrackInfo", "channel"), false},
    {"Format", "lineEditFormat", "Format", QT_TRANSLATE_NOOP("TrackInfo", "format"), false},
    {"CDYear", "lineEditCDYear", "CdYear", QT_TRANSLATE_NOOP("TrackInfo", "cd year"), false},
    {"CDNumber", "lineEditCDNumber", "CdNumber", QT_TRANSLATE_NOOP("TrackInfo", "cd number"), false},
    {"CDTotal", "lineEditCDTotal", "CdTotal", QT_TRANSLATE_NOOP("TrackInfo", "cd total"), false},
};

} // namespace

// SetupUi() has to come first, as RowOf() searches the rows it creates. The connections use the
// result unchecked, so every key here has to be spelled as in kRows, and has to be used with the
// editor type given there.
TrackInfo::TrackInfo(QWidget *parent)
    : QWidget(parent)
{
    SetupUi();

    // editTextChanged reports typing as well as picking an item, so a listener hears of each
    // change at once.
    connect(RowOf("Album")->combo, &QComboBox::editTextChanged, this, &TrackInfo::SlotEditTextChangedAlbum);
    connect(RowOf("AlbumArtist")->combo, &QComboBox::editTextChanged, this, &TrackInfo::SlotEditTextChangedAlbumArtist);
    connect(RowOf("Artist")->combo, &QComboBox::editTextChanged, this, &TrackInfo::SlotEditTextChangedArtist);
    connect(RowOf("Composer")->combo, &QComboBox::editTextChanged, this, &TrackInfo::SlotEditTextChangedComposer);
    connect(RowOf("Genre")->combo, &QComboBox::editTextChanged, this, &TrackInfo::SlotEditTextChangedGenre);
    connect(RowOf("Mood")->combo, &QComboBox::editTextChanged, this, &TrackInfo::SlotEditTextChangedMood);

    // editingFinished comes on Return or when the field loses the focus, so a line edit reports
    // the finished text and not each keystroke.
    connect(RowOf("Title")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishTitle);
    connect(RowOf("Tempo")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishTempo);
    connect(RowOf("Year")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishYear);
    connect(RowOf("Track")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishTrack);
    connect(RowOf("Path")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishPath);
    connect(RowOf("Bitrate")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishBitrate);
    connect(RowOf("Duration")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishDuration);
    // This key is all lower case, unlike the object names of the same row.
    connect(RowOf("samplerate")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishSampleRate);
    connect(RowOf("Channel")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishChannel);
    connect(RowOf("Format")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishFormat);
    connect(RowOf("CdYear")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishCDYear);
    connect(RowOf("CdNumber")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishCDNumber);
    connect(RowOf("CdTotal")->edit, &QLineEdit::editingFinished, this, &TrackInfo::SlotEditFinishCDTotal);

    for (const Row &row : m_Rows) {
        if (row.combo)
            row.combo->setEditable(true);
        // FillCombo() and FillLine() show a row again once there is something to put in it.
        row.frame->hide();
    }
    // The panel starts for viewing only; the owner calls SetEditMode(true) to allow changes.
    SetEditMode(false);
}

TrackInfo::~TrackInfo() = default;

void TrackInfo::SetupUi()
{
    setObjectName("TrackInfo");
    resize(340, 810);
    setWindowTitle(tr("Info"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::LineEdit | DialogLook::ComboBox));

    // Runs parallel to kRows, entry by entry. A row added, removed or moved in one has to be
    // changed in the other at the same place; otherwise the rows after it would emit the signal of
    // a neighbour, and the compiler would not notice.
    const Signal signals_[] = {
        &TrackInfo::SigChangeTitle,    &TrackInfo::SigChangeAlbum,      &TrackInfo::SigChangeAlbumArtist,
        &TrackInfo::SigChangeArtist,   &TrackInfo::SigChangeComposer,   &TrackInfo::SigChangeGenre,
        &TrackInfo::SigChangeMood,     &TrackInfo::SigChangeTempo,      &TrackInfo::SigChangeYear,
        &TrackInfo::SigChangeTrack,    &TrackInfo::SigChangePath,       &TrackInfo::SigChangeBitrate,
        &TrackInfo::SigChangeDuration, &TrackInfo::SigChangeSampleRate, &TrackInfo::SigChangeChannel,
        &TrackInfo::SigChangeFormat,   &TrackInfo::SigChangeCDYear,     &TrackInfo::SigChangeCDNumber,
        &TrackInfo::SigChangeCDTotal,
    };

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    // Taken from kRows, so the loop follows the table's length by itself.
    const int count = int(sizeof(kRows) / sizeof(kRows[0]));
    m_Rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const RowDef &def = kRows[i];
        Row row;
        row.key = def.key;
        row.signal = signals_[i];
        row.frame = new QFrame(this);
        row.frame->setObjectName(QString("frame") + def.name);
        DialogLook::StyleFrame(row.frame);
        QHBoxLayout *line = new QHBoxLayout(row.frame);
        line->setSpacing(0);
        // The labels are marked for translation in the context "TrackInfo", which is the one tr()
        // looks them up in here.
        row.label = new QLabel(tr(def.label), row.frame);
        row.label->setObjectName(QString("label") + def.name);
        line->addWidget(row.label);
        QWidget *editor = nullptr;
        // Each row gets exactly one of the two editors. Later code tells them apart by testing
        // row.combo and uses row.edit when that is null.
        if (def.combo)
            editor = row.combo = new QComboBox(row.frame);
        else
            editor = row.edit = new QLineEdit(row.frame);
        editor->setObjectName(def.editor);
        // The same width for both kinds of editor keeps them aligned from row to row.
        editor->setFixedWidth(200);
        line->addWidget(editor);
        layout->addWidget(row.frame);
        m_Rows.append(row);
    }
    // Keeps the shown rows together at the top when only a few are shown.
    layout->addStretch(1);
}

// Finds a row by its device key with an exact, case-sensitive comparison: "samplerate" is found,
// "SampleRate" gives null. The pointer leads into m_Rows and stays valid because no rows are added
// or removed after SetupUi().
const TrackInfo::Row *TrackInfo::RowOf(const QString &key) const
{
    for (const Row &row : m_Rows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// The list setters only store the candidates. They reach the combo boxes with the next
// SetNodeData(), so a list set after it has no visible effect until then.
void TrackInfo::SetAlbumList(const QStringList &list)
{
    m_AlbumList = list;
}
void TrackInfo::SetAlbumArtistList(const QStringList &list)
{
    m_AlbumArtistList = list;
}
void TrackInfo::SetArtistList(const QStringList &list)
{
    m_ArtistList = list;
}
void TrackInfo::SetComposerList(const QStringList &list)
{
    m_ComposerList = list;
}
void TrackInfo::SetGenreList(const QStringList &list)
{
    m_GenreList = list;
}
void TrackInfo::SetMoodList(const QStringList &list)
{
    m_MoodList = list;
}

// The index is passed along with every signal, so that a listener can tell which track a change
// belongs to. It has no effect on the display.
void TrackInfo::SetIndex(int index)
{
    m_nIndex = index;
}

// Loads a track into the rows. The node is stored first because FillCombo() and FillLine() read
// their values from m_Node.
void TrackInfo::SetNodeData(CJsonNode node)
{
    m_Node = node;

    // Together with the keys in the loop below, these calls cover every row of kRows once. A new
    // row needs an entry in one of the two groups, or it stays hidden.
    FillCombo("Album", m_AlbumList);
    FillCombo("AlbumArtist", m_AlbumArtistList);
    FillCombo("Artist", m_ArtistList);
    FillCombo("Composer", m_ComposerList);
    FillCombo("Genre", m_GenreList);
    FillCombo("Mood", m_MoodList);

    for (const char *key : {"Title", "Tempo", "Year", "Track", "Path", "Bitrate", "Duration", "samplerate", "Channel",
                            "Format", "CdYear", "CdNumber", "CdTotal"})
        FillLine(key);
}

// The track's own value comes first and is current; candidates follow. A row
// without a value offers the candidates but shows no text, so that saving an
// untouched dialog never writes a name the track did not have.
void TrackInfo::FillCombo(const QString &key, const QStringList &candidates)
{
    const Row *row = RowOf(key);
    const QString value = m_Node.GetString(key);
    // Nothing to show and nothing to suggest: the row is left alone.
    if (value.isEmpty() && candidates.isEmpty())
        return;
    row->frame->show();
    {
        // Clearing and filling change the edit text several times. With signals blocked, the slots
        // do not report these steps as edits by the user. The inner braces end the block before
        // the signal below is sent.
        const QSignalBlocker blocker(row->combo);
        row->combo->clear();
        if (!value.isEmpty())
            row->combo->addItem(value);
        row->combo->addItems(candidates);
        // Qt makes the first item added to an empty combo box current, so index -1 is needed to
        // take it back. The value "Jazz" with candidates "Pop" and "Rock" gives Jazz, Pop, Rock
        // with Jazz current; without a value the list is Pop, Rock and the text is blank.
        row->combo->setCurrentIndex(value.isEmpty() ? -1 : 0);
    }
    // Reports the loaded value once, in place of the blocked signals. The signal is called through
    // the member pointer that SetupUi() stored in the row; a blank row reports nothing.
    if (!value.isEmpty())
        emit(this->*row->signal)(m_nIndex, value);
}

// Fills a line edit row if the track has a value for it. setText() does not trigger
// editingFinished, so no signal goes out and no blocker is needed; unlike the combo boxes, these
// fields are not reported on loading.
void TrackInfo::FillLine(const QString &key)
{
    const Row *row = RowOf(key);
    const QString value = m_Node.GetString(key);
    if (value.isEmpty())
        return;
    row->frame->show();
    row->edit->setText(value);
}

// Combo boxes are disabled outright, while line edits become read-only, so that their text can
// still be selected and copied. Hidden rows are switched too and are in the right mode when they
// appear later.
void TrackInfo::SetEditMode(bool edit)
{
    for (const Row &row : m_Rows) {
        if (row.combo)
            row.combo->setEnabled(edit);
        else
            row.edit->setReadOnly(!edit);
    }
}

// The combo box slots pass on the text they receive, with the index added. An emptied field is
// reported as an empty text.
void TrackInfo::SlotEditTextChangedAlbum(QString text)
{
    emit SigChangeAlbum(m_nIndex, text);
}
void TrackInfo::SlotEditTextChangedAlbumArtist(QString text)
{
    emit SigChangeAlbumArtist(m_nIndex, text);
}
void TrackInfo::SlotEditTextChangedArtist(QString text)
{
    emit SigChangeArtist(m_nIndex, text);
}
void TrackInfo::SlotEditTextChangedComposer(QString text)
{
    emit SigChangeComposer(m_nIndex, text);
}
void TrackInfo::SlotEditTextChangedGenre(QString text)
{
    emit SigChangeGenre(m_nIndex, text);
}
void TrackInfo::SlotEditTextChangedMood(QString text)
{
    emit SigChangeMood(m_nIndex, text);
}

// editingFinished carries no text, so these slots fetch it from their row. The key has to name a
// line edit row, since row.edit is used without a check.
void TrackInfo::SlotEditFinishTitle()
{
    emit SigChangeTitle(m_nIndex, RowOf("Title")->edit->text());
}
void TrackInfo::SlotEditFinishTempo()
{
    emit SigChangeTempo(m_nIndex, RowOf("Tempo")->edit->text());
}
void TrackInfo::SlotEditFinishYear()
{
    emit SigChangeYear(m_nIndex, RowOf("Year")->edit->text());
}
void TrackInfo::SlotEditFinishTrack()
{
    emit SigChangeTrack(m_nIndex, RowOf("Track")->edit->text());
}
void TrackInfo::SlotEditFinishPath()
{
    emit SigChangePath(m_nIndex, RowOf("Path")->edit->text());
}
void TrackInfo::SlotEditFinishBitrate()
{
    emit SigChangeBitrate(m_nIndex, RowOf("Bitrate")->edit->text());
}
void TrackInfo::SlotEditFinishDuration()
{
    emit SigChangeDuration(m_nIndex, RowOf("Duration")->edit->text());
}
// Looked up by the device's lower-case key, as in the constructor.
void TrackInfo::SlotEditFinishSampleRate()
{
    emit SigChangeSampleRate(m_nIndex, RowOf("samplerate")->edit->text());
}
void TrackInfo::SlotEditFinishChannel()
{
    emit SigChangeChannel(m_nIndex, RowOf("Channel")->edit->text());
}
void TrackInfo::SlotEditFinishFormat()
{
    emit SigChangeFormat(m_nIndex, RowOf("Format")->edit->text());
}
// The three CD rows have keys beginning with "Cd", although their slots and signals are written
// with "CD".
void TrackInfo::SlotEditFinishCDYear()
{
    emit SigChangeCDYear(m_nIndex, RowOf("CdYear")->edit->text());
}
void TrackInfo::SlotEditFinishCDNumber()
{
    emit SigChangeCDNumber(m_nIndex, RowOf("CdNumber")->edit->text());
}
void TrackInfo::SlotEditFinishCDTotal()
{
    emit SigChangeCDTotal(m_nIndex, RowOf("CdTotal")->edit->text());
}
