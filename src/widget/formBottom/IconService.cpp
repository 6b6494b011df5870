/*
 * Turns nodes of several list types into tiles that share one set of item roles, so the delegate
 * can paint them without knowing the node fields. The list type decides which fields fill the
 * roles, and the delegate gets the same type for its geometry and clicks. A tick lives in two
 * places, the Select role that is painted and m_SelectMap that callers read, and the methods here
 * change both together.
 */
#include "widget/formBottom/IconService.h"

#include <QGridLayout>

#include "util/Loading.h"
#include "util/UtilQuillmer.h"
#include "widget/SideMenuId.h"

IconService::IconService(QWidget *parent)
    : ItemViewBase(parent)
    , m_pDelegate(new IconServiceDelegate)
{
    setObjectName("IconService");
    resize(400, 300);
    setWindowTitle(tr("Form"));
    QGridLayout *grid = BuildGridLayout(QMargins(40, 0, 0, 0));
    grid->addWidget(CreateListView(m_pDelegate, QListView::IconMode, QSize(170, 200)), 0, 0);
    SetFields({0, IconServiceRole::Id}, {0, IconServiceRole::RowIndex}, {0, IconServiceRole::Select});
    // The delegate only reports a press on the check corner; the model and the map are changed in
    // SlotSelectCheck.
    connect(m_pDelegate, &IconServiceDelegate::SigSelectCheck, this, &IconService::SlotSelectCheck);
}

QPoint IconService::OpenPoint(const QRect &rect, const QModelIndex &) const
{
    // The type goes into Layout along with the cell, so the point comes from the same geometry the
    // tile is painted with.
    return IconServiceDelegate::Layout(rect, m_pDelegate->GetType()).image.center();
}

QPoint IconService::CheckPoint(const QRect &rect, const QModelIndex &) const
{
    const int type = m_pDelegate->GetType();
    // Kinds without a check mark answer with a null point.
    return IconServiceDelegate::ShowsCheck(type) ? IconServiceDelegate::Layout(rect, type).check.center() : QPoint();
}

IconService::~IconService() = default;

int IconService::SetNodeList(QList<CJsonNode> list, int type)
{
    QWidget *page = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    Loading *loading = UtilQuillmer::StartLoading(page);

    // A new list is a new selection: keys of the old rows would name other
    // stations now.
    ClearNodeList();
    // The delegate must know the type before the new rows arrive, because painting, hit testing
    // and SlotSelectCheck all depend on it.
    m_pDelegate->SetType(type);
    // Collects the bits of the nodes' "Type" values: nodes with 1 and 4 return 5, and an empty
    // list returns 0.
    int types = 0;
    for (const CJsonNode &node : list)
        types |= node.GetInt("Type");
    AppendNodeList(list, type);

    UtilQuillmer::StopLoading(loading);
    return types;
}

QList<QStandardItem *> IconService::MakeRow(const CJsonNode &node, int rowIndex)
{
    QStandardItem *item = new QStandardItem;
    switch (m_nType) {
    case iIconService_Browser: {
        const QString path = node.GetString("Path");
        const QString size = node.GetString("Size");
        const QString free = node.GetString("Free");
        item->setData(path, IconServiceRole::Id);
        item->setData(node.GetInt("Type"), IconServiceRole::Type);
        item->setData(UtilQuillmer::GetCoverArtIcon(iSideMenu_Browser, path), IconServiceRole::Image);
        item->setData(path, IconServiceRole::Title);
        // Size and free space are shown only as a pair: "500G" and "120G" become "500G / 120G". If
        // either is empty, the subtitle is a single space.
        item->setData(!size.isEmpty() && !free.isEmpty() ? size + " / " + free : QString(" "),
                      IconServiceRole::Subtitle);
        break;
    }
    case iIconService_IService:
        item->setData(node.GetInt("ID"), IconServiceRole::Id);
        item->setData(node.GetInt("Type"), IconServiceRole::Type);
        item->setData(node.GetString("CoverArt"), IconServiceRole::Image);
        item->setData(node.GetString("Name"), IconServiceRole::Title);
        break;
    case iIconService_Input:
        item->setData(node.GetInt("ID"), IconServiceRole::Id);
        item->setData(node.GetInt("Type"), IconServiceRole::Type);
        item->setData(UtilQuillmer::GetCoverArtIcon(iSideMenu_Input, node.GetString("Right")), IconServiceRole::Image);
        item->setData(node.GetString("Right"), IconServiceRole::Title);
        break;
    case iIconService_FmRadio:
    case iIconService_DabRadio:
        // Stations are identified by their row, so an Id means something only within the list now
        // shown. This is why SetNodeList has to empty the select map before it fills in other
        // stations.
        item->setData(rowIndex, IconServiceRole::Id);
        item->setData(rowIndex, IconServiceRole::Type);
        item->setData(node.GetString("CoverArt"), IconServiceRole::Image);
        item->setData(node.GetString("Right"), IconServiceRole::Title);
        item->setData(node.GetString("Left"), IconServiceRole::Subtitle);
        break;
    case iIconService_FmRecord:
    case iIconService_DabRecord:
        // A recording keeps its own "ID" as the key for ticking, while Type carries the row, which
        // is what the delegate sends when the image is pressed.
        item->setData(node.GetInt("ID"), IconServiceRole::Id);
        item->setData(rowIndex, IconServiceRole::Type);
        item->setData(node.GetString("CoverArt"), IconServiceRole::Image);
        item->setData(node.GetString("Top"), IconServiceRole::Title);
        item->setData(node.GetString("Date"), IconServiceRole::Subtitle);
        break;
    default:
        // Nothing owns the item yet, so it is deleted here; an unknown type yields an empty row
        // list.
        delete item;
        return {};
    }
    // The delegate parses this text again on an image press and passes it on for the kinds whose
    // receiver needs the whole node.
    item->setData(node.ToString(true), IconServiceRole::Raw);
    return {item};
}

void IconService::ClearNodeList()
{
    ItemViewBase::ClearNodeList();
    m_SelectMap.clear();
}

// Writes the role and the map in the same pass. Unticking removes the key rather than storing
// false, so a key's presence in the map is what marks a selected tile.
void IconService::MarkAll(bool selected)
{
    for (int row = 0; row < m_Model->rowCount(); ++row) {
        QStandardItem *item = m_Model->item(row);
        item->setData(selected, IconServiceRole::Select);
        if (selected)
            m_SelectMap.insert(item->data(IconServiceRole::Id).toInt(), true);
        else
            m_SelectMap.remove(item->data(IconServiceRole::Id).toInt());
    }
}

void IconService::SlotSelectCheck(const QModelIndex &modelIndex)
{
    // An index of another model could carry a row number that is valid here too and would tick the
    // wrong tile.
    if (!modelIndex.isValid() || modelIndex.model() != m_Model || modelIndex.row() < 0)
        return;
    // Roots, services and inputs are opened, not ticked.
    const int type = m_pDelegate->GetType();
    if (type == iIconService_Browser || type == iIconService_IService || type == iIconService_Input)
        return;
    QStandardItem *item = m_Model->item(modelIndex.row());
    const int id = item->data(IconServiceRole::Id).toInt();
    // This is the state before the click, so a tile that was selected leaves the map below and one
    // that was not enters it.
    const bool selected = item->data(IconServiceRole::Select).toBool();
    item->setData(!selected, IconServiceRole::Select);
    if (selected)
        m_SelectMap.remove(id);
    else
        m_SelectMap.insert(id, true);
}
