#ifndef VOLUMEDIALOG_H
#define VOLUMEDIALOG_H

#include <QDialog>

class QPushButton;
class QSlider;

// Frameless volume popup of the now-playing bar: close, slider, minus and
// plus. Every change is reported at once; the highest volume comes from the
// setup page's setting ("Setup"/"setup_max_volume", 30 when unusable).
class VolumeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VolumeDialog(QWidget *parent = nullptr);
    ~VolumeDialog() override;

    void SetValue(int volume);
    int GetMaxVolume() const { return m_nMaxVolume; }

signals:
    void SigIncrease(int value);
    void SigDecrease(int value);
    void SigSliderValueChanged(int value);

private slots:
    void SlotBtnDecrease();
    void SlotBtnIncrease();
    void SlotSliderValueChanged(int value);
    void SlotBtnClose();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    int m_nMaxVolume = 30;
    QPushButton *m_BtnClose = nullptr;
    QSlider *m_Slider = nullptr;
    QPushButton *m_BtnDecrease = nullptr;
    QPushButton *m_BtnIncrease = nullptr;
};

#endif // VOLUMEDIALOG_H
