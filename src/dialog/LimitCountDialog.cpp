#include "dialog/LimitCountDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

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
    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    DialogLook::StyleFrame(frame);
    QHBoxLayout *row = new QHBoxLayout(frame);
    row->setObjectName("horizontalLayout");
    QLabel *label = new QLabel(tr("Count"), frame);
    label->setObjectName("label");
    row->addWidget(label);
    m_ComboBox = new QComboBox(frame);
    m_ComboBox->setObjectName("comboBox");
    m_ComboBox->setMaxCount(10000);
    row->addWidget(m_ComboBox);
    grid->addWidget(frame, 0, 0);

    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    DialogLook::StyleButtonBox(m_ButtonBox);
    grid->addWidget(m_ButtonBox, 1, 0);
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_ComboBox->addItem("100", 100);
    m_ComboBox->addItem("300", 300);
    m_ComboBox->addItem("500", 500);
    m_ComboBox->addItem("1000", 1000);
    m_ComboBox->addItem("All", -1);
}

LimitCountDialog::~LimitCountDialog() = default;

void LimitCountDialog::SetCount(int count)
{
    const int index = m_ComboBox->findText(count > 0 ? QString::number(count) : QString("All"));
    if (index >= 0)
        m_ComboBox->setCurrentIndex(index);
}

int LimitCountDialog::GetCount()
{
    // "All" is no number and reads as 0.
    return m_ComboBox->currentText().toInt();
}
