/*
 * Fills menus with actions from id and text pairs; the map versions hand each pair to the last
 * Add, which makes the action through the menu.
 */
#include "util/MenuFill.h"

#include <QAction>
#include <QMenu>

#include "util/UtilQuillmer.h"

void MenuFill::Clear(QMenu *menu)
{
    menu->clear();
}

void MenuFill::Fill(QMenu *menu, const QMap<int, QString> &entries, Icons icons)
{
    Clear(menu);
    Add(menu, entries, icons);
}

void MenuFill::Add(QMenu *menu, const QMap<int, QString> &entries, Icons icons)
{
    // A QMap runs by ascending key, so ids 3 and 1 come out as 1, 3.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        Add(menu, it.value(), it.key(), icons);
}

QAction *MenuFill::Add(QMenu *menu, const QString &text, const QVariant &data, Icons icons)
{
    QAction *action =
        icons == WithIcons ? menu->addAction(UtilQuillmer::GetMenuIcon(text), text) : menu->addAction(text);
    action->setData(data);
    return action;
}
