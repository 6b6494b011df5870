/*
 * Acts on a page from outside: hands it to the host above it, reads or triggers its header menu,
 * and clicks a tile at a point worked out from the view's cell.
 */
#include "support/PageProbe.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QTest>

#include "support/TestPageHost.h"
#include "widget/formTop/FormPlay.h"

namespace PageTestUtil {

void Leave(QWidget *page)
{
    // Climbs the QObject parents, so the page may sit at any depth below its host.
    for (QObject *owner = page->parent(); owner; owner = owner->parent()) {
        if (TestPageHost *host = qobject_cast<TestPageHost *>(owner)) {
            host->Retire(page);
            return;
        }
    }
    qFatal("PageTestUtil::Leave: the page is not under a TestPageHost");
}

QList<int> MenuIds(FormPlay *play)
{
    play->SlotMenu();
    QList<int> ids;
    for (QAction *action : play->GetMenu()->actions())
        ids << action->data().toInt();
    return ids;
}

bool ChooseMenu(FormPlay *play, int id)
{
    play->SlotMenu();
    for (QAction *action : play->GetMenu()->actions()) {
        if (action->data().toInt() == id) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void ClickTile(QListView *view, int row, TilePart part)
{
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    const int side = int(cell.width() * 0.9);
    // In a cell 200 wide, side is 180: the check is hit 163 right and 17 down from the cell's
    // corner, the image at 90 and 90.
    const QPoint point = part == TileCheck ? QPoint(cell.x() + side - 17, cell.y() + 17)
                                           : QPoint(cell.x() + side / 2, cell.y() + side / 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace PageTestUtil
