/*
 * Lets the user set a volume between 0 and a configured maximum with a slider and two step
 * buttons. All changes pass through the slider: its valueChanged signal runs the slot that
 * enforces the maximum and reports the result. The step buttons move the slider and then send a
 * signal of their own. A left press on the popup's bare surface closes it.
 */
#include "dialog/VolumeDialog.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "dialog/DialogLook.h"
#include "util/FocusLook.h"
#include "util/SettingIO.h"

namespace {

const int kDefaultMaxVolume = 30;

// A missing entry or a text such as "abc" leaves ok false, and "0" or "-5" fails the test for a
// positive number; these all give 30, while "45" gives 45.
int ReadMaxVolume()
{
    SettingIO settings;
    settings.beginGroup("Setup");
    bool ok = false;
    const int value = settings.value("setup_max_volume").toInt(&ok);
    settings.endGroup();
    return ok && value > 0 ? value : kDefaultMaxVolume;
}

QPushButton *ImageButton(QWidget *parent, const QString &name, const QString &image)
{
    QPushButton *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMaximumSize(16, 16);
    // Both %1 marks take the image name: "volume-btn16-low" gives volume-btn16-low-n.png, and
    // volume-btn16-low-h.png under the mouse. The focus rule is added after arg(), so its text is
    // not searched for marks.
    button->setStyleSheet(QString("QPushButton\n{\n\tborder-image: url(\":/resource/%1-n.png\");\n}\n"
                                  "QPushButton:hover\n{\n\tborder-image: url(\":/resource/%1-h.png\");\n}\n")
                              .arg(image)
                          + FocusLook::ButtonRule("QPushButton"));
    return button;
}

} // namespace

VolumeDialog::VolumeDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("VolumeDialog");
    resize(284, 38);
    setMaximumSize(284, 38);
    setWindowTitle(tr("Dialog"));

    QHBoxLayout *row = new QHBoxLayout(this);
    row->setObjectName("horizontalLayout");
    m_BtnClose = new QPushButton(this);
    m_BtnClose->setObjectName("btnClose");
    DialogLook::StylePopupClose(m_BtnClose);
    row->addWidget(m_BtnClose);
    m_Slider = new QSlider(Qt::Horizontal, this);
    m_Slider->setObjectName("horizontalSlider");
    m_Slider->setFixedWidth(200);
    DialogLook::StyleSlider(m_Slider);
    row->addWidget(m_Slider);
    m_BtnDecrease = ImageButton(this, "btnDecrease", "volume-btn16-low");
    row->addWidget(m_BtnDecrease);
    m_BtnIncrease = ImageButton(this, "btnIncrease", "volume-btn16-high");
    row->addWidget(m_BtnIncrease);

    connect(m_BtnClose, &QPushButton::clicked, this, &VolumeDialog::SlotBtnClose);
    connect(m_BtnIncrease, &QPushButton::clicked, this, &VolumeDialog::SlotBtnIncrease);
    connect(m_BtnDecrease, &QPushButton::clicked, this, &VolumeDialog::SlotBtnDecrease);
    connect(m_Slider, &QSlider::valueChanged, this, &VolumeDialog::SlotSliderValueChanged);

    m_nMaxVolume = ReadMaxVolume();
    // The slider keeps its 0..99 scale; a higher maximum volume widens it,
    // or the top volumes could not be set.
    if (m_nMaxVolume > m_Slider->maximum())
        m_Slider->setMaximum(m_nMaxVolume);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The dialog filters its own events, so eventFilter sees a press before the normal handling
    // does.
    installEventFilter(this);
}

VolumeDialog::~VolumeDialog() = default;

// A value that moves the slider is also reported through SigSliderValueChanged, just like a drag;
// setting the current value again reports nothing.
void VolumeDialog::SetValue(int volume)
{
    m_Slider->setValue(qBound(0, volume, m_nMaxVolume));
}

void VolumeDialog::SlotBtnDecrease()
{
    const int value = m_Slider->value();
    if (value <= 0)
        return;
    // Moving the slider reports first: from 12, listeners get SigSliderValueChanged(11) and then
    // SigDecrease(11).
    m_Slider->setValue(value - 1);
    emit SigDecrease(value - 1);
}

void VolumeDialog::SlotBtnIncrease()
{
    const int value = m_Slider->value();
    // The limit is the configured maximum and not the slider's end, which may be as high as 99.
    if (value >= m_nMaxVolume)
        return;
    m_Slider->setValue(value + 1);
    emit SigIncrease(value + 1);
}

void VolumeDialog::SlotSliderValueChanged(int value)
{
    // With a maximum of 30, a drag to 45 sets the slider back to 30; the nested call reports 30,
    // and the outer one returns without reporting 45.
    const int bounded = qBound(0, value, m_nMaxVolume);
    if (bounded != value) {
        // Setting the slider runs this slot again with the bounded value.
        m_Slider->setValue(bounded);
        return;
    }
    emit SigSliderValueChanged(bounded);
}

void VolumeDialog::SlotBtnClose()
{
    close();
}

bool VolumeDialog::eventFilter(QObject *object, QEvent *event)
{
    // The type is tested before the cast, which is valid only for mouse events. Returning true
    // ends the handling of the press that closed the popup.
    if (object == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        close();
        return true;
    }
    return QDialog::eventFilter(object, event);
}
