#ifndef FORMCLASSIFY_H
#define FORMCLASSIFY_H

#include <QList>
#include <QWidget>

#include "util/CJsonNode.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

// Filter bar of the music-database home header: a classify button whose
// submenus offer artists, genres, composers, formats and most-played entries;
// a favourite toggle; a five-step rating; one removable label per active
// filter. It only reports the user's choices.
//
// Ids are reported as decimal text of the device's integer ids; a menu entry
// whose id is not an integer is left out (the page puts ids into queries).
class FormClassify : public QWidget
{
    Q_OBJECT
public:
    explicit FormClassify(QWidget *parent = nullptr);
    ~FormClassify() override;

    void SetArtistMenu(QList<CJsonNode> list);
    void SetGenreMenu(QList<CJsonNode> list);
    void SetComposerMenu(QList<CJsonNode> list);
    void SetFormatMenu(QList<CJsonNode> list);
    void SetMostPlayedMenu(QList<CJsonNode> list);
    void ClearArtistMenu();
    void ClearGenreMenu();
    void ClearComposerMenu();
    void ClearFormatMenu();
    void ClearMostPlayedMenu();

    QMenu *GetClassifyMenu() const { return m_Menu; }

signals:
    void SigClassifyFavorite(int nFavorite);
    void SigClassifyRating(int nRating);
    void SigClassifyArtist(bool bAdd, QString id);
    void SigClassifyGenre(bool bAdd, QString id);
    void SigClassifyComposer(bool bAdd, QString id);
    void SigClassifyFormat(bool bAdd, QString id);
    void SigClassifyMostPlayed(bool bAdd, QString id);

public slots:
    void SlotArtistMenu(QAction *action);
    void SlotGenreMenu(QAction *action);
    void SlotComposerMenu(QAction *action);
    void SlotFormatMenu(QAction *action);
    void SlotMostPlayedMenu(QAction *action);
    void SlotBtnRating0();
    void SlotBtnRating1();
    void SlotBtnRating2();
    void SlotBtnRating3();
    void SlotBtnRating4();
    void SlotBtnRating5();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();
    void FillMenu(QMenu *menu, const QList<CJsonNode> &list);
    // The checked id of a chosen entry, or false when it is no integer.
    static bool ActionId(QAction *action, QString *id);
    void SetRating(int rating);

    QMenu *m_Menu = nullptr;
    QMenu *m_MenuGenre = nullptr;
    QMenu *m_MenuArtist = nullptr;
    QMenu *m_MenuComposer = nullptr;
    QMenu *m_MenuFormat = nullptr;
    QMenu *m_MenuMostPlayed = nullptr;
    int m_nFavorite = 0;
    int m_nRating = 0;

    QPushButton *m_BtnClassify = nullptr;
    QLabel *m_LabelFavorite = nullptr;
    QFrame *m_FrameRating = nullptr;
    QLabel *m_LabelArtist = nullptr;
    QLabel *m_LabelGenre = nullptr;
    QLabel *m_LabelComposer = nullptr;
    QLabel *m_LabelFormat = nullptr;
    QLabel *m_LabelMostPlayed = nullptr;
};

#endif // FORMCLASSIFY_H
