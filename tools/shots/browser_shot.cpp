// Pictures of the file browser filled from a test device on loopback, for a
// look at the page by eye: browser_shot PREFIX writes PREFIX-root.png and
// PREFIX-folder.png. Run it offscreen (QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QStandardItemModel>
#include <QTest>

#include "support/TestDevice.h"
#include "support/TestPageHost.h"
#include "support/TestUtil.h"
#include "util/DeviceTypes.h"
#include "util/UtilQuillmer.h"
#include "widget/BrowserWindow.h"
#include "widget/formBottom/ListBrowser.h"
#include "widget/formBottom/ListBrowserDelegate.h"

namespace {

// Builds the device's JSON answer, using each name as both Path and Name: {"Net", 5} becomes
// {"Path":"Net","Type":5,"Name":"Net"}. Names go in unescaped, so they must hold no quotes,
// backslashes or percent placeholders. An empty list gives an empty Result array.
QByteArray Listing(const QList<QPair<QString, int>> &entries)
{
    QStringList rows;
    for (const auto &entry : entries)
        rows << QString("{\"Path\":\"%1\",\"Type\":%2,\"Name\":\"%1\"}").arg(entry.first).arg(entry.second);
    return QString("{\"success\":true,\"msg\":\"\",\"Result\":[%1]}").arg(rows.join(',')).toUtf8();
}

// The wait lets the event loop deliver replies and repaint before the grab. A false result makes
// main exit with 1.
bool Save(QWidget *window, const QString &file)
{
    QTest::qWait(300);
    if (window->grab().save(file))
        return true;
    qWarning("cannot write %s", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // QApplication has already taken out the options it knows, such as -platform, so only the
    // program's own arguments are counted here.
    if (argc != 2) {
        qWarning("usage: browser_shot PREFIX (writes PREFIX-root.png and PREFIX-folder.png)");
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    // Stays ahead of MakeCoverArtDir, which would otherwise run before the paths are isolated.
    TestUtil::IsolateStandardPaths();
    UtilQuillmer::MakeCoverArtDir();
    BrowserWindow::SetReloadDelay(0);

    // Type is a set of bits. These are common to the four top entries, and each adds its own kind
    // below.
    const int root = iFolderType_Mask_Sub | iFolderType_Mask_Dev | iFolderType_Mask_Root;
    const int dir = iFolderType_Mask_Dir | iFolderType_Mask_Sub | iFolderType_Mask_FileMgr | iFolderType_Mask_Play_Top
                    | iFolderType_Mask_Play_Option | iFolderType_Mask_Play_Check;
    // Differs from a folder in having the Song and Play_Select bits in place of Dir and Sub.
    const int song = iFolderType_Mask_Song | iFolderType_Mask_Play_Select | iFolderType_Mask_FileMgr
                     | iFolderType_Mask_Play_Top | iFolderType_Mask_Play_Option | iFolderType_Mask_Play_Check;
    TestDevice device;
    device.SetDefaultReply("{\"success\":true,\"msg\":\"\"}");
    device.SetReply("Browser", "Root",
                    Listing({{"HDD1", root | iFolderType_Mask_Hdd | iFolderType_Mask_Play_Top},
                             {"USB1", root | iFolderType_Mask_Usb},
                             {"Net", root | iFolderType_Mask_Net},
                             {"UPnP", root | iFolderType_Mask_Upnp}}));
    device.SetReply("Browser", "Folder",
                    Listing({{"Live", dir}, {"Singles", dir}, {"01 Opening.flac", song}, {"02 Closing.flac", song}}));

    // The main window's look around its page stack.
    TestPageHost host;
    host.stackPages = true;
    host.setStyleSheet("QFrame\n{\n\tborder: 0px;\n}\nQStackedWidget\n{\n\tbackground-color: rgb(255, 255, 255);\n}");
    host.resize(1100, 700);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return 1;

    BrowserWindow *roots = new BrowserWindow(&host, device.Addr(), 7, QString());
    host.SlotAddWidget(roots, "Browser");
    // The page is on the host before it asks for its list; whatever arrives later is handled
    // during the wait in Save.
    roots->RequestRoot();
    if (!Save(&host, prefix + "-root.png"))
        return 1;

    BrowserWindow *folder = new BrowserWindow(&host, device.Addr(), 7, "HDD1/Albums");
    host.SlotAddWidget(folder, "Browser");
    folder->RequestFolder("HDD1/Albums", QString(), CJsonNode());
    // One song checked, as a selection shows.
    ListBrowser *list = folder->GetListBrowser();
    // Rows count from 0, so in the order of the reply row 2 is the first song, after the two
    // folders.
    list->SlotSelectCheck(list->BuiltRows()->index(2, 0));
    return Save(&host, prefix + "-folder.png") ? 0 : 1;
}
