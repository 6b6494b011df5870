#ifndef QUEUEARTIST_H
#define QUEUEARTIST_H

#include <QWidget>

class QLabel;

// Placeholder pane of the "Now play" page.
class QueueArtist : public QWidget
{
    Q_OBJECT
public:
    explicit QueueArtist(QWidget *parent = nullptr);
    ~QueueArtist() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    QLabel *m_Label;
};

#endif // QUEUEARTIST_H
