/*
 * Shows the state of a running task and passes button clicks on to whoever controls it. The
 * constructor builds the widgets, then wires each button to a private slot; setters push in texts,
 * times and progress. The Back, Stop and Skip slots emit the stored task ID, so SetTaskID has to
 * come before the user can click. The window never stops or advances a task itself.
 */
#include "dialog/ProgressDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

#include "dialog/DialogLook.h"
#include "util/UtilQuillmer.h"

ProgressDialog::ProgressDialog(QWidget *parent)
    : QDialog(parent)
{
    // Must come before the connects: they need the buttons created here, and connecting a null
    // sender fails with only a runtime warning.
    SetupUi();
    connect(m_BtnBack, &QPushButton::clicked, this, &ProgressDialog::SlotClickBack);
    connect(m_BtnStop, &QPushButton::clicked, this, &ProgressDialog::SlotClickStop);
    connect(m_BtnSkip, &QPushButton::clicked, this, &ProgressDialog::SlotClickSkip);
    connect(m_BtnClose, &QPushButton::clicked, this, &ProgressDialog::SlotClickClose);
    m_EventID = -1;
    // Adds to the flags QDialog already has. Changing window flags hides a visible window, so this
    // is done before the first show.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::SetupUi()
{
    setObjectName("ProgressDialog");
    resize(532, 268);
    setWindowTitle(tr("..."));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton | DialogLook::ProgressBar)
                  + DialogLook::DialogButtonRule() + DialogLook::ScrollAreaRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    m_ScrollArea = new QScrollArea(this);
    m_ScrollArea->setObjectName("scrollArea");
    m_ScrollArea->setMinimumHeight(100);
    // Lets the scroll area resize its contents, so the label uses the free width and a longer
    // message scrolls. The geometry set below is only a starting size.
    m_ScrollArea->setWidgetResizable(true);
    QWidget *contents = new QWidget;
    contents->setObjectName("scrollAreaWidgetContents");
    contents->setGeometry(0, 0, 512, 98);
    QGridLayout *contentsGrid = new QGridLayout(contents);
    m_LabelContent = new QLabel(contents);
    m_LabelContent->setObjectName("labelContent");
    m_LabelContent->setMinimumSize(0, 0);
    // Task messages are the device's text.
    m_LabelContent->setTextFormat(Qt::PlainText);
    contentsGrid->addWidget(m_LabelContent, 0, 0);
    // The scroll area takes ownership here, which is why contents was created without a parent.
    // The layout has to be in place before this call, or the contents may not show.
    m_ScrollArea->setWidget(contents);
    grid->addWidget(m_ScrollArea, 0, 0);

    QFrame *frameTime = new QFrame(this);
    frameTime->setObjectName("frame_3");
    QHBoxLayout *timeLayout = new QHBoxLayout(frameTime);
    m_LabelCurTime = new QLabel(frameTime);
    m_LabelCurTime->setObjectName("labelCurTime");
    timeLayout->addWidget(m_LabelCurTime);
    m_LabelTotTime = new QLabel(frameTime);
    m_LabelTotTime->setObjectName("labelTotTime");
    m_LabelTotTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeLayout->addWidget(m_LabelTotTime);
    grid->addWidget(frameTime, 1, 0);

    QFrame *frameBar = new QFrame(this);
    frameBar->setObjectName("frame_2");
    QGridLayout *barLayout = new QGridLayout(frameBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    m_ProgressBar = new QProgressBar(frameBar);
    m_ProgressBar->setObjectName("progressBar");
    m_ProgressBar->setTextVisible(true);
    m_ProgressBar->setValue(0);
    barLayout->addWidget(m_ProgressBar, 0, 0);
    grid->addWidget(frameBar, 2, 0);

    QFrame *frameButtons = new QFrame(this);
    frameButtons->setObjectName("frame");
    frameButtons->setMinimumHeight(50);
    QHBoxLayout *buttons = new QHBoxLayout(frameButtons);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Appends to the row, so the order of the calls below is the order of the buttons from left to
    // right.
    auto makeButton = [&](const char *name, const QString &text) {
        QPushButton *button = new QPushButton(text, frameButtons);
        button->setObjectName(name);
        DialogLook::StyleDialogButton(button);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press Stop or Skip unintentionally.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    };
    m_BtnBack = makeButton("btnBack", tr("Background"));
    m_BtnStop = makeButton("btnStop", tr("Stop"));
    m_BtnSkip = makeButton("btnSkip", tr("Skip"));
    m_BtnClose = makeButton("btnClose", tr("OK"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(frameButtons, 4, 0);
}

void ProgressDialog::SetTitle(QString title)
{
    setWindowTitle(title);
}

void ProgressDialog::SetContent(QString content)
{
    m_LabelContent->setText(content);
}

void ProgressDialog::SetCurTime(int seconds)
{
    m_LabelCurTime->setText(UtilQuillmer::TimeToString(seconds));
}

void ProgressDialog::SetTotTime(int seconds)
{
    m_LabelTotTime->setText(UtilQuillmer::TimeToString(seconds));
}

// The range is set before the value because QProgressBar ignores a value outside its range: with a
// maximum of 100, setting 150 before raising the maximum to 200 would be lost. A max of 0 gives
// the bar its busy look, as minimum and maximum are then equal.
void ProgressDialog::SetProgress(int value, int max)
{
    m_ProgressBar->setMinimum(0);
    m_ProgressBar->setMaximum(max);
    m_ProgressBar->setValue(value);
}

// The constructor hides no button, so the caller chooses the set for each task. A hidden button
// gives up its space and the two spacers keep the others centred.
void ProgressDialog::ShowBack(bool show)
{
    m_BtnBack->setVisible(show);
}

void ProgressDialog::ShowStop(bool show)
{
    m_BtnStop->setVisible(show);
}

void ProgressDialog::ShowSkip(bool show)
{
    m_BtnSkip->setVisible(show);
}

void ProgressDialog::ShowClose(bool show)
{
    m_BtnClose->setVisible(show);
}

// Only reports the click; the window stays visible until the receiver hides it.
void ProgressDialog::SlotClickBack()
{
    emit SigClickBack(m_TaskID);
}

void ProgressDialog::SlotClickStop()
{
    emit SigClickStop(m_TaskID);
}

void ProgressDialog::SlotClickSkip()
{
    emit SigClickSkip(m_TaskID);
}

// The signal goes out before the window hides. A directly connected receiver must not delete the
// dialog, since hide() still runs on it afterwards.
void ProgressDialog::SlotClickClose()
{
    emit SigClickClose();
    hide();
}
