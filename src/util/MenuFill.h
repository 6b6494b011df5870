#ifndef MENUFILL_H
#define MENUFILL_H

#include <QMap>
#include <QString>
#include <QVariant>

class QAction;
class QMenu;

// The one way a menu is filled, and filled again: every entry is an action
// owned by the menu, so the menu's clear() (the next fill) or its end frees
// each exactly once, and nothing else does. An action made with another
// parent would outlive clear() and pile up with each opening; an action of
// the menu freed by hand after clear() would be freed twice.
class MenuFill
{
public:
    enum Icons
    {
        NoIcons,
        WithIcons // the menu icon of each entry's text
    };

    // Empties menu, freeing the entries it holds.
    static void Clear(QMenu *menu);
    // Empties menu, then adds entries.
    static void Fill(QMenu *menu, const QMap<int, QString> &entries, Icons icons = WithIcons);
    // One more entry per id, in the map's order, with the id as its data.
    static void Add(QMenu *menu, const QMap<int, QString> &entries, Icons icons = WithIcons);
    // One more entry of text, owned by menu.
    static QAction *Add(QMenu *menu, const QString &text, const QVariant &data, Icons icons = WithIcons);

private:
    MenuFill() = delete;
};

#endif // MENUFILL_H
