#ifndef POWEROFFDIALOG_H
#define POWEROFFDIALOG_H

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;

// Confirms powering the device off, and whether to keep it ready to be woken.
class PowerOffDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PowerOffDialog(QWidget *parent = nullptr);
    ~PowerOffDialog() override;

    void SetDevices(QString names);
    bool IsWol() const;

private:
    QLabel *m_LabelPowerOff = nullptr;
    QLabel *m_LabelDevices = nullptr;
    QCheckBox *m_CbWol = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // POWEROFFDIALOG_H
