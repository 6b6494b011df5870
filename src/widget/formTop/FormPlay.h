#ifndef FORMPLAY_H
#define FORMPLAY_H

#include <QMap>
#include <QWidget>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

// Play controls of a page header: play all, favourite, a five-step rating
// and a menu button whose menu the page fills when SigMenu arrives (before
// the menu opens). Every control starts hidden.
class FormPlay : public QWidget
{
    Q_OBJECT
public:
    explicit FormPlay(QWidget *parent = nullptr);
    ~FormPlay() override;

    void ShowPlayAll(bool show);
    void ShowFavorite(bool show);
    void ShowRating(bool show);
    void ShowMenu(bool show);

    void SetFavorite(int favorite);
    int GetFavorite() const { return m_nFavorite; }
    void SetRating(int rating);
    int GetRating() const { return m_nRating; }
    void SetMenu(QMap<int, QString> map);
    void ClearMenu();
    QMenu *GetMenu() const { return m_Menu; }

signals:
    void SigPlayAll();
    void SigPlayRandom();
    void SigFavorite(int Favorite);
    void SigRating(int Rating);
    void SigMenu();
    void SigMenuAction(int menuID);

public slots:
    void SlotBtnRating0();
    void SlotBtnRating1();
    void SlotBtnRating2();
    void SlotBtnRating3();
    void SlotBtnRating4();
    void SlotBtnRating5();
    void SlotMenu();
    void SlotMenuAction(QAction *action);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();
    void ChooseRating(int rating);

    QMenu *m_Menu = nullptr;
    int m_nFavorite = 0;
    int m_nRating = 0;

    QLabel *m_LabelPlayAll = nullptr;
    QLabel *m_LabelPlayRandom = nullptr;
    QLabel *m_LabelFavorite = nullptr;
    QFrame *m_FrameRating = nullptr;
    QPushButton *m_BtnMenu = nullptr;
};

#endif // FORMPLAY_H
