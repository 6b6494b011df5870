#include "widget/InputWindow.h"

#include <QGridLayout>

#include "dialog/CommonDialog.h"
#include "manager/InputManager.h"
#include "util/DialogRunner.h"
#include "widget/PageFrames.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formTop/InfoService.h"

InputWindow::InputWindow(QWidget *parent, const QString &addr)
    : Page(parent)
    , m_pMgr(new InputManager(this))
{
    SetupUi();
    m_pMgr->SetAddr(addr);
    connect(m_pIconService->GetDelegate(), QOverload<int>::of(&IconServiceDelegate::SigSelectTitle), this,
            &InputWindow::SlotSelectTitle);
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

    const PageFrames frames = PageFrames::Build(this, false);
    m_FrameTop = frames.top;
    m_GridLayoutTop = frames.gridTop;
    m_FrameBottom = frames.bottom;
    m_GridLayoutBottom = frames.gridBottom;
    // Made in the frames that show them: a view moved there later loses the
    // focus the page change gave it.
    m_pInfoService = new InfoService(m_FrameTop);
    m_GridLayoutTop->addWidget(m_pInfoService);
    m_pIconService = new IconService(m_FrameBottom);
    m_GridLayoutBottom->addWidget(m_pIconService);
}

void InputWindow::SetInputList(QList<CJsonNode> list)
{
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
    DialogRunner::Exec(*this, &dialog);
}
