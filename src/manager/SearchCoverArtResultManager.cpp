/*
 * Sends a cover art search to the device and passes what comes back on as signals. RequestCommand
 * takes an id that returns with the JSON reply, and SlotRespInfo picks the signal by it once
 * CheckReply has accepted the text. Image files arrive by a signal of their own and are forwarded
 * unchanged.
 */
#include "manager/SearchCoverArtResultManager.h"

#include "network/TCPClient.h"

SearchCoverArtResultManager::SearchCoverArtResultManager(QObject *parent)
    : BaseManager(parent)
{
    connect(GetTcpClient(), &TCPClient::SigRespInfo, this, &SearchCoverArtResultManager::SlotRespInfo);
    connect(GetTcpClient(), &TCPClient::SigRespSearchCoverArt, this,
            &SearchCoverArtResultManager::SlotRespSearchCoverArt);
}

void SearchCoverArtResultManager::RequestCoverArtList(QString site, QString search1, QString search2, QString nextUrl)
{
    CJsonNode node(CJsonNode::Object);
    node.Add("Cmd0", "Etc");
    node.Add("Cmd1", "CoverArt");
    node.Add("Cmd2", "Search");
    node.Add("Site", site);
    node.Add("Search1", search1);
    node.Add("Search2", search2);
    // Without a next address the field is left out altogether instead of being sent empty.
    if (!nextUrl.isEmpty())
        node.Add("NextUrl", nextUrl);
    RequestCommand(node, SEARCH_COVER_ART_LIST, -1);
}

void SearchCoverArtResultManager::SlotRespInfo(QString json, int nCmdID)
{
    CJsonNode node;
    if (!CheckReply(json, node))
        return;
    switch (nCmdID) {
    case SEARCH_COVER_ART_LIST:
        emit SigRespCoverArtList(node);
        break;
    case SEARCH_COVER_ART_MAX:
        emit SigRespError(TextInvalidCommandId());
        break;
    default:
        break;
    }
}

void SearchCoverArtResultManager::SlotRespSearchCoverArt(QString filename, int index)
{
    emit SigRespSearchCoverArt(filename, index);
}
