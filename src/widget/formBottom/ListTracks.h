#ifndef LISTTRACKS_H
#define LISTTRACKS_H

#include "widget/formBottom/ItemViewBase.h"
#include "widget/formBottom/ListTracksDelegate.h"

class QFrame;
class QLabel;

// The one-line-per-track list of the audio CD page (type 0x101) and of one
// playlist's tracks (type 0x102). Nodes of any other type are not kept, so
// the node list and the rows always stand in step.
class ListTracks : public ItemViewBase
{
    Q_OBJECT
public:
    explicit ListTracks(QWidget *parent = nullptr);
    ~ListTracks() override;

    void SetNodeList(QList<CJsonNode> list, int type);
    void SetResize(int size);

    ListTracksDelegate *GetDelegate() const { return m_pDelegate; }

signals:
    void SigReqCoverArt(QModelIndex modelIndex, int mode);

protected:
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    void RequestRow(const QModelIndex &index) override;
    QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const override;
    QPoint MenuPoint(const QRect &rect, const QModelIndex &index) const override;
    QPoint CheckPoint(const QRect &rect, const QModelIndex &index) const override;

private:
    ListTracksDelegate *m_pDelegate;
    QFrame *m_FrameHeader = nullptr;
};

#endif // LISTTRACKS_H
