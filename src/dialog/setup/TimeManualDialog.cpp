/*
 * Offers a date and a time as six drop-down lists and turns the chosen entries into two strings.
 * The constructor builds the lists, selects the current time and only then connects the year and
 * month lists to SlotFitDays, which keeps the day list as long as the month. SetNodeForm passes
 * the form's inputs on to SetInputs, which changes captions but no selection. GetNodeData keeps no
 * copy of the choice: it reads the text shown in the lists at the moment of the call.
 */
#include "dialog/setup/TimeManualDialog.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupForm.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupRows.h"
#include "util/Clock.h"
#include "util/DeviceTypes.h"

namespace {

// The list index of a year is its distance from kFirstYear, so both the list and the preselection
// depend on these bounds.
const int kFirstYear = 2000;
const int kLastYear = 2100;

QComboBox *NumberList(QWidget *parent, const QString &name, int first, int last)
{
    QComboBox *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    for (int i = first; i <= last; ++i)
        box->addItem(QString::number(i));
    // Called after the items are added, so that the widest number counts towards the width.
    SetupRows::AtLeast(box, 60);
    return box;
}

QLabel *Caption(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = SetupRows::Label(parent, name, text);
    SetupRows::AtLeast(label, 65);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Pads with a zero on the left: 5 becomes "05", while 12 stays as it is.
QString TwoDigits(int value)
{
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

} // namespace

TimeManualDialog::TimeManualDialog(QWidget *parent)
    : QDialog(parent)
    , m_nOkAction(iSetupBtnAction_None)
    , m_nCancelAction(iSetupBtnAction_None)
{
    SetupUi();
    connect(m_BtnOK, &QPushButton::clicked, this, &TimeManualDialog::accept);
    connect(m_BtnCancel, &QPushButton::clicked, this, &TimeManualDialog::reject);
    m_BtnOK->hide();
    m_BtnCancel->hide();

    const QDateTime now = Clock::Now();
    const QDate date = now.date();
    const int year = date.year();
    // 2024 selects index 24; a clock outside the listed years selects the first entry, 2000.
    m_CbYear->setCurrentIndex(year >= kFirstYear && year <= kLastYear ? year - kFirstYear : 0);
    m_CbMonth->setCurrentIndex(date.month() - 1);
    // Called directly because the change signals are not connected yet and the list still holds
    // the 31 days from SetupUi. The day can be selected only once the list has its final length.
    SlotFitDays();
    m_CbDay->setCurrentIndex(qMin(date.day(), m_CbDay->count()) - 1);
    m_CbAMPM->setCurrentIndex(now.time().hour() >= 12 ? 1 : 0);
    // The hour list runs from 0 to 11, so midnight is 0 AM, noon is 0 PM and 15:00 is 3 PM.
    m_CbHour->setCurrentIndex(now.time().hour() % 12);
    m_CbMinute->setCurrentIndex(now.time().minute());

    // The day list holds the days of the chosen month only.
    connect(m_CbYear, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TimeManualDialog::SlotFitDays);
    connect(m_CbMonth, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TimeManualDialog::SlotFitDays);
}

TimeManualDialog::~TimeManualDialog() = default;

void TimeManualDialog::SetupUi()
{
    resize(481, 134);
    setWindowTitle(tr("Time Set (Manually)"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::ComboBox)
                  + DialogLook::DialogButtonRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    QHBoxLayout *row = nullptr;
    QFrame *frame = SetupRows::Frame(this, "frame", &row);
    m_LabelDate = SetupRows::Label(frame, "labelDate");
    SetupRows::AtLeast(m_LabelDate, 50);
    row->addWidget(m_LabelDate);
    row->addWidget(Caption(frame, "labelYear", tr("Year")));
    row->addWidget(m_CbYear = NumberList(frame, "cbYear", kFirstYear, kLastYear));
    row->addWidget(Caption(frame, "labelMonth", tr("Month")));
    row->addWidget(m_CbMonth = NumberList(frame, "cbMonth", 1, 12));
    row->addWidget(Caption(frame, "labelDay", tr("Day")));
    row->addWidget(m_CbDay = NumberList(frame, "cbDay", 1, 31));
    grid->addWidget(frame, 0, 0);

    // From here row points to the layout of the second frame; widgets added to it no longer land
    // in the date row.
    frame = SetupRows::Frame(this, "frame_2", &row);
    m_LabelTime = SetupRows::Label(frame, "labelTime");
    SetupRows::AtLeast(m_LabelTime, 50);
    row->addWidget(m_LabelTime);
    row->addWidget(Caption(frame, "labelAMPM", tr("AM/PM")));
    m_CbAMPM = new QComboBox(frame);
    m_CbAMPM->setObjectName("cbAMPM");
    // These two texts stay untranslated because GetNodeData compares the selection with "PM".
    m_CbAMPM->addItems({"AM", "PM"});
    SetupRows::AtLeast(m_CbAMPM, 60);
    row->addWidget(m_CbAMPM);
    row->addWidget(Caption(frame, "labelHour", tr("Hour")));
    row->addWidget(m_CbHour = NumberList(frame, "cbHour", 0, 11));
    row->addWidget(Caption(frame, "labelMinute", tr("Minute")));
    row->addWidget(m_CbMinute = NumberList(frame, "cbMinute", 0, 59));
    grid->addWidget(frame, 1, 0);

    QFrame *frameBtn = SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel, 108, 109);
    frameBtn->setObjectName("frame_3");
    grid->addWidget(frameBtn, 2, 0);
}

void TimeManualDialog::SetNodeForm(CJsonNode form)
{
    const SetupForm setupForm = SetupForm::Read(form);
    setupForm.ApplyTo(this, m_BtnOK, &m_nOkAction, m_BtnCancel, &m_nCancelAction);
    SetInputs(setupForm.inputs);
}

void TimeManualDialog::SetInputs(CJsonNode inputs)
{
    // Inputs of other types are skipped, and if a type occurs twice the later caption stays.
    for (const SetupFormInput &input : SetupFormInput::ReadAll(inputs)) {
        if (input.type == iSetupInput_CurrDate)
            SetupRows::SetText(m_LabelDate, input.key);
        else if (input.type == iSetupInput_CurrTime)
            SetupRows::SetText(m_LabelTime, input.key);
    }
}

CJsonNode TimeManualDialog::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Date", QString("%1-%2-%3")
                         .arg(m_CbYear->currentText(), TwoDigits(m_CbMonth->currentText().toInt()),
                              TwoDigits(m_CbDay->currentText().toInt())));
    // Undoes the split made in the constructor: 0 AM gives 00, 0 PM gives 12 and 11 PM gives 23.
    const int hour = m_CbHour->currentText().toInt() + (m_CbAMPM->currentText() == "PM" ? 12 : 0);
    node.Add("Time", TwoDigits(hour) + ":" + TwoDigits(m_CbMinute->currentText().toInt()));
    return node;
}

void TimeManualDialog::SlotFitDays()
{
    const int days = QDate(m_CbYear->currentText().toInt(), m_CbMonth->currentText().toInt(), 1).daysInMonth();
    // Read before the list changes, because removing the selected item moves the selection. Going
    // from January 31 to February 2023, day is 31, the entries 31, 30 and 29 are removed and index
    // 27, the 28th, is selected. Going on to April appends 29 and 30 and leaves the 28th selected.
    const int day = m_CbDay->currentIndex() + 1;
    while (m_CbDay->count() > days)
        m_CbDay->removeItem(m_CbDay->count() - 1);
    while (m_CbDay->count() < days)
        m_CbDay->addItem(QString::number(m_CbDay->count() + 1));
    // A day past the month's end becomes its last day.
    m_CbDay->setCurrentIndex(qBound(1, day, days) - 1);
}

void TimeManualDialog::accept()
{
    QDialog::accept();
}

void TimeManualDialog::reject()
{
    QDialog::reject();
}
