#ifndef WIDGETMARQUEELABEL_H
#define WIDGETMARQUEELABEL_H

#include <QLabel>
#include <QTimer>

// A title label whose text, when wider than the label, scrolls sideways while
// its owner says so (the owner calls startScroll on mouse enter and
// stopScroll on mouse leave) and snaps back afterwards.
class WidgetMarqueeLabel : public QLabel
{
    Q_OBJECT
public:
    // The parent is not used: the owner's layout adopts the label.
    explicit WidgetMarqueeLabel(QWidget *parent = nullptr);

    void startScroll();
    void stopScroll();

    int xOffset() const { return m_nX; }
    int lineY() const { return m_nY; }
    int textLength() const { return m_nTextLength; }
    int speed() const { return m_nSpeed; }
    int direction() const { return m_nDirection; }
    bool isScrolling() const { return m_bScrolling; }
    const QTimer &timer() const { return m_timer; }

    // As narrow as the layout needs: a text wider than the label scrolls
    // instead of widening the owner (device names can be any length).
    QSize minimumSizeHint() const override;

public slots:
    void setSpeed(int s);
    void setDirection(int d);

private slots:
    void refreshLabel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateCoordinates();

    int m_nX = 0;
    int m_nY = 15;
    QTimer m_timer;
    int m_nAlignment = Qt::AlignVCenter;
    int m_nSpeed = 1;
    int m_nDirection = 1;
    int m_nHalfFontSize = 0;
    int m_nTextLength = 0;
    bool m_bScrolling = false;
};

#endif // WIDGETMARQUEELABEL_H
