#ifndef TIMEMANUALDIALOG_H
#define TIMEMANUALDIALOG_H

#include <QDialog>

#include "util/CJsonNode.h"

class QComboBox;
class QLabel;
class QPushButton;

// The device's date and time set by hand. It starts from the computer's
// clock; the form gives only the captions of the date and time rows and the
// buttons. The reply carries "Date" (yyyy-MM-dd) and "Time" (HH:mm, 24-hour).
class TimeManualDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TimeManualDialog(QWidget *parent = nullptr);
    ~TimeManualDialog() override;

    void SetNodeForm(CJsonNode form);
    void SetInputs(CJsonNode inputs);
    CJsonNode GetNodeData() const;

public slots:
    void accept() override;
    void reject() override;

private slots:
    void SlotFitDays();

private:
    void SetupUi();

    int m_nOkAction;
    int m_nCancelAction;

    QLabel *m_LabelDate = nullptr;
    QComboBox *m_CbYear = nullptr;
    QComboBox *m_CbMonth = nullptr;
    QComboBox *m_CbDay = nullptr;
    QLabel *m_LabelTime = nullptr;
    QComboBox *m_CbAMPM = nullptr;
    QComboBox *m_CbHour = nullptr;
    QComboBox *m_CbMinute = nullptr;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // TIMEMANUALDIALOG_H
