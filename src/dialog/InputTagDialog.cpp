#include "dialog/InputTagDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "dialog/DialogLook.h"

InputTagDialog::InputTagDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("InputTagDialog");
    resize(244, 108);
    setWindowTitle(tr("Input"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::ComboBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    QFrame *frame = new QFrame(this);
    frame->setObjectName("frame");
    DialogLook::StyleFrame(frame);
    QHBoxLayout *row = new QHBoxLayout(frame);
    row->setObjectName("horizontalLayout");
    QLabel *label = new QLabel(tr("Name"), frame);
    label->setObjectName("label");
    row->addWidget(label);
    m_ComboBox = new QComboBox(frame);
    m_ComboBox->setObjectName("comboBox");
    m_ComboBox->setEditable(true);
    m_ComboBox->setCompleter(nullptr);
    m_ComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(m_ComboBox);
    grid->addWidget(frame, 0, 0);

    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    DialogLook::StyleButtonBox(m_ButtonBox);
    grid->addWidget(m_ButtonBox, 1, 0);
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

InputTagDialog::~InputTagDialog() = default;

void InputTagDialog::SetList(QStringList values, QString current)
{
    if (values.isEmpty())
        return;
    m_ComboBox->addItems(values);
    const int index = values.indexOf(current);
    m_ComboBox->setCurrentIndex(index >= 0 ? index : 0);
}

QString InputTagDialog::GetText()
{
    return m_ComboBox->currentText();
}
