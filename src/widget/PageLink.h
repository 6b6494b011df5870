#ifndef PAGELINK_H
#define PAGELINK_H

class QObject;

// The page contract: a page hands its push and pop requests to its Qt parent
// (the main window, or the page that opened it and relays them on).
//
// A page is bound to the device session it is made in here (DeviceSession),
// as every page links itself from its constructor. A signal the page does not
// have is a fault of the page (it would never show): it is logged with the
// page's class. A parent without the slot simply does not relay it.
class PageLink
{
public:
    // Connects page's SigAddWidget(QWidget*, QString) and SigRemoveWidget(QWidget*)
    // to the parent's slots of the same ending, where both exist.
    static void Connect(QObject *page, QObject *parent);
    // Connects page's signal to parent's slot when both exist (normalized
    // signatures without the SIGNAL/SLOT markers, e.g. "SigX(int)").
    static bool ConnectByName(QObject *page, const char *signal, QObject *parent, const char *slot);
    // The page's push and pop requests go to window from now on, no longer
    // to its opener.
    static void TakeOver(QObject *page, QObject *opener, QObject *window);

private:
    PageLink() = delete;
};

#endif // PAGELINK_H
