#ifndef EDITTAGDELEGATE_H
#define EDITTAGDELEGATE_H

#include <QItemDelegate>
#include <QStringList>

class QPushButton;

// Columns of the tag editor's table.
enum EditTagColumn
{
    iEditTag_ID = 0,
    iEditTag_Track,
    iEditTag_Title,
    iEditTag_Favorite,
    iEditTag_Artist,
    iEditTag_Album,
    iEditTag_Genre,
    iEditTag_AlbumArtist,
    iEditTag_Composer,
    iEditTag_Year,
    iEditTag_Mood,
    iEditTag_CdNumber,
    iEditTag_Max
};

// Cell editors of the tag editor: name lists for the name columns, a year
// field that takes 1900 to 2100 only, and the favourite heart, which a left
// press toggles (SigClickFavorite).
class EditTagDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit EditTagDelegate(QObject *parent = nullptr);
    ~EditTagDelegate() override;

    void SetAlbumList(const QStringList &list) { m_AlbumList = list; }
    void SetAlbumArtistList(const QStringList &list) { m_AlbumArtistList = list; }
    void SetArtistList(const QStringList &list) { m_ArtistList = list; }
    void SetGenreList(const QStringList &list) { m_GenreList = list; }
    void SetComposerList(const QStringList &list) { m_ComposerList = list; }
    void SetMoodList(const QStringList &list) { m_MoodList = list; }

    // The candidate names of a column; empty for the other columns.
    QStringList GetList(int column) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The year range the table takes.
    static bool IsValidYear(const QString &text);

signals:
    void SigClickFavorite(QModelIndex index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QPushButton *m_pBtnFavorite = nullptr;
    mutable int m_nShownFavorite = -1; // the image the button holds now
    QStringList m_AlbumList;
    QStringList m_AlbumArtistList;
    QStringList m_ArtistList;
    QStringList m_GenreList;
    QStringList m_ComposerList;
    QStringList m_MoodList;
};

#endif // EDITTAGDELEGATE_H
