// Editing on the music-database page: rename, tags of an item's tracks or of
// one track, and a new cover from a web search or a picture on the device.

#include "widget/MusicDBWindow.h"

#include <QFileInfo>
#include <QScopedPointer>
#include <QTimer>

#include "dialog/BrowserDialog.h"
#include "dialog/ConfirmCoverArtDialog.h"
#include "dialog/EditTagDialog.h"
#include "dialog/InputNameDialog.h"
#include "dialog/SearchCoverArtDialog.h"
#include "dialog/SearchCoverArtResultDialog.h"
#include "dialog/TrackInfoDialog.h"

#include "manager/MusicDBManager.h"
#include "manager/MusicDBTypes.h"
#include "util/DialogRunner.h"
#include "util/UtilQuillmer.h"
#include "util/ValueScope.h"
#include "widget/formBottom/IconTracks.h"
#include "widget/formBottom/TableTracks.h"

QStringList MusicDBWindow::GetNameList(int category) const
{
    return m_NameLists.Get(category);
}

void MusicDBWindow::RequestNameLists()
{
    // Each list once per page; the requests return after their reply.
    for (int category : TagNameLists::Categories()) {
        if (m_NameLists.Get(category).isEmpty())
            m_pManager->RequestCategoryInfoList(category);
    }
}

void MusicDBWindow::SetNameLists(QList<CJsonNode> list)
{
    m_NameLists.Take(list);
}

void MusicDBWindow::SlotRespCategoryInfoList(QList<CJsonNode> list)
{
    SetNameLists(list);
}

void MusicDBWindow::DoOptionMenuRename(const QModelIndex &index)
{
    const Row row = ReadRow(index);
    if (!row.valid)
        return;
    const bool categoryLevel = IsCategoryBrowse();
    const bool trackLevel = IsTrackBrowse();
    if (!categoryLevel && !trackLevel)
        return;

    InputNameDialog dialog;
    dialog.SetName(row.title);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.GetName();
    // Rows of the all-tracks list are tracks too.
    if (trackLevel || RowCategory() == iCategory_Track)
        m_pManager->RequestRenameTrack(row.id, name, m_nEventID);
    else
        m_pManager->RequestRenameCategory(row.id, name, RowCategory(), m_nEventID);
}

void MusicDBWindow::DoOptionMenuTagEdit(const QModelIndex &index)
{
    const Row row = ReadRow(index);
    if (!row.valid)
        return;
    const bool categoryLevel = IsCategoryBrowse();
    const bool trackLevel = IsTrackBrowse();
    if (categoryLevel && RowCategory() != iCategory_Track) {
        // The editor for every track of the item; its reply opens it.
        m_pManager->RequestTrackListForEditTag(row.id, RowCategory(), 0, true, 0, 10000);
    } else if (categoryLevel || trackLevel) {
        RequestNameLists();
        // The answer lands at the end of this wait, after any asked during
        // it: while it is handled, the track asked for is this one.
        const ValueScope<int> asked(m_nInfoTrack, row.id);
        m_pManager->RequestTrackInfo(row.id);
    }
}

void MusicDBWindow::SlotRespTrackListForEditTag(QList<CJsonNode> list)
{
    StartBusy();
    RequestNameLists();

    EditTagDialog dialog;
    m_NameLists.GiveTo(dialog);
    dialog.SetData(list);
    StopBusy();

    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    // The model belongs to the dialog: it is read before the dialog goes.
    m_pManager->RequestEditTag(dialog.GetChangedMap(), dialog.GetModel());
}

void MusicDBWindow::SlotRespTrackInfo(CJsonNode node)
{
    TrackInfoDialog dialog;
    dialog.SetTitle(tr("Track info"));
    dialog.SetAddr(m_pManager->GetAddr());
    m_NameLists.GiveTo(dialog);
    dialog.ShowEdit(true);
    dialog.SetEditMode(0);
    dialog.SetNodeData(node);
    if (DialogRunner::Exec(*this, &dialog) != QDialog::Accepted)
        return;
    CJsonNode tags = dialog.GetNodeData();
    // The reply's status is no tag.
    tags.Del("success");
    tags.Del("msg");
    m_pManager->RequestInfoSetTag(m_nInfoTrack, m_nEventID, tags);
}

void MusicDBWindow::SendCoverArt(int id, const QString &image, const QString &thumb)
{
    const bool categoryLevel = IsCategoryBrowse();
    const bool trackLevel = IsTrackBrowse();
    if (trackLevel || (categoryLevel && RowCategory() == iCategory_Track))
        m_pManager->RequestSetTrackCoverArt(id, iCategory_Track, m_nEventID, image, thumb);
    else if (categoryLevel)
        m_pManager->RequestSetCategoryCoverArt(id, RowCategory(), m_nEventID, image, thumb);
}

void MusicDBWindow::DoOptionMenuSearchCoverArt(const QModelIndex &index)
{
    const Row row = ReadRow(index);
    if (!row.valid)
        return;

    SearchCoverArtDialog search;
    search.SetKeyword(row.title);
    search.SetArtist(row.subtitle);
    if (DialogRunner::Exec(*this, &search) != QDialog::Accepted)
        return;
    const QString site = search.GetSite();
    const QString keyword = search.GetKeyword();
    const QString artist = search.GetArtist();

    if (site.contains("Browser")) {
        QScopedPointer<BrowserDialog> picker(new BrowserDialog(this, m_pManager->GetAddr(), m_nEventID));
        picker->SetBrowserMode(5, "", -1);
        picker->Init();
        if (DialogRunner::Exec(*this, picker.data()) == QDialog::Accepted) {
            m_CoverRows.insert(row.id, QPersistentModelIndex(index));
            SetCoverArtFromDevice(row.id, picker->GetPath());
        }
        return;
    }

    QScopedPointer<SearchCoverArtResultDialog> result(new SearchCoverArtResultDialog(this, ""));
    result->SetAddr(m_pManager->GetAddr());
    result->Search(site, keyword, artist);
    if (DialogRunner::Exec(*this, result.data()) != QDialog::Accepted)
        return;
    ConfirmCoverArtDialog confirm;
    confirm.SetCoverArt(result->GetLocalFile());
    if (DialogRunner::Exec(*this, &confirm) != QDialog::Accepted)
        return;
    m_CoverRows.insert(row.id, QPersistentModelIndex(index));
    SendCoverArt(row.id, result->GetImage(), result->GetThum());
}

void MusicDBWindow::SetCoverArtFromDevice(int id, QString path)
{
    const QString url = QString("http://%1:%2/%3/%4").arg(HostAddr(), "50006", "File", path);
    const QString file = UtilQuillmer::GetCoverArtDir() + "/" + UtilQuillmer::GetCoverArtFileName(url);
    // The confirmation shows the picture: fetch it into the cache when needed.
    if (!QFileInfo::exists(file))
        m_pManager->RequestCoverArt(url);

    ConfirmCoverArtDialog confirm;
    confirm.SetCoverArt(file);
    if (DialogRunner::Exec(*this, &confirm) != QDialog::Accepted)
        return;
    SendCoverArt(id, QString(), url);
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
    // The row the change was asked from, else the first built row of that
    // id, found by its id alone: a row the fill has not built yet asks for
    // its cover once it shows.
    QStandardItemModel *model = m_bTableMode ? m_pTableTracks->BuiltRows() : m_pIconTracks->BuiltRows();
    const int idColumn = m_bTableMode ? int(TableTracks::iTableTracks_ID) : 0;
    const int idRole = m_bTableMode ? int(Qt::DisplayRole) : int(IconTracks::iIconTracksRole_ID);
    const auto idOf = [model, idColumn, idRole](int row) { return model->index(row, idColumn).data(idRole).toInt(); };
    int found = -1;
    const QPersistentModelIndex asked = m_CoverRows.take(id);
    if (asked.isValid() && asked.model() == model && idOf(asked.row()) == id)
        found = asked.row();
    for (int row = 0; found < 0 && row < model->rowCount(); ++row) {
        if (idOf(row) == id)
            found = row;
    }
    if (found < 0)
        return;
    const QModelIndex index = ShownIndex(found);
    if (ReadRow(index).rowIndex >= 0)
        SlotReqCoverArt(index, m_bTableMode ? 0 : 1);
}
