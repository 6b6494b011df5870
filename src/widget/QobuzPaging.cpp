/*
 * Turns the state of one open Qobuz list into a ready call for its next page. Open stores the
 * request type and the row, SetStart the offset, and NextPage picks a helper by type mask; the
 * helper binds these values to a QobuzManager call. Nothing is sent until the caller runs the
 * returned function, so the manager must still exist at that moment.
 */
#include "widget/QobuzPaging.h"

#include "manager/QobuzManager.h"
#include "util/DeviceTypes.h"
#include "util/UtilQuillmer.h"

QobuzPaging::QobuzPaging(QobuzManager *manager)
    : m_pManager(manager)
{
}

void QobuzPaging::Open(int requestType, const CJsonNode &listNode)
{
    m_nRequestType = requestType;
    m_ListNode = listNode;
}

QobuzPaging::Request QobuzPaging::NextPage() const
{
    const int r = m_nRequestType;
    // The masks are tried in this order and the first one that shares a bit with the type decides.
    // A type that matches none gets an empty function; calling that would throw, so the caller has
    // to test it first.
    if (r & iQobuzType_Mask_Search)
        return NextSearch();
    if (r & iQobuzType_Mask_Recommend)
        return NextRecommend();
    if (r & iQobuzType_Mask_Favorite)
        return NextFavorite();
    if (r & iQobuzType_Mask_UserPlaylist)
        return NextUserPlaylist();
    return Request();
}

const QStringList &QobuzPaging::AlbumCharts()
{
    static const QStringList charts = {"best-sellers", "most-streamed", "new-releases",
                                       "press-awards", "editor-picks",  "most-featured"};
    return charts;
}

bool QobuzPaging::IsChart(const QString &id)
{
    // Because "last-created" is not among the album charts, NextRecommend pages it for 0x228 and
    // 0x522 but not for 0x520.
    return AlbumCharts().contains(id) || id == "last-created";
}

QobuzPaging::Request QobuzPaging::NextSearch() const
{
    const int r = m_nRequestType;
    UtilQuillmer::DebugTypeForQobuz("AppendSearchForQobuz", r);
    QobuzManager *mgr = m_pManager;
    const int it = m_ListNode.GetInt("ItemType");
    const int start = m_nStart;
    // A text search also needs the kind of item from the row. With ItemType 0x12 and a start of 50
    // the call becomes RequestSearch(0x12, str, 50, 50). The lambda copies its values, so a later
    // Open or SetStart does not change a request already handed out.
    if (r == 0x10 && (it == 0x11 || it == 0x12 || it == 0x14 || it == 0x18)) {
        const QString str = m_ListNode.GetString("Str");
        return [mgr, it, str, start]() { mgr->RequestSearch(it, str, start, kPageCount); };
    }
    if (r == 0x11 || r == 0x12 || r == 0x18) {
        const QString id = m_ListNode.GetString("ID");
        return [mgr, r, id, start]() { mgr->RequestCategory(r, id, start, kPageCount); };
    }
    return Request();
}

QobuzPaging::Request QobuzPaging::NextRecommend() const
{
    const int r = m_nRequestType;
    UtilQuillmer::DebugTypeForQobuz("AppendRecommendForQobuz", r);
    QobuzManager *mgr = m_pManager;
    const QString id = m_ListNode.GetString("ID");
    const int start = m_nStart;
    if (r == 0x228 || r == 0x522) {
        if (IsChart(id))
            return [mgr, r, id, start]() { mgr->RequestRecommend(r, id, start, kPageCount, QString()); };
        return [mgr, r, id, start]() { mgr->RequestCategory(r, id, start, kPageCount); };
    }
    if (r == 0x520 && AlbumCharts().contains(id)) {
        // "Genre" and the genres themselves come in one piece.
        const QString genreID = m_ListNode.GetString("GenreID");
        return [mgr, id, start, genreID]() { mgr->RequestRecommend(0x520, id, start, kPageCount, genreID); };
    }
    return Request();
}

QobuzPaging::Request QobuzPaging::NextFavorite() const
{
    const int r = m_nRequestType;
    UtilQuillmer::DebugTypeForQobuz("AppendFavoriteForQobuz", r);
    QobuzManager *mgr = m_pManager;
    const int start = m_nStart;
    if (r == 0x140 || r == 0x840 || r == 0x1040)
        return [mgr, r, start]() { mgr->RequestFavorite(r, start, kPageCount); };
    // These lists belong to one row and need its ID, while the three types above are told apart by
    // the type alone.
    if (r == 0x142 || r == 0x841 || r == 0x842) {
        const QString id = m_ListNode.GetString("ID");
        return [mgr, r, id, start]() { mgr->RequestCategory(r, id, start, kPageCount); };
    }
    return Request();
}

QobuzPaging::Request QobuzPaging::NextUserPlaylist() const
{
    const int r = m_nRequestType;
    UtilQuillmer::DebugTypeForQobuz("AppendUserPlaylistForQobuz", r);
    QobuzManager *mgr = m_pManager;
    const int start = m_nStart;
    if (r == 0x80)
        return [mgr, start]() { mgr->RequestPlaylist(start, kPageCount); };
    if (r == 0x88) {
        const QString id = m_ListNode.GetString("ID");
        return [mgr, id, start]() { mgr->RequestCategory(0x88, id, start, kPageCount); };
    }
    return Request();
}
