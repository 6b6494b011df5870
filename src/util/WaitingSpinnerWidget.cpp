/*
 * Draws a ring of lines whose bright head runs round it while something is busy. start() shows the
 * widget, can disable its parent and runs the timer; each timeout reaches rotate(), which moves
 * the head on and asks for a repaint, and stop() undoes this. paintEvent() derives the whole
 * picture from the head's index and the settings, so setters need only store a value and, where it
 * matters, refresh the size or the timer interval.
 */
#include "util/WaitingSpinnerWidget.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <cmath>

// The defaults give a 40 pixel square, (10 + 10) * 2, and 20 lines * 1.57 turns = 31.4 steps a
// second, a 31 ms interval.
WaitingSpinnerWidget::WaitingSpinnerWidget(QWidget *parent, bool centerOnParent, bool disableParentWhenSpinning)
    : QWidget(parent)
    , m_color(Qt::black)
    , m_roundness(100.0)
    , m_minTrailOpacity(M_PI)
    , m_trailFadePercentage(80.0)
    , m_revolutionsPerSecond(M_PI_2)
    , m_numberOfLines(20)
    , m_lineLength(10)
    , m_lineWidth(2)
    , m_innerRadius(10)
    , m_timer(new QTimer(this))
    , m_centerOnParent(centerOnParent)
    , m_disableParentWhenSpinning(disableParentWhenSpinning)
    , m_currentCounter(0)
    , m_isSpinning(false)
{
    connect(m_timer, &QTimer::timeout, this, &WaitingSpinnerWidget::rotate);
    updateSize();
    updateTimer();
    // An explicit hide keeps a child hidden when its parent is shown; only start() brings it up.
    hide();
}

void WaitingSpinnerWidget::setColor(QColor color)
{
    m_color = color;
}

void WaitingSpinnerWidget::setRoundness(double roundness)
{
    // A percentage, since the corners are drawn with Qt::RelativeSize; 100 gives fully rounded
    // ends.
    m_roundness = qBound(0.0, roundness, 100.0);
}

void WaitingSpinnerWidget::setMinTrailOpacity(double minTrailOpacity)
{
    // A percentage, stored as given; lineColor() bounds it.
    m_minTrailOpacity = minTrailOpacity;
}

void WaitingSpinnerWidget::setTrailFadePercent(double trail)
{
    m_trailFadePercentage = trail;
}

void WaitingSpinnerWidget::setRevolutionsPerSecond(double revolutionsPerSecond)
{
    m_revolutionsPerSecond = revolutionsPerSecond;
    updateTimer();
}

void WaitingSpinnerWidget::setLineCount(int lines)
{
    m_numberOfLines = lines;
    // The old index may lie beyond a smaller ring.
    m_currentCounter = 0;
    // More lines need shorter steps to keep the same turning speed.
    updateTimer();
}

void WaitingSpinnerWidget::setLineLength(int length)
{
    m_lineLength = length;
    updateSize();
}

void WaitingSpinnerWidget::setLineWidth(int width)
{
    m_lineWidth = width;
    updateSize();
}

void WaitingSpinnerWidget::setInnerRadius(int radius)
{
    m_innerRadius = radius;
    updateSize();
}

// Fades a line by its distance behind the head. With 20 lines, 80 percent trail and an opaque
// colour, the threshold is ceil(15.2) = 16: distance 8 gets alpha of about 0.54, and 17 to 19 get
// the minimum.
QColor WaitingSpinnerWidget::lineColor(int distance, int lineCount, double trailFadePercent, double minTrailOpacity,
                                       QColor color)
{
    if (distance == 0)
        return color;
    const double minAlpha = qBound(0.0, minTrailOpacity / 100.0, 1.0);
    const int threshold = int(std::ceil((lineCount - 1) * trailFadePercent / 100.0));
    if (distance > threshold) {
        color.setAlphaF(minAlpha);
    } else {
        // Dividing by threshold + 1 keeps the last trail line just above the minimum.
        const double alpha = color.alphaF() - distance * (color.alphaF() - minAlpha) / (threshold + 1);
        color.setAlphaF(qBound(0.0, alpha, 1.0));
    }
    return color;
}

void WaitingSpinnerWidget::start()
{
    updatePosition();
    m_isSpinning = true;
    show();
    if (parentWidget())
        raise(); // above siblings added after it
    if (parentWidget() && m_disableParentWhenSpinning) {
        // Disabling drops the keyboard focus; it comes back at stop().
        QWidget *focus = QApplication::focusWidget();
        // On a repeated start() the parent is already disabled, so the focus remembered first is
        // kept.
        if (focus && parentWidget()->isEnabled() && parentWidget()->isAncestorOf(focus))
            m_focus = focus;
        parentWidget()->setEnabled(false);
    }
    // A repeated start() lets the running animation go on without a jump.
    if (!m_timer->isActive()) {
        m_timer->start();
        m_currentCounter = 0;
    }
}

void WaitingSpinnerWidget::stop()
{
    m_isSpinning = false;
    hide();
    if (parentWidget() && m_disableParentWhenSpinning) {
        // Must come first: a child of a disabled parent counts as disabled and would fail the
        // focus test below.
        parentWidget()->setEnabled(true);
        // Unless the user went elsewhere meanwhile.
        if (m_focus && !QApplication::focusWidget() && m_focus->isVisible() && m_focus->isEnabled())
            m_focus->setFocus(Qt::OtherFocusReason);
        m_focus = nullptr;
    }
    if (m_timer->isActive()) {
        m_timer->stop();
        m_currentCounter = 0;
    }
}

void WaitingSpinnerWidget::rotate()
{
    ++m_currentCounter;
    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;
    update();
}

void WaitingSpinnerWidget::paintEvent(QPaintEvent *)
{
    // Centring again at each paint lets the spinner follow a parent that has changed size.
    updatePosition();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    if (m_currentCounter >= m_numberOfLines)
        m_currentCounter = 0;

    const int centre = m_innerRadius + m_lineLength;
    for (int i = 0; i < m_numberOfLines; ++i) {
        // Without save and restore the rotations would add up from line to line.
        painter.save();
        painter.translate(centre, centre);
        painter.rotate(360.0 * i / m_numberOfLines);
        painter.translate(m_innerRadius, 0);
        int distance = m_currentCounter - i;
        if (distance < 0)
            distance += m_numberOfLines;
        painter.setBrush(lineColor(distance, m_numberOfLines, m_trailFadePercentage, m_minTrailOpacity, m_color));
        painter.drawRoundedRect(QRect(0, -m_lineWidth / 2, m_lineLength, m_lineWidth), m_roundness, m_roundness,
                                Qt::RelativeSize);
        painter.restore();
    }
}

void WaitingSpinnerWidget::updateSize()
{
    // Twice the outer radius, so the centre used in paintEvent() is the middle of the widget.
    const int size = (m_innerRadius + m_lineLength) * 2;
    setFixedSize(size, size);
}

void WaitingSpinnerWidget::updateTimer()
{
    // A ring that does not turn (no lines or no speed) still gets a sane frame rate.
    const double perSecond = m_numberOfLines * m_revolutionsPerSecond;
    m_timer->setInterval(perSecond > 0 ? int(1000 / perSecond) : 1000);
}

void WaitingSpinnerWidget::updatePosition()
{
    // Coordinates are relative to the parent; without one, or without centring, the position is
    // left alone.
    if (parentWidget() && m_centerOnParent)
        move(parentWidget()->width() / 2 - width() / 2, parentWidget()->height() / 2 - height() / 2);
}
