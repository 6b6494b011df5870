#ifndef ALARMDIALOG_H
#define ALARMDIALOG_H

#include <QDialog>
#include <QString>

#include "util/CJsonNode.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The alarm and automatic shut-down form: an on/off switch, a volume, the
// lists "Repeat", "Type" and "Sound" and a time of day in 12-hour form. Each
// input fills its row by its kind (lists by their "Key"), not its position.
class AlarmDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AlarmDialog(QWidget *parent = nullptr);
    ~AlarmDialog() override;

    void SetNodeForm(CJsonNode form);
    void SetInputs(CJsonNode inputs);
    CJsonNode GetNodeData() const;

public slots:
    void accept() override;
    void reject() override;

private slots:
    void SlotActive(bool active);
    void SlotSliderValueChanged(int value);

private:
    void SetupUi();
    QFrame *ListRow(const QString &name, QLabel **label, QComboBox **box);
    void SetTime(const QString &value);
    static void SelectText(QComboBox *box, const QString &text);
    static CJsonNode ListValue(const QComboBox *box);

    int m_nOkAction;
    int m_nCancelAction;
    QString m_strHiddenKey;
    QString m_strHiddenValue;

    QFrame *m_FrameActive = nullptr;
    QLabel *m_LabelActive = nullptr;
    QCheckBox *m_CheckBoxActive = nullptr;
    QFrame *m_FrameVolume = nullptr;
    QLabel *m_LabelVolume = nullptr;
    QSlider *m_Slider = nullptr;
    QLabel *m_LabelVolumeValue = nullptr;
    QFrame *m_FrameRepeat = nullptr;
    QLabel *m_LabelRepeat = nullptr;
    QComboBox *m_CbRepeat = nullptr;
    QFrame *m_FrameType = nullptr;
    QLabel *m_LabelType = nullptr;
    QComboBox *m_CbType = nullptr;
    QFrame *m_FrameSound = nullptr;
    QLabel *m_LabelSound = nullptr;
    QComboBox *m_CbSound = nullptr;
    QFrame *m_FrameTime = nullptr;
    QLabel *m_LabelTime = nullptr;
    QComboBox *m_CbAMPM = nullptr;
    QComboBox *m_CbHour = nullptr;
    QComboBox *m_CbMinute = nullptr;
    QPushButton *m_BtnOK = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // ALARMDIALOG_H
