#ifndef MENUMARK_H
#define MENUMARK_H

#include <QObject>

class QAction;
class QMenu;

// A menu opened from the keyboard shows where the keys are: an entry is
// marked, so Return picks it and the arrows go on from it. One opened by
// the mouse is left to the pointer.
class MenuMark : public QObject
{
    Q_OBJECT
public:
    // Marks entry, or with none the first entry that can be picked, of a
    // menu that is shown.
    static void Mark(QMenu *menu, QAction *entry = nullptr);
    // Marks the first entry each time menu shows while no mouse button is
    // held: a key opened it.
    static void OnKeyOpen(QMenu *menu);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    using QObject::QObject;
};

#endif // MENUMARK_H
