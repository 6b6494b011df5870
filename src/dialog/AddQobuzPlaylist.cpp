/*
 * Builds a small form with two labelled text fields above OK and Cancel, and hands the typed texts
 * to the caller. The dialog sends nothing itself: the caller runs it and then reads GetName and
 * GetDesc.
 */
#include "dialog/AddQobuzPlaylist.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "dialog/DialogLook.h"

AddQobuzPlaylist::AddQobuzPlaylist(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("AddQobuzPlaylist");
    resize(295, 172);
    setWindowTitle(tr("Add"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    const DialogLook::LabelRow nameRow =
        DialogLook::AddLabelRow(this, grid, 0, tr("Name"), "frame", "horizontalLayout_2", "label");
    // The field is a child of the row's frame and goes into the layout that AddLabelRow returned,
    // next to the label.
    m_LineEditName = new QLineEdit(nameRow.frame);
    m_LineEditName->setObjectName("lineEditName");
    m_LineEditName->setMinimumWidth(200);
    nameRow.layout->addWidget(m_LineEditName);

    const DialogLook::LabelRow descRow =
        DialogLook::AddLabelRow(this, grid, 1, tr("Desc"), "frame_2", "horizontalLayout", "label_2");
    descRow.label->setMinimumWidth(51);
    m_LineEditDesc = new QLineEdit(descRow.frame);
    m_LineEditDesc->setObjectName("lineEditDesc");
    m_LineEditDesc->setMinimumWidth(200);
    descRow.layout->addWidget(m_LineEditDesc);

    m_ButtonBox = DialogLook::AddOkCancel(this, grid, 2);
}

AddQobuzPlaylist::~AddQobuzPlaylist() = default;

// Returns the text exactly as typed; it may be empty or have spaces around it, so any check is up
// to the caller.
QString AddQobuzPlaylist::GetName()
{
    return m_LineEditName->text();
}

QString AddQobuzPlaylist::GetDesc()
{
    return m_LineEditDesc->text();
}
