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
    auto addRow = [this, grid](int row, const char *frameName, const char *labelName, const QString &caption,
                               const char *editName) {
        QFrame *frame = new QFrame(this);
        frame->setObjectName(frameName);
        DialogLook::StyleFrame(frame);
        QHBoxLayout *layout = new QHBoxLayout(frame);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        QLabel *label = new QLabel(caption, frame);
        label->setObjectName(labelName);
        label->setMinimumWidth(120);
        layout->addWidget(label);
        QLineEdit *edit = new QLineEdit(frame);
        edit->setObjectName(editName);
        edit->setMinimumWidth(200);
        edit->setMaximumWidth(400);
        edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(edit);
        grid->addWidget(frame, row, 0);
        return edit;
    };
    m_LineEditID = addRow(0, "frame", "label", tr("ID"), "lineEditID");
    m_LineEditPW = addRow(1, "frame_2", "label_2", tr("Password"), "lineEditPW");
    m_LineEditPW->setEchoMode(QLineEdit::Password);

    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    grid->addWidget(m_ButtonBox, 2, 0);
    connect(m_ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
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
