#ifndef DABRADIOWINDOW_H
#define DABRADIOWINDOW_H

#include <QList>
#include <QMap>
#include <QString>

#include "util/CJsonNode.h"
#include "widget/RadioPage.h"
#include "widget/RadioStations.h"

class DabRadioManager;

// The DAB tuner: the stored stations as tiles (one click plays), scan and
// delete. The class can also list the scheduled DAB recordings.
class DABRadioWindow : public RadioPage
{
    Q_OBJECT
public:
    explicit DABRadioWindow(QWidget *parent = nullptr, const QString &addr = QString());
    ~DABRadioWindow() override;

    bool RefreshList(CJsonNode node) override;

public slots:
    // Each of these events carries the station list as it now is.
    void SlotEventDabSeek(CJsonNode node) { SlotRespList(node); }
    void SlotEventDabSeekStop(CJsonNode node) { SlotRespList(node); }
    void SlotEventDabDel(CJsonNode node) { SlotRespList(node); }
    void SlotEventDabSet(CJsonNode node) { SlotRespList(node); }

private slots:
    void SlotRespRecordList(QList<CJsonNode> list);

private:
    void ConnectSigToSlot();
    void FillTopMenu() override;
    void TopMenuAction(int menuID) override;
    // Each tile carries its row as the index a click plays.
    static QList<CJsonNode> ForGrid(QList<CJsonNode> list);
    void OpenRecordList();

    DabRadioManager *m_pMgr;

    // True once the grid shows recordings: their keys are no station rows.
    bool m_bRecordList = false;
    // The stations selected when the menu opened.
    QList<RadioStations::Pick> m_MenuPicks;
};

#endif // DABRADIOWINDOW_H
