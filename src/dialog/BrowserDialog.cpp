/*
 * Shows browser pages in a stack that works like a history, with buttons to step back and forward.
 * The caller sets the mode and then calls Init, which creates the first page and starts its root
 * request. SlotAddWidget puts a new page after the current one, and the buttons only move the
 * current index. SlotSelectCoverart stores the chosen path and closes the dialog as accepted,
 * while Cancel rejects it.
 */
#include "dialog/BrowserDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>

#include "dialog/BrowserWidget.h"
#include "dialog/DialogLook.h"
#include "util/StyleSheetUtil.h"

BrowserDialog::BrowserDialog(QWidget *parent, QString addr, const int &eventID)
    : QDialog(parent)
    , m_strAddr(addr)
    , m_nEventID(eventID)
{
    m_strPath.clear();
    SetupUi();
    connect(m_BtnPrev, &QPushButton::clicked, this, &BrowserDialog::SlotBtnPrev);
    connect(m_BtnNext, &QPushButton::clicked, this, &BrowserDialog::SlotBtnNext);
}

BrowserDialog::~BrowserDialog() = default;

void BrowserDialog::SetupUi()
{
    setObjectName("BrowserDialog");
    resize(1000, 500);
    setWindowTitle(tr("Browser"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setContentsMargins(0, 0, 0, 6);

    m_Frame = new QFrame(this);
    m_Frame->setObjectName("frame");
    DialogLook::StyleFrame(m_Frame);
    m_Frame->setStyleSheet("QFrame\n{\nbackground-color: rgb(52, 174, 214);\n}");
    QHBoxLayout *bar = new QHBoxLayout(m_Frame);
    bar->setObjectName("horizontalLayout");
    bar->setContentsMargins(0, 0, 0, 0);
    m_BtnPrev = new QPushButton(m_Frame);
    m_BtnPrev->setObjectName("btnPrev");
    m_BtnPrev->setFixedSize(40, 40);
    // White glyphs on the accent bar: the dialog's white background must not reach them.
    const QString transparent = "\nQPushButton\n{\n\tbackground-color: transparent;\n}";
    // setStyleSheet replaces the widget's earlier sheet, so the hover images and the transparent
    // background have to go in as one string.
    m_BtnPrev->setStyleSheet(StyleSheetUtil::HoverImage("QPushButton", "top-btn40-rew-n.png", "top-btn40-rew-h.png")
                             + transparent);
    bar->addWidget(m_BtnPrev);
    m_BtnNext = new QPushButton(m_Frame);
    m_BtnNext->setObjectName("btnNext");
    m_BtnNext->setFixedSize(40, 40);
    m_BtnNext->setStyleSheet(StyleSheetUtil::HoverImage("QPushButton", "top-btn40-ff-n.png", "top-btn40-ff-h.png")
                             + transparent);
    bar->addWidget(m_BtnNext);
    bar->addItem(new QSpacerItem(907, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(m_Frame, 0, 0);

    m_StackDialog = new QStackedWidget(this);
    m_StackDialog->setObjectName("stackDialog");
    grid->addWidget(m_StackDialog, 1, 0);

    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    grid->addWidget(m_ButtonBox, 2, 0);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // UpdateButtons does nothing while the stack is empty, so the starting state has to be set
    // here.
    m_BtnPrev->setEnabled(false);
    m_BtnNext->setEnabled(false);
}

void BrowserDialog::SetBrowserMode(int mode, QString root, int typeMask)
{
    // The root and the type mask are for the pages of other callers.
    Q_UNUSED(root)
    Q_UNUSED(typeMask)
    m_nMode = mode;
}

// Hands the stored mode to the page, so SetBrowserMode has to be called before this. The page gets
// its mode before its first request.
void BrowserDialog::Init()
{
    BrowserWidget *page = new BrowserWidget(this, m_strAddr, m_nEventID, QString());
    page->SetBrowserMode(m_nMode, QString(), -1);
    page->RequestRootList(QString());
    SlotAddWidget(page);
}

// With four pages and the second one current, the fourth and third are removed and the new page
// becomes the third. On an empty stack the current index is -1 and the loop does not run.
void BrowserDialog::SlotAddWidget(QWidget *widget)
{
    // Pages above the current one are dropped from the history (they stay
    // children of the stack and die with the dialog).
    const int current = m_StackDialog->currentIndex();
    while (m_StackDialog->count() > current + 1)
        m_StackDialog->removeWidget(m_StackDialog->widget(m_StackDialog->count() - 1));
    m_StackDialog->addWidget(widget);
    // Needed because a stacked widget makes only its first page current by itself.
    m_StackDialog->setCurrentWidget(widget);
    UpdateButtons();
}

void BrowserDialog::SlotRemoveWidget(QWidget *widget)
{
    // Takes the page out of the stack without deleting it; the widget still exists afterwards.
    m_StackDialog->removeWidget(widget);
    UpdateButtons();
}

void BrowserDialog::SlotSelectCoverart(QString path)
{
    // The path must be stored before accept(), which ends the dialog and lets the caller go on to
    // read it.
    m_strPath = path;
    accept();
}

// Derives both buttons from the position in the stack, so it must run after every change of pages
// or index. With three pages and the middle one current both are enabled; on the first page only
// the next button is.
void BrowserDialog::UpdateButtons()
{
    const int current = m_StackDialog->currentIndex();
    if (current < 0)
        return;
    m_BtnPrev->setEnabled(current > 0);
    m_BtnNext->setEnabled(current < m_StackDialog->count() - 1);
}

// Pages above the new position stay in the stack, so SlotBtnNext can return to them until
// SlotAddWidget drops them.
void BrowserDialog::SlotBtnPrev()
{
    const int current = m_StackDialog->currentIndex();
    if (current > 0)
        m_StackDialog->setCurrentIndex(current - 1);
    UpdateButtons();
}

void BrowserDialog::SlotBtnNext()
{
    const int current = m_StackDialog->currentIndex();
    // The last valid index is count - 1, so stepping stops there: with three pages, index 2 stays
    // as it is.
    if (current >= 0 && current < m_StackDialog->count() - 1)
        m_StackDialog->setCurrentIndex(current + 1);
    UpdateButtons();
}
