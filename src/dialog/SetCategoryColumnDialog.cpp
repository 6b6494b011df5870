/*
 * Offers one check box for each optional column of a category table. The opener sets the boxes
 * through the setters, may hide one with HideOption(), runs the dialog and reads the boxes back
 * through the getters. The check boxes themselves hold the state; there is no second copy and
 * nothing is stored here.
 */
#include "dialog/SetCategoryColumnDialog.h"

#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>

#include "dialog/DialogLook.h"
#include "manager/MusicDBTypes.h"

SetCategoryColumnDialog::SetCategoryColumnDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("SetCategoryColumnDialog");
    resize(240, 413);
    setMinimumSize(240, 330);
    setWindowTitle(tr("Select"));
    // ButtonBoxRule() is left out of the sheet, in keeping with the plain buttons made below.
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::CheckBox | DialogLook::PushButton));

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    DialogLook::StyleFrame(frame);
    QGridLayout *boxes = new QGridLayout(frame);
    boxes->setObjectName("gridLayout_2");

    int row = 0;
    // Each call puts its box on the next free row, as row is captured by reference and counts on:
    // Favorite gets row 0, Album gain row 7. The order of the calls below is therefore the order
    // on screen.
    auto add = [&](const char *name, const QString &text) {
        QCheckBox *box = new QCheckBox(text, frame);
        box->setObjectName(name);
        boxes->addWidget(box, row++, 0);
        return box;
    };
    m_CbFavorite = add("cbFavorite", tr("Favorite"));
    m_CbRating = add("cbRating", tr("Rating"));
    m_CbArtist = add("cbArtist", tr("Artist"));
    m_CbAlbum = add("cbAlbum", tr("Album"));
    m_CbGenre = add("cbGenre", tr("Genre"));
    m_CbAlbumArtist = add("cbAlbumArtist", tr("Album artist"));
    m_CbTrackCount = add("cbTrackCount", tr("Track count"));
    m_CbAlbumGain = add("cbAlbumGain", tr("Album gain"));
    grid->addWidget(frame, 0, 0);

    // Plain platform buttons here, unlike the other dialogs.
    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    // Some platform styles put icons on OK and Cancel; an empty icon removes them.
    for (QAbstractButton *button : m_ButtonBox->buttons())
        button->setIcon(QIcon());
    grid->addWidget(m_ButtonBox, 1, 0);
    // The button box only emits signals. Without these two connections its buttons would not close
    // the dialog.
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SetCategoryColumnDialog::~SetCategoryColumnDialog() = default;

// Hiding adds up over calls, and nothing here shows a box again, so a dialog reused for another
// category would still lack the earlier box.
void SetCategoryColumnDialog::HideOption(int category)
{
    switch (category) {
    case iCategory_Album:
        m_CbAlbum->hide();
        break;
    case iCategory_AlbumArtist:
        m_CbAlbumArtist->hide();
        break;
    case iCategory_Artist:
        m_CbArtist->hide();
        break;
    case iCategory_Genre:
        m_CbGenre->hide();
        break;
    // The track category has no box of its own name; the track count is what goes.
    case iCategory_Track:
        m_CbTrackCount->hide();
        break;
    // Any other category leaves all the boxes visible.
    default:
        break;
    }
}

// The setters also work on a hidden box, and its getter then returns that value unchanged, since
// the user cannot reach the box. A box that was never set starts unchecked.
void SetCategoryColumnDialog::SetFavorite(bool show)
{
    m_CbFavorite->setChecked(show);
}
void SetCategoryColumnDialog::SetRating(bool show)
{
    m_CbRating->setChecked(show);
}
void SetCategoryColumnDialog::SetArtist(bool show)
{
    m_CbArtist->setChecked(show);
}
void SetCategoryColumnDialog::SetAlbum(bool show)
{
    m_CbAlbum->setChecked(show);
}
void SetCategoryColumnDialog::SetGenre(bool show)
{
    m_CbGenre->setChecked(show);
}
void SetCategoryColumnDialog::SetAlbumArtist(bool show)
{
    m_CbAlbumArtist->setChecked(show);
}
void SetCategoryColumnDialog::SetTrackCount(bool show)
{
    m_CbTrackCount->setChecked(show);
}
void SetCategoryColumnDialog::SetAlbumGain(bool show)
{
    m_CbAlbumGain->setChecked(show);
}

// The getters report the boxes as they stand, also after Cancel, so the opener has to check the
// dialog result before applying them.
bool SetCategoryColumnDialog::GetFavorite()
{
    return m_CbFavorite->isChecked();
}
bool SetCategoryColumnDialog::GetRating()
{
    return m_CbRating->isChecked();
}
bool SetCategoryColumnDialog::GetArtist()
{
    return m_CbArtist->isChecked();
}
bool SetCategoryColumnDialog::GetAlbum()
{
    return m_CbAlbum->isChecked();
}
bool SetCategoryColumnDialog::GetGenre()
{
    return m_CbGenre->isChecked();
}
bool SetCategoryColumnDialog::GetAlbumArtist()
{
    return m_CbAlbumArtist->isChecked();
}
bool SetCategoryColumnDialog::GetTrackCount()
{
    return m_CbTrackCount->isChecked();
}
bool SetCategoryColumnDialog::GetAlbumGain()
{
    return m_CbAlbumGain->isChecked();
}
