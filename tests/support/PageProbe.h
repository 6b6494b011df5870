#ifndef PAGEPROBE_H
#define PAGEPROBE_H

#include <QList>
#include <QString>
#include <QStringList>

class FormPlay;
class QListView;
class QWidget;

namespace PageTestUtil {

// What the history does to a page the user leaves (PageHistory::Retire, by
// the page's TestPageHost): mutes it, gives up what its own clients wait
// for, and frees it once no loop waits.
void Leave(QWidget *page);

// What a press on the header's menu button puts into the menu: the ids, in
// the order shown.
QList<int> MenuIds(FormPlay *play);
// Opens the header menu and chooses the entry with id; false when the menu
// does not offer it.
bool ChooseMenu(FormPlay *play, int id);

// Tile areas of a service or station grid (image centre, check corner).
enum TilePart
{
    TileImage,
    TileCheck
};
// A left click on row's tile of an icon grid view.
void ClickTile(QListView *view, int row, TilePart part);

} // namespace PageTestUtil

#endif // PAGEPROBE_H
