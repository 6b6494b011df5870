#ifndef INFOTRACKS_H
#define INFOTRACKS_H

#include <QWidget>

class FormCoverArt;
class FormPlay;
class FormSort;
class WidgetMarqueeLabel;

// Header pane above the track lists (audio CD, an album's or a playlist's
// tracks): cover, title, subtitle, the play-and-menu form and the
// sort-and-size form. The page reaches the forms through the getters.
class InfoTracks : public QWidget
{
    Q_OBJECT
public:
    explicit InfoTracks(QWidget *parent = nullptr);
    ~InfoTracks() override;

    FormCoverArt *GetFormCoverArt() const { return m_pFormCoverArt; }
    FormPlay *GetFormPlay() const { return m_pFormPlay; }
    FormSort *GetFormSort() const { return m_pFormSort; }

    void SetCoverArt(QString path);
    QString GetCoverArt() const;
    // An empty text shows "Unknown".
    void SetTitle(QString title);
    void SetSubtitle(QString subtitle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetupUi();

    FormCoverArt *m_pFormCoverArt = nullptr;
    FormPlay *m_pFormPlay = nullptr;
    FormSort *m_pFormSort = nullptr;

    WidgetMarqueeLabel *m_LabelTitle = nullptr;
    WidgetMarqueeLabel *m_LabelSubtitle = nullptr;
};

#endif // INFOTRACKS_H
