/*
 * Offers a list of values in an editable combo box and returns the text shown there, whether
 * picked or typed.
 */
#include "dialog/InputTagDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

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
    const DialogLook::LabelRow row = DialogLook::AddLabelRow(this, grid, 0, tr("Name"));
    m_ComboBox = new QComboBox(row.frame);
    m_ComboBox->setObjectName("comboBox");
    m_ComboBox->setEditable(true);
    // An editable combo box brings its own completer, which could turn a typed new name into a
    // similar known one.
    m_ComboBox->setCompleter(nullptr);
    m_ComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row.layout->addWidget(m_ComboBox);

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1);
}

InputTagDialog::~InputTagDialog() = default;

// Adds to the entries already there, so it is meant for one call per dialog. With no values it
// returns early: current is not shown, but text can still be typed.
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
