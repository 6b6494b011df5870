#include "widget/InputWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

#include "dialog/CommonDialog.h"
#include "manager/InputManager.h"
#include "util/DialogRunner.h"
#include "widget/PageLink.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formTop/InfoService.h"

InputWindow::InputWindow(QWidget *parent, const QString &addr)
    : QWidget(parent)
    , m_pMgr(new InputManager)
    , m_pInfoService(new InfoService(this))
    , m_pIconService(new IconService(this))
{
    SetupUi();
    m_pMgr->SetAddr(addr);
    PageLink::Connect(this, parent);
    connect(m_pIconService->GetDelegate(), QOverload<int>::of(&IconServiceDelegate::SigSelectTitle),
            this, &InputWindow::SlotSelectTitle);
    // A switch the device refuses is told, like every other page's errors.
    connect(m_pMgr, &InputManager::SigRespError, this, &InputWindow::SlotRespError);
}

InputWindow::~InputWindow()
{
    delete m_pMgr;
    m_pMgr = nullptr;
    delete m_pInfoService;
    m_pInfoService = nullptr;
    delete m_pIconService;
    m_pIconService = nullptr;
}

void InputWindow::SetupUi()
{
    setObjectName("InputWindow");
    resize(400, 400);
    setWindowTitle("Form");

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_FrameTop = new QFrame(this);
    m_FrameTop->setObjectName("frameTop");
    m_FrameTop->setMaximumHeight(250);
    m_GridLayoutTop = new QGridLayout(m_FrameTop);
    m_GridLayoutTop->setObjectName("gridLayoutTop");
    m_GridLayoutTop->setSpacing(0);
    m_GridLayoutTop->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_FrameTop);

    m_FrameBottom = new QFrame(this);
    m_FrameBottom->setObjectName("frameBottom");
    m_FrameBottom->setStyleSheet("QFrame\n{\nborder: 0px;\n}");
    m_GridLayoutBottom = new QGridLayout(m_FrameBottom);
    m_GridLayoutBottom->setObjectName("gridLayoutBottom");
    m_GridLayoutBottom->setSpacing(0);
    m_GridLayoutBottom->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_FrameBottom);
}

void InputWindow::SetInputList(QList<CJsonNode> list)
{
    m_GridLayoutTop->addWidget(m_pInfoService);
    m_GridLayoutBottom->addWidget(m_pIconService);

    // The tile reports "Type", so the position is what the device is told,
    // whatever ids the device sent along.
    QList<CJsonNode> inputs;
    for (int i = 0; i < list.size(); ++i) {
        CJsonNode node = list.at(i);
        node.Add("ID", i);
        node.Add("Type", i);
        inputs.append(node);
    }

    m_pInfoService->SetTitle("Input");
    m_pIconService->SetNodeList(inputs, iIconService_Input);
}

void InputWindow::SlotSelectTitle(int nType)
{
    m_pMgr->RequestInput(nType);
}

void InputWindow::SlotRespError(QString errMsg)
{
    CommonDialog dialog(this, QString(), errMsg);
    DialogRunner::Exec(&dialog);
}

void InputWindow::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void InputWindow::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
