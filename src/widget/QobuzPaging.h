#ifndef QOBUZPAGING_H
#define QOBUZPAGING_H

#include <QString>
#include <QStringList>

#include <functional>

#include "util/CJsonNode.h"

class QobuzManager;

// The paging of one Qobuz list page: what the list was opened for, where its
// next page starts, and the request that asks for that page. Keeping the
// opening row, not the row chosen last, lets a choice on the page leave its
// paging and reloads alone.
class QobuzPaging
{
public:
    using Request = std::function<void()>;

    static constexpr int kPageCount = 50;

    explicit QobuzPaging(QobuzManager *manager);

    void Open(int requestType, const CJsonNode &listNode);
    void SetStart(int start) { m_nStart = start; }
    int RequestType() const { return m_nRequestType; }
    const CJsonNode &ListNode() const { return m_ListNode; }

    // The request for the next page; empty when the list does not page.
    Request NextPage() const;

    // The album charts are asked for by name; so is one playlist chart.
    static const QStringList &AlbumCharts();
    static bool IsChart(const QString &id);

private:
    Request NextSearch() const;
    Request NextRecommend() const;
    Request NextFavorite() const;
    Request NextUserPlaylist() const;

    QobuzManager *m_pManager;
    int m_nRequestType = 0;
    CJsonNode m_ListNode;
    int m_nStart = 0;
};

#endif // QOBUZPAGING_H
