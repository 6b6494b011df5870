#ifndef POWERONVOLUMEDIALOG_H
#define POWERONVOLUMEDIALOG_H

#include <QDialog>
#include <QString>

#include "util/CJsonNode.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The volume at power-on: a slider input at position 0 fills the row; the
// reply carries "Volume" as decimal text, then the form's hidden pair.
class PowerOnVolumeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PowerOnVolumeDialog(QWidget *parent = nullptr);
    ~PowerOnVolumeDialog() override;

    void SetNodeForm(CJsonNode form);
    void SetInputs(CJsonNode inputs);
    CJsonNode GetNodeData() const;

public slots:
    void accept() override;
    void reject() override;

private slots:
    void SlotSliderValueChanged0(int value);

private:
    void SetupUi();

    int m_nOkAction;
    int m_nCancelAction;
    QString m_strHiddenKey;
    QString m_strHiddenValue;

    QFrame *m_Frame0 = nullptr;
    QLabel *m_Label0 = nullptr;
    QSlider *m_Slider0 = nullptr;
    QLabel *m_LabelVol0 = nullptr;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // POWERONVOLUMEDIALOG_H
