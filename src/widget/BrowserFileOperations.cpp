/*
 * Sends one command to the device's manager for a choice made in a browser page, first opening a
 * box where a format or a name is needed. A cancelled box or a refused name ends the method with
 * nothing sent. Convert, Delete, ReplayGain and Copy pass the folder and the item names apart,
 * while MakeFolder, ScanDB and Rename join them through FullPath.
 */
#include "widget/BrowserFileOperations.h"

#include <QDialog>

#include "dialog/InputNameDialog.h"
#include "dialog/SelectFormatDialog.h"
#include "manager/BrowserManager.h"
#include "util/DialogRunner.h"
#include "util/log.h"

namespace {

// One name typed by the user for a file or folder in the page's folder: a
// name that reaches into another folder is no name.
bool IsPlainName(const QString &name)
{
    // Both kinds of slash and a NUL character are refused: "a/b" and ".." fail, "a.b" passes.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar(0));
}

} // namespace

BrowserFileOperations::BrowserFileOperations(QWidget &page, BrowserManager *manager, const QString &folder, int eventID)
    : m_Page(page)
    , m_pMgr(manager)
    , m_strFolder(folder)
    , m_nEventID(eventID)
{
}

QString BrowserFileOperations::FullPath(const QString &folder, const QString &itemPath)
{
    // Folder "Music" and item "a.flac" give "Music/a.flac"; without this test a root item would
    // gain a leading slash.
    if (folder.isEmpty())
        return itemPath;
    return folder + "/" + itemPath;
}

void BrowserFileOperations::Convert(const std::function<QStringList()> &items) const
{
    SelectFormatDialog dialog;
    if (DialogRunner::Exec(m_Page, &dialog) != QDialog::Accepted)
        return;
    m_pMgr->RequestConvert(m_strFolder, items(), dialog.GetFormat(), m_nEventID);
}

void BrowserFileOperations::Delete(const QStringList &items) const
{
    m_pMgr->RequestDelete(m_strFolder, items, m_nEventID);
}

void BrowserFileOperations::MakeFolder() const
{
    InputNameDialog dialog;
    if (DialogRunner::Exec(m_Page, &dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.GetName();
    if (!IsPlainName(name)) {
        LogWarning("please input name");
        return;
    }
    m_pMgr->RequestCreateFolder(FullPath(m_strFolder, name));
}

void BrowserFileOperations::ReplayGain(const QStringList &items, const QString &action) const
{
    m_pMgr->RequestReplayGain(m_strFolder, items, action, m_nEventID);
}

void BrowserFileOperations::ScanDB(const QString &item, bool scan) const
{
    const QString fullPath = FullPath(m_strFolder, item);
    if (scan)
        m_pMgr->RequestScanDB(fullPath, m_nEventID);
    else
        m_pMgr->RequestRemoveDB(fullPath, m_nEventID);
}

void BrowserFileOperations::Rename(const QString &item) const
{
    // An empty item would make the source the folder itself plus a slash, so it is refused before
    // the box opens.
    if (item.isEmpty()) {
        LogWarning("item without a path");
        return;
    }
    InputNameDialog dialog;
    if (DialogRunner::Exec(m_Page, &dialog) != QDialog::Accepted)
        return;
    const QString source = FullPath(m_strFolder, item);
    const QString newName = dialog.GetName();
    // A new name stays in the item's folder.
    if (!IsPlainName(newName)) {
        LogWarning("please input name");
        return;
    }
    // The source goes out as a full path, the new name only with a slash before it: "b.flac"
    // becomes "/b.flac".
    m_pMgr->RequestRename(source, "/" + newName);
}

void BrowserFileOperations::Copy(const QStringList &items, const QString &target, bool move) const
{
    m_pMgr->RequestCopy(m_strFolder, items, target, move, m_nEventID);
}
