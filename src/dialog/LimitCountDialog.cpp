/*
 * Offers a fixed set of counts and converts between the number the caller uses and the label in
 * the box; the labels themselves are what both directions work with.
 */
#include "dialog/LimitCountDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "dialog/DialogLook.h"

LimitCountDialog::LimitCountDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("LimitCountDialog");
    resize(260, 112);
    setWindowTitle(tr("Input"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit
                                          | DialogLook::ComboBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    const DialogLook::LabelRow row = DialogLook::AddLabelRow(this, grid, 0, tr("Count"));
    m_ComboBox = new QComboBox(row.frame);
    m_ComboBox->setObjectName("comboBox");
    m_ComboBox->setMaxCount(10000);
    row.layout->addWidget(m_ComboBox);

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1);

    // The first entry added becomes the current one, so 100 is the default.
    m_ComboBox->addItem("100", 100);
    m_ComboBox->addItem("300", 300);
    m_ComboBox->addItem("500", 500);
    m_ComboBox->addItem("1000", 1000);
    m_ComboBox->addItem("All", -1);
}

LimitCountDialog::~LimitCountDialog() = default;

void LimitCountDialog::SetCount(int count)
{
    // Looks for an exact label: 300 finds "300", while 250 finds nothing and leaves the choice
    // alone. The "All" here must stay the same text as the entry added in the constructor.
    const int index = m_ComboBox->findText(count > 0 ? QString::number(count) : QString("All"));
    if (index >= 0)
        m_ComboBox->setCurrentIndex(index);
}

int LimitCountDialog::GetCount()
{
    // "All" is no number and reads as 0.
    return m_ComboBox->currentText().toInt();
}
