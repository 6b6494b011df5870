#ifndef DABRADIOWINDOW_H
#define DABRADIOWINDOW_H

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

class DabRadioManager;
class IconService;
class InfoService;
class QFrame;
class QGridLayout;

// The DAB tuner: the stored stations as tiles (one click plays), scan and
// delete. The class can also list the scheduled DAB recordings.
class DABRadioWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DABRadioWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~DABRadioWindow() override;

    void AddWidgetItem();
    void RequestList();
    // A list the device pushed, shown when it has rows; false when it has
    // none (then only the page that answers the event tells its message).
    bool RefreshList(CJsonNode node);

    // For the page's tests and screenshots.
    InfoService *GetInfoService() const { return m_pInfoService; }
    IconService *GetIconService() const { return m_pIconService; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

    void SlotEventDabSeek(CJsonNode node);
    void SlotEventDabSeekStop(CJsonNode node);
    void SlotEventDabDel(CJsonNode node);
    void SlotEventDabSet(CJsonNode node);

private slots:
    void SlotRespError(QString errMsg);
    void SlotRespList(CJsonNode node);
    void SlotRespRecordList(QList<CJsonNode> list);
    void SlotSelectTitle(int nType);
    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);

private:
    void SetupUi();
    void ConnectSigToSlot();
    void ShowMessage(const QString &text);
    void OpenRecordList();

    DabRadioManager *m_pMgr;
    InfoService *m_pInfoService;
    IconService *m_pIconService;

    QMap<int, QString> m_TopMenuMap;
    QMap<int, bool> m_SelectMap;

    // True once the grid shows recordings: their keys are no station rows.
    bool m_bRecordList = false;

    QFrame *m_FrameTop = nullptr;
    QFrame *m_FrameBottom = nullptr;
    QGridLayout *m_GridLayoutTop = nullptr;
    QGridLayout *m_GridLayoutBottom = nullptr;
};

#endif // DABRADIOWINDOW_H
