#ifndef CUSTOMEQDIALOG_H
#define CUSTOMEQDIALOG_H

#include <QDialog>
#include <QList>

#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The ten-band equaliser: slider inputs at positions 1 to 10 fill the bands
// (position 0 is not used). The reply carries "63 Hz" to "20 kHz", each the
// band's value as decimal text, always all ten.
class CustomEQDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CustomEQDialog(QWidget *parent = nullptr);
    ~CustomEQDialog() override;

    void SetNodeForm(CJsonNode form);
    void SetInputs(CJsonNode inputs);
    CJsonNode GetNodeData() const;

public slots:
    void accept() override;
    void reject() override;

private slots:
    void SlotSliderValueChanged00(int value);
    void SlotSliderValueChanged01(int value);
    void SlotSliderValueChanged02(int value);
    void SlotSliderValueChanged03(int value);
    void SlotSliderValueChanged04(int value);
    void SlotSliderValueChanged05(int value);
    void SlotSliderValueChanged06(int value);
    void SlotSliderValueChanged07(int value);
    void SlotSliderValueChanged08(int value);
    void SlotSliderValueChanged09(int value);

private:
    void SetupUi();
    void ShowValue(int band, int value);

    int m_nOkAction;
    int m_nCancelAction;

    QList<QFrame *> m_Frames;
    QList<QLabel *> m_Labels;
    QList<QSlider *> m_Sliders;
    QList<QLabel *> m_LabelEQs;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // CUSTOMEQDIALOG_H
