#ifndef ANALOGINVOLUMEDIALOG_H
#define ANALOGINVOLUMEDIALOG_H

#include <QDialog>
#include <QList>

#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The levels of the three analog inputs; slider inputs at positions 0, 1 and
// 2 fill the rows "Analog in", "Aux in" and "Phono in". The reply carries
// "ANALOG IN", "AUX IN" and "PHONO IN" as integers, always all three.
class AnalogInVolumeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AnalogInVolumeDialog(QWidget *parent = nullptr);
    ~AnalogInVolumeDialog() override;

    void SetNodeForm(CJsonNode form);
    void SetInputs(CJsonNode inputs);
    CJsonNode GetNodeData() const;

public slots:
    void accept() override;
    void reject() override;

private slots:
    void SlotSliderValueChanged0(int value);
    void SlotSliderValueChanged1(int value);
    void SlotSliderValueChanged2(int value);

private:
    void SetupUi();

    int m_nOkAction;
    int m_nCancelAction;

    QList<QFrame *> m_Frames;
    QList<QLabel *> m_Labels;
    QList<QSlider *> m_Sliders;
    QList<QLabel *> m_LabelVols;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // ANALOGINVOLUMEDIALOG_H
