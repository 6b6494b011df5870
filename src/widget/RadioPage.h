#ifndef RADIOPAGE_H
#define RADIOPAGE_H

#include <QMap>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"
#include "widget/PageFrames.h"
#include "widget/Page.h"

class IconService;
class InfoService;
class RadioManager;

// What the FM and DAB pages share: the info pane with its menu over the
// grid of tiles, the box that tells the device's message, a list reply
// that shows its rows or else that message, a tile click that plays its
// station, and the menu actions on the selection and the scan.
class RadioPage : public Page
{
    Q_OBJECT
public:
    void AddWidgetItem();
    void RequestList();
    // A list the device pushed, shown when it has rows; false when it has
    // none (then only the page that answers the event tells its message).
    virtual bool RefreshList(CJsonNode node) = 0;

    // For the page's tests and screenshots.
    InfoService *GetInfoService() const { return m_pInfoService; }
    IconService *GetIconService() const { return m_pIconService; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }

protected slots:
    void SlotRespError(QString errMsg);
    void SlotRespList(CJsonNode node);
    void SlotSelectTitle(int nType);
    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);

protected:
    RadioPage(QWidget *parent, const char *objectName);
    ~RadioPage() override;

    // Ties the page to its manager (which stays the page's own): the
    // device address, tile clicks (only the one-argument form: a recording
    // tile does nothing when clicked) and the info pane's menu.
    void Attach(RadioManager *mgr, const QString &addr);
    // Fills m_TopMenuMap (cleared) for the selection in m_SelectMap.
    virtual void FillTopMenu() = 0;
    // A menu action other than selecting, clearing and seeking.
    virtual void TopMenuAction(int menuID) = 0;

    void ShowMessage(const QString &text);
    // The rows with the tuner's icon as their cover.
    static QList<CJsonNode> WithIcon(QList<CJsonNode> list, int sideMenu);

    InfoService *m_pInfoService;
    IconService *m_pIconService;

    QMap<int, QString> m_TopMenuMap;
    QMap<int, bool> m_SelectMap;

private:
    PageFrames m_Frames;
    RadioManager *m_pRadioMgr = nullptr;
};

#endif // RADIOPAGE_H
