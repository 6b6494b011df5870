/*
 * Asks for one line of text, which lives only in the line edit: SetName fills it before the dialog
 * runs and GetName reads it afterwards.
 */
#include "dialog/InputNameDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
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
    const DialogLook::LabelRow row = DialogLook::AddLabelRow(this, grid, 0, tr("Name"));
    m_LineEdit = new QLineEdit(row.frame);
    m_LineEdit->setObjectName("lineEdit");
    row.layout->addWidget(m_LineEdit);

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1);
}

InputNameDialog::~InputNameDialog() = default;

// Replaces whatever the field holds. GetName returns the field's text after Cancel as well, so the
// caller has to check the dialog's result.
void InputNameDialog::SetName(QString name)
{
    m_LineEdit->setText(name);
}

QString InputNameDialog::GetName()
{
    return m_LineEdit->text();
}
