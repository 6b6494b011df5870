#ifndef RESIZEDIALOG_H
#define RESIZEDIALOG_H

#include <QDialog>

class QPushButton;
class QSlider;

// Frameless size popup of the sort bar: a close button and one slider; every
// move is reported at once. A left press on the popup's background closes it.
class ResizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ResizeDialog(QWidget *parent = nullptr);
    ~ResizeDialog() override;

    void SetRange(int min, int max, int value);

signals:
    void SigSliderValueChanged(int value);

private slots:
    void SlotSliderValueChanged(int value);
    void SlotBtnClose();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QPushButton *m_BtnClose = nullptr;
    QSlider *m_Slider = nullptr;
};

#endif // RESIZEDIALOG_H
