#ifndef INFOSERVICE_H
#define INFOSERVICE_H

#include <QWidget>

class FormPlay;
class FormSort;
class WidgetMarqueeLabel;

// Header pane above icon grids and simple lists: a large title, the
// play-and-menu form and the sort form. The page reaches the forms through
// the getters and connects their signals itself.
class InfoService : public QWidget
{
    Q_OBJECT
public:
    explicit InfoService(QWidget *parent = nullptr);
    ~InfoService() override;

    FormPlay *GetFormPlay() const { return m_pFormPlay; }
    FormSort *GetFormSort() const { return m_pFormSort; }

    void SetTitle(QString title);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetupUi();

    FormPlay *m_pFormPlay;
    FormSort *m_pFormSort;

    WidgetMarqueeLabel *m_LabelTitle = nullptr;
};

#endif // INFOSERVICE_H
