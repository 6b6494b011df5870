/*
 * Shows up to four address rows, each hidden until an input claims it, and collects the edited
 * addresses under the device's keys. The frames, labels, edits and keys are parallel lists with
 * the row number as their common index. SetupUi fills them together and must run before anything
 * else touches a row. SetInputs stores a key for each row it shows, and GetNodeData reports just
 * the rows that have one.
 */
#include "dialog/setup/WiredLanSetupDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupFormResult.h"
#include "dialog/setup/SetupRows.h"
#include "util/DeviceTypes.h"

namespace {
const int kRows = 4;
} // namespace

WiredLanSetupDialog::WiredLanSetupDialog(QWidget *parent)
    : SetupFormDialog(parent)
{
    SetupUi();
    ConnectButtons();
    for (int i = 0; i < kRows; ++i) {
        m_Frames.at(i)->hide();
        m_LineEdits.at(i)->setInputMask("000.000.000.000");
    }
}

WiredLanSetupDialog::~WiredLanSetupDialog() = default;

void WiredLanSetupDialog::SetupUi()
{
    resize(375, 258);
    setWindowTitle(tr("Wired Setup"));
    DialogLook::Apply(this, DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit);

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    for (int i = 0; i < kRows; ++i) {
        QHBoxLayout *row = nullptr;
        QFrame *frame = SetupRows::Frame(this, QString("frame%1").arg(i), &row, false);
        QLabel *label = SetupRows::Label(frame, QString("label%1").arg(i));
        SetupRows::AtLeast(label, 150);
        row->addWidget(label);
        QLineEdit *edit = new QLineEdit(frame);
        edit->setObjectName(QString("lineEdit%1").arg(i));
        if (i == 0)
            edit->setMinimumWidth(150);
        row->addWidget(edit);
        grid->addWidget(frame, i, 0);
        m_Frames << frame;
        m_Labels << label;
        m_LineEdits << edit;
        // An empty key marks the row as unused until SetInputs names it.
        m_Keys << QString();
    }
    grid->addWidget(SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel, 55, 56), kRows, 0);
}

void WiredLanSetupDialog::SetInputs(CJsonNode inputs)
{
    const QList<SetupFormInput> list = SetupFormInput::ReadAll(inputs);
    for (int i = 0; i < list.size(); ++i) {
        const SetupFormInput &input = list.at(i);
        if (!KeepHidden(input) && input.type == iSetupInput_IP) {
            // The position counts every input, including hidden ones and other types: positions 0,
            // 2, 4 and 6 reach rows 0 to 3, and position 8 gives row 4, which is skipped. If both
            // inputs of a pair are shown addresses, the second replaces the first.
            const int row = i / 2;
            if (row >= kRows)
                continue;
            m_Frames.at(row)->show();
            m_Keys[row] = input.key;
            SetupRows::SetText(m_Labels.at(row), input.key);
            m_LineEdits.at(row)->setText(input.value);
        }
    }
}

CJsonNode WiredLanSetupDialog::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    for (int i = 0; i < kRows; ++i) {
        if (m_Keys.at(i).isEmpty())
            continue;
        QString address = m_LineEdits.at(i)->text();
        // An empty row reads back as the mask's bare points: send it empty.
        if (QString(address).remove('.').isEmpty())
            address.clear();
        node.Add(m_Keys.at(i), address);
    }
    SetupFormResult::AddHidden(node, m_strHiddenKey, m_strHiddenValue);
    return node;
}
