/*
 * Builds a row of play, favourite, rating and menu controls and reports what the user does with
 * them as signals. Image labels and the rating frame have no click signal of their own, so their
 * presses and click keys come through eventFilter, while the stars and the menu button use
 * ordinary button signals. The favourite and rating values are kept here together with the picture
 * that shows them. Setting either from outside changes value and picture silently; a user action
 * makes the same change and then emits the signal.
 */
#include "widget/formTop/FormPlay.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "util/FocusLook.h"
#include "util/MenuFill.h"
#include "util/ClickKeys.h"
#include "util/StyleSheetUtil.h"
#include "util/UtilQuillmer.h"

FormPlay::FormPlay(QWidget *parent)
    : QWidget(parent)
{
    m_Menu = new QMenu(this);
    SetupUi();
    // The stars are found by the object names that SetupUi gives them, so this must follow SetupUi
    // and the names must match.
    connect(findChild<QPushButton *>("btnRating1"), &QPushButton::clicked, this, &FormPlay::SlotBtnRating1);
    connect(findChild<QPushButton *>("btnRating2"), &QPushButton::clicked, this, &FormPlay::SlotBtnRating2);
    connect(findChild<QPushButton *>("btnRating3"), &QPushButton::clicked, this, &FormPlay::SlotBtnRating3);
    connect(findChild<QPushButton *>("btnRating4"), &QPushButton::clicked, this, &FormPlay::SlotBtnRating4);
    connect(findChild<QPushButton *>("btnRating5"), &QPushButton::clicked, this, &FormPlay::SlotBtnRating5);
    // Pressed comes before the menu opens, so the page can refill it first.
    connect(m_BtnMenu, &QPushButton::pressed, this, &FormPlay::SlotMenu);
    connect(m_Menu, &QMenu::triggered, this, &FormPlay::SlotMenuAction);
    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());
    // setMenu connects the button's own popup slot to pressed, and slots run in the order they
    // were connected. The connect to SlotMenu therefore has to stay ahead of this line, or the
    // menu would open before SigMenu goes out.
    m_BtnMenu->setMenu(m_Menu);

    // The casts give the braces a single element type; labels, frame and button are different
    // classes.
    for (QWidget *widget : {static_cast<QWidget *>(m_LabelPlayAll), static_cast<QWidget *>(m_LabelPlayRandom),
                            static_cast<QWidget *>(m_LabelFavorite), static_cast<QWidget *>(m_FrameRating),
                            static_cast<QWidget *>(m_BtnMenu)})
        widget->hide();
    // The menu button is left out because its own pressed signal does the work.
    for (QWidget *widget : {static_cast<QWidget *>(m_LabelPlayAll), static_cast<QWidget *>(m_LabelPlayRandom),
                            static_cast<QWidget *>(m_LabelFavorite), static_cast<QWidget *>(m_FrameRating)})
        widget->installEventFilter(this);
}

FormPlay::~FormPlay() = default;

void FormPlay::SetupUi()
{
    setObjectName("FormPlay");
    resize(416, 52);
    setWindowTitle(tr("Form"));
    QHBoxLayout *row = new QHBoxLayout(this);
    row->setObjectName("horizontalLayout");
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);

    // Takes the image name without its ending: "top-btn52-play" becomes "top-btn52-play-n.png" at
    // rest and "top-btn52-play-h.png" under the mouse or with the focus.
    auto imageLabel = [&](const char *name, const char *image, const QString &tip) {
        QLabel *label = new QLabel(this);
        label->setObjectName(name);
        label->setFixedSize(52, 52);
        label->setToolTip(tip);
        // In the Tab order; Space, Return and Enter act as a click.
        label->setFocusPolicy(Qt::TabFocus);
        label->setStyleSheet(
            StyleSheetUtil::HoverImage("QLabel", QString("%1-n.png").arg(image), QString("%1-h.png").arg(image))
            + FocusLook::ImageRule("QLabel", QString("%1-h.png").arg(image)));
        row->addWidget(label);
        return label;
    };
    m_LabelPlayAll = imageLabel("labelPlayAll", "top-btn52-play", tr("Play all"));
    m_LabelPlayRandom = imageLabel("labelPlayRandom", "top-btn52-random", tr("Shuffle play"));
    m_LabelFavorite = imageLabel("labelFavorite", "play-btn52-like", tr("Favorite"));

    m_FrameRating = new QFrame(this);
    m_FrameRating->setObjectName("frameRating");
    m_FrameRating->setFixedSize(184, 52);
    // The same picture is given for both states, so hovering does not change the rating.
    m_FrameRating->setStyleSheet(
        StyleSheetUtil::HoverImage("QFrame", "play-btn52-rank-sel0.png", "play-btn52-rank-sel0.png"));
    QHBoxLayout *stars = new QHBoxLayout(m_FrameRating);
    stars->setObjectName("horizontalLayout_2");
    stars->setSpacing(0);
    stars->setContentsMargins(0, 0, 0, 0);
    // The stars are see-through click areas; the picture of the rating belongs to the frame behind
    // them. Five of 28 pixels cover 140 of its 184, and a press on the rest reaches the frame
    // itself, which eventFilter takes as rating 0.
    for (int n = 1; n <= 5; ++n) {
        QPushButton *button = new QPushButton(m_FrameRating);
        button->setObjectName(QString("btnRating%1").arg(n));
        button->setFixedSize(28, 28);
        button->setFlat(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setStyleSheet("QPushButton\n{\n\tbackground-color: transparent;\n\tborder: none;\n}\n"
                              + FocusLook::ButtonRule("QPushButton"));
        stars->addWidget(button);
    }
    row->addWidget(m_FrameRating);

    m_BtnMenu = new QPushButton(this);
    m_BtnMenu->setObjectName("btnMenu");
    m_BtnMenu->setFixedSize(52, 52);
    m_BtnMenu->setToolTip(tr("More"));
    m_BtnMenu->setStyleSheet(
        StyleSheetUtil::HoverImage("QPushButton", "top-btn52-menu2-n.png", "top-btn52-menu2-h.png", true)
        + FocusLook::ButtonRule("QPushButton"));
    row->addWidget(m_BtnMenu);
}

void FormPlay::ShowPlayAll(bool show)
{
    m_LabelPlayAll->setVisible(show);
}
void FormPlay::ShowFavorite(bool show)
{
    m_LabelFavorite->setVisible(show);
}
void FormPlay::ShowRating(bool show)
{
    m_FrameRating->setVisible(show);
}
void FormPlay::ShowMenu(bool show)
{
    m_BtnMenu->setVisible(show);
}

// Any value but 0 counts as on. The new sheet replaces the one from SetupUi completely, so the
// focus rule has to be added again each time.
void FormPlay::SetFavorite(int favorite)
{
    m_nFavorite = favorite;
    // Focused, it shows what Return would make of it, as the hover does.
    const QString on = "play-btn52-like-h.png", off = "play-btn52-like-n.png";
    m_LabelFavorite->setStyleSheet(StyleSheetUtil::SingleImage("QLabel", favorite != 0 ? on : off)
                                   + FocusLook::ImageRule("QLabel", favorite != 0 ? off : on));
}

// Only 1 to 5 have a picture of their own: 3 shows "play-btn52-rank-sel3.png", while 0, -1 or 6
// show the "sel0" one. GetRating returns the number as it was given.
void FormPlay::SetRating(int rating)
{
    m_nRating = rating;
    const QString image = rating >= 1 && rating <= 5 ? QString("play-btn52-rank-sel%1.png").arg(rating)
                                                     : QString("play-btn52-rank-sel0.png");
    m_FrameRating->setStyleSheet(StyleSheetUtil::SingleImage("QFrame", image));
}

void FormPlay::SetMenu(QMap<int, QString> map)
{
    MenuFill::Add(m_Menu, map);
}

void FormPlay::ClearMenu()
{
    MenuFill::Clear(m_Menu);
}

// The value is stored before the signal, so a receiver that asks GetRating gets the new one. A
// click on the third star runs SlotBtnRating3, stores 3, shows "sel3" and emits SigRating(3).
void FormPlay::ChooseRating(int rating)
{
    SetRating(rating);
    emit SigRating(rating);
}

// No star leads here; eventFilter calls it for a press on the frame beside the stars, which clears
// the rating.
void FormPlay::SlotBtnRating0()
{
    ChooseRating(0);
}
void FormPlay::SlotBtnRating1()
{
    ChooseRating(1);
}
void FormPlay::SlotBtnRating2()
{
    ChooseRating(2);
}
void FormPlay::SlotBtnRating3()
{
    ChooseRating(3);
}
void FormPlay::SlotBtnRating4()
{
    ChooseRating(4);
}
void FormPlay::SlotBtnRating5()
{
    ChooseRating(5);
}

void FormPlay::SlotMenu()
{
    emit SigMenu();
}

void FormPlay::SlotMenuAction(QAction *action)
{
    // The menu ID travels in the action's data; an action without a number there reports 0.
    emit SigMenuAction(action->data().toInt());
}

bool FormPlay::eventFilter(QObject *object, QEvent *event)
{
    // A key acts only on a control that takes the focus: the rating frame
    // takes none, and a key a star left unhandled came up to it.
    const bool key = ClickKeys::IsClickKey(event) && static_cast<QWidget *>(object)->focusPolicy() != Qt::NoFocus;
    if (event->type() == QEvent::MouseButtonPress || key) {
        if (object == m_LabelPlayAll) {
            emit SigPlayAll();
            return true;
        }
        if (object == m_LabelPlayRandom) {
            emit SigPlayRandom();
            return true;
        }
        if (object == m_LabelFavorite) {
            // Flips between 0 and 1, so a stored 5 also turns to 0. SetFavorite runs first and the
            // signal then carries the updated member.
            SetFavorite(m_nFavorite == 0 ? 1 : 0);
            emit SigFavorite(m_nFavorite);
            return true;
        }
        if (object == m_FrameRating) {
            SlotBtnRating0();
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}
