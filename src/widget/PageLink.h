#ifndef PAGELINK_H
#define PAGELINK_H

class QObject;

// The page contract: a page hands its push and pop requests to its Qt parent
// (the main window, or the page that opened it and relays them on).
class PageLink
{
public:
    // Connects page's SigAddWidget(QWidget*, QString) and SigRemoveWidget(QWidget*)
    // to the parent's slots of the same ending, where both exist.
    static void Connect(QObject *page, QObject *parent);
    // Connects page's signal to parent's slot when both exist (normalized
    // signatures without the SIGNAL/SLOT markers, e.g. "SigX(int)").
    static bool ConnectByName(QObject *page, const char *signal, QObject *parent, const char *slot);

private:
    PageLink() = delete;
};

#endif // PAGELINK_H
