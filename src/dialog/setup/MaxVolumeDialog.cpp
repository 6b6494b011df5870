/*
 * Lets the user choose two volumes from 0 to 100, each with a slider and a number beside it.
 * SetupUi builds both rows from one table, and the constructor then connects the sliders to the
 * slots that keep the numbers current. The slot of the current volume also pulls its slider back
 * to the maximum, so a caller has to set the maximum before the current volume. The sliders hold
 * the only copy of both values, and the getters read them from there.
 */
#include "dialog/setup/MaxVolumeDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupRows.h"

MaxVolumeDialog::MaxVolumeDialog(QWidget *parent)
    : QDialog(parent)
{
    SetupUi();
    connect(m_SliderMaxVol, &QSlider::valueChanged, this, &MaxVolumeDialog::SlotMaxVolValueChanged);
    connect(m_SliderCurVol, &QSlider::valueChanged, this, &MaxVolumeDialog::SlotCurVolValueChanged);
}

MaxVolumeDialog::~MaxVolumeDialog() = default;

void MaxVolumeDialog::SetupUi()
{
    resize(320, 156);
    setWindowTitle(tr("Max Volume"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::SliderRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    // The last two members point at the fields that the loop fills, so each row's slider and
    // number end up in the right members. The order of the entries is the order of the rows.
    const struct
    {
        const char *frame;
        const char *label;
        QString caption;
        const char *slider;
        const char *number;
        QSlider **sliderOut;
        QLabel **numberOut;
    } rows[] = {
        {"frame", "label", tr("Max Volume"), "horizontalSliderMaxVol", "labelMaxVol", &m_SliderMaxVol, &m_LabelMaxVol},
        {"frame_2", "label_2", tr("Current Volume"), "horizontalSliderCurVol", "labelCurVol", &m_SliderCurVol,
         &m_LabelCurVol},
    };
    int line = 0;
    QList<QLabel *> captions;
    for (const auto &row : rows) {
        QHBoxLayout *layout = nullptr;
        QFrame *frame = SetupRows::Frame(this, row.frame, &layout, false);
        QLabel *caption = SetupRows::Label(frame, row.label, row.caption);
        SetupRows::AtLeast(caption, 140);
        captions << caption;
        layout->addWidget(caption);
        QSlider *slider = new QSlider(Qt::Horizontal, frame);
        slider->setObjectName(row.slider);
        slider->setMinimumWidth(100);
        // The slider clamps what it is given to this range, so a value of 130 is kept as 100.
        slider->setRange(0, 100);
        layout->addWidget(slider);
        QLabel *number = SetupRows::NumberLabel(frame, row.number);
        layout->addWidget(number);
        grid->addWidget(frame, line++, 0);
        *row.sliderOut = slider;
        *row.numberOut = number;
    }

    // Both sliders start at the same place.
    const int captionWidth = qMax(captions.at(0)->minimumWidth(), captions.at(1)->minimumWidth());
    // Both captions get the wider minimum: widths of 140 and 160 become 160 for both.
    for (QLabel *caption : captions)
        caption->setMinimumWidth(captionWidth);

    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    // Plain text buttons, without the platform's icons.
    for (QAbstractButton *button : m_ButtonBox->buttons())
        button->setIcon(QIcon());
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &MaxVolumeDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &MaxVolumeDialog::reject);
    // After the loop line is 2, the grid row below both sliders.
    grid->addWidget(m_ButtonBox, line, 0);
}

void MaxVolumeDialog::SetMaxVol(int value)
{
    // A slider emits valueChanged only on a real change. Setting 0 on a new dialog runs no slot,
    // so the number is also written here.
    m_SliderMaxVol->setValue(value);
    // The slider's own value: one given out of range is shown as the slider took it.
    m_LabelMaxVol->setText(QString::number(m_SliderMaxVol->value()));
}

void MaxVolumeDialog::SetCurVol(int value)
{
    // This runs the limiting slot as well. On a new dialog the maximum is still 0, so a current
    // volume of 30 set before the maximum ends up as 0.
    m_SliderCurVol->setValue(value);
    m_LabelCurVol->setText(QString::number(m_SliderCurVol->value()));
}

int MaxVolumeDialog::GetMaxVol() const
{
    return m_SliderMaxVol->value();
}

int MaxVolumeDialog::GetCurVol() const
{
    return m_SliderCurVol->value();
}

void MaxVolumeDialog::SlotMaxVolValueChanged(int value)
{
    // Only the number: a current volume above a lowered maximum is shown as
    // it is and stays until its own slider moves.
    m_LabelMaxVol->setText(QString::number(value));
}

void MaxVolumeDialog::SlotCurVolValueChanged(int value)
{
    // With a maximum of 40, a move to 70 gives 40. Setting the slider to 40 enters this slot once
    // more, where nothing changes any longer, so no further signal is sent and the nesting ends.
    const int limited = qMin(value, m_SliderMaxVol->value());
    m_SliderCurVol->setValue(limited);
    m_LabelCurVol->setText(QString::number(limited));
}
