/*
 * Builds a two-row header and keeps its top row fitted to the available width. SetupUi creates the
 * widgets, and FitTopRow measures the texts again whenever the title or the size changes, deciding
 * whether the tiles keep their images. User input leaves as signals: the event filter turns a
 * press on a tile into that tile's list signal, and two slots pass on the menu button's press and
 * the chosen menu entry. The constructor must run SetupUi before it connects signals or installs
 * filters, because both need the finished widgets.
 */
#include "widget/formTop/InfoHome.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "util/FocusLook.h"
#include "util/MenuFill.h"
#include "util/ClickKeys.h"
#include "util/StyleSheetUtil.h"
#include "util/WidgetMarqueeLabel.h"
#include "widget/formTop/FormClassify.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/FormSort.h"

namespace {

// The header's side margins, narrower where the tiles drop their images.
const int kSideMargin = 60;
const int kNarrowSideMargin = 30;
// The title's frame: at least this wide, and no wider than a long title's.
const int kTitleMin = 110;
// The upper bound matters to the tiles: without it one long title would use up the width they need
// for their images and names.
const int kTitleMax = 300;

QFont SegoeUi(int pt, bool bold = false)
{
    QFont font("Segoe UI");
    font.setPointSize(pt);
    font.setBold(bold);
    return font;
}

QFrame *Panel(QWidget *parent, const char *name, bool raised = false)
{
    QFrame *frame = new QFrame(parent);
    // The object name is what the "QFrame#..." rules in SetupUi select by, so a panel renamed here
    // or there gets its border back.
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    if (raised)
        frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// A tile's name: should the header still be too narrow for it (long
// translations), it is cut with an ellipsis and given whole as the tooltip,
// rather than clipped mid-word.
class ElidingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // elidedText returns the text unchanged when it fits, so equality means nothing was cut
        // and the tooltip is cleared. It is worked out on resize alone, which is enough because
        // Tile sets the text once, in the constructor.
        setToolTip(Shown() == text() ? QString() : text());
    }
    void paintEvent(QPaintEvent *) override
    {
        // Draws in place of QLabel, which would paint the whole text. Alignment and colour are
        // still taken from the label, so it looks like its neighbours.
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, Shown());
    }

private:
    QString Shown() const { return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()); }
};

QGridLayout *FormGrid(QFrame *frame, const char *name, const QMargins &margins)
{
    QGridLayout *grid = new QGridLayout(frame);
    grid->setObjectName(name);
    grid->setSpacing(0);
    grid->setContentsMargins(margins);
    return grid;
}

} // namespace

InfoHome::InfoHome(QWidget *parent)
    : QWidget(parent)
{
    // Parented to this widget, but deleted explicitly in the destructor after its signals are cut.
    m_Menu = new QMenu(this);
    SetupUi();

    // SigMenu goes out before the menu opens, so the page can refill it.
    connect(m_BtnMenu, &QPushButton::pressed, this, &InfoHome::SlotMenu);
    connect(m_Menu, &QMenu::triggered, this, &InfoHome::SlotMenuAction);
    m_Menu->setStyleSheet(StyleSheetUtil::MenuStyle());
    // setMenu makes the button's own connection to pressed, and Qt calls slots in the order they
    // were connected. Moved above the connect to SlotMenu, it would open the menu before SigMenu
    // had gone out.
    m_BtnMenu->setMenu(m_Menu);

    // One filter serves the tiles and the title; eventFilter tells them apart by comparing
    // pointers, so a new tile needs an entry here and a branch there.
    for (QWidget *widget : {static_cast<QWidget *>(m_FrameAlbum), static_cast<QWidget *>(m_FrameAlbumArtist),
                            static_cast<QWidget *>(m_FrameArtist), static_cast<QWidget *>(m_FrameGenre),
                            static_cast<QWidget *>(m_LabelTitle)})
        widget->installEventFilter(this);
}

InfoHome::~InfoHome()
{
    // Cut first, so that nothing the menu emits while it is being destroyed reaches a slot of this
    // half-dismantled object. The forms and the menu are children as well; deleting a child
    // removes it from its parent, so the QWidget destructor does not delete it a second time.
    disconnect(m_Menu, nullptr, this, nullptr);
    delete m_pFormPlay;
    delete m_pFormClassify;
    delete m_pFormSort;
    delete m_Menu;
}

// Builds one total tile: image on the left, name above count on the right. The count label is
// handed back through count for the setter to write to, while the image and the name are appended
// to the lists that FitTopRow measures.
QFrame *InfoHome::Tile(const char *name, const char *icon, const char *nameLabel, const QString &text,
                       const char *countLabel, QLabel **count)
{
    QFrame *tile = new QFrame(this);
    tile->setObjectName(name);
    tile->setAttribute(Qt::WA_StyledBackground);
    tile->setStyleSheet(QString("QFrame#%1\n{\n\tborder: none;\n\tborder-left: 1px solid #b9b8ba;\n}\n"
                                "QFrame#%1:focus\n{\n\tborder: %2px solid %3;\n}\n"
                                // The page's white reaches every label, which would
                                // paint over the ring's top and bottom.
                                "QFrame#%1 QLabel\n{\n\tbackground: transparent;\n}")
                            .arg(name)
                            .arg(FocusLook::kWidth)
                            .arg(FocusLook::Ring().name()));
    // In the Tab order; Space, Return and Enter open the list as a click does.
    tile->setFocusPolicy(Qt::TabFocus);
    QHBoxLayout *row = new QHBoxLayout(tile);
    // These side margins and the 68 px image below are repeated as constants in FitTopRow (20 and
    // 68); change them together, or the images will be dropped at the wrong width.
    row->setContentsMargins(10, 0, 10, 0);
    QLabel *image = new QLabel(tile);
    image->setFixedSize(68, 68);
    image->setStyleSheet(QString("QLabel\n{\n\tborder-image: url(\":/resource/%1\");\n}").arg(icon));
    row->addWidget(image);
    m_TileImages << image;
    QVBoxLayout *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(0, 0, 0, 0);
    QLabel *label = new ElidingLabel(text, tile);
    label->setObjectName(nameLabel);
    label->setFont(SegoeUi(16, true));
    texts->addWidget(label);
    m_TileNames << label;
    *count = new QLabel(tile);
    (*count)->setObjectName(countLabel);
    (*count)->setFont(SegoeUi(14));
    (*count)->setTextFormat(Qt::PlainText);
    // The count is the device's text: whatever it holds, the tile stays a tile.
    (*count)->setMaximumWidth(200);
    texts->addWidget(*count);
    row->addLayout(texts);
    return tile;
}

// Creates the rows from top to bottom and left to right. The top row holds title, play form,
// stretch, tiles and menu button; the bottom row holds the filter form, a stretch and the sort
// form.
void InfoHome::SetupUi()
{
    setObjectName("InfoHome");
    resize(1151, 200);
    setMaximumHeight(200);
    // The frames only group; the tiles draw their own separators.
    setStyleSheet("QFrame#frame, QFrame#frameFormTitle, QFrame#frameFormPlay, QFrame#frameCategoryMenu,\n"
                  "QFrame#frame_2, QFrame#frameFormClassify, QFrame#frameFormSort\n{\n\tborder: none;\n}");

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(kSideMargin, 20, kSideMargin, 20);
    // FitTopRow changes this grid's side margins later, hence the member.
    m_Grid = grid;

    QFrame *frame = Panel(this, "frame");
    frame->setFixedHeight(68);
    frame->setStyleSheet("QLabel\n{\n\tcolor: rgb(84, 84, 84);\n}");
    QHBoxLayout *top = new QHBoxLayout(frame);
    top->setObjectName("horizontalLayout");
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);

    QFrame *titleFrame = Panel(frame, "frameFormTitle");
    // As wide as the title (see FitTopRow); a longer one scrolls on hover.
    titleFrame->setMinimumWidth(kTitleMin);
    titleFrame->setMaximumWidth(kTitleMin);
    m_FrameTitle = titleFrame;
    QVBoxLayout *titles = new QVBoxLayout(titleFrame);
    titles->setObjectName("verticalLayout_2");
    titles->setSpacing(0);
    titles->setContentsMargins(0, 0, 0, 0);
    m_LabelTitle = new WidgetMarqueeLabel(titleFrame);
    m_LabelTitle->setObjectName("labelTitle");
    m_LabelTitle->setFont(SegoeUi(20, true));
    titles->addWidget(m_LabelTitle);
    m_LabelCnt = new QLabel(titleFrame);
    m_LabelCnt->setObjectName("labelCnt");
    m_LabelCnt->setFont(SegoeUi(14));
    // Markup in a count is shown literally instead of being interpreted.
    m_LabelCnt->setTextFormat(Qt::PlainText);
    titles->addWidget(m_LabelCnt);
    top->addWidget(titleFrame);

    QFrame *playFrame = Panel(frame, "frameFormPlay", true);
    // Assigned after m_Grid, m_FrameTitle and m_LabelTitle, so the null test in FitTopRow on this
    // one pointer covers the others it uses. Keep that order.
    m_FramePlay = playFrame;
    // The forms are made in their frames: one moved there later would have
    // its style sheet's whole subtree styled again.
    m_pFormPlay = new FormPlay(playFrame);
    FormGrid(playFrame, "gridLayoutFormPlay", QMargins(10, 0, 10, 0))->addWidget(m_pFormPlay, 0, 0);
    top->addWidget(playFrame);
    // Takes up the spare width and so pushes the tiles to the right; its minimum of 10 is the 10
    // in FitTopRow's sum.
    top->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_FrameAlbum =
        Tile("frameAlbum", "top-icon68-album.png", "labelAlbum", tr("Album"), "labelAlbumCnt", &m_LabelAlbumCnt);
    m_FrameAlbumArtist = Tile("frameAlbumArtist", "top-icon68-track.png", "labelAlbumArtist", tr("Album Artist"),
                              "labelAlbumArtistCnt", &m_LabelAlbumArtistCnt);
    m_FrameArtist =
        Tile("frameArtist", "top-icon68-artist.png", "labelArtist", tr("Artist"), "labelArtistCnt", &m_LabelArtistCnt);
    m_FrameGenre =
        Tile("frameGenre", "top-icon68-genre.png", "labelGenre", tr("Genre"), "labelGenreCnt", &m_LabelGenreCnt);
    // Tile makes them children of the header itself; adding them to this layout moves them under
    // frame, whose style sheet gives their labels the grey colour.
    for (QFrame *tile : {m_FrameAlbum, m_FrameAlbumArtist, m_FrameArtist, m_FrameGenre})
        top->addWidget(tile);

    QFrame *menuFrame = Panel(frame, "frameCategoryMenu", true);
    menuFrame->setFixedSize(52, 52);
    m_BtnMenu = new QPushButton(menuFrame);
    m_BtnMenu->setObjectName("btnMenu");
    m_BtnMenu->setFixedSize(52, 52);
    m_BtnMenu->setIconSize(QSize(16, 16));
    m_BtnMenu->setToolTip(tr("More"));
    m_BtnMenu->setStyleSheet(
        StyleSheetUtil::HoverImage("QPushButton", "top-btn52-menu2-n.png", "top-btn52-menu2-h.png", true)
        + FocusLook::ButtonRule("QPushButton"));
    FormGrid(menuFrame, "gridLayout_2", QMargins(0, 0, 0, 0))->addWidget(m_BtnMenu, 0, 0);
    top->addWidget(menuFrame);
    grid->addWidget(frame, 0, 0);
    // The heights fill the 200 px limit exactly: 20 margin + 68 top row + 37 gap + 55 bottom row +
    // 20 margin. A taller row has to take its pixels from another.
    grid->addItem(new QSpacerItem(20, 37, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

    QFrame *frame2 = Panel(this, "frame_2");
    frame2->setFixedHeight(55);
    QHBoxLayout *bottom = new QHBoxLayout(frame2);
    bottom->setObjectName("horizontalLayout_8");
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 0, 0, 0);
    QFrame *classifyFrame = Panel(frame2, "frameFormClassify", true);
    m_pFormClassify = new FormClassify(classifyFrame);
    FormGrid(classifyFrame, "gridLayoutFormClassify", QMargins(0, 0, 0, 0))->addWidget(m_pFormClassify, 0, 0);
    bottom->addWidget(classifyFrame);
    bottom->addItem(new QSpacerItem(509, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QFrame *sortFrame = Panel(frame2, "frameFormSort", true);
    m_pFormSort = new FormSort(sortFrame);
    FormGrid(sortFrame, "gridLayoutFormSort", QMargins(0, 0, 0, 0))->addWidget(m_pFormSort, 0, 0);
    bottom->addWidget(sortFrame);
    grid->addWidget(frame2, 2, 0);
    // Tab follows the screen: the top row before the bottom row.
    QWidget *last = m_BtnMenu;
    for (QWidget *form : {static_cast<QWidget *>(m_pFormClassify), static_cast<QWidget *>(m_pFormSort)}) {
        // Collected first and linked afterwards, because setTabOrder rewrites the very chain the
        // inner loop walks. The walk ends at the first widget that is not inside the form.
        QList<QWidget *> stops;
        for (QWidget *widget = form->nextInFocusChain(); form->isAncestorOf(widget);
             widget = widget->nextInFocusChain())
            if (widget->focusPolicy() & Qt::TabFocus)
                stops << widget;
        // last carries over from one form to the next, giving menu button, filter stops, sort
        // stops. A form without any stops leaves last as it was.
        for (QWidget *stop : qAsConst(stops)) {
            QWidget::setTabOrder(last, stop);
            last = stop;
        }
    }
}

void InfoHome::SetTitle(QString title)
{
    m_LabelTitle->setText(title);
    // The title's width is part of the sum for the whole row, so a new title can make the tile
    // images appear or vanish.
    FitTopRow();
}

void InfoHome::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitTopRow();
}

// Adds up the width the top row needs and compares it with the width it has. When short, the
// images go first, together with half of the side margins; after that the title's frame may shrink
// down to kTitleMin.
void InfoHome::FitTopRow()
{
    if (!m_FramePlay)
        return; // not built yet
    // The text's width plus 4, held to 110..300: a text of 50 px gives 110, one of 200 gives 204
    // and one of 400 gives 300, the rest being reached by scrolling.
    const int title =
        qBound(kTitleMin, m_LabelTitle->fontMetrics().horizontalAdvance(m_LabelTitle->text()) + 4, kTitleMax);
    int names = 0;
    for (QLabel *name : qAsConst(m_TileNames))
        names += name->fontMetrics().horizontalAdvance(name->text()) + 2;
    // Each tile has its margins and, with its image, the image and a gap.
    const int tileMargins = 20, image = 68 + 6;
    // Everything but the side margins and the images; 52 is the menu button and 10 the stretch's
    // minimum. With a play form of 200, a title of 204, names totalling 288 and four tiles, this
    // is 200 + 52 + 10 + 204 + 288 + 80 = 834.
    const int rest = m_FramePlay->sizeHint().width() + 52 + 10 + title + names + m_TileNames.size() * tileMargins;
    // Continuing the example, images need 120 + 834 + 4 * 74 = 1250 px. The test assumes wide
    // margins and counts the images even while they are hidden, so the answer depends on the width
    // and texts and not on the present state, and cannot flip back and forth.
    const bool images = width() >= 2 * kSideMargin + rest + m_TileImages.size() * image;
    for (QLabel *label : qAsConst(m_TileImages))
        label->setVisible(images);
    const int side = images ? kSideMargin : kNarrowSideMargin;
    m_Grid->setContentsMargins(side, 20, side, 20);
    m_FrameTitle->setMaximumWidth(title);
    // What remains for the title once the others have their share, never above the maximum just
    // set. In the example a header 850 wide leaves 850 - 60 - 630 = 160, so the title may shrink
    // from 204 to 160.
    m_FrameTitle->setMinimumWidth(qBound(kTitleMin, width() - 2 * side - (rest - title), title));
}
// Counts are not part of FitTopRow's sum, so this and the tile count setters need no new fit.
void InfoHome::SetCnt(QString count)
{
    m_LabelCnt->setText(count);
}
void InfoHome::SetAlbumCnt(QString count)
{
    m_LabelAlbumCnt->setText(count);
}
void InfoHome::SetAlbumArtistCnt(QString count)
{
    m_LabelAlbumArtistCnt->setText(count);
}
void InfoHome::SetArtistCnt(QString count)
{
    m_LabelArtistCnt->setText(count);
}
void InfoHome::SetGenreCnt(QString count)
{
    m_LabelGenreCnt->setText(count);
}

void InfoHome::SetCategoryMenu(QMap<int, QString> map)
{
    MenuFill::Add(m_Menu, map, MenuFill::NoIcons);
}

void InfoHome::ClearCategoryMenu()
{
    MenuFill::Clear(m_Menu);
}

void InfoHome::SlotMenu()
{
    emit SigMenu();
}

void InfoHome::SlotMenuAction(QAction *action)
{
    // The entry's number travels in the action's data; an action without data reports 0.
    emit SigMenuAction(action->data().toInt(), action->text());
}

bool InfoHome::eventFilter(QObject *object, QEvent *event)
{
    // The type is tested before the cast, since other events are not QMouseEvent objects.
    const bool press =
        event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    // The title is watched too, but a press on it matches no branch here and emits nothing.
    if (press || ClickKeys::IsClickKey(event)) {
        if (object == m_FrameAlbum)
            emit SigAlbumList();
        else if (object == m_FrameAlbumArtist)
            emit SigAlbumArtistList();
        else if (object == m_FrameArtist)
            emit SigArtistList();
        else if (object == m_FrameGenre)
            emit SigGenreList();
    } else if (object == m_LabelTitle && event->type() == QEvent::Enter) {
        m_LabelTitle->startScroll();
    } else if (object == m_LabelTitle && event->type() == QEvent::Leave) {
        m_LabelTitle->stopScroll();
    }
    // The base returns false, so the event still goes on to the tile or the title after the
    // signal.
    return QWidget::eventFilter(object, event);
}
