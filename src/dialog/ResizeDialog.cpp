/*
 * Offers a slider in a small frameless popup and passes its value on as it changes. SetRange
 * prepares the slider; each change then runs through SlotSliderValueChanged to the outgoing
 * signal. There is no confirm step, so closing the popup does not take back values already sent.
 */
#include "dialog/ResizeDialog.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "dialog/DialogLook.h"

ResizeDialog::ResizeDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("ResizeDialog");
    resize(246, 34);
    setMaximumSize(246, 34);
    setWindowTitle(tr("Dialog"));

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setHorizontalSpacing(12);
    m_BtnClose = new QPushButton(this);
    m_BtnClose->setObjectName("btnClose");
    DialogLook::StylePopupClose(m_BtnClose);
    grid->addWidget(m_BtnClose, 0, 0);
    m_Slider = new QSlider(Qt::Horizontal, this);
    m_Slider->setObjectName("horizontalSlider");
    m_Slider->setFixedWidth(200);
    DialogLook::StyleSlider(m_Slider);
    grid->addWidget(m_Slider, 0, 1);

    connect(m_BtnClose, &QPushButton::clicked, this, &ResizeDialog::SlotBtnClose);
    connect(m_Slider, &QSlider::valueChanged, this, &ResizeDialog::SlotSliderValueChanged);

    // A window of its own even when a parent is given.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The dialog filters its own events, so eventFilter sees a press before QDialog does. Presses
    // accepted by the button or slider do not get here.
    installEventFilter(this);
}

ResizeDialog::~ResizeDialog() = default;

// May emit more than once, as the slider moves its value into each new range. From 0 in a range of
// 0 to 99, SetRange(50, 200, 120) reports 50, then 120. A value of 250 would end at 200.
void ResizeDialog::SetRange(int min, int max, int value)
{
    m_Slider->setMinimum(min);
    m_Slider->setMaximum(max);
    m_Slider->setValue(qBound(m_Slider->minimum(), value, m_Slider->maximum()));
}

void ResizeDialog::SlotSliderValueChanged(int value)
{
    const int bounded = qBound(m_Slider->minimum(), value, m_Slider->maximum());
    if (bounded != value) {
        // Setting the slider runs this slot again with the bounded value.
        m_Slider->setValue(bounded);
        return;
    }
    emit SigSliderValueChanged(bounded);
}

void ResizeDialog::SlotBtnClose()
{
    close();
}

bool ResizeDialog::eventFilter(QObject *object, QEvent *event)
{
    if (object == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        close();
        // Returning true ends handling here, so the press is not processed further on a closed
        // dialog.
        return true;
    }
    return QDialog::eventFilter(object, event);
}
