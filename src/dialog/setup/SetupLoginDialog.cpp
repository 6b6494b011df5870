/*
 * Asks for one plain text and one masked text, with the captions and starting values taken from a
 * device form. The constructor builds both rows and hides them; SetNodeForm in the base class
 * leads to SetInputs, which shows a row for each matching input and remembers its key. GetNodeData
 * returns the edited texts under those same keys.
 */
#include "dialog/setup/SetupLoginDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupRows.h"
#include "util/DeviceTypes.h"

SetupLoginDialog::SetupLoginDialog(QWidget *parent)
    : SetupFormDialog(parent)
{
    SetupUi();
    ConnectButtons();
    m_Frame0->hide();
    m_Frame1->hide();
}

SetupLoginDialog::~SetupLoginDialog() = default;

void SetupLoginDialog::SetupUi()
{
    resize(274, 178);
    setWindowTitle(tr("Login"));
    DialogLook::Apply(this, DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit);

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    QHBoxLayout *row0 = nullptr;
    m_Frame0 = SetupRows::Frame(this, "frame0", &row0, false);
    m_Label0 = SetupRows::Label(m_Frame0, "label0");
    SetupRows::AtLeast(m_Label0, 100);
    row0->addWidget(m_Label0);
    m_LineEdit0 = new QLineEdit(m_Frame0);
    m_LineEdit0->setObjectName("lineEdit0");
    m_LineEdit0->setMinimumWidth(100);
    row0->addWidget(m_LineEdit0);
    grid->addWidget(m_Frame0, 0, 0);

    QHBoxLayout *row1 = nullptr;
    m_Frame1 = SetupRows::Frame(this, "frame1", &row1, false);
    m_Label1 = SetupRows::Label(m_Frame1, "label1");
    SetupRows::AtLeast(m_Label1, 100);
    row1->addWidget(m_Label1);
    m_LineEdit1 = new QLineEdit(m_Frame1);
    m_LineEdit1->setObjectName("lineEdit1");
    m_LineEdit1->setMinimumWidth(100);
    // Only the display is masked: text() still returns what was typed, and the reply carries that.
    m_LineEdit1->setEchoMode(QLineEdit::Password);
    row1->addWidget(m_LineEdit1);
    grid->addWidget(m_Frame1, 1, 0);

    grid->addWidget(SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel, 1, 0), 2, 0);
}

void SetupLoginDialog::SetInputs(CJsonNode inputs)
{
    // The type chooses the row, so the order of the inputs does not matter. Two inputs of the same
    // type share a row and the later one replaces the earlier. Other types, the hidden pair
    // included, are passed over.
    for (const SetupFormInput &input : SetupFormInput::ReadAll(inputs)) {
        if (input.type == iSetupInput_Text) {
            m_Frame0->show();
            m_strKey0 = input.key;
            SetupRows::SetText(m_Label0, input.key);
            m_LineEdit0->setText(input.value);
        } else if (input.type == iSetupInput_Password) {
            m_Frame1->show();
            m_strKey1 = input.key;
            SetupRows::SetText(m_Label1, input.key);
            m_LineEdit1->setText(input.value);
        }
    }
}

CJsonNode SetupLoginDialog::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    // The key is empty when the form had no such input or gave it no key, and the member is then
    // left out. With a key, an empty text is still returned.
    if (!m_strKey0.isEmpty())
        node.Add(m_strKey0, m_LineEdit0->text());
    if (!m_strKey1.isEmpty())
        node.Add(m_strKey1, m_LineEdit1->text());
    return node;
}
