#ifndef LISTDEVICEEDITOR_H
#define LISTDEVICEEDITOR_H

#include <QWidget>

class QLabel;

// The live row widget of one device in ListDevice: a large name button and a
// cancel button (hidden). A press on the name selects the device.
class ListDeviceEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ListDeviceEditor(QWidget *parent = nullptr);
    ~ListDeviceEditor() override;

    QString GetMac() const { return m_strMac; }
    void SetMac(const QString &mac) { m_strMac = mac; }
    QString GetAddr() const { return m_strAddr; }
    void SetAddr(const QString &addr) { m_strAddr = addr; }
    QString GetVal() const { return m_strVal; }
    void SetVal(const QString &val);
    QString GetDev() const { return m_strDev; }
    void SetDev(const QString &dev) { m_strDev = dev; }

    QLabel *GetLabelDevice() const { return m_LabelDevice; }
    QLabel *GetLabelCancel() const { return m_LabelCancel; }

signals:
    void SigClickDevice(QString mac, QString addr, QString val, QString dev);
    void SigClickCancel(QString mac, QString addr, QString val, QString dev);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QString m_strMac;
    QString m_strAddr;
    QString m_strVal;
    QString m_strDev;
    QLabel *m_LabelDevice = nullptr;
    QLabel *m_LabelCancel = nullptr;
};

#endif // LISTDEVICEEDITOR_H
