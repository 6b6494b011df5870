/*
 * Builds an alarm form from a device's description and turns the user's choices into a JSON reply.
 * The constructor creates the rows and hides them; SetNodeForm reads the form, sets up the buttons
 * and hands the inputs to SetInputs, which shows and fills the row that suits each input.
 * GetNodeData later reads the widgets, and a row's hidden state decides whether the volume and the
 * lists are in the reply, so the inputs have to be set first. The time is edited in 12-hour form
 * but received and sent in 24-hour form.
 */
#include "dialog/setup/AlarmDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupForm.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupFormResult.h"
#include "dialog/setup/SetupRows.h"
#include "util/Clock.h"
#include "util/DeviceTypes.h"
#include "util/FocusLook.h"

namespace {

// The switch stays an ordinary check box: only its indicator is replaced by an off or an on image,
// so checked state and signals work as usual.
QString ToggleRule()
{
    return "QCheckBox::indicator\n{\n\twidth: 20px;\n\theight: 10px;\n}\n"
           "QCheckBox::indicator:unchecked\n{\n\timage: url(\":/resource/groupp-btn20-togle-off.png\");\n}\n"
           "QCheckBox::indicator:checked\n{\n\timage: url(\":/resource/groupp-btn20-togle-on.png\");\n}\n"
           // A toggle without text: the button rule's outline would ring only
           // the switch's few pixels.
           + FocusLook::FrameRule("QCheckBox");
}

// Both ends are included. When first is 0 an item's index equals its number, which the constructor
// relies on when it sets hour and minute by index.
QComboBox *NumberList(QWidget *parent, const QString &name, int first, int last)
{
    QComboBox *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    for (int i = first; i <= last; ++i)
        box->addItem(QString::number(i));
    return box;
}

QLabel *Caption(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = SetupRows::Label(parent, name, text);
    SetupRows::AtLeast(label, 65);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

AlarmDialog::AlarmDialog(QWidget *parent)
    : QDialog(parent)
    , m_nOkAction(iSetupBtnAction_None)
    , m_nCancelAction(iSetupBtnAction_None)
{
    SetupUi();
    // clicked comes from a click and not from setChecked, so the calls to setChecked in SetInputs
    // and SlotActive do not start this slot.
    connect(m_CheckBoxActive, &QCheckBox::clicked, this, &AlarmDialog::SlotActive);
    // valueChanged also fires when code moves the slider, so the number beside it follows the
    // value SetInputs applies.
    connect(m_Slider, &QSlider::valueChanged, this, &AlarmDialog::SlotSliderValueChanged);
    connect(m_BtnOK, &QPushButton::clicked, this, &AlarmDialog::accept);
    connect(m_BtnCancel, &QPushButton::clicked, this, &AlarmDialog::reject);
    // A row stays hidden until SetInputs meets an input for it.
    for (QFrame *frame : {m_FrameActive, m_FrameVolume, m_FrameRepeat, m_FrameType, m_FrameSound, m_FrameTime})
        frame->hide();
    m_BtnOK->hide();
    m_BtnCancel->hide();

    // Start at the present time, which stands if the device sends none: 15:07 selects PM, hour 3
    // and minute 7, and 12:00 selects PM and hour 0.
    const QTime now = Clock::Now().time();
    m_CbAMPM->setCurrentIndex(now.hour() >= 12 ? 1 : 0);
    m_CbHour->setCurrentIndex(now.hour() % 12);
    m_CbMinute->setCurrentIndex(now.minute());
}

AlarmDialog::~AlarmDialog() = default;

void AlarmDialog::SetupUi()
{
    resize(680, 286);
    setWindowTitle(tr("Alarm"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::CheckBox
                                          | DialogLook::ComboBox)
                  + DialogLook::DialogButtonRule() + DialogLook::SliderRule() + ToggleRule());

    QVBoxLayout *column = new QVBoxLayout(this);
    column->setObjectName("verticalLayout");

    // Each call of SetupRows::Frame points row at the new frame's layout, so a row's widgets must
    // be added before the next frame is made.
    QHBoxLayout *row = nullptr;
    m_FrameActive = SetupRows::Frame(this, "frameActive", &row, false);
    m_LabelActive = SetupRows::Label(m_FrameActive, "labelActive");
    m_LabelActive->setMaximumWidth(150);
    row->addWidget(m_LabelActive);
    m_CheckBoxActive = new QCheckBox(m_FrameActive);
    m_CheckBoxActive->setObjectName("checkBoxActive");
    row->addWidget(m_CheckBoxActive);
    column->addWidget(m_FrameActive);

    m_FrameVolume = SetupRows::Frame(this, "frameVolume", &row, false);
    m_LabelVolume = SetupRows::Label(m_FrameVolume, "labelVolume");
    m_LabelVolume->setFixedWidth(150);
    row->addWidget(m_LabelVolume);
    m_Slider = new QSlider(Qt::Horizontal, m_FrameVolume);
    m_Slider->setObjectName("horizontalSlider");
    row->addWidget(m_Slider);
    m_LabelVolumeValue = SetupRows::NumberLabel(m_FrameVolume, "labelVolumeValue");
    row->addWidget(m_LabelVolumeValue);
    column->addWidget(m_FrameVolume);

    column->addWidget(m_FrameRepeat = ListRow("Repeat", &m_LabelRepeat, &m_CbRepeat));
    column->addWidget(m_FrameType = ListRow("Type", &m_LabelType, &m_CbType));
    column->addWidget(m_FrameSound = ListRow("Sound", &m_LabelSound, &m_CbSound));

    m_FrameTime = SetupRows::Frame(this, "frameTime", &row, false);
    m_LabelTime = SetupRows::Label(m_FrameTime, "labelTime");
    m_LabelTime->setFixedWidth(150);
    row->addWidget(m_LabelTime);
    row->addWidget(Caption(m_FrameTime, "labelAMPM", tr("AM/PM")));
    m_CbAMPM = new QComboBox(m_FrameTime);
    m_CbAMPM->setObjectName("cbAMPM");
    // GetNodeData takes index 1 as PM, and SetTime looks for these exact texts, so neither their
    // order nor their wording can change alone; that is why they are not translated.
    m_CbAMPM->addItems({"AM", "PM"});
    row->addWidget(m_CbAMPM);
    row->addWidget(Caption(m_FrameTime, "labelHour", tr("Hour")));
    row->addWidget(m_CbHour = NumberList(m_FrameTime, "cbHour", 0, 12));
    row->addWidget(Caption(m_FrameTime, "labelMinute", tr("Minute")));
    row->addWidget(m_CbMinute = NumberList(m_FrameTime, "cbMinute", 0, 59));
    column->addWidget(m_FrameTime);

    column->addWidget(SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel, 208, 208));
}

// Builds one list row and hands its label and box back through the pointers. The name makes the
// object names, so "Repeat" gives "frameRepeat", "labelRepeat" and "cbRepeat". The caller puts the
// returned frame into the column.
QFrame *AlarmDialog::ListRow(const QString &name, QLabel **label, QComboBox **box)
{
    QHBoxLayout *row = nullptr;
    QFrame *frame = SetupRows::Frame(this, "frame" + name, &row, false);
    *label = SetupRows::Label(frame, "label" + name);
    (*label)->setMaximumWidth(150);
    row->addWidget(*label);
    *box = new QComboBox(frame);
    (*box)->setObjectName("cb" + name);
    (*box)->setEditable(false);
    row->addWidget(*box);
    return frame;
}

void AlarmDialog::SetNodeForm(CJsonNode form)
{
    const SetupForm setupForm = SetupForm::Read(form);
    setupForm.ApplyTo(this, m_BtnOK, &m_nOkAction, m_BtnCancel, &m_nCancelAction);
    SetInputs(setupForm.inputs);
}

// Goes by the kind of each input, so their order does not matter; of two sliders, times, switches
// or hidden inputs the later one wins. Rows shown by an earlier call are not hidden again.
void AlarmDialog::SetInputs(CJsonNode inputs)
{
    for (const SetupFormInput &input : SetupFormInput::ReadAll(inputs)) {
        switch (input.type) {
        case iSetupInput_Hidden:
            // Not shown to the user; kept so that GetNodeData can hand the pair to the reply.
            m_strHiddenKey = input.key;
            m_strHiddenValue = input.value;
            break;
        case iSetupInput_Slider:
            // Without its label the row stays hidden, and GetNodeData then leaves "Volume" out.
            if (!input.showLabel)
                break;
            m_FrameVolume->show();
            m_LabelVolume->setText(input.key);
            // A range the device did not give in full keeps the slider's own.
            if (input.hasMin && input.hasMax && input.min <= input.max)
                m_Slider->setRange(input.min, input.max);
            // The range must be set before this: QSlider clamps a value to its current range, so
            // 150 would become 99 under the default 0 to 99. Text that is no number counts as 0.
            m_Slider->setValue(input.value.toInt());
            break;
        case iSetupInput_List: {
            QFrame *frame = nullptr;
            QLabel *rowLabel = nullptr;
            QComboBox *box = nullptr;
            if (input.key == "Repeat") {
                frame = m_FrameRepeat;
                rowLabel = m_LabelRepeat;
                box = m_CbRepeat;
            } else if (input.key == "Type") {
                frame = m_FrameType;
                rowLabel = m_LabelType;
                box = m_CbType;
            } else if (input.key == "Sound") {
                frame = m_FrameSound;
                rowLabel = m_LabelSound;
                box = m_CbSound;
            } else {
                // A list with another key has no row here and is passed over; the comparison is
                // case-sensitive.
                break;
            }
            frame->show();
            rowLabel->setText(input.key);
            input.FillList(box, false);
            break;
        }
        case iSetupInput_Time:
            m_FrameTime->show();
            m_LabelTime->setText(input.key);
            SetTime(input.value);
            break;
        case iSetupInput_Switch:
            m_FrameActive->show();
            m_LabelActive->setText(input.key);
            // Exactly "On" switches it on; other text, "on" included, switches it off.
            m_CheckBoxActive->setChecked(input.value == "On");
            break;
        default:
            break;
        }
    }
}

// Takes 24-hour text: "13:05" selects PM, 1 and 5, "0:30" selects AM, 0 and 30, and "12:00"
// selects PM and 0. Text without a colon leaves the lists as they are, and parts after the minute
// are ignored.
void AlarmDialog::SetTime(const QString &value)
{
    const QStringList parts = value.split(':');
    if (parts.size() < 2)
        return;
    const int hour = parts.at(0).toInt();
    if (hour > 11) {
        SelectText(m_CbAMPM, "PM");
        SelectText(m_CbHour, QString::number(hour - 12));
    } else {
        SelectText(m_CbAMPM, "AM");
        SelectText(m_CbHour, QString::number(hour));
    }
    // Going through a number drops a leading zero, so "05" finds the item "5".
    SelectText(m_CbMinute, QString::number(parts.at(1).toInt()));
}

// Selects the item with exactly this text. If there is none the selection stays, so a minute of 75
// does not empty the box.
void AlarmDialog::SelectText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Describes the selection by the item's user data, its text and its position. An empty box gives
// empty texts and index -1.
CJsonNode AlarmDialog::ListValue(const QComboBox *box)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Key", box->currentData().toString());
    node.Add("Value", box->currentText());
    node.Add("Index", box->currentIndex());
    return node;
}

CJsonNode AlarmDialog::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    SetupFormResult::AddHidden(node, m_strHiddenKey, m_strHiddenValue);
    node.Add("Active", m_CheckBoxActive->isChecked() ? "On" : "Off");
    // The hour list runs 0 to 12: both 0 and 12 stand for twelve o'clock, so
    // 12 AM is midnight and 12 PM noon.
    const int hour = m_CbHour->currentText().toInt() % 12 + (m_CbAMPM->currentIndex() > 0 ? 12 : 0);
    // Two digits each, padded with zeros: PM, 3 and 7 give "15:07", and AM, 12 and 5 give "00:05".
    node.Add("Time",
             QString("%1:%2").arg(hour, 2, 10, QChar('0')).arg(m_CbMinute->currentText().toInt(), 2, 10, QChar('0')));
    // isHidden tells whether the row itself was hidden. isVisible would also be false once the
    // dialog has closed, and the shown rows would drop out of the reply.
    if (!m_FrameVolume->isHidden())
        node.Add("Volume", m_Slider->value());
    if (!m_FrameRepeat->isHidden())
        node.Add("Repeat", ListValue(m_CbRepeat));
    if (!m_FrameType->isHidden())
        node.Add("Type", ListValue(m_CbType));
    if (!m_FrameSound->isHidden())
        node.Add("Sound", ListValue(m_CbSound));
    return node;
}

void AlarmDialog::SlotActive(bool active)
{
    m_CheckBoxActive->setChecked(active);
}

void AlarmDialog::SlotSliderValueChanged(int value)
{
    m_LabelVolumeValue->setText(QString::number(value));
}

void AlarmDialog::accept()
{
    QDialog::accept();
}

void AlarmDialog::reject()
{
    QDialog::reject();
}
