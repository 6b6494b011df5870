/*
 * Offers text entries in a combo box above OK and Cancel: fill it with SetList(), run the dialog,
 * then read GetIndex().
 */
#include "dialog/ChangeMetaInfoDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>

#include "dialog/DialogLook.h"

ChangeMetaInfoDialog::ChangeMetaInfoDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("ChangeMetaInfoDialog");
    resize(400, 88);
    setMinimumWidth(400);
    setWindowTitle(tr("Dialog"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::ComboBox)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    m_ComboBox = new QComboBox(this);
    m_ComboBox->setObjectName("comboBox");
    grid->addWidget(m_ComboBox, 0, 0);
    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 1);
}

ChangeMetaInfoDialog::~ChangeMetaInfoDialog() = default;

void ChangeMetaInfoDialog::SetList(QStringList entries)
{
    // Appends, so a second call leaves earlier positions unchanged. The first entry put into an
    // empty box becomes current, and GetIndex() then gives 0 before the user has chosen anything.
    m_ComboBox->addItems(entries);
}

int ChangeMetaInfoDialog::GetIndex()
{
    return m_ComboBox->currentIndex();
}
