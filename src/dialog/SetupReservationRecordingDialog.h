#ifndef SETUPRESERVATIONRECORDINGDIALOG_H
#define SETUPRESERVATIONRECORDINGDIALOG_H

#include <QDialog>

#include "util/CJsonNode.h"

class QCheckBox;
class QComboBox;
class QDateTime;
class QDialogButtonBox;
class QLabel;

// One scheduled radio recording: the name (shown, not edited), whether it is
// active, the start in 12-hour form and the length in hours and minutes. The
// dialog sends nothing; its opener adds its own keys to GetNodeData and sends
// the record.
class SetupReservationRecordingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SetupReservationRecordingDialog(QWidget *parent = nullptr);
    ~SetupReservationRecordingDialog() override;

    // Reads "ID", "Top", "Active", "Duration" (minutes) and "Date"
    // ("yyyy-M-d h:m", leading zeros or not); an empty or unreadable "Date"
    // presets ten minutes from now.
    void SetNodeData(CJsonNode node);
    // {"ID" (only when 0 or more, as text), "Name", "Active", "Time", "Duration"}.
    CJsonNode GetNodeData() const;

public slots:
    void accept() override;
    void reject() override;

private:
    void SetupUi();
    void SetStart(const QDateTime &start);
    bool SetStart(const QString &date);

    int m_nID = -1;

    QLabel *m_LabelTitle = nullptr;
    QCheckBox *m_CbActive = nullptr;
    QComboBox *m_CbYear = nullptr;
    QComboBox *m_CbMonth = nullptr;
    QComboBox *m_CbDay = nullptr;
    QComboBox *m_CbAMPM = nullptr;
    QComboBox *m_CbHour = nullptr;
    QComboBox *m_CbMinute = nullptr;
    QComboBox *m_CbRecordHour = nullptr;
    QComboBox *m_CbRecordMinute = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // SETUPRESERVATIONRECORDINGDIALOG_H
