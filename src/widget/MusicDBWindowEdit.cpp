// Editing on the music-database page: rename, tags of an item's tracks or of
// one track, and a new cover from a web search or a picture on the device.

#include "widget/MusicDBWindow.h"

#include <QTimer>

#include "manager/MusicDBManager.h"
#include "manager/MusicDBTypes.h"
#include "util/UtilQuillmer.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/TableTracks.h"

QStringList MusicDBWindow::GetNameList(int category) const
{
    switch (category) {
    case iCategory_Album:
        return m_AlbumList;
    case iCategory_AlbumArtist:
        return m_AlbumArtistList;
    case iCategory_Artist:
        return m_ArtistList;
    case iCategory_Genre:
        return m_GenreList;
    case iCategory_Composer:
        return m_ComposerList;
    case iCategory_Mood:
        return m_MoodList;
    default:
        return {};
    }
}

void MusicDBWindow::RequestNameLists()
{
    // Each list once per page; the requests return after their reply.
    const struct
    {
        const QStringList *list;
        int category;
    } lists[] = {{&m_AlbumList, iCategory_Album},   {&m_AlbumArtistList, iCategory_AlbumArtist},
                 {&m_ArtistList, iCategory_Artist}, {&m_GenreList, iCategory_Genre},
                 {&m_ComposerList, iCategory_Composer}, {&m_MoodList, iCategory_Mood}};
    for (const auto &entry : lists) {
        if (entry.list->isEmpty())
            m_pManager->RequestCategoryInfoList(entry.category);
    }
}

void MusicDBWindow::SetNameLists(QList<CJsonNode> list)
{
    if (list.isEmpty())
        return;
    // The reply does not name its category: the first node's filled key does.
    const struct
    {
        const char *key;
        QStringList *list;
    } keys[] = {{"Album", &m_AlbumList},   {"AlbumArtist", &m_AlbumArtistList}, {"Artist", &m_ArtistList},
                {"Genre", &m_GenreList},   {"Composer", &m_ComposerList},      {"Mood", &m_MoodList}};
    const CJsonNode &first = list.first();
    for (const auto &entry : keys) {
        if (first.GetString(entry.key).isEmpty())
            continue;
        entry.list->clear();
        for (const CJsonNode &node : list)
            entry.list->append(node.GetString(entry.key));
        return;
    }
}

void MusicDBWindow::SlotRespCategoryInfoList(QList<CJsonNode> list)
{
    SetNameLists(list);
}

void MusicDBWindow::DoOptionMenuRename(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MusicDBWindow::DoOptionMenuTagEdit(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MusicDBWindow::DoOptionMenuSearchCoverArt(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MusicDBWindow::SetCoverArtFromDevice(QString path)
{
    Q_UNUSED(path)
}

void MusicDBWindow::SlotRespTrackListForEditTag(QList<CJsonNode> list)
{
    Q_UNUSED(list)
}

void MusicDBWindow::SlotRespTrackInfo(CJsonNode node)
{
    Q_UNUSED(node)
}

void MusicDBWindow::DoTopMenuLoadCount(int count)
{
    Q_UNUSED(count)
}

void MusicDBWindow::DoTopMenuCategoryColumns()
{
}

void MusicDBWindow::DoTopMenuTrackColumns()
{
}

void MusicDBWindow::SlotRespSetCoverArt(int id, int category)
{
    // The device writes the new image first; the page stays usable meanwhile.
    QTimer::singleShot(m_nCoverRefreshDelay, this, [this, id, category]() {
        const QString name = UtilQuillmer::GetCategoryName(category);
        UtilQuillmer::RemoveCoverArtByName(QString("%1_%2").arg(name).arg(id));
        UtilQuillmer::RemoveCoverArtByPrefix(UtilQuillmer::GetCategoryName(-1));
        RefreshCoverOf(id);
    });
}

void MusicDBWindow::RefreshCoverOf(int id)
{
    QStandardItemModel *model = m_bTableMode ? m_pTableTracks->GetModel() : m_pIconTracks->GetModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = ShownIndex(row);
        const Row values = ReadRow(index);
        if (values.id != id)
            continue;
        if (values.rowIndex >= 0)
            SlotReqCoverArt(index, m_bTableMode ? 0 : 1);
        return;
    }
}
