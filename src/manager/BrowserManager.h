/*
 * Declares the browser's requests, the signals that answer them and the ids that link the two. A
 * caller connects the signals, sets the sub-folder and overwrite options if the defaults do not
 * suit, and then calls a request; the answer comes later through the private slots. Errors of
 * every request share SigRespError, which carries no id.
 */
#ifndef BROWSERMANAGER_H
#define BROWSERMANAGER_H

#include <QList>
#include <QStringList>

#include "manager/BaseManager.h"
#include "network/ReplyParser.h"
#include "util/CJsonNode.h"
#include "util/HeldRows.h"

class SQLManager;

// Commands of the file browser: storage roots and folders, playing files,
// file operations, the music database's folders and names, network shares.
class BrowserManager : public BaseManager
{
    Q_OBJECT
public:
    explicit BrowserManager(QObject *parent);
    ~BrowserManager() override;

    // The most workgroups, servers or shares a network list takes: the row
    // bound of every list. A lower one hid the entries past it, and a
    // stored share past it opened on the first.
    static constexpr int kMaxShares = ReplyParser::kMaxRows;

    // Whether RequestPlay asks for sub-folders too; on from the start.
    bool GetSubDir() const { return m_bSubDir; }
    void SetSubDir(bool subDir) { m_bSubDir = subDir; }
    // Sent by RequestCopy for copies and moves alike; on from the start.
    bool GetOverwrite() const { return m_bOverwrite; }
    void SetOverwrite(bool overwrite) { m_bOverwrite = overwrite; }

    void RequestRoot(bool dirOnly);
    void RequestRootExt(QString ext);
    void RequestFolder(QString path, bool dirOnly, bool image);
    void RequestFolderExt(QString path, QString ext);
    void RequestFolderNode(CJsonNode node);
    // index is handed back unchanged in SigInfoBotUpdate.
    void RequestInfoBot(QString path, int index);
    void RequestPlay(QString root, QStringList dirs, QStringList files, int where);
    void RequestPlsPlay(QString path, QStringList indexes, int where);
    void RequestUpnpPlay(CJsonNode node, int eventID, int where);
    void RequestReplayGain(QString root, QStringList paths, QString action, int eventID);
    void RequestConvert(QString root, QStringList paths, QString format, int eventID);
    void RequestCreateFolder(QString path);
    void RequestRename(QString src, QString dst);
    // With an empty srcPaths this and RequestCopy only log a warning.
    void RequestDelete(QString srcPath, QStringList srcPaths, int eventID);
    void RequestCopy(QString srcPath, QStringList srcPaths, QString dstPath, bool move, int eventID);
    void RequestScanDB(QString path, int eventID);
    void RequestRemoveDB(QString path, int eventID);
    void RequestSetArt(QString root, QStringList songFiles, QString imageUrl, QString thumUrl, int eventID);
    void RequestInfoSong(QString path);
    void RequestInfoSetTag(CJsonNode node, QString path);
    void RequestShuffle();
    void RequestCategoryList(int category);
    void RequestSmbWorkgroup(int eventID);
    void RequestSmbServer(int eventID, QString workgroup);
    void RequestSmbShare(int eventID, CJsonNode node);
    void RequestSmbSet(int eventID, CJsonNode node);
    void RequestSmbInfo(int eventID, QString name);
    void RequestSmbDel(int eventID, QString name);

signals:
    // BaseManager finds this signal by the text "SigRespError(QString)". Renaming it or changing
    // its type still compiles, but errors then end in the log.
    void SigRespError(QString errMsg);
    void SigRespList(QList<CJsonNode> list);
    void SigCoverArtUpdate(QString filename, int nIndex, int mode);
    void SigInfoBotUpdate(CJsonNode node, int nIndex);
    void SigInfoTagUpdate(CJsonNode node);
    void SigRespCategoryList(QList<CJsonNode> list);
    // May carry an empty list, as may SigRespSMBShare; the signals with node lists are not emitted
    // without rows.
    void SigRespSMBWorkGroup(QStringList list);
    void SigRespSMBServer(QList<CJsonNode> list);
    void SigRespSMBShare(QStringList list);
    void SigRespSMBInfo(CJsonNode node);
    void SigListUpdate();

private slots:
    void SlotRespInfo(QString json, int nCmdID, int nIndex);
    void SlotRespCoverArt(QString fileName, int nIndex, int mode);

private:
    // The ids count from 0 in each manager, so the numbers overlap with those of AudioCDManager.
    // That does not matter, since each manager makes its own client and gets its own replies.
    enum
    {
        BROWSER_ROOT = 0,
        BROWSER_FOLDER,
        BROWSER_INFO_BOT,
        BROWSER_PLAY,
        BROWSER_PLS_PLAY,
        BROWSER_UPNP_PLAY,
        BROWSER_REPLAY_GAIN,
        BROWSER_CONVERT,
        BROWSER_CREATE_FOLDER,
        BROWSER_RENAME,
        BROWSER_DELETE,
        BROWSER_COPY,
        // Keeps place 12, so that the ids after it hold their numbers.
        BROWSER_UNUSED_12,
        BROWSER_SCAN_DB,
        BROWSER_REMOVE_DB,
        BROWSER_SET_ART,
        BROWSER_INFO_SONG,
        BROWSER_INFO_SET_TAG,
        BROWSER_SHUFFLE,
        BROWSER_CATEGORY_LIST,
        BROWSER_SMB_WORKGROUP,
        BROWSER_SMB_SERVER,
        BROWSER_SMB_SHARE,
        BROWSER_SMB_SET,
        BROWSER_SMB_INFO,
        BROWSER_SMB_DEL,
        BROWSER_MAX
    };

    SQLManager *m_pSql;
    // The rows of the last category or server reply, kept after the signal has gone out.
    HeldRows m_NodeList;
    bool m_bSubDir;
    bool m_bOverwrite;
};

#endif // BROWSERMANAGER_H
