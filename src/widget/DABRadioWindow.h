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

    void RequestList();
    bool RefreshList(CJsonNode node) override;

public slots:
    void SlotEventDabSeek(CJsonNode node);
    void SlotEventDabSeekStop(CJsonNode node);
    void SlotEventDabDel(CJsonNode node);
    void SlotEventDabSet(CJsonNode node);

private slots:
    void SlotRespRecordList(QList<CJsonNode> list);
    void SlotSelectTitle(int nType);
    void SlotTopMenu();
    void SlotTopMenuAction(int menuID);

private:
    void ConnectSigToSlot();
    void OpenRecordList();

    DabRadioManager *m_pMgr;

    // True once the grid shows recordings: their keys are no station rows.
    bool m_bRecordList = false;
    // The stations selected when the menu opened.
    QList<RadioStations::Pick> m_MenuPicks;
};

#endif // DABRADIOWINDOW_H
