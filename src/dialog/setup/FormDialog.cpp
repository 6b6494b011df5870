/*
 * Shows a general setup form: some lines of key and text, one optional file system list and two
 * buttons. The constructor builds a given number of line rows and hides them, and SetNodeForm
 * stores the form's address, sets up the buttons and lets SetInputs show what the device sent.
 * GetNodeData returns the hidden pair and the list's selection. What the buttons do depends on the
 * action codes read with the form, which accept and reject pass to RunOkAction and
 * RunCancelAction.
 */
#include "dialog/setup/FormDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/DialogLook.h"
#include "dialog/setup/SetupForm.h"
#include "dialog/setup/SetupFormInput.h"
#include "dialog/setup/SetupFormResult.h"
#include "dialog/setup/SetupRows.h"
#include "util/DeviceTypes.h"
#include "util/UrlOpener.h"

namespace {
const char *const kFileSystem = "File System";
} // namespace

FormDialog::FormDialog(QWidget *parent)
    : FormDialog(parent, 2, QSize(500, 194))
{
}

// The number of line rows sets how many positions SetInputs can fill, so it must suit the forms
// the dialog is meant for.
FormDialog::FormDialog(QWidget *parent, int lineRows, const QSize &size)
    : QDialog(parent)
    , m_nOkAction(iSetupBtnAction_None)
    , m_nCancelAction(iSetupBtnAction_None)
{
    SetupUi(lineRows, size);
    connect(m_BtnOK, &QPushButton::clicked, this, &FormDialog::accept);
    connect(m_BtnCancel, &QPushButton::clicked, this, &FormDialog::reject);
    for (QFrame *frame : m_Frames)
        frame->hide();
    m_FrameList->hide();
    m_BtnOK->hide();
    m_BtnCancel->hide();
}

FormDialog::~FormDialog() = default;

void FormDialog::SetupUi(int lineRows, const QSize &size)
{
    resize(size);
    setMaximumSize(1280, 800);
    setWindowTitle(tr("Setup"));
    DialogLook::Apply(this, DialogLook::Label | DialogLook::PushButton | DialogLook::LineEdit | DialogLook::ComboBox);

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    // Only the bottom margin is kept from the style; the other three are fixed.
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(18, 9, 18, margins.bottom());

    for (int i = 0; i < lineRows; ++i) {
        QHBoxLayout *row = nullptr;
        QFrame *frame = SetupRows::Frame(this, QString("frame%1").arg(i), &row);
        QLabel *label = SetupRows::Label(frame, QString("labelKey%1").arg(i));
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        // The row has no margins: keep the text off the frame's edge.
        label->setIndent(6);
        row->addWidget(label);
        QLineEdit *edit = new QLineEdit(frame);
        edit->setObjectName(QString("lineEdit%1").arg(i));
        edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        edit->setAlignment(Qt::AlignCenter);
        // A line cannot be edited until SetInputs gives it a text input with a value.
        edit->setReadOnly(true);
        row->addWidget(edit);
        grid->addWidget(frame, i, 0);
        m_Frames << frame;
        m_LabelKeys << label;
        m_LineEdits << edit;
    }
    // Index 2 exists only with three or more rows; at(2) would be out of range for the default
    // two.
    if (lineRows > 2)
        m_Frames.at(2)->setMinimumWidth(100);

    QHBoxLayout *listRow = nullptr;
    m_FrameList = SetupRows::Frame(this, "frameList", &listRow);
    m_LabelList = SetupRows::Label(m_FrameList, "labelList");
    m_LabelList->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_LabelList->setIndent(6);
    listRow->addWidget(m_LabelList);
    m_CbList = new QComboBox(m_FrameList);
    m_CbList->setObjectName("cbList");
    m_CbList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    listRow->addWidget(m_CbList);
    // The list and then the buttons follow the lines: with two line rows they take grid rows 2 and
    // 3.
    grid->addWidget(m_FrameList, lineRows, 0);

    QFrame *frameBtn = SetupRows::ButtonFrame(this, &m_BtnOK, &m_BtnCancel);
    frameBtn->setFixedHeight(50);
    frameBtn->layout()->setSpacing(6);
    grid->addWidget(frameBtn, lineRows + 1, 0);
}

void FormDialog::SetNodeForm(CJsonNode form)
{
    const SetupForm setupForm = SetupForm::Read(form);
    m_strUrl = setupForm.url;
    setupForm.ApplyTo(this, m_BtnOK, &m_nOkAction, m_BtnCancel, &m_nCancelAction);
    SetInputs(setupForm.inputs);
}

void FormDialog::SetInputs(CJsonNode inputs)
{
    const QList<SetupFormInput> list = SetupFormInput::ReadAll(inputs);
    // The position picks the line row, and inputs of every kind count: after a hidden input at
    // position 0, a text at position 1 fills row 1 and row 0 stays hidden.
    for (int i = 0; i < list.size(); ++i) {
        const SetupFormInput &input = list.at(i);
        switch (input.type) {
        case iSetupInput_Hidden:
            m_strHiddenKey = input.key;
            m_strHiddenValue = input.value;
            break;
        case iSetupInput_List:
            if (input.key != kFileSystem)
                break;
            m_FrameList->show();
            m_LabelList->setText(input.key);
            input.FillList(m_CbList, true);
            break;
        case iSetupInput_Disp:
        case iSetupInput_Label:
        case iSetupInput_Text: {
            // An input beyond the last line row has nowhere to go and is dropped.
            if (i >= m_Frames.size())
                break;
            QLineEdit *edit = m_LineEdits.at(i);
            // A Disp input shows its value without its key. The row appears when there is a key or
            // a value to show, so an input with neither leaves it hidden.
            if (input.type != iSetupInput_Disp && !input.key.isEmpty()) {
                m_Frames.at(i)->show();
                m_LabelKeys.at(i)->setMinimumWidth(100);
                m_LabelKeys.at(i)->setText(input.key);
            }
            if (!input.value.isEmpty()) {
                m_Frames.at(i)->show();
                edit->setText(input.value);
                // setText leaves the cursor at the end; moving it to the start shows the beginning
                // of a text too long for the field.
                edit->setCursorPosition(0);
                // Wide enough for the device's text, within the dialog's largest size.
                edit->ensurePolished();
                // The style sheet's font counts only once the widget is polished, so measuring
                // comes after that. Text 200 pixels wide gives a minimum of 224; from 976 pixels
                // on it stays at 1000.
                edit->setMinimumWidth(qMin(edit->fontMetrics().horizontalAdvance(input.value) + 24, 1000));
                const bool editable = input.type == iSetupInput_Text;
                edit->setReadOnly(!editable);
                // An empty sheet takes away a borderless rule set earlier and leaves the field
                // with the dialog's own look.
                edit->setStyleSheet(editable ? QString() : BorderlessRule());
            }
            break;
        }
        default:
            break;
        }
    }
}

CJsonNode FormDialog::GetNodeData() const
{
    CJsonNode node(CJsonNode::Object);
    SetupFormResult::AddHidden(node, m_strHiddenKey, m_strHiddenValue);
    // The list is part of the reply only if the device sent one; otherwise the key is missing
    // altogether.
    if (!m_FrameList->isHidden()) {
        CJsonNode fileSystem(CJsonNode::Object);
        fileSystem.Add("Value", m_CbList->currentText());
        fileSystem.Add("Index", m_CbList->currentIndex());
        node.Add(kFileSystem, fileSystem);
    }
    return node;
}

void FormDialog::accept()
{
    RunOkAction(this, m_nOkAction, m_strUrl);
}

void FormDialog::reject()
{
    RunCancelAction(this, m_nOkAction, m_nCancelAction);
}

// Closes through done and not through accept, because FormDialog::accept calls this function and
// would run it again without end. With an action not listed here the dialog stays open.
void FormDialog::RunOkAction(QDialog *dialog, int okAction, const QString &url)
{
    switch (okAction) {
    case iSetupBtnAction_Request:
    case iSetupBtnAction_Event:
        dialog->done(QDialog::Accepted);
        break;
    case iSetupBtnAction_OpenWeb:
        // Opening a web page ends the form as rejected, so a caller that checks for Accepted does
        // not take it as answered. The dialog is closed before the page is opened, and an empty
        // address only closes it.
        dialog->done(QDialog::Rejected);
        if (!url.isEmpty())
            UrlOpener::OpenWeb(url);
        break;
    default:
        break;
    }
}

// Needs the OK action too: with Request for OK and no action for Cancel the dialog stays open,
// while with no action for either it closes.
void FormDialog::RunCancelAction(QDialog *dialog, int okAction, int cancelAction)
{
    const bool okLeaves =
        okAction == iSetupBtnAction_Request || okAction == iSetupBtnAction_Event || okAction == iSetupBtnAction_OpenWeb;
    // A form whose buttons lead nowhere must not trap the user: then Cancel,
    // Escape and the close button leave it.
    if (cancelAction == iSetupBtnAction_Cancel || !okLeaves)
        dialog->done(QDialog::Rejected);
}

// Makes a line that cannot be edited look like plain text instead of an input field.
QString FormDialog::BorderlessRule()
{
    return "QLineEdit\n{\n\tborder: none;\n\tbackground-color: transparent;\n}\n";
}
