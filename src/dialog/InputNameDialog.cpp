#include "dialog/InputNameDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "dialog/DialogLook.h"

InputNameDialog::InputNameDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("InputNameDialog");
    resize(260, 112);
    setWindowTitle(tr("Input"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit)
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
    m_LineEdit = new QLineEdit(frame);
    m_LineEdit->setObjectName("lineEdit");
    row->addWidget(m_LineEdit);
    grid->addWidget(frame, 0, 0);

    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    DialogLook::StyleButtonBox(m_ButtonBox);
    grid->addWidget(m_ButtonBox, 1, 0);
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

InputNameDialog::~InputNameDialog() = default;

void InputNameDialog::SetName(QString name)
{
    m_LineEdit->setText(name);
}

QString InputNameDialog::GetName()
{
    return m_LineEdit->text();
}
