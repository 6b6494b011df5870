#ifndef PAGESTATE_H
#define PAGESTATE_H

class QObject;

// Marks a page that has left the history for good. Everything below it in
// the object tree (its views, dialogs, managers and their clients) is then
// muted: it pushes no page, opens no box and sends nothing.
//
// A dialog is a window of its own and mostly has no Qt parent (a parent
// changes its window flags and the style it inherits), so it follows its
// opener instead: it and everything below it have left once the opener has.
class PageState
{
public:
    static void SetLeft(QObject *page);
    // True when object or one of its ancestors has left, or what one of them
    // follows.
    static bool HasLeft(const QObject *object);
    // object leaves with opener from now on.
    static void Follow(QObject *object, QObject *opener);
    // object leaves with its Qt parents alone again.
    static void Unfollow(QObject *object);

private:
    PageState() = delete;
};

#endif // PAGESTATE_H
