#ifndef BROWSERWIDGET_H
#define BROWSERWIDGET_H

#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

class BrowserManager;
class IconService;
class ListBrowser;
class QAction;
class QFrame;
class QGridLayout;
class QMenu;

// One folder level of the device folder picker: it lists one folder (or the
// storage roots) through its own manager, as tiles or rows, opens deeper
// levels as new pages and lets a song be picked from its row menu. New pages
// and picks climb the chain of parents to the dialog.
class BrowserWidget : public QWidget
{
    Q_OBJECT
public:
    BrowserWidget(QWidget *parent, QString addr, const int &eventID, QString root);
    ~BrowserWidget() override;

    void SetBrowserMode(int mode, QString root, int typeMask);
    void RequestRootList(QString ext);
    void RequestFolderList(QString path, QString ext, CJsonNode node);

    // The path on the device of an item of this page.
    QString FullPath(const QString &itemPath) const;

    QString GetRoot() const { return m_strRoot; }
    int GetMode() const { return m_nMode; }
    int GetFolderType() const { return m_nFolderType; }
    void SetFolderType(int type) { m_nFolderType = type; }
    CJsonNode GetUpnpNode() const { return m_UpnpNode; }
    BrowserManager *GetManager() const { return m_pManager; }
    IconService *GetIconService() const { return m_pIconService; }
    ListBrowser *GetListBrowser() const { return m_pListBrowser; }
    QMenu *GetMenu() const { return m_Menu; }

signals:
    void SigAddWidget(QWidget *widget);
    void SigRemoveWidget(QWidget *widget);
    void SigSelectCoverart(QString path);

public slots:
    void SlotAddWidget(QWidget *widget);
    void SlotRemoveWidget(QWidget *widget);
    void SlotSelectCoverart(QString path);

    void SlotIconSelectTitle(int nType, QString rawData);
    void SlotSelectTitle(int nType, CJsonNode node);
    void SlotSelectMenu(QModelIndex modelIndex, QPoint point);
    void SlotMenuAction(QAction *action);
    void SlotReqCoverArt(QString path, int index);
    void SlotReqInfoBot(QString path, int nIndex);
    void SlotRespError(QString errMsg);
    void SlotRespList(QList<CJsonNode> list);
    void SlotCoverArtUpdate(QString filename, int index, int mode);
    void SlotInfoBotUpdate(CJsonNode node, int index);

private:
    enum
    {
        MENU_SELECT_COVERART = 10
    };

    void SetupUi();
    void ConnectParent(QWidget *parent);
    // A page for a deeper level, with this page's mode.
    BrowserWidget *NewPage(const QString &root, int folderType);
    bool IsFolderOnlyMode() const { return m_nMode >= 1 && m_nMode <= 4; }

    BrowserManager *m_pManager = nullptr;
    IconService *m_pIconService = nullptr;
    ListBrowser *m_pListBrowser = nullptr;
    QMap<int, QString> m_MenuMap;
    QMenu *m_Menu = nullptr;
    QPersistentModelIndex m_MenuIndex;
    QString m_strRoot;
    int m_nFolderType = 0;
    int m_nEventID = -1;
    int m_nMode = 0;
    QString m_strModeRoot;
    int m_nTypeMask = -1;
    QString m_strExt;
    CJsonNode m_UpnpNode;

    QGridLayout *m_GridLayout = nullptr;
    QFrame *m_Frame = nullptr;
    QGridLayout *m_GridLayoutFrame = nullptr;
};

#endif // BROWSERWIDGET_H
