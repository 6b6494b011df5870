/*
 * Edits the name and frequency of a station, converting between the kHz of the interface and the
 * MHz of the spin box. SetBand turns the device's numbers into MHz and passes them to SetRange,
 * which sets labels, step and limits. SetFrequency keeps its value in a field besides showing it,
 * so SetFrequency and SetRange can be called in either order.
 */
#include "dialog/AddRadioDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtMath>

#include "dialog/DialogLook.h"

namespace {

const int kFallbackFreqMin = 7600;
const int kFallbackFreqMax = 10800;
const int kFallbackFreqStep = 5;

// Makes one framed form row and returns its layout through the out parameter. SetupUi reuses the
// same two variables for each row, so widgets must be added before the next call.
QFrame *RowFrame(QWidget *parent, const QString &name, QHBoxLayout **layout)
{
    QFrame *frame = new QFrame(parent);
    frame->setObjectName(name);
    DialogLook::StyleFrame(frame);
    *layout = new QHBoxLayout(frame);
    return frame;
}

QLabel *Label(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

AddRadioDialog::AddRadioDialog(QWidget *parent)
    : QDialog(parent)
{
    SetupUi();
}

AddRadioDialog::~AddRadioDialog() = default;

void AddRadioDialog::SetupUi()
{
    setObjectName("AddRadioDialog");
    resize(294, 228);
    setWindowTitle(tr("Add"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit
                                          | DialogLook::DoubleSpinBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    QHBoxLayout *row = nullptr;
    QFrame *frame = RowFrame(this, "frame", &row);
    row->addWidget(Label(frame, "label", tr("Name")));
    m_LineEdit = new QLineEdit(frame);
    m_LineEdit->setObjectName("lineEdit");
    m_LineEdit->setFixedWidth(100);
    row->addWidget(m_LineEdit);
    grid->addWidget(frame, 0, 0);

    frame = RowFrame(this, "frame_2", &row);
    row->addWidget(Label(frame, "label_2", tr("Freqency")));
    m_SpinBox = new QDoubleSpinBox(frame);
    m_SpinBox->setObjectName("doubleSpinBox");
    m_SpinBox->setFixedWidth(100);
    m_SpinBox->setDecimals(2);
    m_SpinBox->setSingleStep(0.1);
    row->addWidget(m_SpinBox);
    grid->addWidget(frame, 1, 0);

    frame = RowFrame(this, "frame_3", &row);
    row->addWidget(Label(frame, "label_4", tr("Min.")));
    m_LabelMin = Label(frame, "labelMin", tr("0.0"));
    row->addWidget(m_LabelMin);
    row->addWidget(Label(frame, "label_3", tr("MHz")));
    row->addWidget(Label(frame, "label_6", tr("~")));
    row->addWidget(Label(frame, "label_7", tr("Max.")));
    m_LabelMax = Label(frame, "labelMax", tr("0.0"));
    row->addWidget(m_LabelMax);
    row->addWidget(Label(frame, "label_5", tr("MHz")));
    grid->addWidget(frame, 2, 0);

    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    // The pill image is the whole button: no style icons on it.
    for (QAbstractButton *button : m_ButtonBox->buttons())
        button->setIcon(QIcon());
    grid->addWidget(m_ButtonBox, 3, 0);
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AddRadioDialog::SetTitle(QString title)
{
    setWindowTitle(title);
}

void AddRadioDialog::SetName(QString name)
{
    m_LineEdit->setText(name);
}

QString AddRadioDialog::GetName() const
{
    return m_LineEdit->text();
}

// Takes 98100 kHz as 98.1 MHz. The spin box clamps what it shows to its present limits, but the
// field keeps the value as given for a later SetRange.
void AddRadioDialog::SetFrequency(double kHz)
{
    m_dFrequency = kHz / 1000.0;
    m_bFrequency = true;
    m_SpinBox->setValue(m_dFrequency);
}

// A shown 98.10 becomes 9810 hundredths, and times 10 that is 98100 kHz.
double AddRadioDialog::GetFrequency() const
{
    // The spin box holds hundredths of a MHz; rounding them keeps 98.10 MHz
    // from coming back as 98099.999... kHz, which a caller would cut to 98099.
    return double(qRound64(m_SpinBox->value() * 100.0)) * 10.0;
}

void AddRadioDialog::SetRange(double min, double max, double step)
{
    // Six significant digits without trailing zeros: 87.5 stays "87.5" and 108.0 is shown as
    // "108".
    m_LabelMin->setText(QString::number(min, 'g', 6));
    m_LabelMax->setText(QString::number(max, 'g', 6));
    m_SpinBox->setSingleStep(step);
    m_SpinBox->setRange(min, max);
    // The limits must be set first, since setValue clamps to them. With 107900 kHz given before
    // any band, the box shows 99.99; after a range of 87.5 to 108 this line brings back 107.9.
    // Without a given frequency the box starts at the lower limit.
    m_SpinBox->setValue(m_bFrequency ? m_dFrequency : min);
}

void AddRadioDialog::SetBand(int min, int max, int step)
{
    // One bad number replaces all three, so a fallback limit is not mixed with one from the
    // device. A valid 8750, 10800, 10 passes through as 87.5 to 108 MHz with step 0.1.
    if (min <= 0 || max <= min || step <= 0) {
        min = kFallbackFreqMin;
        max = kFallbackFreqMax;
        step = kFallbackFreqStep;
    }
    SetRange(min / 100.0, max / 100.0, step / 100.0);
}
