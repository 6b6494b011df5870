/*
 * Turns menu picks and mouse presses into filter signals. A pick in a submenu reaches that menu's
 * slot, which checks the entry's id, shows the matching label with the entry's text and emits the
 * signal with true. A press on the label arrives through eventFilter, which hides it and emits the
 * same signal with false and an empty id. Favourite and rating have no such label: a number and a
 * picture hold their state, and their signals carry the new number.
 */
#include "widget/formTop/FormClassify.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "util/MenuFill.h"
#include "util/FocusLook.h"
#include "util/StyleSheetUtil.h"

namespace {

// Accepts the decimal text of an int (what the device sends for ids).
bool ToIntId(const QString &text, int *value)
{
    // Empty text, letters and numbers beyond the range of int all fail, and then the caller's
    // value stays as it was. For example, "2147483648" is refused where int has 32 bits.
    bool ok = false;
    const int id = text.toInt(&ok);
    if (ok && value)
        *value = id;
    return ok;
}

} // namespace

FormClassify::FormClassify(QWidget *parent)
    : QWidget(parent)
{
    m_Menu = new QMenu(this);
    m_MenuGenre = new QMenu(tr("Genre"), this);
    m_MenuArtist = new QMenu(tr("Artist"), this);
    m_MenuComposer = new QMenu(tr("Composer"), this);
    m_MenuFormat = new QMenu(tr("Audio format"), this);
    m_MenuMostPlayed = new QMenu(tr("Most played"), this);

    // Has to run before the connections below: it creates the star buttons that findChild looks up
    // by object name, and the button, labels and frame used further down.
    SetupUi();

    connect(findChild<QPushButton *>("btnRating1"), &QPushButton::clicked, this, &FormClassify::SlotBtnRating1);
    connect(findChild<QPushButton *>("btnRating2"), &QPushButton::clicked, this, &FormClassify::SlotBtnRating2);
    connect(findChild<QPushButton *>("btnRating3"), &QPushButton::clicked, this, &FormClassify::SlotBtnRating3);
    connect(findChild<QPushButton *>("btnRating4"), &QPushButton::clicked, this, &FormClassify::SlotBtnRating4);
    connect(findChild<QPushButton *>("btnRating5"), &QPushButton::clicked, this, &FormClassify::SlotBtnRating5);

    const QString menuStyle = StyleSheetUtil::MenuStyle(30, false);
    m_Menu->setStyleSheet(menuStyle);
    for (QMenu *sub : {m_MenuArtist, m_MenuGenre, m_MenuComposer, m_MenuFormat, m_MenuMostPlayed}) {
        // This loop sets the order in which the submenus appear. addMenu does not take ownership,
        // so the submenus remain children of this widget.
        m_Menu->addMenu(sub);
        sub->setStyleSheet(menuStyle);
    }
    m_BtnClassify->setMenu(m_Menu);

    // The slots listen to the submenus rather than to m_Menu, because a parent menu also emits
    // triggered for picks in its submenus and could not tell by itself which category was meant.
    connect(m_MenuArtist, &QMenu::triggered, this, &FormClassify::SlotArtistMenu);
    connect(m_MenuGenre, &QMenu::triggered, this, &FormClassify::SlotGenreMenu);
    connect(m_MenuComposer, &QMenu::triggered, this, &FormClassify::SlotComposerMenu);
    connect(m_MenuFormat, &QMenu::triggered, this, &FormClassify::SlotFormatMenu);
    connect(m_MenuMostPlayed, &QMenu::triggered, this, &FormClassify::SlotMostPlayedMenu);

    for (QLabel *label : {m_LabelArtist, m_LabelGenre, m_LabelComposer, m_LabelFormat, m_LabelMostPlayed}) {
        // A label appears only while its filter is active. QLabel has no clicked signal, so
        // presses are caught by the event filter.
        label->hide();
        label->installEventFilter(this);
    }
    m_LabelFavorite->installEventFilter(this);
    m_FrameRating->installEventFilter(this);
}

FormClassify::~FormClassify()
{
    // The submenus are deleted before the menu that lists them. A deleted QObject leaves its
    // parent's child list, so the base destructor does not delete these menus a second time.
    for (QMenu *sub : {m_MenuArtist, m_MenuGenre, m_MenuComposer, m_MenuFormat, m_MenuMostPlayed})
        disconnect(sub, nullptr, this, nullptr);
    delete m_MenuGenre;
    delete m_MenuArtist;
    delete m_MenuComposer;
    delete m_MenuFormat;
    delete m_MenuMostPlayed;
    delete m_Menu;
}

void FormClassify::SetupUi()
{
    setObjectName("FormClassify");
    resize(652, 26);
    setWindowTitle(tr("Form"));
    setStyleSheet("QLabel\n{\n\tcolor: #34aed6;\n\tfont: 14pt \"Segoe UI\";\n}");

    QHBoxLayout *row = new QHBoxLayout(this);
    row->setObjectName("horizontalLayout");
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);

    m_BtnClassify = new QPushButton(this);
    m_BtnClassify->setObjectName("btnClassify");
    m_BtnClassify->setFixedSize(81, 22);
    m_BtnClassify->setToolTip(tr("Filter"));
    m_BtnClassify->setStyleSheet(
        StyleSheetUtil::HoverImage("QPushButton", "top-btn82-classify-n.png", "top-btn82-classify-h.png", true)
        + FocusLook::ButtonRule("QPushButton"));
    row->addWidget(m_BtnClassify);

    m_LabelFavorite = new QLabel(this);
    m_LabelFavorite->setObjectName("labelFavorite");
    m_LabelFavorite->setFixedSize(22, 22);
    m_LabelFavorite->setStyleSheet(
        StyleSheetUtil::HoverImage("QLabel", "play-btn28-like-n.png", "play-btn28-like-h.png"));
    row->addWidget(m_LabelFavorite);

    m_FrameRating = new QFrame(this);
    m_FrameRating->setObjectName("frameRating");
    m_FrameRating->setFixedSize(86, 22);
    m_FrameRating->setFrameShape(QFrame::StyledPanel);
    m_FrameRating->setFrameShadow(QFrame::Raised);
    m_FrameRating->setStyleSheet(
        StyleSheetUtil::HoverImage("QFrame", "play-btn28-rank-sel0.png", "play-btn28-rank-sel0.png"));
    QHBoxLayout *stars = new QHBoxLayout(m_FrameRating);
    stars->setObjectName("horizontalLayout_2");
    stars->setSpacing(0);
    stars->setContentsMargins(0, 0, 0, 0);
    // The names btnRating1 to btnRating5 are the ones the constructor searches for, so a change
    // here needs the same change there. Five buttons of 17 pixels without spacing take 85 of the
    // frame's 86 pixels.
    for (int n = 1; n <= 5; ++n) {
        QPushButton *button = new QPushButton(m_FrameRating);
        button->setObjectName(QString("btnRating%1").arg(n));
        // One fifth of the frame each, over the star the frame's picture draws.
        button->setFixedSize(17, 22);
        button->setStyleSheet("QPushButton\n{\n\tbackground-color: transparent;\n\tborder: none;\n}"
                              + FocusLook::ButtonRule("QPushButton"));
        stars->addWidget(button);
    }
    row->addWidget(m_FrameRating);

    row->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // Builds one label, appends it to the row and returns it, so the order of the calls below is
    // the order on screen.
    auto filterLabel = [&](const char *name) {
        QLabel *label = new QLabel(this);
        label->setObjectName(name);
        label->setFixedSize(81, 26);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Entry names come from the device: plain text only.
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(
            StyleSheetUtil::HoverImage("QLabel", "top-btn82-classify-add-n.png", "top-btn82-classify-add-h.png"));
        row->addWidget(label);
        return label;
    };
    m_LabelArtist = filterLabel("labelArtist");
    m_LabelGenre = filterLabel("labelGenre");
    m_LabelComposer = filterLabel("labelComposer");
    m_LabelFormat = filterLabel("labelFormat");
    m_LabelMostPlayed = filterLabel("labelMostPlayed");
}

void FormClassify::FillMenu(QMenu *menu, const QList<CJsonNode> &list)
{
    // Nothing here empties the menu first; a caller that wants to replace the entries calls the
    // matching Clear method beforehand. An entry with an unusable id is skipped and the rest are
    // still added.
    for (const CJsonNode &node : list) {
        int id = 0;
        if (!ToIntId(node.GetString("id"), &id))
            continue;
        // The id is written out again from the parsed number, so "007" is passed on as "7".
        MenuFill::Add(menu, node.GetString("name"), QString::number(id), MenuFill::NoIcons);
    }
}

void FormClassify::SetArtistMenu(QList<CJsonNode> list)
{
    FillMenu(m_MenuArtist, list);
}
void FormClassify::SetGenreMenu(QList<CJsonNode> list)
{
    FillMenu(m_MenuGenre, list);
}
void FormClassify::SetComposerMenu(QList<CJsonNode> list)
{
    FillMenu(m_MenuComposer, list);
}
void FormClassify::SetFormatMenu(QList<CJsonNode> list)
{
    FillMenu(m_MenuFormat, list);
}
void FormClassify::SetMostPlayedMenu(QList<CJsonNode> list)
{
    FillMenu(m_MenuMostPlayed, list);
}
// The Clear methods touch the menu alone: a label already shown stays, and no signal reports its
// filter as removed.
void FormClassify::ClearArtistMenu()
{
    MenuFill::Clear(m_MenuArtist);
}
void FormClassify::ClearGenreMenu()
{
    MenuFill::Clear(m_MenuGenre);
}
void FormClassify::ClearComposerMenu()
{
    MenuFill::Clear(m_MenuComposer);
}
void FormClassify::ClearFormatMenu()
{
    MenuFill::Clear(m_MenuFormat);
}
void FormClassify::ClearMostPlayedMenu()
{
    MenuFill::Clear(m_MenuMostPlayed);
}

// Reads the id back from the action's data and checks it again. On a null action or a bad id it
// returns false without writing to id, and the slots then leave before changing a label or
// emitting.
bool FormClassify::ActionId(QAction *action, QString *id)
{
    int value = 0;
    if (!action || !ToIntId(action->data().toString(), &value))
        return false;
    *id = QString::number(value);
    return true;
}

// There is one label per category, so a second pick overwrites the first. No signal with false
// comes in between: picking id 3 and then id 8 emits (true, "3") and (true, "8"), and the receiver
// has to treat the later one as a replacement. The four slots below work the same way.
void FormClassify::SlotArtistMenu(QAction *action)
{
    QString id;
    if (!ActionId(action, &id))
        return;
    m_LabelArtist->setText(action->text());
    m_LabelArtist->show();
    emit SigClassifyArtist(true, id);
}

void FormClassify::SlotGenreMenu(QAction *action)
{
    QString id;
    if (!ActionId(action, &id))
        return;
    m_LabelGenre->setText(action->text());
    m_LabelGenre->show();
    emit SigClassifyGenre(true, id);
}

void FormClassify::SlotComposerMenu(QAction *action)
{
    QString id;
    if (!ActionId(action, &id))
        return;
    m_LabelComposer->setText(action->text());
    m_LabelComposer->show();
    emit SigClassifyComposer(true, id);
}

void FormClassify::SlotFormatMenu(QAction *action)
{
    QString id;
    if (!ActionId(action, &id))
        return;
    m_LabelFormat->setText(action->text());
    m_LabelFormat->show();
    emit SigClassifyFormat(true, id);
}

void FormClassify::SlotMostPlayedMenu(QAction *action)
{
    QString id;
    if (!ActionId(action, &id))
        return;
    m_LabelMostPlayed->setText(action->text());
    m_LabelMostPlayed->show();
    emit SigClassifyMostPlayed(true, id);
}

// The star buttons and a press on the frame both end here. The new style sheet replaces the one
// from SetupUi, and the signal is emitted even when the rating has not changed. A value outside 1
// to 5 shows the picture for 0 but is stored and reported as given.
void FormClassify::SetRating(int rating)
{
    m_nRating = rating;
    const QString image = rating >= 1 && rating <= 5 ? QString("play-btn28-rank-sel%1.png").arg(rating)
                                                     : QString("play-btn28-rank-sel0.png");
    m_FrameRating->setStyleSheet(StyleSheetUtil::SingleImage("QFrame", image));
    emit SigClassifyRating(m_nRating);
}

void FormClassify::SlotBtnRating0()
{
    SetRating(0);
}
void FormClassify::SlotBtnRating1()
{
    SetRating(1);
}
void FormClassify::SlotBtnRating2()
{
    SetRating(2);
}
void FormClassify::SlotBtnRating3()
{
    SetRating(3);
}
void FormClassify::SlotBtnRating4()
{
    SetRating(4);
}
void FormClassify::SlotBtnRating5()
{
    SetRating(5);
}

// Handles presses on the widgets the constructor registered. Returning true ends the event there;
// other events go on to the base class.
bool FormClassify::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(object, event);

    if (object == m_LabelFavorite) {
        // Flips between 0 and 1, and the signal carries the state after the press.
        m_nFavorite = m_nFavorite == 0 ? 1 : 0;
        m_LabelFavorite->setStyleSheet(StyleSheetUtil::SingleImage(
            "QLabel", m_nFavorite == 1 ? "play-btn28-like-h.png" : "play-btn28-like-n.png"));
        emit SigClassifyFavorite(m_nFavorite);
        return true;
    }
    // A press that reaches the frame itself clears the rating. A left press on a star is taken by
    // its button, whose clicked signal sets 1 to 5 instead.
    if (object == m_FrameRating) {
        SlotBtnRating0();
        return true;
    }
    // Pairs a label with its signal as a member pointer, so one loop serves the five categories. A
    // new category needs a row in this table as well as its label, menu and slot.
    struct Filter
    {
        QLabel *label;
        void (FormClassify::*signal)(bool, QString);
    };
    const Filter filters[] = {{m_LabelArtist, &FormClassify::SigClassifyArtist},
                              {m_LabelGenre, &FormClassify::SigClassifyGenre},
                              {m_LabelComposer, &FormClassify::SigClassifyComposer},
                              {m_LabelFormat, &FormClassify::SigClassifyFormat},
                              {m_LabelMostPlayed, &FormClassify::SigClassifyMostPlayed}};
    for (const Filter &filter : filters) {
        if (object == filter.label) {
            filter.label->hide();
            // The id is empty on removal, so the receiver must know the category from the signal
            // alone. The label keeps its old text while hidden, and the next pick overwrites it
            // before showing it.
            emit(this->*filter.signal)(false, QString());
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}
