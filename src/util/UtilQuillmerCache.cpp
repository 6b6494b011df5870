#include "util/UtilQuillmer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

// Deliberate: cover files are never used through a link; a link in the cache's place is removed, not followed.

namespace {

// Longest entry name we write; file systems commonly stop at 255 bytes.
const int kMaxNameBytes = 240;

QString ShortHash(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).left(4).toHex());
}

// The address without its query and fragment: those never name a file.
QString WithoutQuery(const QString &address, bool *hadQuery = nullptr)
{
    int cut = -1;
    for (int i = 0; i < address.size(); ++i) {
        if (address[i] == '?' || address[i] == '#') {
            cut = i;
            break;
        }
    }
    if (hadQuery)
        *hadQuery = cut >= 0;
    return cut >= 0 ? address.left(cut) : address;
}

// Text after the last ":", then after the first "/"; the slashes stay.
QString DevicePath(const QString &address)
{
    QString text = address;
    const int colon = text.lastIndexOf(':');
    if (colon >= 0)
        text = text.mid(colon + 1);
    const int slash = text.indexOf('/');
    if (slash >= 0)
        text = text.mid(slash + 1);
    return text;
}

bool IsSharedFolder(const QString &path)
{
    if (path.isEmpty())
        return true;
    return QFileInfo(path).permission(QFileDevice::WriteOther);
}

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

// Deletes a folder and what it holds; links are removed, never followed.
void RemoveTree(const QString &path)
{
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            RemoveTree(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    QDir().rmdir(path);
}

void RemoveEntry(const QString &dir, const QFileInfo &entry)
{
    // Entries are plain names inside the folder; a folder is left alone.
    if (entry.isDir() && !entry.isSymLink())
        return;
    QFile::remove(dir + "/" + entry.fileName());
}

// What each removal took, newest last; only the recent ones are kept, an
// older generation counts as removed.
struct Removal
{
    enum Kind
    {
        All,
        Containing,
        Prefix
    };
    int generation;
    Kind kind;
    QString text;
};
const int kKeptRemovals = 256;
int g_Generation = 0;
QList<Removal> g_Removals;

void Moved(Removal::Kind kind, const QString &text)
{
    g_Removals.append({++g_Generation, kind, text});
    if (g_Removals.size() > kKeptRemovals)
        g_Removals.removeFirst();
}

} // namespace

int UtilQuillmer::CoverArtGeneration()
{
    return g_Generation;
}

bool UtilQuillmer::CoverArtRemovedSince(int generation, const QString &fileName)
{
    if (generation == g_Generation)
        return false;
    if (g_Removals.isEmpty() || generation < g_Removals.first().generation - 1)
        return true;
    for (const Removal &removal : qAsConst(g_Removals)) {
        if (removal.generation <= generation)
            continue;
        if (removal.kind == Removal::All || (removal.kind == Removal::Containing && fileName.contains(removal.text))
            || (removal.kind == Removal::Prefix && fileName.startsWith(removal.text, Qt::CaseInsensitive)))
            return true;
    }
    return false;
}

QString UtilQuillmer::GetCoverArtDir()
{
    QString org = QCoreApplication::organizationName();
    if (org.isEmpty() || org.contains('/') || org == "." || org == "..")
        org = "QUILLMER";
    // A temporary folder that every user can write to (/tmp) would let others
    // read, replace or plant our files: use the per-user cache there.
    QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (IsSharedFolder(base))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base + "/" + org;
}

void UtilQuillmer::MakeCoverArtDir()
{
    const QString dir = GetCoverArtDir();
    QFileInfo info(dir);
    if (info.isSymLink())
        QFile::remove(dir); // our folder is never a link; drop the link itself
    else if (info.isDir()) {
        QFile::setPermissions(dir, kOwnerOnly);
        return;
    }
    QDir().mkpath(QFileInfo(dir).absolutePath());
#ifdef Q_OS_UNIX
    ::mkdir(QFile::encodeName(dir).constData(), S_IRWXU);
#else
    QDir().mkdir(dir);
#endif
    QFile::setPermissions(dir, kOwnerOnly);
}

void UtilQuillmer::RemoveCoverArtDir()
{
    Moved(Removal::All, QString());
    const QString dir = GetCoverArtDir();
    QFileInfo info(dir);
    if (info.isSymLink()) {
        QFile::remove(dir);
        return;
    }
    if (info.isDir())
        RemoveTree(dir);
}

QString UtilQuillmer::GetCoverArtFlatPath(QString fullPath)
{
    return DevicePath(WithoutQuery(fullPath)).replace('/', '_');
}

QString UtilQuillmer::GetCoverArtFileName(QString fullPath)
{
    bool hadQuery = false;
    QString path = DevicePath(WithoutQuery(fullPath, &hadQuery));
    // Only the last segment carries an extension: "a.b/cover" keeps its dot.
    const int dot = path.lastIndexOf('.');
    if (dot >= 0 && dot > path.lastIndexOf('/'))
        path.truncate(dot);
    path.replace('/', '_');
    if (hadQuery)
        path += "_" + ShortHash(fullPath);
    const QByteArray utf8 = path.toUtf8();
    if (utf8.size() > kMaxNameBytes) {
        // Cut the encoded text once, back to the start of a character, so
        // that even a huge address costs one pass.
        int cut = kMaxNameBytes - 9;
        while (cut > 0 && (uchar(utf8.at(cut)) & 0xc0) == 0x80)
            --cut;
        path = QString::fromUtf8(utf8.constData(), cut) + "_" + ShortHash(fullPath);
    }
    return path + ".jpg";
}

void UtilQuillmer::RemoveCoverArtByName(QString name)
{
    Moved(Removal::Containing, name);
    const QString dir = GetCoverArtDir();
    if (QFileInfo(dir).isSymLink())
        return;
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        if (entry.fileName().contains(name, Qt::CaseSensitive))
            RemoveEntry(dir, entry);
}

void UtilQuillmer::RemoveCoverArtByPrefix(QString prefix)
{
    Moved(Removal::Prefix, prefix);
    const QString dir = GetCoverArtDir();
    if (QFileInfo(dir).isSymLink())
        return;
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QStringList() << prefix + "*", QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries)
        RemoveEntry(dir, entry);
}
