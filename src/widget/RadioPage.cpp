#include "widget/RadioPage.h"

#include <QGridLayout>

#include "dialog/CommonDialog.h"
#include "manager/BaseManager.h"
#include "util/DialogRunner.h"
#include "widget/formBottom/IconService.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoService.h"

RadioPage::RadioPage(QWidget *parent, const char *objectName)
    : QWidget(parent)
    , m_pInfoService(new InfoService(this))
    , m_pIconService(new IconService(this))
{
    setObjectName(objectName);
    setWindowTitle("Form");
    m_Frames = PageFrames::Build(this);
    m_pInfoService->GetFormPlay()->ShowMenu(true);
}

RadioPage::~RadioPage()
{
    delete m_pInfoService;
    m_pInfoService = nullptr;
    delete m_pIconService;
    m_pIconService = nullptr;
}

void RadioPage::AddWidgetItem()
{
    m_Frames.gridTop->addWidget(m_pInfoService);
    m_Frames.gridBottom->addWidget(m_pIconService);
}

void RadioPage::ShowMessage(const QString &text)
{
    CommonDialog dialog(this, QString(), text);
    DialogRunner::Exec(&dialog);
}

void RadioPage::SlotRespError(QString errMsg)
{
    ShowMessage(errMsg);
}

void RadioPage::SlotRespList(CJsonNode node)
{
    if (!RefreshList(node))
        ShowMessage(BaseManager::ShortMsg(node.GetString("msg")));
}

void RadioPage::SlotAddWidget(QWidget *widget, QString title)
{
    emit SigAddWidget(widget, title);
}

void RadioPage::SlotRemoveWidget(QWidget *widget)
{
    emit SigRemoveWidget(widget);
}
