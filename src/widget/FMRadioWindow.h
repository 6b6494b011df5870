#ifndef FMRADIOWINDOW_H
#define FMRADIOWINDOW_H

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

class AddRadioDialog;
class FmRadioManager;
class IconService;
class InfoService;
class ProgressFmDialog;
class QFrame;
class QGridLayout;

// The FM tuner: the stored stations as tiles (one click plays), scan,
// add, edit, delete, and the scheduled recordings, which the same class
// shows as a sub-page.
class FMRadioWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FMRadioWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~FMRadioWindow() override;

    void AddWidgetItem();
    void RequestList();
    // A list the device pushed, shown when it has rows; false when it has
    // none (then only the page that answers the event tells its message).
    bool RefreshList(CJsonNode node);
    // The scan ended: its window goes.
    void CloseSeek();

    // For the page's tests and screenshots.
    InfoService *GetInfoService() const { return m_pInfoService; }
    IconService *GetIconService() const { return m_pIconService; }
    ProgressFmDialog *GetProgress() const { return m_pProgress; }
    QList<CJsonNode> GetNodeList() const { return m_NodeList; }
    QMap<int, QString> GetTopMenuMap() const { return m_TopMenuMap; }
    bool IsRecordPage() const { return m_bRecordPage; }

signals:
    void SigAddWidget(QWidget *widget, QString title);
    void SigRemoveWidget(QWidget *widget);

public slots:
    void SlotAddWidget(QWidget *widget, QString title);
    void SlotRemoveWidget(QWidget *widget);

    void SlotEventFmSeeking(CJsonNode node);
    void SlotEventFmSeek(CJsonNode node);
    void SlotEventFmSeekStop(CJsonNode node);
    void SlotEventFmAdd(CJsonNode node);
    void SlotEventFmDel(CJsonNode node);
    void SlotEventFmSet(CJsonNode node);

private slots:
    void SlotRespError(QString errMsg);
    void SlotRespList(CJsonNode node);
    void SlotRespRecordList(QList<CJsonNode> list);
    void SlotRespRecordSet(CJsonNode node);
    void SlotSelectTitle(int nType);
    void SlotSelectTitle(int nType, QString rawData);
    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);

private:
    void SetupUi();
    void ConnectSigToSlot();
    void SetSelectOffTopMenu();
    void SetSelectOnTopMenu();

    void ShowMessage(const QString &text);
    void ShowRecordList(const QList<CJsonNode> &list);
    void ApplyRange(AddRadioDialog &dialog) const;
    // The station at a selected row index; false when it is not (or no
    // longer) in the list.
    bool StationAt(int index, CJsonNode &station) const;

    void DoAdd();
    void DoEdit();
    void DoEditRecord(const CJsonNode &record);
    void DoSetupRecord();
    void DoDelete();

    FmRadioManager *m_pMgr;
    InfoService *m_pInfoService;
    IconService *m_pIconService;
    ProgressFmDialog *m_pProgress;

    QMap<int, QString> m_TopMenuMap;
    QMap<int, bool> m_SelectMap;
    QList<CJsonNode> m_NodeList;
    int m_nEventID;

    // Hundredths of a MHz; 0 until a station list carried them.
    int m_nFreqMax = 0;
    int m_nFreqMin = 0;
    int m_nFreqStep = 0;

    bool m_bRefresh = false;
    bool m_bRecordPage = false;

    QFrame *m_FrameTop = nullptr;
    QFrame *m_FrameBottom = nullptr;
    QGridLayout *m_GridLayoutTop = nullptr;
    QGridLayout *m_GridLayoutBottom = nullptr;
};

#endif // FMRADIOWINDOW_H
