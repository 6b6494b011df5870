#ifndef DEVICELISTWINDOW_H
#define DEVICELISTWINDOW_H

#include <QString>
#include <QWidget>

#include "util/CJsonNode.h"

class ListDevice;
class QLabel;
class QTimer;

// The page on which the user picks a device: the discovered devices to
// connect to, or the remembered ones to wake. It shows a title and a list and
// passes the chosen row's four texts on.
class DeviceListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceListWindow(QWidget *parent = nullptr);
    ~DeviceListWindow() override;

    void SetDeviceList(CJsonNode list);
    void SetTitle(QString title);
    QString GetTitle() const;
    ListDevice *GetListDevice() const { return m_pListDevice; }

signals:
    void SigSelectDevice(QString mac, QString addr, QString val, QString dev);
    void SigSelectCancel(QString mac, QString addr, QString val, QString dev);

public slots:
    void SlotSelectDevice(QString mac, QString addr, QString val, QString dev);
    void SlotSelectCancel(QString mac, QString addr, QString val, QString dev);

public:
    // Shortest time between two rebuilds of the list.
    static constexpr int kRebuildMs = 250;

private:
    void SetupUi();
    void Rebuild();

    ListDevice *m_pListDevice = nullptr;
    QLabel *m_LabelTitle = nullptr;
    QTimer *m_pRebuildTimer = nullptr;
    CJsonNode m_PendingList;
    bool m_bRebuildPending = false;
};

#endif // DEVICELISTWINDOW_H
