#ifndef PAGESTATE_H
#define PAGESTATE_H

class QObject;

// Marks a page that has left the history for good. Everything below it in
// the object tree (its views, dialogs, managers and their clients) is then
// muted: it pushes no page, opens no box and sends nothing.
class PageState
{
public:
    static void SetLeft(QObject *page);
    // True when object or one of its ancestors has left.
    static bool HasLeft(const QObject *object);

private:
    PageState() = delete;
};

#endif // PAGESTATE_H
