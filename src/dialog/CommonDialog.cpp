/*
 * Shows a centred, word-wrapped message in a scroll area above a row with OK and Cancel. The
 * constructor lets SetupUi() create the widgets first and only then fills in the texts and
 * connects the buttons. Callers adjust the visible buttons with ShowCancel() and ShowOK() before
 * running the dialog.
 */
#include "dialog/CommonDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "dialog/DialogLook.h"

CommonDialog::CommonDialog(QWidget *parent, QString title, QString content)
    : QDialog(parent)
{
    // Must come first: the lines below use the label and the buttons that it creates.
    SetupUi();
    setWindowTitle(title);
    m_LabelContent->setText(content);
    // An explicit hide() outlasts showing the dialog, so Cancel stays away until ShowCancel(true).
    m_BtnCancel->hide();
    connect(m_BtnOK, &QPushButton::clicked, this, &CommonDialog::accept);
    connect(m_BtnCancel, &QPushButton::clicked, this, &CommonDialog::reject);
}

CommonDialog::~CommonDialog() = default;

void CommonDialog::SetupUi()
{
    setObjectName("CommonDialog");
    resize(400, 250);
    setMinimumSize(300, 150);
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::DialogButtonRule()
                  + DialogLook::ScrollAreaRule() + "QFrame#frame\n{\n\tborder: none;\n}\n");

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    m_ScrollArea = new QScrollArea(this);
    m_ScrollArea->setObjectName("scrollArea");
    m_ScrollArea->setFrameShape(QFrame::NoFrame);
    // The contents follow the width of the viewport, so the label wraps its text there and a long
    // message scrolls vertically.
    m_ScrollArea->setWidgetResizable(true);
    m_Contents = new QWidget;
    m_Contents->setObjectName("scrollAreaWidgetContents");
    m_Contents->setGeometry(0, 0, 382, 194);
    QGridLayout *contentsGrid = new QGridLayout(m_Contents);
    contentsGrid->setObjectName("gridLayout_2");
    m_LabelContent = new QLabel(m_Contents);
    m_LabelContent->setObjectName("labelContent");
    // Messages are often the device's own text: never rich text.
    m_LabelContent->setTextFormat(Qt::PlainText);
    m_LabelContent->setAlignment(Qt::AlignCenter);
    m_LabelContent->setWordWrap(true);
    contentsGrid->addWidget(m_LabelContent, 0, 0);
    // The contents widget was created without a parent; the scroll area takes ownership here. Its
    // layout has to be in place before this call.
    m_ScrollArea->setWidget(m_Contents);
    grid->addWidget(m_ScrollArea, 0, 0);

    m_Frame = new QFrame(this);
    m_Frame->setObjectName("frame");
    DialogLook::StyleFrame(m_Frame);
    QHBoxLayout *buttons = new QHBoxLayout(m_Frame);
    buttons->setObjectName("horizontalLayout");
    buttons->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin after Cancel share the spare width, which keeps the buttons
    // centred. A hidden button takes no room, so OK alone is centred too.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_BtnOK = new QPushButton(tr("OK"), m_Frame);
    m_BtnOK->setObjectName("btnOK");
    m_BtnOK->setFixedSize(110, 30);
    buttons->addWidget(m_BtnOK);
    m_BtnCancel = new QPushButton(tr("Cancel"), m_Frame);
    m_BtnCancel->setObjectName("btnCancel");
    m_BtnCancel->setFixedSize(110, 30);
    buttons->addWidget(m_BtnCancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(m_Frame, 1, 0);
}

void CommonDialog::ShowCancel(bool show)
{
    m_BtnCancel->setVisible(show);
}

void CommonDialog::ShowOK(bool show)
{
    m_BtnOK->setVisible(show);
}

void CommonDialog::accept()
{
    QDialog::accept();
}

void CommonDialog::reject()
{
    QDialog::reject();
}
