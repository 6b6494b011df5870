#ifndef ADDRADIODIALOG_H
#define ADDRADIODIALOG_H

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;

// Name and frequency of one FM station. Frequencies cross the interface in
// kHz, as the device counts them, and are shown in MHz with two decimals,
// kept inside the band that SetRange gives (0 to 99.99 MHz until then).
class AddRadioDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddRadioDialog(QWidget *parent = nullptr);
    ~AddRadioDialog() override;

    void SetTitle(QString title);
    void SetName(QString name);
    QString GetName() const;

    // kHz; shown clamped to the band, and shown again within the band after a
    // later SetRange.
    void SetFrequency(double kHz);
    // kHz of the value shown: a whole number of 10 kHz steps (two decimals of MHz).
    double GetFrequency() const;

    // The band in MHz: the limits shown as text, the step of the arrows and
    // the range of the spin box.
    void SetRange(double min, double max, double step);
    // The band as the device counts it (hundredths of a MHz); a band the
    // device has not told, or an impossible one, gives 76.00 to 108.00 MHz
    // with the step 0.05, wide enough for every broadcast band.
    void SetBand(int min, int max, int step);

private:
    void SetupUi();

    // The last frequency given, in MHz.
    double m_dFrequency = 0.0;
    bool m_bFrequency = false;

    QLineEdit *m_LineEdit = nullptr;
    QDoubleSpinBox *m_SpinBox = nullptr;
    QLabel *m_LabelMin = nullptr;
    QLabel *m_LabelMax = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // ADDRADIODIALOG_H
