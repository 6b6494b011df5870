#ifndef FMRADIOWINDOW_H
#define FMRADIOWINDOW_H

#include <QList>
#include <QMap>
#include <QString>

#include "util/CJsonNode.h"
#include "util/HeldRows.h"
#include "widget/RadioPage.h"
#include "widget/RadioStations.h"

class AddRadioDialog;
class FmRadioManager;
class ProgressFmDialog;

// The FM tuner: the stored stations as tiles (one click plays), scan,
// add, edit, delete, and the scheduled recordings, which the same class
// shows as a sub-page.
class FMRadioWindow : public RadioPage
{
    Q_OBJECT
public:
    explicit FMRadioWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~FMRadioWindow() override;

    bool RefreshList(CJsonNode node) override;
    // The scan ended: its window goes.
    void CloseSeek();

    // For the page's tests and screenshots.
    ProgressFmDialog *GetProgress() const { return m_pProgress; }
    QList<CJsonNode> GetNodeList() const { return m_NodeList; }
    bool IsRecordPage() const { return m_bRecordPage; }

public slots:
    void SlotEventFmSeeking(CJsonNode node);
    void SlotEventFmSeekStop(CJsonNode node);
    // Each of these events carries the station list as it now is.
    void SlotEventFmSeek(CJsonNode node) { SlotRespList(node); }
    void SlotEventFmAdd(CJsonNode node) { SlotRespList(node); }
    void SlotEventFmDel(CJsonNode node) { SlotRespList(node); }
    void SlotEventFmSet(CJsonNode node) { SlotRespList(node); }

private slots:
    void SlotRespRecordList(QList<CJsonNode> list);
    void SlotRespRecordSet(CJsonNode node);
    void SlotSelectTitle(int nType, QString rawData);

private:
    void ConnectSigToSlot();
    void FillTopMenu() override;
    void TopMenuAction(int menuID) override;
    void SetSelectOffTopMenu();
    void SetSelectOnTopMenu();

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
    ProgressFmDialog *m_pProgress;

    HeldRows m_NodeList;
    // The stations selected when the menu opened.
    QList<RadioStations::Pick> m_MenuPicks;
    int m_nEventID;

    // Hundredths of a MHz; 0 until a station list carried them.
    int m_nFreqMax = 0;
    int m_nFreqMin = 0;
    int m_nFreqStep = 0;

    bool m_bRefresh = false;
    bool m_bRecordPage = false;
};

#endif // FMRADIOWINDOW_H
