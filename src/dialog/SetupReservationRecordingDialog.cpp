/*
 * Edits one timed recording through drop-down lists and converts between the record and the lists.
 * The constructor builds the widgets and presets the current time; SetNodeData() then loads a
 * record, and GetNodeData() builds a new one from what the lists show. Between the two only m_nID
 * is held outside the widgets. The start is shown as AM/PM with hours 0 to 11, while the record
 * uses 24 hours, so SetStart() and GetNodeData() have to stay exact opposites.
 */
#include "dialog/SetupReservationRecordingDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "dialog/DialogLook.h"
#include "util/Clock.h"
#include "util/log.h"

namespace {

// Used to fill the list, to select in it and to compare when reading back. It is not translated,
// so the comparison holds in any language.
const char kPM[] = "PM";

// Both ends are included. Items are later found by their text and not by position, so a list may
// start at any number.
QComboBox *NumberList(QWidget *parent, const QString &name, int first, int last)
{
    QComboBox *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    for (int i = first; i <= last; ++i)
        combo->addItem(QString::number(i));
    return combo;
}

// Selects the item whose text is exactly text; otherwise the list keeps its item.
void SelectText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// The lists hold numbers without leading zeros; "05" selects "5".
void SelectNumber(QComboBox *combo, int value)
{
    SelectText(combo, QString::number(value));
}

// "5" becomes "05"; a text of two or more characters is returned whole.
QString Pad(const QString &text)
{
    return text.rightJustified(2, '0');
}

QLabel *Caption(QWidget *parent, const QString &name, const QString &text, bool right = false)
{
    QLabel *label = new QLabel(text, parent);
    label->setObjectName(name);
    if (right)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Returns the frame and hands its new layout out through the second pointer, so the caller can
// fill the row at once. SetupUi() reuses one row variable for all its frames, which means the
// widgets of a frame have to be added before the next call.
QFrame *Frame(QWidget *parent, const QString &name, QHBoxLayout **layout)
{
    QFrame *frame = new QFrame(parent);
    frame->setObjectName(name);
    DialogLook::StyleFrame(frame);
    *layout = new QHBoxLayout(frame);
    return frame;
}

} // namespace

SetupReservationRecordingDialog::SetupReservationRecordingDialog(QWidget *parent)
    : QDialog(parent)
{
    // The widgets have to exist before SetStart() selects anything in them.
    SetupUi();
    // Without a preset the lists would rest on their first items, in the year 2000.
    SetStart(Clock::Now());
}

SetupReservationRecordingDialog::~SetupReservationRecordingDialog() = default;

void SetupReservationRecordingDialog::SetupUi()
{
    setObjectName("SetupReservationRecordingDialog");
    resize(671, 286);
    setWindowTitle(tr("Dialog"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::CheckBox
                                          | DialogLook::ComboBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    QHBoxLayout *row = nullptr;
    QFrame *frame = Frame(this, "frame_4", &row);
    m_LabelTitle = Caption(frame, "labelTitle", QString());
    // The name is the device's text.
    m_LabelTitle->setTextFormat(Qt::PlainText);
    m_LabelTitle->setMinimumWidth(50);
    m_LabelTitle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    row->addWidget(m_LabelTitle);
    row->addItem(new QSpacerItem(491, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_CbActive = new QCheckBox(tr("Active"), frame);
    m_CbActive->setObjectName("cbActive");
    row->addWidget(m_CbActive);
    grid->addWidget(frame, 0, 0, 1, 2);

    grid->addWidget(Caption(this, "labelDate", tr("Select Date"), true), 1, 0);
    frame = Frame(this, "frameDate", &row);
    // A year outside this range finds no item, and the list then keeps the year it showed.
    m_CbYear = NumberList(frame, "cbYear", 2000, 2100);
    m_CbMonth = NumberList(frame, "cbMonth", 1, 12);
    m_CbDay = NumberList(frame, "cbDay", 1, 31);
    row->addWidget(Caption(frame, "labelYear", tr("Year"), true));
    row->addWidget(m_CbYear);
    row->addWidget(Caption(frame, "labelMonth", tr("Month"), true));
    row->addWidget(m_CbMonth);
    row->addWidget(Caption(frame, "labelDay", tr("Day"), true));
    row->addWidget(m_CbDay);
    grid->addWidget(frame, 1, 1);

    grid->addWidget(Caption(this, "labelTime", tr("Select Time"), true), 2, 0);
    frame = Frame(this, "frameTime", &row);
    m_CbAMPM = new QComboBox(frame);
    m_CbAMPM->setObjectName("cbAMPM");
    m_CbAMPM->addItems({"AM", kPM});
    // Noon and midnight appear as hour 0, not 12, which keeps the conversion a plain remainder by
    // 12.
    m_CbHour = NumberList(frame, "cbHour", 0, 11);
    m_CbMinute = NumberList(frame, "cbMinute", 0, 59);
    row->addWidget(Caption(frame, "labelAMPM", tr("AM/PM"), true));
    row->addWidget(m_CbAMPM);
    row->addWidget(Caption(frame, "labelHour", tr("Hour"), true));
    row->addWidget(m_CbHour);
    row->addWidget(Caption(frame, "labelMinute", tr("Minute"), true));
    row->addWidget(m_CbMinute);
    grid->addWidget(frame, 2, 1);

    grid->addWidget(Caption(this, "labelRecordTime", tr("Recording Time"), true), 3, 0);
    frame = Frame(this, "frameRecordTime", &row);
    m_CbRecordHour = NumberList(frame, "cbRecordHour", 0, 5);
    m_CbRecordMinute = NumberList(frame, "cbRecordMinute", 0, 59);
    row->addWidget(Caption(frame, "labelRecordHour", tr("Hour"), true));
    row->addWidget(m_CbRecordHour);
    row->addWidget(Caption(frame, "labelRecordMinute", tr("Minute"), true));
    row->addWidget(m_CbRecordMinute);
    row->addStretch();
    grid->addWidget(frame, 3, 1);

    // Save has the accept role, so it arrives through accepted() just as an OK button would.
    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    // The pill image is the whole button: no style icons on it.
    for (QAbstractButton *button : m_ButtonBox->buttons())
        button->setIcon(QIcon());
    grid->addWidget(m_ButtonBox, 4, 0, 1, 2);
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &SetupReservationRecordingDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &SetupReservationRecordingDialog::reject);
}

// Splits a 24-hour time for the lists: 0:05 becomes AM 0 5, 12:30 becomes PM 0 30 and 23:10
// becomes PM 11 10.
void SetupReservationRecordingDialog::SetStart(const QDateTime &start)
{
    const QDate date = start.date();
    const QTime time = start.time();
    SelectNumber(m_CbYear, date.year());
    SelectNumber(m_CbMonth, date.month());
    SelectNumber(m_CbDay, date.day());
    SelectText(m_CbAMPM, time.hour() >= 12 ? kPM : "AM");
    SelectNumber(m_CbHour, time.hour() % 12);
    SelectNumber(m_CbMinute, time.minute());
}

// Reads a start from text and returns false if it does not fit. All checks come before the first
// selection, so a refused text leaves the lists as they were. "2024-3-7 18:05" selects 2024, 3, 7,
// PM, 6 and 5.
bool SetupReservationRecordingDialog::SetStart(const QString &date)
{
    // The pattern covers the whole text, so a time with seconds is refused. It is static to be
    // compiled only once.
    static const QRegularExpression form("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2})$");
    const QRegularExpressionMatch match = form.match(date);
    if (!match.hasMatch())
        return false;
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    // Hour and minute need no lower bound, because the pattern admits no minus sign. The digit
    // limits also keep toInt() from overflowing.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59)
        return false;

    SelectNumber(m_CbYear, match.captured(1).toInt());
    SelectNumber(m_CbMonth, month);
    SelectNumber(m_CbDay, day);
    SelectText(m_CbAMPM, hour > 11 ? kPM : "AM");
    SelectNumber(m_CbHour, hour % 12);
    SelectNumber(m_CbMinute, minute);
    return true;
}

// The incoming record and the one from GetNodeData() use different names: the title is read from
// "Top" and returned as "Name", and the start is read from "Date" and returned as "Time".
void SetupReservationRecordingDialog::SetNodeData(CJsonNode node)
{
    m_nID = node.GetInt("ID");
    m_LabelTitle->setText(node.GetString("Top"));
    // The whole name stays readable; the spacer beside it gives way.
    m_LabelTitle->setMinimumWidth(qMax(50, m_LabelTitle->sizeHint().width()));
    m_CbActive->setChecked(node.GetBool("Active"));

    const int duration = node.GetInt("Duration");
    // A negative duration leaves both length lists as they are. 90 selects 1 hour and 30 minutes;
    // 450 selects 7 and 30, for which the item "7" is added first.
    if (duration >= 0) {
        // The hour list ends at 5; a longer stored recording gets its own
        // hour item, so that it is shown and returned as it is.
        const QString hours = QString::number(duration / 60);
        // Searching first avoids a second item for the same hour when another long record is
        // loaded.
        if (m_CbRecordHour->findText(hours, Qt::MatchExactly) < 0)
            m_CbRecordHour->addItem(hours);
        SelectText(m_CbRecordHour, hours);
        SelectNumber(m_CbRecordMinute, duration % 60);
    }

    const QString date = node.GetString("Date");
    if (date.isEmpty()) {
        // Adding seconds to the full date and time carries over midnight: at 23:55 the preset is
        // 0:05 on the next day.
        SetStart(Clock::Now().addSecs(600));
    } else if (!SetStart(date)) {
        LogWarning("unreadable date [%s]", date.toUtf8().constData());
        SetStart(Clock::Now().addSecs(600));
    }
}

CJsonNode SetupReservationRecordingDialog::GetNodeData() const
{
    // Turns the 12-hour form back into 24 hours: AM 0 stays 0, PM 0 gives 12 and PM 11 gives 23.
    int hour = m_CbHour->currentText().toInt();
    if (m_CbAMPM->currentText() == kPM)
        hour += 12;
    // Month, day, hour and minute are padded to two digits, while the year items already have
    // four. The lists 2024, 3, 7, PM, 6, 5 give "2024-03-07 18:05", which SetStart() can read
    // again.
    const QString time = QString("%1-%2-%3 %4:%5")
                             .arg(m_CbYear->currentText(), Pad(m_CbMonth->currentText()), Pad(m_CbDay->currentText()),
                                  Pad(QString::number(hour)), Pad(m_CbMinute->currentText()));
    // The length goes out in minutes: 7 hours and 30 minutes give 450.
    const int duration = m_CbRecordHour->currentText().toInt() * 60 + m_CbRecordMinute->currentText().toInt();

    CJsonNode node(CJsonNode::Object);
    // m_nID is -1 until SetNodeData() has run, so a record that was never loaded goes out without
    // an "ID".
    if (m_nID >= 0)
        node.Add("ID", QString::number(m_nID));
    node.Add("Name", m_LabelTitle->text());
    node.Add("Active", m_CbActive->isChecked());
    node.Add("Time", time);
    node.Add("Duration", duration);
    return node;
}

void SetupReservationRecordingDialog::accept()
{
    QDialog::accept();
}

void SetupReservationRecordingDialog::reject()
{
    QDialog::reject();
}
