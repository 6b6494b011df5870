#ifndef ICONCOVERART_H
#define ICONCOVERART_H

#include "widget/formBottom/ItemViewBase.h"

class IconCoverArtDelegate;

// Icon grid of the cover-art search results: one cell per {"Image", "Thum"}
// result; each new row asks for its image at once (SigSearchCoverArt), and
// the dialog stores the downloaded file with SetRowData(row, 0, UserRole + 1).
class IconCoverArt : public ItemViewBase
{
    Q_OBJECT
public:
    explicit IconCoverArt(QWidget *parent = nullptr);
    ~IconCoverArt() override;

    void SetNodeList(QList<CJsonNode> list, int type);
    IconCoverArtDelegate *GetDelegate() const { return m_pDelegate; }

signals:
    void SigSearchCoverArt(int index, QString url);

public slots:
    void SlotScrollValueChanged(int value) override;

protected:
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    void RequestRow(const QModelIndex &index) override;
    QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const override;

private:
    IconCoverArtDelegate *m_pDelegate = nullptr;
};

#endif // ICONCOVERART_H
