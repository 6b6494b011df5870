/*
 * Builds the audio CD commands as JSON objects and turns their replies into signals. Each request
 * hands BaseManager an AUDIOCD_ id beside the command, and SlotRespInfo chooses the signal by the
 * id that comes back. Play, eject, rip and shuffle have no case there: their success is silent,
 * while a failure still reaches SigRespError through CheckReply.
 */
#include "manager/AudioCDManager.h"
#include "manager/SQLManager.h"
#include "network/TCPClient.h"

AudioCDManager::AudioCDManager(QObject *parent)
    : BaseManager(parent)
    , m_pSql(new SQLManager)
{
    TCPClient *client = GetTcpClient();
    // The signal also carries an index; this slot takes only the text and the id, and Qt drops the
    // trailing argument.
    connect(client, &TCPClient::SigRespInfo, this, &AudioCDManager::SlotRespInfo);
    connect(client, QOverload<QString, int, int>::of(&TCPClient::SigRespCoverArt), this,
            QOverload<QString, int, int>::of(&AudioCDManager::SlotRespCoverArt));
    connect(client, QOverload<QString>::of(&TCPClient::SigRespCoverArt), this,
            QOverload<QString>::of(&AudioCDManager::SlotRespCoverArt));
}

AudioCDManager::~AudioCDManager()
{
    // Made without a parent, so Qt does not delete it.
    delete m_pSql;
}

void AudioCDManager::RequestTrackList(int source)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "AudioCd");
    node.Add("Cmd1", "List");
    node.Add("Source", source);
    RequestCommand(node, AUDIOCD_TRACK_LIST, -1);
}

void AudioCDManager::RequestTrackInfo(int track)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "AudioCd");
    node.Add("Cmd1", "Info");
    node.Add("Track", track);
    RequestCommand(node, AUDIOCD_TRACK_INFO, -1);
}

void AudioCDManager::RequestTrackPlay(int track)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "AudioCd");
    node.Add("Cmd1", "Play");
    node.Add("Track", track);
    RequestCommand(node, AUDIOCD_TRACK_PLAY, -1);
}

void AudioCDManager::RequestEject()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "AudioCd");
    node.Add("Cmd1", "Eject");
    RequestCommand(node, AUDIOCD_EJECT, -1);
}

void AudioCDManager::RequestCDRipInfo(int source, QMap<int, int> tracks, bool ok)
{
    CJsonNode node(CJsonNode::Object);
    // Only the keys are sent, in ascending order as QMap keeps them: {3: 1, 1: 0} goes out as 1,
    // 3. The map's values are not used.
    node.Add("Tracks", tracks.keys());
    if (ok)
        node.Add("Ok", true);
    node.Add("Cmd0", "AudioCd");
    node.Add("Cmd1", "RipInfo");
    // Source 0 is sent; a negative source leaves the member out altogether.
    if (source >= 0)
        node.Add("Source", source);
    RequestCommand(node, AUDIOCD_RIP_INFO, -1);
}

// The caller's node already holds the details of the rip; only the command words are added here.
void AudioCDManager::RequestCDRip(CJsonNode node)
{
    node.Add("Cmd0", "AudioCd");
    node.Add("Cmd1", "Rip");
    RequestCommand(node, AUDIOCD_RIP, -1);
}

void AudioCDManager::RequestCategoryList(int category)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Query");
    node.Add("Cmd1", "Song");
    node.Add("As", true);
    node.Add("Al", false);
    node.Add("Sql", m_pSql->GetQueryCategoryNameList(category));
    RequestCommand(node, AUDIOCD_CATEGORY_LIST, -1);
}

void AudioCDManager::RequestShuffle()
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Remote");
    node.Add("Key", "SHUFFLE");
    RequestCommand(node, AUDIOCD_SHUFFLE, -1);
}

void AudioCDManager::SlotRespInfo(QString json, int cmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;

    switch (cmdID) {
    case AUDIOCD_TRACK_LIST:
        emit SigRespTrackList(node);
        break;
    case AUDIOCD_TRACK_INFO:
        emit SigRespTrackInfo(node);
        break;
    case AUDIOCD_RIP_INFO:
        emit SigRespCDRipInfo(node);
        break;
    case AUDIOCD_CATEGORY_LIST:
        emit SigRespCategoryList(node);
        break;
    // One past the last real id, which no request here sends.
    case AUDIOCD_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    default:
        break;
    }
}

void AudioCDManager::SlotRespCoverArt(QString filename, int nIndex, int mode)
{
    emit SigCoverArtUpdate(filename, nIndex, mode);
}

void AudioCDManager::SlotRespCoverArt(QString filename)
{
    emit SigCoverArtUpdate(filename);
}
