/*
 * Supplies the canned replies and simulated user input for driving an IServiceWindow in a test.
 * Item and QItem make single entries as JSON text, which PageReply and List join into a whole
 * reply. Titles, Header and MenuTexts read back what the page then holds, while Press and
 * PressTile send a mouse press straight to a delegate at a point computed from its layout. Login
 * and SearchFor return answers to be queued in a DialogStandIn before the dialog opens. Texts go
 * into the JSON unescaped, so callers must escape quotes and backslashes themselves.
 */
#ifndef ISERVICETESTUTIL_H
#define ISERVICETESTUTIL_H

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>

#include "support/DelegateTestUtil.h"
#include "support/DialogStandIn.h"
#include "widget/IServiceWindow.h"
#include "widget/formBottom/IconService.h"
#include "widget/formBottom/ListBrowser.h"
#include "widget/formTop/FormPlay.h"
#include "widget/formTop/InfoBrowser.h"

// Replies and presses for the Internet-service page tests.
namespace IServiceTestUtil {

inline QByteArray Ok()
{
    return "{\"success\":true,\"msg\":\"\"}";
}

// An Airable page reply.
inline QByteArray PageReply(const QStringList &items, const QString &name = "Page", const QString &next = QString())
{
    // The three texts are filled in by one arg call, so a marker such as %2 inside a name or an
    // item is left as it is.
    return QString("{\"success\":true,\"Name\":\"%1\",\"Next\":\"%2\",\"Result\":[%3]}")
        .arg(name, next, items.join(","))
        .toUtf8();
}

// A Qobuz list reply.
inline QByteArray List(const QStringList &items, int start = 0)
{
    return QString("{\"success\":true,\"Start\":%1,\"Result\":[%2]}").arg(start).arg(items.join(",")).toUtf8();
}

// An Airable item; extra is more members as JSON text.
inline QString Item(int type, const QString &top, const QString &url = QString(), const QString &extra = QString())
{
    // Item(1, "A", "u") gives {"Type":1,"Top":"A","Url":"u"}; an empty url leaves the member out
    // altogether.
    QString text = QString("{\"Type\":%1,\"Top\":\"%2\"").arg(type).arg(top);
    if (!url.isEmpty())
        text += QString(",\"Url\":\"%1\"").arg(url);
    // The comma is added here, so extra must start with a member and not with a comma of its own.
    if (!extra.isEmpty())
        text += "," + extra;
    return text + "}";
}

// A Qobuz item.
inline QString QItem(int type, const QString &id, const QString &top)
{
    return QString("{\"Type\":%1,\"ID\":\"%2\",\"Top\":\"%3\"}").arg(type).arg(id, top);
}

inline QStringList Titles(IServiceWindow *page)
{
    QStringList titles;
    // This reads AllRows, whereas Press indexes BuiltRows, so a position in the returned list can
    // be pressed only if that row is in both models.
    QStandardItemModel *model = page->GetListBrowser()->AllRows();
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data(ListBrowserRole::Title).toString();
    return titles;
}

inline QString Header(IServiceWindow *page)
{
    // The info browser must have a child label named "labelTitle", since the pointer is used
    // without a test.
    return page->GetInfoBrowser()->findChild<QLabel *>("labelTitle")->text();
}

inline FormPlay *Play(IServiceWindow *page)
{
    return page->GetInfoBrowser()->GetFormPlay();
}

inline QStringList MenuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

// Triggers the first action whose text matches exactly and stops, so duplicates do not fire twice.
// Entries of submenus are not searched; false means nothing matched.
inline bool Trigger(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// A press on a list row's title (or its menu button).
inline void Press(IServiceWindow *page, int row, bool menu = false)
{
    ListBrowser *list = page->GetListBrowser();
    const QModelIndex index = list->BuiltRows()->index(row, 0);
    // The rect need not match the row on screen: the layout and the event both use it, so the
    // computed point fits the row the delegate is told about.
    const QRect rect(0, 0, 1200, 50);
    const auto g = ListBrowserDelegate::Layout(rect, list->GetDelegate()->GetType(),
                                               index.data(ListBrowserRole::Type).toInt(), false);
    DelegateTestUtil::Press(list->GetDelegate(), list->BuiltRows(), index, rect,
                            menu ? g.menu.center() : g.title.center());
}

// A press on a service tile of the grid.
inline void PressTile(IServiceWindow *grid, int row)
{
    IconService *icons = grid->GetIconService();
    const QRect cell(0, 0, 170, 200);
    // The layout is computed for the same cell that is passed with the event, so the centre of the
    // image lies on the tile.
    DelegateTestUtil::Press(icons->GetDelegate(), icons->BuiltRows(), icons->BuiltRows()->index(row, 0), cell,
                            IconServiceDelegate::Layout(cell, iIconService_IService).image.center());
}

// Fills the login dialog, recording what it was prefilled with as "id/password".
inline DialogStandIn::Answer Login(const QString &id, const QString &pass, QStringList *prefill = nullptr)
{
    // The id and password are captured by value and outlive this call, but prefill is captured as
    // a pointer, so its list must still exist when the dialog runs.
    return [=](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>("lineEditID");
        auto *pw = dialog->findChild<QLineEdit *>("lineEditPW");
        // Has to come before the setText calls, which overwrite the prefilled values.
        if (prefill)
            *prefill << edit->text() + "/" + pw->text();
        edit->setText(id);
        pw->setText(pass);
        return int(QDialog::Accepted);
    };
}

// Types a term into a search dialog (line edit or history box) and accepts.
inline DialogStandIn::Answer SearchFor(const QString &term)
{
    return [=](QDialog *dialog) {
        // Each widget is filled only if the dialog has it, so one answer serves both kinds; a
        // dialog with neither is accepted unchanged.
        if (auto *edit = dialog->findChild<QLineEdit *>("lineEdit"))
            edit->setText(term);
        if (auto *combo = dialog->findChild<QComboBox *>("comboBox"))
            combo->setEditText(term);
        return int(QDialog::Accepted);
    };
}

} // namespace IServiceTestUtil

#endif // ISERVICETESTUTIL_H
