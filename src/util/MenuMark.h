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
    // From now on every menu of the program that shows after a key press
    // (not after a mouse press) marks its first entry that can be picked,
    // unless one is marked already. The program and every test run it as
    // the application starts.
    static void Install();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    using QObject::QObject;
    // The user's last press was a key's.
    bool m_bByKey = false;
};

#endif // MENUMARK_H
