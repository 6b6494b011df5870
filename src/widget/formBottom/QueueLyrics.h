#ifndef QUEUELYRICS_H
#define QUEUELYRICS_H

#include <QWidget>

class QLabel;

// Placeholder pane of the "Now play" page.
class QueueLyrics : public QWidget
{
    Q_OBJECT
public:
    explicit QueueLyrics(QWidget *parent = nullptr);
    ~QueueLyrics() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    QLabel *m_Label;
};

#endif // QUEUELYRICS_H
