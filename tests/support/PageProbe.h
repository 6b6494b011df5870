#ifndef PAGEPROBE_H
#define PAGEPROBE_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class FormPlay;
class QDialog;
class QListView;
class QWidget;

// Records every dialog that a page runs through DialogRunner: the text of
// its message label (empty for other dialogs) or its class name, and lets
// a test stand for the user (work on the dialog, then the result).
class DialogProbe
{
public:
    using Work = std::function<int(QDialog *)>;

    DialogProbe();
    ~DialogProbe();

    // Every later dialog: work(dialog) gives the result; without work, accepted.
    void SetWork(Work work) { m_Work = std::move(work); }

    // Message texts (CommonDialog) and class names of the other dialogs, in order.
    QStringList seen;

private:
    Work m_Work;
};

namespace PageTestUtil {

// What the history does to a page the user leaves: mutes it and gives up
// what its own clients wait for.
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
