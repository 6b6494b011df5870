#ifndef INFOBROWSER_H
#define INFOBROWSER_H

#include <QWidget>

class FormCoverArt;
class FormPlay;
class QFrame;
class WidgetMarqueeLabel;

// Header pane of the file browser and Internet-service lists: cover, a large
// title, a second line and the play-and-menu form. The page reaches the
// forms through the getters and connects their signals itself.
class InfoBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit InfoBrowser(QWidget *parent = nullptr);
    ~InfoBrowser() override;

    FormCoverArt *GetFormCoverArt() const { return m_pFormCoverArt; }
    FormPlay *GetFormPlay() const { return m_pFormPlay; }

    void SetCoverArt(QString path);
    void SetTitle(QString title);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetupUi();

    FormCoverArt *m_pFormCoverArt;
    FormPlay *m_pFormPlay;

    WidgetMarqueeLabel *m_LabelTitle = nullptr;
    WidgetMarqueeLabel *m_LabelSubtitle = nullptr;
};

#endif // INFOBROWSER_H
