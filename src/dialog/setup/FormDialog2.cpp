/*
 * Shows at most two inputs of a device form, the first as a wrapped label and the second in a
 * multi-line box. The constructor builds the widgets, connects the buttons and hides both rows.
 * SetNodeForm in the base class then stores the address and the button actions and calls
 * SetInputs, which reveals a row once it has a caption or a value for it. The hidden pair kept on
 * the way is all that GetNodeData returns, while accept and reject pass the stored actions to the
 * static handlers of FormDialog.
 */
#include "dialog/setup/FormDialog2.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "dialog/DialogLook.h"
#include "dialog/setup/FormDialog.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupFormResult.h"
#include "dialog/setup/SetupRows.h"
#include "util/DeviceTypes.h"

namespace {
QString BorderlessTextRule()
{
    return FormDialog::BorderlessRule() + "QTextEdit\n{\n\tborder: none;\n\tbackground-color: transparent;\n}\n";
}
} // namespace

FormDialog2::FormDialog2(QWidget *parent)
    : SetupFormDialog(parent)
{
    // SetupUi has to run first: ConnectButtons and the two hide calls use widgets that it creates.
    SetupUi();
    ConnectButtons();
    m_Frame0->hide();
    m_Frame1->hide();
}

FormDialog2::~FormDialog2() = default;

void FormDialog2::SetupUi()
{
    resize(500, 152);
    setMaximumSize(1280, 800);
    setWindowTitle(tr("Setup"));
    DialogLook::Apply(this, DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit | DialogLook::TextEdit);

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(18, 9, 18, margins.bottom());

    QHBoxLayout *row0 = nullptr;
    m_Frame0 = SetupRows::Frame(this, "frame0", &row0);
    m_LabelKey0 = SetupRows::Label(m_Frame0, "labelKey0");
    // The caption grows no wider than its text needs, which leaves the rest of the row to the
    // value.
    m_LabelKey0->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // The rows have no margins: keep the text off the frames' edges.
    m_LabelKey0->setIndent(6);
    row0->addWidget(m_LabelKey0);
    m_LabelValue0 = SetupRows::Label(m_Frame0, "labelValue0");
    m_LabelValue0->setWordWrap(true);
    row0->addWidget(m_LabelValue0);
    grid->addWidget(m_Frame0, 0, 0);

    QHBoxLayout *row1 = nullptr;
    m_Frame1 = SetupRows::Frame(this, "frame1", &row1);
    m_LabelKey1 = SetupRows::Label(m_Frame1, "labelKey1");
    m_LabelKey1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_LabelKey1->setIndent(6);
    row1->addWidget(m_LabelKey1);
    m_TextEdit1 = new QTextEdit(m_Frame1);
    m_TextEdit1->setObjectName("textEdit1");
    // Device text, never markup (also when pasted).
    m_TextEdit1->setAcceptRichText(false);
    // Room for a few lines of release notes.
    m_TextEdit1->ensurePolished();
    // Measured after polishing, so that a font set by the style sheet counts: a line spacing of 16
    // pixels gives a minimum of 64.
    m_TextEdit1->setMinimumHeight(m_TextEdit1->fontMetrics().lineSpacing() * 4);
    row1->addWidget(m_TextEdit1);
    grid->addWidget(m_Frame1, 1, 0);

    QFrame *frameBtn = SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel);
    frameBtn->setFixedHeight(50);
    frameBtn->layout()->setSpacing(6);
    grid->addWidget(frameBtn, 2, 0);
}

void FormDialog2::SetInputs(CJsonNode inputs)
{
    const QList<SetupFormInput> list = SetupFormInput::ReadAll(inputs);
    // The row follows from the position in the whole list, and hidden inputs count too: for a
    // hidden input followed by a text, the text has i = 1 and goes to the second row, while the
    // first stays hidden.
    for (int i = 0; i < list.size(); ++i) {
        const SetupFormInput &input = list.at(i);
        if (KeepHidden(input))
            continue;
        if (input.type != iSetupInput_Disp && input.type != iSetupInput_Label && input.type != iSetupInput_Text)
            continue;
        // Later inputs have no row, but the loop goes on because a hidden pair may still follow.
        if (i > 1)
            continue;
        QFrame *frame = i == 0 ? m_Frame0 : m_Frame1;
        QLabel *label = i == 0 ? m_LabelKey0 : m_LabelKey1;
        QWidget *valueWidget = i == 0 ? static_cast<QWidget *>(m_LabelValue0) : m_TextEdit1;
        // A key is enough to show the row, even with an empty value. An iSetupInput_Disp input
        // never sets the caption from its key.
        if (input.type != iSetupInput_Disp && !input.key.isEmpty()) {
            frame->show();
            label->setMinimumWidth(100);
            label->setText(input.key);
        }
        if (input.value.isEmpty())
            continue;
        frame->show();
        if (i == 0)
            m_LabelValue0->setText(input.value);
        else
            m_TextEdit1->setPlainText(input.value);
        // The empty sheet in the last case also removes a borderless one left by an earlier call.
        if (input.type == iSetupInput_Disp)
            valueWidget->setStyleSheet(FormDialog::BorderlessRule());
        else if (input.type == iSetupInput_Label)
            valueWidget->setStyleSheet(BorderlessTextRule());
        else
            valueWidget->setStyleSheet(QString());
    }
}

CJsonNode FormDialog2::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    SetupFormResult::AddHidden(node, m_strHiddenKey, m_strHiddenValue);
    return node;
}

void FormDialog2::accept()
{
    FormDialog::RunOkAction(this, m_nOkAction, m_strUrl);
}

void FormDialog2::reject()
{
    FormDialog::RunCancelAction(this, m_nOkAction, m_nCancelAction);
}
