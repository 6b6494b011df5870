#ifndef BROWSERFILEOPERATIONS_H
#define BROWSERFILEOPERATIONS_H

#include <QString>
#include <QStringList>

#include <functional>

class BrowserManager;
class QWidget;

// The file operations of one browser folder: convert, delete, make a folder,
// ReplayGain, add to or remove from the music database, rename, and the
// copy or move once a target is picked. Each asks
// what it needs (a format, a name) through DialogRunner and sends one
// command. Items are named by their "Path" values within the folder, never
// by their shown titles; a name the user types must stay in the folder.
class BrowserFileOperations
{
public:
    // page opens the boxes; manager stays the page's; folder and eventID are
    // the page's own.
    BrowserFileOperations(QWidget &page, BrowserManager *manager, const QString &folder, int eventID);

    // itemPath within folder ("" for the roots, whose items are full paths).
    static QString FullPath(const QString &folder, const QString &itemPath);

    // items is asked once the format is chosen, so it names what is
    // selected then.
    void Convert(const std::function<QStringList()> &items) const;
    void Delete(const QStringList &items) const;
    void MakeFolder() const;
    void ReplayGain(const QStringList &items, const QString &action) const;
    void ScanDB(const QString &item, bool scan) const;
    void Rename(const QString &item) const;
    void Copy(const QStringList &items, const QString &target, bool move) const;

private:
    QWidget &m_Page;
    BrowserManager *m_pMgr;
    QString m_strFolder;
    int m_nEventID;
};

#endif // BROWSERFILEOPERATIONS_H
