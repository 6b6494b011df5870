// Device replies into MusicDBManager's reply slot, for every command id it
// knows and a few it does not: the first byte picks the id (-3..28), the
// rest is the reply text. Every signal's rows are read as a page would.
#include <QList>

#include "FuzzMain.h"
#include "manager/MusicDBManager.h"
#include "network/TCPClient.h"

namespace {

int g_Read = 0;

void Read(const CJsonNode &node)
{
    for (const char *key : {"id", "title", "Title", "name", "favorite", "rating", "CoverArt", "Result"})
        g_Read += node.GetString(key).size() + node.GetInt(key);
}

void ReadRows(const QList<CJsonNode> &rows)
{
    for (const CJsonNode &row : rows)
        Read(row);
}

MusicDBManager *Manager()
{
    // One manager for all inputs, as a page keeps it: its state (the
    // cover-art changes that wait) lives on from one reply to the next.
    static MusicDBManager *manager = nullptr;
    if (manager)
        return manager;
    manager = new MusicDBManager(nullptr);
    MusicDBManager *m = manager;
    QObject::connect(m, &MusicDBManager::SigRespMusicOverview, Read);
    QObject::connect(m, &MusicDBManager::SigRespCategoryList, ReadRows);
    QObject::connect(m, &MusicDBManager::SigRespCategoryOverview, Read);
    QObject::connect(m, &MusicDBManager::SigRespTrackList, ReadRows);
    QObject::connect(m, &MusicDBManager::SigRespTrackListForEditTag, ReadRows);
    QObject::connect(m, &MusicDBManager::SigRespClassifyArtist, ReadRows);
    QObject::connect(m, &MusicDBManager::SigRespClassifyGenre, ReadRows);
    QObject::connect(m, &MusicDBManager::SigRespClassifyComposer, ReadRows);
    QObject::connect(m, &MusicDBManager::SigRespCategoryInfo, Read);
    QObject::connect(m, &MusicDBManager::SigRespCategoryInfoList, ReadRows);
    QObject::connect(m, &MusicDBManager::SigRespTrackInfo, Read);
    QObject::connect(m, &MusicDBManager::SigRespCDNumberList, ReadRows);
    QObject::connect(m, &MusicDBManager::SigRespUpdateCount, [](CJsonNode node, int) { Read(node); });
    QObject::connect(m, &MusicDBManager::SigRespError, [](QString msg) { g_Read += msg.size(); });
    return manager;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzMain::Init(argc, argv);
    Manager();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int cmdId = int(data[0] % 32) - 3;
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    // The reply slot is reached as the client reaches it.
    emit Manager()->GetTcpClient()->SigRespInfo(reply, cmdId, int(data[0] / 32) - 1);
    return 0;
}
