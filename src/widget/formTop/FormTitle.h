#ifndef FORMTITLE_H
#define FORMTITLE_H

#include <QWidget>

class WidgetMarqueeLabel;

// A title line over a subtitle line, both scrolling while the mouse is over
// them; presses on either are reported. Both lines start hidden and appear
// with their first non-empty text.
class FormTitle : public QWidget
{
    Q_OBJECT
public:
    explicit FormTitle(QWidget *parent = nullptr);
    ~FormTitle() override;

    // Title and subtitle join the Tab order; Space, Return and Enter act
    // as a click on them.
    void TakeTabFocus();
    void SetTitle(QString text);
    void SetSubtitle(QString text);
    // pt in points, color as hexadecimal digits without "#", weight as a CSS
    // font weight ("normal", "bold", or 100 to 900). Other values are ignored.
    void SetTitleStyle(int pt, QString color, QString weight);
    void SetSubtitleStyle(int pt, QString color, QString weight);

    static QString LabelStyle(int pt, const QString &color, const QString &weight);

signals:
    void SigTitle();
    void SigSubtitle();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    WidgetMarqueeLabel *m_LabelTitle = nullptr;
    WidgetMarqueeLabel *m_LabelSubtitle = nullptr;
    // The focus ring of a title that is a Tab stop, kept through a new style.
    QString m_strFocusRule;
};

#endif // FORMTITLE_H
