#ifndef WAITINGSPINNERWIDGET_H
#define WAITINGSPINNERWIDGET_H

#include <QColor>
#include <QPointer>
#include <QWidget>

class QTimer;

// Busy indicator: a ring of short rounded lines; the leading one is fully
// coloured and the ones behind it fade, turning around the ring.
class WaitingSpinnerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingSpinnerWidget(QWidget *parent = nullptr, bool centerOnParent = true,
                                  bool disableParentWhenSpinning = true);

    void setColor(QColor color);
    void setRoundness(double roundness);
    void setMinTrailOpacity(double minTrailOpacity);
    void setTrailFadePercent(double trail);
    void setRevolutionsPerSecond(double revolutionsPerSecond);
    void setLineCount(int lines);
    void setLineLength(int length);
    void setLineWidth(int width);
    void setInnerRadius(int radius);

    QColor color() const { return m_color; }
    double roundness() const { return m_roundness; }
    double minTrailOpacity() const { return m_minTrailOpacity; }
    double trailFadePercent() const { return m_trailFadePercentage; }
    double revolutionsPerSecond() const { return m_revolutionsPerSecond; }
    int lineCount() const { return m_numberOfLines; }
    int lineLength() const { return m_lineLength; }
    int lineWidth() const { return m_lineWidth; }
    int innerRadius() const { return m_innerRadius; }
    bool isSpinning() const { return m_isSpinning; }
    int currentCounter() const { return m_currentCounter; }
    QTimer *timer() const { return m_timer; }

    // Colour of the line `distance` steps behind the leading one.
    static QColor lineColor(int distance, int lineCount, double trailFadePercent, double minTrailOpacity, QColor color);

public slots:
    void start();
    void stop();

private slots:
    void rotate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateSize();
    void updateTimer();
    void updatePosition();

    QColor m_color;
    double m_roundness;
    double m_minTrailOpacity;
    double m_trailFadePercentage;
    double m_revolutionsPerSecond;
    int m_numberOfLines;
    int m_lineLength;
    int m_lineWidth;
    int m_innerRadius;
    QTimer *m_timer;
    bool m_centerOnParent;
    bool m_disableParentWhenSpinning;
    int m_currentCounter;
    bool m_isSpinning;
    // The widget that had the keyboard when the parent was disabled.
    QPointer<QWidget> m_focus;
};

#endif // WAITINGSPINNERWIDGET_H
