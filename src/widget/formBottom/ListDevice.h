#ifndef LISTDEVICE_H
#define LISTDEVICE_H

#include "widget/formBottom/ItemViewBase.h"

class ListDeviceDelegate;

// The devices the user can pick, as a list of large rows. Each row is a live
// ListDeviceEditor; a press on its name emits the delegate's SigSelectDevice.
class ListDevice : public ItemViewBase
{
    Q_OBJECT
public:
    explicit ListDevice(QWidget *parent = nullptr);
    ~ListDevice() override;

    // Replaces the rows: one per device node {"Mac", "Addr", "Val", "Dev"}.
    void SetNodeList(QList<CJsonNode> list);
    ListDeviceDelegate *GetDelegate() const { return m_pDelegate; }

protected:
    // A row is one editor widget; Return picks it as a press on its name does.
    void ActivateItem(const QModelIndex &index) override;

private:
    ListDeviceDelegate *m_pDelegate = nullptr;
};

#endif // LISTDEVICE_H
