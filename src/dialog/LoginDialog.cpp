/*
 * Asks for an ID and a password in two rows of the same build. The texts live only in the two line
 * edits, which the caller can fill beforehand and reads after the dialog is accepted; nothing is
 * checked here.
 */
#include "dialog/LoginDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "dialog/DialogLook.h"

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("LoginDialog");
    resize(340, 132);
    setWindowTitle(tr("Login"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit)
                  + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    // Builds one caption and edit row and returns the edit. The object names are passed in so that
    // they differ between the rows.
    auto addRow = [this, grid](int row, const char *frameName, const char *labelName, const QString &caption,
                               const char *editName) {
        const DialogLook::LabelRow line =
            DialogLook::AddLabelRow(this, grid, row, caption, frameName, QString(), labelName);
        line.layout->setSpacing(0);
        line.layout->setContentsMargins(0, 0, 0, 0);
        // The same minimum for both captions helps the edits line up; with the edit's 200 px a row
        // needs at least 320 of the 340 px.
        line.label->setMinimumWidth(120);
        QLineEdit *edit = new QLineEdit(line.frame);
        edit->setObjectName(editName);
        edit->setMinimumWidth(200);
        edit->setMaximumWidth(400);
        edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        line.layout->addWidget(edit);
        return edit;
    };
    m_LineEditID = addRow(0, "frame", "label", tr("ID"), "lineEditID");
    m_LineEditPW = addRow(1, "frame_2", "label_2", tr("Password"), "lineEditPW");
    // Masks only the display; GetPassword still returns the text as typed.
    m_LineEditPW->setEchoMode(QLineEdit::Password);

    m_ButtonBox = DialogLook::AddPlainOkCancel(this, grid, 2);
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::SetID(QString id)
{
    m_LineEditID->setText(id);
}

void LoginDialog::SetPassword(QString password)
{
    m_LineEditPW->setText(password);
}

QString LoginDialog::GetID() const
{
    return m_LineEditID->text();
}

QString LoginDialog::GetPassword() const
{
    return m_LineEditPW->text();
}
