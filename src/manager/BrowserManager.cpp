/*
 * Turns file browser, music database and network share actions into JSON commands, and their
 * replies into signals. Requests pass through BaseManager with a BROWSER_ id, and SlotRespInfo
 * sorts the answers by it: listings go out as rows or names, information as the whole node, and
 * changes to files or the database as a bare SigListUpdate. The sub-folder and overwrite settings
 * are kept here between requests and read when a play or copy command is built.
 */
#include "manager/BrowserManager.h"
#include "manager/SQLManager.h"
#include "network/TCPClient.h"
#include "util/log.h"

namespace {

// Starts a command object with its command words. A null cmd1 or an empty cmd2 leaves that member
// out, so Command("Remote") holds Cmd0 alone.
CJsonNode Command(const char *cmd0, const char *cmd1 = nullptr, const QString &cmd2 = QString())
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", cmd0);
    if (cmd1)
        node.Add("Cmd1", cmd1);
    if (!cmd2.isEmpty())
        node.Add("Cmd2", cmd2);
    return node;
}

} // namespace

BrowserManager::BrowserManager(QObject *parent)
    : BaseManager(parent)
    , m_pSql(new SQLManager)
    , m_bSubDir(true)
    , m_bOverwrite(true)
{
    TCPClient *client = GetTcpClient();
    connect(client, &TCPClient::SigRespInfo, this, &BrowserManager::SlotRespInfo);
    // The signal is overloaded, so the wanted form must be named: the one with index and mode. The
    // form with only a file name is not connected in this manager.
    connect(client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            &BrowserManager::SlotRespCoverArt);
}

BrowserManager::~BrowserManager()
{
    // Has no Qt parent, so it must be deleted here.
    delete m_pSql;
}

void BrowserManager::RequestRoot(bool dirOnly)
{
    CJsonNode node = Command("Browser", "Root");
    node.Add("DirOnly", dirOnly);
    node.Add("Image", false);
    RequestCommand(node, BROWSER_ROOT, -1);
}

// Uses the same id as RequestRoot, so both answers arrive through SigRespList and the receiver
// cannot tell from the signal which request it was.
void BrowserManager::RequestRootExt(QString ext)
{
    CJsonNode node = Command("Browser", "Root");
    node.Add("Ext", ext);
    RequestCommand(node, BROWSER_ROOT, -1);
}

void BrowserManager::RequestFolder(QString path, bool dirOnly, bool image)
{
    CJsonNode node = Command("Browser", "Folder");
    node.Add("Path", path);
    node.Add("DirOnly", dirOnly);
    node.Add("Image", image);
    RequestCommand(node, BROWSER_FOLDER, -1);
}

void BrowserManager::RequestFolderExt(QString path, QString ext)
{
    CJsonNode node = Command("Browser", "Folder");
    node.Add("Path", path);
    node.Add("Ext", ext);
    RequestCommand(node, BROWSER_FOLDER, -1);
}

// For callers that put the folder's members together themselves; the command words are added last,
// and the answer is handled like that of RequestFolder.
void BrowserManager::RequestFolderNode(CJsonNode node)
{
    node.Add("Cmd0", "Browser");
    node.Add("Cmd1", "Folder");
    RequestCommand(node, BROWSER_FOLDER, -1);
}

void BrowserManager::RequestInfoBot(QString path, int index)
{
    CJsonNode node = Command("Browser", "Info", "Bot");
    node.Add("Path", path);
    // The index stays out of the JSON and returns with the reply, so that SigInfoBotUpdate can say
    // which entry the information belongs to.
    RequestCommand(node, BROWSER_INFO_BOT, index);
}

void BrowserManager::RequestPlay(QString root, QStringList dirs, QStringList files, int where)
{
    CJsonNode node = Command("Browser", "Play");
    node.Add("Where", where);
    // Read at the moment of sending: a later SetSubDir affects only the next play command.
    node.Add("SubDir", m_bSubDir);
    node.Add("Root", root);
    node.Add("Dirs", dirs);
    node.Add("Files", files);
    RequestCommand(node, BROWSER_PLAY, -1);
}

void BrowserManager::RequestPlsPlay(QString path, QStringList indexes, int where)
{
    CJsonNode node = Command("Browser", "Pls", "Play");
    node.Add("Where", where);
    node.Add("Path", path);
    node.Add("Indexes", indexes);
    RequestCommand(node, BROWSER_PLS_PLAY, -1);
}

void BrowserManager::RequestUpnpPlay(CJsonNode node, int eventID, int where)
{
    node.Add("Cmd0", "Browser");
    node.Add("Cmd1", "Upnp");
    node.Add("Cmd2", "Play");
    node.Add("EventID", eventID);
    node.Add("Where", where);
    RequestCommand(node, BROWSER_UPNP_PLAY, -1);
}

// Cmd2 is added directly, so it is part of the object even when action is empty; Command would
// leave it out.
void BrowserManager::RequestReplayGain(QString root, QStringList paths, QString action, int eventID)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Browser");
    node.Add("Cmd1", "ReplayGain");
    node.Add("Cmd2", action);
    node.Add("EventID", eventID);
    node.Add("Root", root);
    node.Add("Paths", paths);
    RequestCommand(node, BROWSER_REPLAY_GAIN, -1);
}

void BrowserManager::RequestConvert(QString root, QStringList paths, QString format, int eventID)
{
    CJsonNode node = Command("Browser", "Convert");
    node.Add("Format", format);
    node.Add("EventID", eventID);
    node.Add("Root", root);
    node.Add("Paths", paths);
    RequestCommand(node, BROWSER_CONVERT, -1);
}

void BrowserManager::RequestCreateFolder(QString path)
{
    CJsonNode node = Command("Browser", "CreateFolder");
    node.Add("Path", path);
    RequestCommand(node, BROWSER_CREATE_FOLDER, -1);
}

void BrowserManager::RequestRename(QString src, QString dst)
{
    CJsonNode node = Command("Browser", "Rename");
    node.Add("Src", src);
    node.Add("Dst", dst);
    RequestCommand(node, BROWSER_RENAME, -1);
}

void BrowserManager::RequestDelete(QString srcPath, QStringList srcPaths, int eventID)
{
    // Without names the device would take the whole folder.
    if (srcPaths.isEmpty()) {
        LogWarning("nothing selected to delete");
        return;
    }
    // Deleting is the Copy command with Delete set and without a DstPath. The separate id is for
    // the reply only.
    CJsonNode node = Command("Browser", "Copy");
    node.Add("Delete", true);
    node.Add("EventID", eventID);
    node.Add("SrcPath", srcPath);
    node.Add("SrcPaths", srcPaths);
    RequestCommand(node, BROWSER_DELETE, -1);
}

void BrowserManager::RequestCopy(QString srcPath, QStringList srcPaths, QString dstPath, bool move, int eventID)
{
    // Nothing is sent and no signal follows, so a caller must not wait for SigListUpdate after an
    // empty selection.
    if (srcPaths.isEmpty()) {
        LogWarning("nothing selected to copy or move");
        return;
    }
    CJsonNode node = Command("Browser", "Copy");
    // Copying and moving differ only in this member, which a plain copy leaves out. Both are
    // answered under BROWSER_COPY.
    if (move)
        node.Add("Move", true);
    node.Add("EventID", eventID);
    node.Add("Overwrite", m_bOverwrite);
    node.Add("SrcPath", srcPath);
    node.Add("SrcPaths", srcPaths);
    node.Add("DstPath", dstPath);
    RequestCommand(node, BROWSER_COPY, -1);
}

void BrowserManager::RequestScanDB(QString path, int eventID)
{
    CJsonNode node = Command("MusicDB", "ScanDB");
    node.Add("EventID", eventID);
    node.Add("Path", path);
    RequestCommand(node, BROWSER_SCAN_DB, -1);
}

void BrowserManager::RequestRemoveDB(QString path, int eventID)
{
    CJsonNode node = Command("MusicDB", "RemoveDB");
    node.Add("EventID", eventID);
    node.Add("Path", path);
    RequestCommand(node, BROWSER_REMOVE_DB, -1);
}

void BrowserManager::RequestSetArt(QString root, QStringList songFiles, QString imageUrl, QString thumUrl, int eventID)
{
    // The two image addresses travel as an object of their own, nested in the command as CoverArt.
    CJsonNode art(CJsonNode::Object);
    art.Add("ImageUrl", imageUrl);
    art.Add("ThumUrl", thumUrl);

    CJsonNode node = Command("Browser", "SetArt");
    node.Add("EventID", eventID);
    node.Add("Root", root);
    node.Add("SongFiles", songFiles);
    node.Add("CoverArt", art);
    RequestCommand(node, BROWSER_SET_ART, -1);
}

void BrowserManager::RequestInfoSong(QString path)
{
    CJsonNode node = Command("Browser", "Info", "Song");
    node.Add("Path", path);
    RequestCommand(node, BROWSER_INFO_SONG, -1);
}

// The caller's node brings the tag values and gets the command words and the path added. Success
// is silent: the id has no case in SlotRespInfo.
void BrowserManager::RequestInfoSetTag(CJsonNode node, QString path)
{
    node.Add("Cmd0", "Browser");
    node.Add("Cmd1", "Info");
    node.Add("Cmd2", "SetTag");
    node.Add("Path", path);
    RequestCommand(node, BROWSER_INFO_SET_TAG, -1);
}

void BrowserManager::RequestShuffle()
{
    CJsonNode node = Command("Remote");
    node.Add("Key", "SHUFFLE");
    RequestCommand(node, BROWSER_SHUFFLE, -1);
}

void BrowserManager::RequestCategoryList(int category)
{
    CJsonNode node = Command("Query", "Song");
    node.Add("As", true);
    node.Add("Al", false);
    // The SQL text is composed on this side and sent to the device inside the command.
    node.Add("Sql", m_pSql->GetQueryCategoryNameList(category));
    RequestCommand(node, BROWSER_CATEGORY_LIST, -1);
}

void BrowserManager::RequestSmbWorkgroup(int eventID)
{
    CJsonNode node = Command("Smb", "Workgroup");
    node.Add("EventID", eventID);
    RequestCommand(node, BROWSER_SMB_WORKGROUP, -1);
}

void BrowserManager::RequestSmbServer(int eventID, QString workgroup)
{
    CJsonNode node = Command("Smb", "Server");
    node.Add("Workgroup", workgroup);
    node.Add("EventID", eventID);
    RequestCommand(node, BROWSER_SMB_SERVER, -1);
}

void BrowserManager::RequestSmbShare(int eventID, CJsonNode node)
{
    node.Add("Cmd0", "Smb");
    node.Add("Cmd1", "Share");
    node.Add("EventID", eventID);
    RequestCommand(node, BROWSER_SMB_SHARE, -1);
}

void BrowserManager::RequestSmbSet(int eventID, CJsonNode node)
{
    node.Add("Cmd0", "Smb");
    node.Add("Cmd1", "Set");
    node.Add("EventID", eventID);
    RequestCommand(node, BROWSER_SMB_SET, -1);
}

void BrowserManager::RequestSmbInfo(int eventID, QString name)
{
    CJsonNode node = Command("Smb", "Info");
    node.Add("Name", name);
    node.Add("EventID", eventID);
    RequestCommand(node, BROWSER_SMB_INFO, -1);
}

void BrowserManager::RequestSmbDel(int eventID, QString name)
{
    CJsonNode node = Command("Smb", "Del");
    node.Add("Name", name);
    node.Add("EventID", eventID);
    RequestCommand(node, BROWSER_SMB_DEL, -1);
}

// CheckReply comes first, so every case below works on a successful reply. A command that failed
// has already given its SigRespError, and SigListUpdate does not follow it.
void BrowserManager::SlotRespInfo(QString json, int nCmdID, int nIndex)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    const QString msg = node.GetString("msg");

    switch (nCmdID) {
    case BROWSER_ROOT:
    case BROWSER_FOLDER: {
        // An empty folder is the page's to show; the device says why.
        bool cutShort = false;
        QList<CJsonNode> rows = NodeList(node, QString("Result"), -1, &cutShort);
        if (rows.isEmpty()) {
            // A successful reply without rows is reported through the error signal with the
            // device's msg, which may itself be empty. SigRespList therefore never carries an
            // empty list.
            emit SigRespError(ShortMsg(msg));
        } else {
            emit SigRespList(rows);
            // The notice comes after the rows. When the list was cut, its size is the bound
            // itself, which is the number the text names.
            TellListCut(cutShort, rows.size());
        }
        break;
    }
    case BROWSER_INFO_BOT:
        emit SigInfoBotUpdate(node, nIndex);
        break;
    case BROWSER_INFO_SONG:
        emit SigInfoTagUpdate(node);
        break;
    case BROWSER_CATEGORY_LIST:
    case BROWSER_SMB_SERVER: {
        bool cutShort = false;
        // Both replies share this member, so a server list replaces a category list and the other
        // way round. kMaxShares equals the general row bound, so cutShort works for either.
        m_NodeList = NodeList(node, QString("Result"), nCmdID == BROWSER_SMB_SERVER ? kMaxShares : -1, &cutShort);
        // Unlike a folder, an empty list here is dropped without a signal.
        if (!m_NodeList.isEmpty()) {
            if (nCmdID == BROWSER_CATEGORY_LIST)
                emit SigRespCategoryList(m_NodeList);
            else
                emit SigRespSMBServer(m_NodeList);
            TellListCut(cutShort, m_NodeList.size());
        }
        break;
    }
    case BROWSER_SMB_WORKGROUP:
    case BROWSER_SMB_SHARE: {
        // The result is an array of plain strings, so NodeList and its bound do not apply and the
        // cut is made here. Exactly kMaxShares names pass without a notice; one more brings it. An
        // empty list is still emitted.
        const QStringList names = node.GetStringList("Result");
        if (nCmdID == BROWSER_SMB_WORKGROUP)
            emit SigRespSMBWorkGroup(names.mid(0, kMaxShares));
        else
            emit SigRespSMBShare(names.mid(0, kMaxShares));
        TellListCut(names.size() > kMaxShares, kMaxShares);
        break;
    }
    case BROWSER_SMB_INFO:
        emit SigRespSMBInfo(node);
        break;
    // These commands change something and return nothing to show; the signal only tells listeners
    // to ask for their list again.
    case BROWSER_CONVERT:
    case BROWSER_CREATE_FOLDER:
    case BROWSER_RENAME:
    case BROWSER_DELETE:
    case BROWSER_COPY:
    // No request sends this id.
    case BROWSER_UNUSED_12:
    case BROWSER_SCAN_DB:
    case BROWSER_REMOVE_DB:
    case BROWSER_SET_ART:
    case BROWSER_SMB_SET:
    case BROWSER_SMB_DEL:
        emit SigListUpdate();
        break;
    case BROWSER_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    // Play, playlist play, UPnP play, replay gain, tag setting and shuffle end here: their success
    // needs no signal.
    default:
        break;
    }
}

void BrowserManager::SlotRespCoverArt(QString fileName, int nIndex, int mode)
{
    emit SigCoverArtUpdate(fileName, nIndex, mode);
}
