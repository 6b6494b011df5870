#include "dialog/SearchCoverArtResultDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStandardItemModel>

#include "dialog/DialogLook.h"
#include "manager/SearchCoverArtResultManager.h"
#include "util/Loading.h"
#include "util/UtilQuillmer.h"
#include "util/ValueScope.h"
#include "widget/formBottom/IconCoverArt.h"
#include "widget/formBottom/IconCoverArtDelegate.h"

SearchCoverArtResultDialog::SearchCoverArtResultDialog(QWidget *parent, QString addr)
    : QDialog(parent)
{
    SetupUi();

    m_pManager = new SearchCoverArtResultManager(this);
    m_pManager->SetAddr(addr);

    m_pGrid = new IconCoverArt(this);
    m_GridLayoutCoverArt->addWidget(m_pGrid, 0, 0);
    m_pGrid->ClearNodeList();
    m_Results.clear();

    connect(m_pManager, &SearchCoverArtResultManager::SigRespCoverArtList, this,
            &SearchCoverArtResultDialog::SlotRespCoverArtList);
    connect(m_pManager, &SearchCoverArtResultManager::SigRespSearchCoverArt, this,
            &SearchCoverArtResultDialog::SlotRespSearchCoverArt);
    connect(m_pManager, &SearchCoverArtResultManager::SigRespError, this, &SearchCoverArtResultDialog::SlotRespError);
    connect(m_pGrid, &IconCoverArt::SigSearchCoverArt, this, &SearchCoverArtResultDialog::SlotSearchCoverArt);
    connect(m_pGrid, &IconCoverArt::SigAppendList, this, &SearchCoverArtResultDialog::SlotAppendList);
    connect(m_pGrid->GetDelegate(), &IconCoverArtDelegate::SigSelectCoverArt, this,
            &SearchCoverArtResultDialog::SlotSelectCoverArt);
}

SearchCoverArtResultDialog::~SearchCoverArtResultDialog()
{
    // A search cut short must not leave the opener page disabled.
    StopOverlay();
    delete m_pGrid;
    m_pGrid = nullptr;
    delete m_pManager;
}

void SearchCoverArtResultDialog::SetupUi()
{
    setObjectName("SearchCoverArtResultDialog");
    resize(800, 600);
    setMinimumSize(800, 600);
    setWindowTitle(tr("Search"));
    setStyleSheet(DialogLook::DialogSheet(DialogLook::Label | DialogLook::PushButton) + DialogLook::ButtonBoxRule());

    QGridLayout *grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");

    m_Frame = new QFrame(this);
    m_Frame->setObjectName("frame");
    DialogLook::StyleFrame(m_Frame);
    m_GridLayoutCoverArt = new QGridLayout(m_Frame);
    m_GridLayoutCoverArt->setObjectName("gridLayoutCoverArt");
    m_GridLayoutCoverArt->setSpacing(0);
    m_GridLayoutCoverArt->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_Frame, 0, 0);

    m_Frame2 = new QFrame(this);
    m_Frame2->setObjectName("frame_2");
    DialogLook::StyleFrame(m_Frame2);
    m_Frame2->setFixedHeight(50);
    QHBoxLayout *buttons = new QHBoxLayout(m_Frame2);
    buttons->setObjectName("horizontalLayout");
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ButtonBox = new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal, m_Frame2);
    m_ButtonBox->setObjectName("buttonBox");
    m_ButtonBox->setCenterButtons(true);
    buttons->addWidget(m_ButtonBox);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(m_Frame2, 1, 0);
    connect(m_ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SearchCoverArtResultDialog::SetAddr(QString addr)
{
    m_pManager->SetAddr(addr);
}

void SearchCoverArtResultDialog::Search(QString site, QString keyword, QString artist)
{
    m_strSite = site;
    m_strKeyword = keyword;
    m_strArtist = artist;
    StopOverlay();
    m_pLoading = UtilQuillmer::StartLoading(parentWidget());
    RequestPage(QString());
    // A reply that never reached a slot (network failure) ends the overlay too.
    StopOverlay();
}

void SearchCoverArtResultDialog::RequestPage(const QString &nextUrl)
{
    // A page is asked for and its images fetched in nested loops; the end
    // of the grid reached meanwhile waits for that page to be complete, so
    // that pages never interleave. The dialog outlives the wait: its opener
    // holds it in a frame below the wait, and its Qt parent (a page, or a
    // dialog on a page's stack) is freed only once no loop runs below.
    if (m_bPageRunning)
        return;
    const ValueScope<bool> running(m_bPageRunning, true);
    m_pManager->RequestCoverArtList(m_strSite, m_strKeyword, m_strArtist, nextUrl);
}

void SearchCoverArtResultDialog::SlotRespCoverArtList(CJsonNode node)
{
    const CJsonNode urls = node.GetArray("Urls");
    const int count = urls.ArraySize();
    if (count > 0) {
        QList<CJsonNode> added;
        for (int i = 0; i < count; ++i)
            added.append(urls.GetArrayAt(i));
        m_Results.append(added);
        m_strNextUrl = node.GetString("NextUrl");
        m_pGrid->SetNodeList(added, 0);
    }
    StopOverlay();
}

void SearchCoverArtResultDialog::SlotRespError(QString errMsg)
{
    Q_UNUSED(errMsg)
    StopOverlay();
}

void SearchCoverArtResultDialog::SlotSearchCoverArt(int index, QString url)
{
    m_pManager->RequestSearchCoverArt(url, index);
}

void SearchCoverArtResultDialog::SlotRespSearchCoverArt(QString filename, int index)
{
    // The index names the result; its tile is found by the result's number,
    // among the rows built so far: only a built row asks for its image.
    const QStandardItemModel *model = m_pGrid->BuiltRows();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::UserRole) == QVariant(index)) {
            m_pGrid->SetRowData(row, 0, Qt::UserRole + 1, filename);
            return;
        }
    }
}

void SearchCoverArtResultDialog::SlotAppendList()
{
    if (m_strNextUrl.isEmpty())
        return;
    RequestPage(m_strNextUrl);
}

void SearchCoverArtResultDialog::SlotSelectCoverArt(QModelIndex modelIndex)
{
    if (!modelIndex.isValid())
        return;
    bool ok = false;
    const int id = modelIndex.data(Qt::UserRole).toInt(&ok);
    if (!ok || id < 0 || id >= m_Results.size())
        return;
    const CJsonNode &result = m_Results.at(id);
    m_strImage = result.GetString("Image");
    m_strThum = result.GetString("Thum");
    m_strLocalFile = modelIndex.data(Qt::UserRole + 1).toString();
    accept();
}

void SearchCoverArtResultDialog::StopOverlay()
{
    if (m_pLoading)
        UtilQuillmer::StopLoading(m_pLoading);
    m_pLoading = nullptr;
}
