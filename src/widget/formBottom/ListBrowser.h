#ifndef LISTBROWSER_H
#define LISTBROWSER_H

#include <QMap>

#include "widget/formBottom/ItemViewBase.h"
#include "widget/formBottom/ListBrowserDelegate.h"

// The one-line-per-item list of the file browser, the device file pickers and
// the Internet-service pages. The page kind is the type of SetNodeList: 0x103
// browser (folder-type bits), 0x104 Airable services, anything else Qobuz.
//
// Two select maps: on the browser the path map (the item's "Path" -> its
// type bits; paths, not titles, since two files may share a title and the
// file commands name paths), on the other pages the node map
// (row index -> the item's node).
class ListBrowser : public ItemViewBase
{
    Q_OBJECT
public:
    explicit ListBrowser(QWidget *parent = nullptr);
    ~ListBrowser() override;

    // Appends one page of items; returns the OR of their "Type" bits.
    // The OR of the rows' types; common, when given, gets their AND (read
    // in the same pass: a folder may hold 163,680 rows).
    int SetNodeList(QList<CJsonNode> list, int type, int *common = nullptr);
    void ClearNodeList() override;

    QMap<QString, int> GetSelectMap() const { return m_PathMap; }
    QMap<int, CJsonNode> GetSelectNodeMap() const { return m_NodeMap; }

    ListBrowserDelegate *GetDelegate() const { return m_pDelegate; }

signals:
    void SigReqCoverArt(QString url, int nIndex);
    void SigReqInfoBot(QString path, int index);

public slots:
    void SlotSelectCheck(const QModelIndex &modelIndex) override;

protected:
    void MarkAll(bool selected) override;
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    void RequestRow(const QModelIndex &index) override;
    QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const override;
    QPoint MenuPoint(const QRect &rect, const QModelIndex &index) const override;
    QPoint CheckPoint(const QRect &rect, const QModelIndex &index) const override;

private:
    void SetSelected(int row, bool selected);

    ListBrowserDelegate *m_pDelegate;
    QMap<QString, int> m_PathMap;
    QMap<int, CJsonNode> m_NodeMap;
    QFrame *m_FrameList = nullptr;
};

#endif // LISTBROWSER_H
