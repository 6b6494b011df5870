/*
 * Offers check boxes for the optional columns of a track table, split over two frames side by
 * side. Two local helpers in the constructor build the frames and the boxes. The opener presets
 * the boxes through the setters, runs the dialog and reads them back through the getters. The
 * boxes are the only place where the choice is held, so it lasts no longer than the dialog.
 */
#include "dialog/SetTrackColumnDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>

#include "dialog/DialogLook.h"

SetTrackColumnDialog::SetTrackColumnDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("SetTrackColumnDialog");
    resize(312, 342);
    setWindowTitle(tr("Select"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::CheckBox | DialogLook::PushButton)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    // Makes one of the two side-by-side panels. Both sit in row 0 of the outer grid, and column
    // tells them apart.
    auto makeFrame = [&](const char *name, int column) {
        QFrame *frame = new QFrame(this);
        frame->setObjectName(name);
        DialogLook::StyleFrame(frame);
        grid->addWidget(frame, 0, column);
        return frame;
    };
    QFrame *left = makeFrame("frame", 0);
    QFrame *right = makeFrame("frame_2", 1);
    QGridLayout *leftGrid = new QGridLayout(left);
    leftGrid->setObjectName("gridLayout_2");
    QGridLayout *rightGrid = new QGridLayout(right);
    rightGrid->setObjectName("gridLayout_3");

    // The row is the number of items already in that layout, read before the new box is added: the
    // first box gets row 0, the second row 1. This works because each row holds exactly one item,
    // and it lets the two frames count separately without a counter for each.
    auto add = [](QFrame *frame, QGridLayout *layout, const char *name, const QString &text) {
        QCheckBox *box = new QCheckBox(text, frame);
        box->setObjectName(name);
        layout->addWidget(box, layout->count(), 0);
        return box;
    };
    // Seven boxes go to the left and seven visible ones to the right, so both frames show the same
    // number of rows. Moving a line between the groups needs both the frame and its layout changed
    // together.
    m_CbFavorite = add(left, leftGrid, "cbFavorite", tr("Favorite"));
    m_CbTime = add(left, leftGrid, "cbTime", tr("Time"));
    m_CbArtist = add(left, leftGrid, "cbArtist", tr("Artist"));
    m_CbAlbum = add(left, leftGrid, "cbAlbum", tr("Album"));
    m_CbGenre = add(left, leftGrid, "cbGenre", tr("Genre"));
    m_CbAlbumArtist = add(left, leftGrid, "cbAlbumArtist", tr("Album artist"));
    m_CbComposer = add(left, leftGrid, "cbComposer", tr("Composer"));
    m_CbYear = add(right, rightGrid, "cbYear", tr("Year"));
    m_CbMood = add(right, rightGrid, "cbMood", tr("Mood"));
    m_CbTempo = add(right, rightGrid, "cbTempo", tr("Tempo"));
    m_CbFormat = add(right, rightGrid, "cbFormat", tr("Format"));
    m_CbSampleRate = add(right, rightGrid, "cbSampleRate", tr("Samplerate"));
    m_CbBitrate = add(right, rightGrid, "cbBitrate", tr("Bitrate"));
    m_CbReplayGain = add(right, rightGrid, "cbReplayGain", tr("ReplayGain"));
    // Tracks have no rating column to choose.
    m_CbRating = add(right, rightGrid, "cbRating", tr("Rating"));
    // A hidden widget takes no room in a Qt layout, so the right frame shows no gap below
    // ReplayGain. The box has no setter or getter and stays unchecked.
    m_CbRating->hide();

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1, 0, 2);
}

SetTrackColumnDialog::~SetTrackColumnDialog() = default;

// Each setter changes just its own box. Boxes start unchecked, so a column whose setter is not
// called appears as switched off.
void SetTrackColumnDialog::SetFavorite(bool show)
{
    m_CbFavorite->setChecked(show);
}
void SetTrackColumnDialog::SetTime(bool show)
{
    m_CbTime->setChecked(show);
}
void SetTrackColumnDialog::SetArtist(bool show)
{
    m_CbArtist->setChecked(show);
}
void SetTrackColumnDialog::SetAlbum(bool show)
{
    m_CbAlbum->setChecked(show);
}
void SetTrackColumnDialog::SetGenre(bool show)
{
    m_CbGenre->setChecked(show);
}
void SetTrackColumnDialog::SetAlbumArtist(bool show)
{
    m_CbAlbumArtist->setChecked(show);
}
void SetTrackColumnDialog::SetComposer(bool show)
{
    m_CbComposer->setChecked(show);
}
void SetTrackColumnDialog::SetYear(bool show)
{
    m_CbYear->setChecked(show);
}
void SetTrackColumnDialog::SetMood(bool show)
{
    m_CbMood->setChecked(show);
}
void SetTrackColumnDialog::SetTempo(bool show)
{
    m_CbTempo->setChecked(show);
}
void SetTrackColumnDialog::SetFormat(bool show)
{
    m_CbFormat->setChecked(show);
}
void SetTrackColumnDialog::SetSampleRate(bool show)
{
    m_CbSampleRate->setChecked(show);
}
void SetTrackColumnDialog::SetBitrate(bool show)
{
    m_CbBitrate->setChecked(show);
}
void SetTrackColumnDialog::SetReplayGain(bool show)
{
    m_CbReplayGain->setChecked(show);
}

// Each getter reads the live state of its box. Changes made before Cancel are still there, so the
// values count only when the dialog was accepted.
bool SetTrackColumnDialog::GetFavorite()
{
    return m_CbFavorite->isChecked();
}
bool SetTrackColumnDialog::GetTime()
{
    return m_CbTime->isChecked();
}
bool SetTrackColumnDialog::GetArtist()
{
    return m_CbArtist->isChecked();
}
bool SetTrackColumnDialog::GetAlbum()
{
    return m_CbAlbum->isChecked();
}
bool SetTrackColumnDialog::GetGenre()
{
    return m_CbGenre->isChecked();
}
bool SetTrackColumnDialog::GetAlbumArtist()
{
    return m_CbAlbumArtist->isChecked();
}
bool SetTrackColumnDialog::GetComposer()
{
    return m_CbComposer->isChecked();
}
bool SetTrackColumnDialog::GetYear()
{
    return m_CbYear->isChecked();
}
bool SetTrackColumnDialog::GetMood()
{
    return m_CbMood->isChecked();
}
bool SetTrackColumnDialog::GetTempo()
{
    return m_CbTempo->isChecked();
}
bool SetTrackColumnDialog::GetFormat()
{
    return m_CbFormat->isChecked();
}
bool SetTrackColumnDialog::GetSampleRate()
{
    return m_CbSampleRate->isChecked();
}
bool SetTrackColumnDialog::GetBitrate()
{
    return m_CbBitrate->isChecked();
}
bool SetTrackColumnDialog::GetReplayGain()
{
    return m_CbReplayGain->isChecked();
}
