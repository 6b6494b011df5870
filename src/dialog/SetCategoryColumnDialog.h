#ifndef SETCATEGORYCOLUMNDIALOG_H
#define SETCATEGORYCOLUMNDIALOG_H

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;

// Which optional columns the table of a category list shows.
class SetCategoryColumnDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SetCategoryColumnDialog(QWidget *parent = nullptr);
    ~SetCategoryColumnDialog() override;

    // Hides the box of the column that repeats the list's own category; the
    // box keeps its state.
    void HideOption(int category);

    void SetFavorite(bool show);
    void SetRating(bool show);
    void SetArtist(bool show);
    void SetAlbum(bool show);
    void SetGenre(bool show);
    void SetAlbumArtist(bool show);
    void SetTrackCount(bool show);
    void SetAlbumGain(bool show);

    bool GetFavorite();
    bool GetRating();
    bool GetArtist();
    bool GetAlbum();
    bool GetGenre();
    bool GetAlbumArtist();
    bool GetTrackCount();
    bool GetAlbumGain();

private:
    QCheckBox *m_CbFavorite = nullptr;
    QCheckBox *m_CbRating = nullptr;
    QCheckBox *m_CbArtist = nullptr;
    QCheckBox *m_CbAlbum = nullptr;
    QCheckBox *m_CbGenre = nullptr;
    QCheckBox *m_CbAlbumArtist = nullptr;
    QCheckBox *m_CbTrackCount = nullptr;
    QCheckBox *m_CbAlbumGain = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // SETCATEGORYCOLUMNDIALOG_H
