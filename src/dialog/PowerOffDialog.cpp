/*
 * Builds the power-off question as stacked grid rows: prompt, device names, wake-on-LAN check box
 * and the OK and Cancel buttons. The constructor creates all widgets, so SetDevices and IsWol can
 * be called at once. Nothing here switches a device off; the caller acts on the dialog's result
 * and on IsWol.
 */
#include "dialog/PowerOffDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "dialog/DialogLook.h"

PowerOffDialog::PowerOffDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("PowerOffDialog");
    resize(341, 214);
    setWindowTitle(tr("Power off"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::CheckBox | DialogLook::PushButton)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    QHBoxLayout *row0 = new QHBoxLayout(frame);
    m_LabelPowerOff = new QLabel(tr("Do you want to power off?"), frame);
    m_LabelPowerOff->setObjectName("labelPowerOff");
    m_LabelPowerOff->setAlignment(Qt::AlignCenter);
    row0->addWidget(m_LabelPowerOff);
    grid->addWidget(frame, 0, 0);

    QFrame *frame3 = new QFrame(this);
    frame3->setObjectName("frame_3");
    QHBoxLayout *row1 = new QHBoxLayout(frame3);
    m_LabelDevices = new QLabel(frame3);
    m_LabelDevices->setObjectName("labelDevices");
    m_LabelDevices->setAlignment(Qt::AlignCenter);
    // Device names are the devices' own text.
    m_LabelDevices->setTextFormat(Qt::PlainText);
    // Hidden until SetDevices supplies text, so a dialog opened without names shows only the
    // question and the check box.
    m_LabelDevices->hide();
    row1->addWidget(m_LabelDevices);
    grid->addWidget(frame3, 1, 0);

    QFrame *frame2 = new QFrame(this);
    frame2->setObjectName("frame_2");
    QHBoxLayout *row2 = new QHBoxLayout(frame2);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_CbWol = new QCheckBox(tr("Wake on lan"), frame2);
    m_CbWol->setObjectName("cbWol");
    QFont font("Segoe UI", 14);
    font.setBold(false);
    font.setItalic(false);
    m_CbWol->setFont(font);
    // Preset, so confirming without touching the box makes IsWol return true.
    m_CbWol->setChecked(true);
    row2->addWidget(m_CbWol);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(frame2, 2, 0);

    m_ButtonBox = DialogLook::AddPlainOkCancel(this, grid, 3);
}

PowerOffDialog::~PowerOffDialog() = default;

// Takes one ready-made string and replaces the earlier text; a second call does not add to the
// first.
void PowerOffDialog::SetDevices(QString names)
{
    m_LabelDevices->setText(names);
    m_LabelDevices->show();
}

// Reads the box as it stands. Cancelling does not reset it, so check the dialog's result before
// using this.
bool PowerOffDialog::IsWol() const
{
    return m_CbWol->isChecked();
}
