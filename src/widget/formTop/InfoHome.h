#ifndef INFOHOME_H
#define INFOHOME_H

#include <QList>
#include <QMap>
#include <QWidget>

class FormClassify;
class FormPlay;
class FormSort;
class QAction;
class QFrame;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class WidgetMarqueeLabel;

// Header of the music-database page at its top level: category name and
// count, play controls, four total tiles (albums, album artists, artists,
// genres) that open those categories, the category menu, the filter bar and
// the sort controls. It shows what the page sets and reports presses.
class InfoHome : public QWidget
{
    Q_OBJECT
public:
    explicit InfoHome(QWidget *parent = nullptr);
    ~InfoHome() override;

    FormPlay *GetFormPlay() const { return m_pFormPlay; }
    FormClassify *GetFormClassify() const { return m_pFormClassify; }
    FormSort *GetFormSort() const { return m_pFormSort; }
    QMenu *GetCategoryMenu() const { return m_Menu; }

    void SetTitle(QString title);
    void SetCnt(QString count);
    void SetAlbumCnt(QString count);
    void SetAlbumArtistCnt(QString count);
    void SetArtistCnt(QString count);
    void SetGenreCnt(QString count);
    void SetCategoryMenu(QMap<int, QString> map);
    void ClearCategoryMenu();

signals:
    void SigAlbumList();
    void SigAlbumArtistList();
    void SigArtistList();
    void SigGenreList();
    void SigMenu();
    void SigMenuAction(int nCategory, QString title);

public slots:
    void SlotMenu();
    void SlotMenuAction(QAction *action);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();
    // The title whole beside the play controls, and the tiles' names whole:
    // where the header is too narrow for them with their images, the tiles
    // drop the images and the side margins narrow.
    void FitTopRow();
    QFrame *Tile(const char *name, const char *icon, const char *nameLabel, const QString &text, const char *countLabel,
                 QLabel **count);

    FormPlay *m_pFormPlay = nullptr;
    FormClassify *m_pFormClassify = nullptr;
    FormSort *m_pFormSort = nullptr;
    QMenu *m_Menu = nullptr;

    QGridLayout *m_Grid = nullptr;
    QFrame *m_FrameTitle = nullptr;
    QFrame *m_FramePlay = nullptr;
    QList<QLabel *> m_TileImages;
    QList<QLabel *> m_TileNames;
    WidgetMarqueeLabel *m_LabelTitle = nullptr;
    QLabel *m_LabelCnt = nullptr;
    QFrame *m_FrameAlbum = nullptr;
    QFrame *m_FrameAlbumArtist = nullptr;
    QFrame *m_FrameArtist = nullptr;
    QFrame *m_FrameGenre = nullptr;
    QLabel *m_LabelAlbumCnt = nullptr;
    QLabel *m_LabelAlbumArtistCnt = nullptr;
    QLabel *m_LabelArtistCnt = nullptr;
    QLabel *m_LabelGenreCnt = nullptr;
    QPushButton *m_BtnMenu = nullptr;
};

#endif // INFOHOME_H
