#ifndef LISTSETUP_H
#define LISTSETUP_H

#include <QList>
#include <QWidget>

#include "util/CJsonNode.h"

class QListView;
class QStandardItemModel;
class ListSetupDelegate;

// The device's setup menus: the top-level menu on the left and the entries
// of the chosen menu, with their values, on the right. Labels and values are
// shown through the setup label translation.
class ListSetup : public QWidget
{
    Q_OBJECT
public:
    explicit ListSetup(QWidget *parent = nullptr);
    ~ListSetup() override;

    // Replaces the menu rows.
    void SetNodeList(QList<CJsonNode> list);
    // Appends the entries (leaving out the free-database maintenance items).
    void SetNodeListSub(QList<CJsonNode> list);
    void ClearNodeListSub();

    QList<CJsonNode> GetNodeList() const { return m_NodeList; }
    QList<CJsonNode> GetNodeListSub() const { return m_NodeListSub; }
    ListSetupDelegate *GetDelegate() const { return m_pDelegate; }
    ListSetupDelegate *GetDelegateSub() const { return m_pDelegateSub; }
    QListView *GetListView() const { return m_ListView; }
    QListView *GetListViewSub() const { return m_ListViewSub; }
    QStandardItemModel *GetModel() const { return m_Model; }
    QStandardItemModel *GetModelSub() const { return m_ModelSub; }

protected:
    // Return or Enter on the current row does what a press on it does.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();

    QListView *m_ListView = nullptr;
    QListView *m_ListViewSub = nullptr;
    QStandardItemModel *m_Model = nullptr;
    QStandardItemModel *m_ModelSub = nullptr;
    ListSetupDelegate *m_pDelegate = nullptr;
    ListSetupDelegate *m_pDelegateSub = nullptr;
    QList<CJsonNode> m_NodeList;
    QList<CJsonNode> m_NodeListSub;
};

#endif // LISTSETUP_H
