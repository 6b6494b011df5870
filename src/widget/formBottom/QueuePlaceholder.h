#ifndef QUEUEPLACEHOLDER_H
#define QUEUEPLACEHOLDER_H

#include <QWidget>

class QLabel;

// A placeholder pane of the "Now play" page: one label with a text that the
// pane names, translated in the pane's own context.
class QueuePlaceholder : public QWidget
{
    Q_OBJECT
public:
    // context and text stay valid for the pane's life (string literals).
    QueuePlaceholder(const char *context, const char *text, QWidget *parent);
    ~QueuePlaceholder() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    const char *m_pContext;
    const char *m_pText;
    QLabel *m_Label;
};

#endif // QUEUEPLACEHOLDER_H
