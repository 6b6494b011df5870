#ifndef ICONSERVICE_H
#define ICONSERVICE_H

#include <QMap>

#include "widget/formBottom/IconServiceDelegate.h"
#include "widget/formBottom/ItemViewBase.h"

// What an IconService grid shows: the type of its SetNodeList.
enum IconServiceType
{
    iIconService_Browser = 0, // storage roots of the file browser and pickers
    iIconService_IService,    // Internet services
    iIconService_Input,       // inputs
    iIconService_FmRadio,     // FM stations
    iIconService_FmRecord,    // scheduled FM recordings
    iIconService_DabRadio,    // DAB stations
    iIconService_DabRecord    // scheduled DAB recordings
};

// The tile grid of short device lists. SetNodeList replaces the list; the
// select map (id -> true) belongs to the list shown and is emptied with it,
// so a pushed station list can never leave old keys selected.
class IconService : public ItemViewBase
{
    Q_OBJECT
public:
    explicit IconService(QWidget *parent = nullptr);
    ~IconService() override;

    // Replaces the tiles; returns the OR of the items' "Type".
    int SetNodeList(QList<CJsonNode> list, int type);
    void ClearNodeList() override;
    QMap<int, bool> GetSelectMap() const { return m_SelectMap; }

    IconServiceDelegate *GetDelegate() const { return m_pDelegate; }

public slots:
    void SlotSelectCheck(const QModelIndex &modelIndex) override;

protected:
    void MarkAll(bool selected) override;
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const override;
    QPoint CheckPoint(const QRect &rect, const QModelIndex &index) const override;

private:
    IconServiceDelegate *m_pDelegate;
    QMap<int, bool> m_SelectMap;
};

#endif // ICONSERVICE_H
