#ifndef FORMCOVERART_H
#define FORMCOVERART_H

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// One cover image; a left press on it emits SigCoverArt. The rating,
// favourite, check and play controls exist but stay hidden.
class FormCoverArt : public QWidget
{
    Q_OBJECT
public:
    explicit FormCoverArt(QWidget *parent = nullptr);
    ~FormCoverArt() override;

    // An empty path (or one that is not our own local image) shows the
    // default album image, which then becomes the stored path.
    void SetCoverArt(QString path);
    QString GetCoverArt() const { return m_strCoverArt; }

signals:
    void SigCoverArt(int index);
    void SigCheck(int index);
    void SigRating(int nRating);
    void SigFavorite(int nFavorite);
    void SigPlay();

private slots:
    void SlotBtnRating1() {}
    void SlotBtnRating2() {}
    void SlotBtnRating3() {}
    void SlotBtnRating4() {}
    void SlotBtnRating5() {}

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();

    QString m_strCoverArt;
    int m_nIndex = -1;

    QFrame *m_FrameCoverArt = nullptr;
    QFrame *m_FrameRating = nullptr;
    QLabel *m_LabelFavorite = nullptr;
    QLabel *m_LabelCheck = nullptr;
    QLabel *m_LabelPlay = nullptr;
};

#endif // FORMCOVERART_H
