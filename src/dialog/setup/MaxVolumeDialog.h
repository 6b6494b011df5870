#ifndef MAXVOLUMEDIALOG_H
#define MAXVOLUMEDIALOG_H

#include <QDialog>

class QLabel;
class QSlider;
class QDialogButtonBox;

// The program's own maximum volume together with the device's current
// volume, which the dialog keeps at or below the maximum. It reads and
// writes no settings and sends nothing: the setup page does that.
class MaxVolumeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MaxVolumeDialog(QWidget *parent = nullptr);
    ~MaxVolumeDialog() override;

    void SetMaxVol(int value);
    void SetCurVol(int value);
    int GetMaxVol() const;
    int GetCurVol() const;

private slots:
    void SlotMaxVolValueChanged(int value);
    void SlotCurVolValueChanged(int value);

private:
    void SetupUi();

    QSlider *m_SliderMaxVol = nullptr;
    QLabel *m_LabelMaxVol = nullptr;
    QSlider *m_SliderCurVol = nullptr;
    QLabel *m_LabelCurVol = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // MAXVOLUMEDIALOG_H
