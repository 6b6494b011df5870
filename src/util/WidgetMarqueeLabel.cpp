#include "util/WidgetMarqueeLabel.h"

#include <QPainter>

WidgetMarqueeLabel::WidgetMarqueeLabel(QWidget *parent)
    : QLabel(nullptr)
{
    Q_UNUSED(parent)
    connect(&m_timer, &QTimer::timeout, this, &WidgetMarqueeLabel::refreshLabel);
    // The texts are titles from the device: never markup, whose images
    // would be loaded for the size hint.
    setTextFormat(Qt::PlainText);
    updateCoordinates();
    setAlignment(Qt::AlignVCenter);
}

QSize WidgetMarqueeLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void WidgetMarqueeLabel::startScroll()
{
    if (m_timer.isActive())
        return;
    m_timer.start(25);
    m_bScrolling = true;
    m_nX = 10;
    m_nAlignment = Qt::AlignVCenter;
    updateCoordinates();
    setAlignment(Qt::AlignVCenter);
}

void WidgetMarqueeLabel::stopScroll()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    m_bScrolling = false;
    m_nX = 0;
    repaint();
}

void WidgetMarqueeLabel::setSpeed(int s)
{
    m_nSpeed = s;
}

void WidgetMarqueeLabel::setDirection(int d)
{
    m_nDirection = d;
    m_nX = (m_nDirection == 1) ? width() - m_nTextLength : 0;
    repaint();
}

void WidgetMarqueeLabel::refreshLabel()
{
    repaint();
}

void WidgetMarqueeLabel::resizeEvent(QResizeEvent *event)
{
    updateCoordinates();
    QLabel::resizeEvent(event);
}

void WidgetMarqueeLabel::updateCoordinates()
{
    switch (m_nAlignment) {
    case Qt::AlignTop:
        m_nY = 10;
        break;
    case Qt::AlignBottom:
        m_nY = height() - 10;
        break;
    case Qt::AlignVCenter:
        m_nY = height() / 2;
        break;
    default:
        break;
    }
    m_nHalfFontSize = font().pointSize() / 2;
    m_nTextLength = fontMetrics().horizontalAdvance(text());
}

void WidgetMarqueeLabel::paintEvent(QPaintEvent *)
{
    if (m_nDirection == 1) {
        m_nX -= m_nSpeed;
        if (m_nX <= -m_nTextLength)
            m_nX = width();
    } else {
        m_nX += m_nSpeed;
        if (m_nX >= width())
            m_nX = -m_nTextLength;
    }
    // Short texts, and any text at rest, stay at the left edge.
    if (m_nTextLength < width() || !m_bScrolling)
        m_nX = 0;

    QPainter painter(this);
    // The border its style sheet gives (a focus ring), as a label draws it.
    drawFrame(&painter);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(m_nX, m_nY + m_nHalfFontSize, text());
}
