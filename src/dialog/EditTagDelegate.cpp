/*
 * Edits and paints the cells of a tag table according to their column. Text columns with a
 * suggestion list open an editable combo box, the year column opens a validated line edit, and
 * other columns have no editor. The favorite column is drawn as a button image, and a click there
 * is only reported by a signal. A year is checked twice, by the validator while typing and by
 * setModelData() before it is stored.
 */
#include "dialog/EditTagDelegate.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include "util/StyleSheetUtil.h"

namespace {

// Both the validator and IsValidYear() use these limits, so typing and storing agree on the range.
const int kYearMin = 1900;
const int kYearMax = 2100;

// A whole year from 1900 to 2100. A four-digit number outside the range
// cannot be typed at all, rather than stay half-accepted.
class YearValidator : public QIntValidator
{
public:
    explicit YearValidator(QObject *parent)
        : QIntValidator(kYearMin, kYearMax, parent)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        // For 185 the base class says Intermediate, and typing may go on. For 1850 it says
        // Intermediate too, being below 1900, but four characters leave nothing to complete, so
        // the last digit is refused.
        const State state = QIntValidator::validate(input, pos);
        if (state == Intermediate && input.trimmed().size() >= 4)
            return Invalid;
        return state;
    }
};

} // namespace

EditTagDelegate::EditTagDelegate(QObject *parent)
    : QItemDelegate(parent)
    , m_pBtnFavorite(new QPushButton)
{
}

EditTagDelegate::~EditTagDelegate()
{
    // The button was created without a parent, so nothing else deletes it.
    delete m_pBtnFavorite;
}

QStringList EditTagDelegate::GetList(int column) const
{
    switch (column) {
    case iEditTag_Artist:
        return m_ArtistList;
    case iEditTag_Album:
        return m_AlbumList;
    case iEditTag_Genre:
        return m_GenreList;
    case iEditTag_AlbumArtist:
        return m_AlbumArtistList;
    case iEditTag_Composer:
        return m_ComposerList;
    case iEditTag_Mood:
        return m_MoodList;
    default:
        return QStringList();
    }
}

bool EditTagDelegate::IsValidYear(const QString &text)
{
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    // Empty or non-numeric text leaves ok false and is refused. Both limits count as valid.
    return ok && year >= kYearMin && year <= kYearMax;
}

QWidget *EditTagDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    Q_UNUSED(option)
    switch (index.column()) {
    case iEditTag_Artist:
    case iEditTag_Album:
    case iEditTag_Genre:
    case iEditTag_AlbumArtist:
    case iEditTag_Composer:
    case iEditTag_Mood: {
        const QStringList list = GetList(index.column());
        QComboBox *combo = new QComboBox(parent);
        combo->setEditable(true);
        // Removes the default completer, which would otherwise complete what the user types to an
        // existing entry.
        combo->setCompleter(nullptr);
        combo->addItems(list);
        // The match is exact, including case. A value missing from the list gives -1, and the
        // first entry is selected instead.
        const int current = list.indexOf(index.data(Qt::EditRole).toString());
        combo->setCurrentIndex(current >= 0 ? current : 0);
        return combo;
    }
    case iEditTag_Year: {
        QLineEdit *edit = new QLineEdit(parent);
        // The validator is a child of the editor and goes away with it.
        edit->setValidator(new YearValidator(edit));
        return edit;
    }
    default:
        // A null editor tells the view not to open one, so these cells cannot be edited in place;
        // the favorite column is among them.
        return nullptr;
    }
}

void EditTagDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // A year outside the range is not taken; the cell keeps its value.
    if (index.column() == iEditTag_Year) {
        // The validator lets an unfinished year such as 19 stand in the field, so the text is
        // checked again here, before the model is touched.
        QLineEdit *edit = qobject_cast<QLineEdit *>(editor);
        if (edit && !IsValidYear(edit->text()))
            return;
    }
    QItemDelegate::setModelData(editor, model, index);
}

void EditTagDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() != iEditTag_Favorite) {
        QItemDelegate::paint(painter, option, index);
        return;
    }

    // Drawn first, so a selected row keeps its highlight behind the image.
    drawBackground(painter, option, index);
    const bool on = index.data(Qt::EditRole).toInt() != 0;
    // One button serves the cells of this column in turn. Its style sheet is set again only when
    // the state differs from the last one painted, because parsing a sheet for every cell would
    // slow painting.
    if (m_nShownFavorite != int(on)) {
        m_nShownFavorite = int(on);
        m_pBtnFavorite->setStyleSheet(
            StyleSheetUtil::SingleImage("QPushButton", on ? "play-btn12-like-u.png" : "play-btn12-like-n.png"));
    }
    QStyleOptionButton button;
    // The image area is 15 x 26 at the cell's left edge and vertically centred: in a 40 px row it
    // starts (40 - 26) / 2 = 7 px down.
    button.rect = QRect(option.rect.left(), option.rect.top() + (option.rect.height() - 26) / 2, 15, 26);
    button.state = QStyle::State_Enabled;
    // The button's own style has to draw, with the button passed along, since the sheet with the
    // image is attached to it.
    m_pBtnFavorite->style()->drawControl(QStyle::CE_PushButton, &button, painter, m_pBtnFavorite);
}

bool EditTagDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    // The event type is tested before the cast, which is valid only for mouse events. A left press
    // anywhere in the cell counts, not just on the image. The model is not changed here; that is
    // left to whoever receives the signal.
    if (event->type() == QEvent::MouseButtonPress && index.column() == iEditTag_Favorite
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        emit SigClickFavorite(index);
    return QItemDelegate::editorEvent(event, model, option, index);
}
