/*
 * Shows one heart button whose state the caller sets before and reads after the dialog runs.
 * Clicks and callers both go through SetFavorite, which keeps the flag and the image in step.
 */
#include "dialog/InputFavoriteDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "dialog/DialogLook.h"
#include "util/StyleSheetUtil.h"

InputFavoriteDialog::InputFavoriteDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("InputFavoriteDialog");
    // Wide enough for the two 110 px buttons of the box.
    resize(250, 100);
    setMinimumSize(250, 100);
    setMaximumSize(300, 200);
    setWindowTitle(tr("Favorite"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    DialogLook::StyleFrame(frame);
    QHBoxLayout *row = new QHBoxLayout(frame);
    row->setObjectName("horizontalLayout");
    m_BtnFavorite = new QPushButton(frame);
    m_BtnFavorite->setObjectName("btnFavorite");
    // Equal maximum and minimum fix the button at 15 x 26 px, whatever the layout offers.
    m_BtnFavorite->setMaximumSize(15, 26);
    m_BtnFavorite->setMinimumSize(15, 26);
    row->addWidget(m_BtnFavorite);
    grid->addWidget(frame, 0, 0);

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1);
    connect(m_BtnFavorite, &QPushButton::clicked, this, [this] { SetFavorite(!m_bFavorite); });

    // Gives the button its first image, so it has to follow the creation of the button.
    SetFavorite(false);
}

InputFavoriteDialog::~InputFavoriteDialog() = default;

// The selector names the button by its object name, so "btnFavorite" must match the name set in
// the constructor.
void InputFavoriteDialog::SetFavorite(bool favorite)
{
    m_bFavorite = favorite;
    m_BtnFavorite->setStyleSheet(StyleSheetUtil::SingleImage(
        "QPushButton#btnFavorite", favorite ? "play-btn12-like-u.png" : "play-btn12-like-n.png"));
}

bool InputFavoriteDialog::GetFavorite()
{
    return m_bFavorite;
}
