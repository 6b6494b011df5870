#ifndef SETUPWINDOW_H
#define SETUPWINDOW_H

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "network/ReplyParser.h"
#include "util/CJsonNode.h"
#include "widget/Page.h"

class InfoService;
class ListSetup;
class QAction;
class QFrame;
class QGridLayout;
class QMenu;
class QVBoxLayout;
class SetupManager;

// The device's setup menus: the groups on the left, the chosen group's
// items with their values on the right. A click on an item opens a choice
// menu, the setup dialog of its form, a file picker, or sends Set at once;
// the device answers a Set with a further form or the page reloads the
// group. The page also keeps the program's own volume limit.
class SetupWindow : public Page
{
    Q_OBJECT
public:
    explicit SetupWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~SetupWindow() override;

    // The most entries a choice menu takes: the row bound of every list. A
    // lower one hid a time zone's list past it, and its current value.
    static constexpr int kMaxChoices = ReplyParser::kMaxRows;

    // The "Setup" groups of the device's last "Dev" event and its "EventID".
    void SetNodeList(QList<CJsonNode> list, int eventID);

    // For tests.
    SetupManager *GetManager() const { return m_pMgr; }
    InfoService *GetInfoService() const { return m_pInfoService; }
    ListSetup *GetListSetup() const { return m_pListSetup; }
    QMenu *GetMenu() const { return m_Menu; }
    QMap<QString, QString> GetMenuMap() const { return m_MenuMap; }
    int GetEventID() const { return m_nEventID; }
    QString GetGroupID() const { return m_strGroupID; }
    QString GetItemID() const { return m_strItemID; }
    int GetMaxVolume() const { return m_nMaxVolume; }

    // The program's volume limit as stored (30 when missing or unusable).
    static int ReadMaxVolume();

public slots:
    void SlotSelectMenu(QModelIndex modelIndex, QPoint point);
    void SlotSelectMenuSub(QModelIndex modelIndex, QPoint point);
    void SlotMenuActionSub(QAction *action);
    void SlotBrowserPath(QString path);
    void SlotRespError(QString errMsg);
    void SlotRespGroup(QList<CJsonNode> list);
    void SlotRespSet(CJsonNode node);

private:
    void SetupUi();
    // The choices, the first kMaxChoices and the current one (by its text or
    // its key) past them; true when some were left out.
    bool SetMenuMap(QStringList keys, QStringList values, const QString &current = QString());
    // The choices at the row's point, the current one marked (else the
    // first), as a choice box opens.
    void ShowMenu(QPoint point, const QString &current);
    void SelectExec(int type, const CJsonNode &item);
    void DoMaxVolumeDialog(int curVolume);
    void DoBrowser(const QString &ext);
    void SendSet(const QString &member = QString(), const QString &value = QString());
    void SendReply(CJsonNode data);

    void DoAlarmDialog(CJsonNode node);
    void DoAnalogInVolumeDialog(CJsonNode node);
    void DoCustomEQDialog(CJsonNode node);
    void DoSetupLoginDialog(CJsonNode node);
    void DoPowerOnVolumeDialog(CJsonNode node);
    void DoTimeManualDialog(CJsonNode node);
    void DoWiredLanSetupDialog(CJsonNode node);
    void DoFormDialog(CJsonNode node);
    void DoFormDialog2(CJsonNode node);
    void DoFormDialog5(CJsonNode node);

    SetupManager *m_pMgr = nullptr;
    InfoService *m_pInfoService = nullptr;
    ListSetup *m_pListSetup = nullptr;

    int m_nEventID = -1;
    QString m_strGroupID;
    QString m_strItemID;
    int m_nMaxVolume = 30;
    QMap<QString, QString> m_MenuMap;
    QMenu *m_Menu = nullptr;
    // The item row clicked last; the list is refilled by every reload.
    QPersistentModelIndex m_ModelIndex;

    // The form.
    QVBoxLayout *m_VerticalLayout = nullptr;
    QFrame *m_FrameTop = nullptr;
    QGridLayout *m_GridLayoutTop = nullptr;
    QFrame *m_FrameBottom = nullptr;
    QGridLayout *m_GridLayoutBottom = nullptr;
};

#endif // SETUPWINDOW_H
