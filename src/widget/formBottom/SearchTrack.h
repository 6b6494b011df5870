#ifndef SEARCHTRACK_H
#define SEARCHTRACK_H

#include "widget/formBottom/SearchResultView.h"

class SearchTrackDelegate;

// Track search results as rows (cover, play mark, title, time, artist,
// album, genre, menu button) under a bold title.
class SearchTrack : public SearchResultView
{
    Q_OBJECT
public:
    enum SearchResultRole
    {
        iSearchRole_Time = iSearchRole_Next,
        iSearchRole_Artist,
        iSearchRole_AlbumID,
        iSearchRole_Album,
        iSearchRole_Genre
    };

    explicit SearchTrack(QWidget *parent = nullptr);
    ~SearchTrack() override;

    SearchTrackDelegate *GetDelegate() const { return m_pDelegate; }

protected:
    QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const override;
    QPoint MenuPoint(const QRect &rect, const QModelIndex &index) const override;
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;

private:
    SearchTrackDelegate *m_pDelegate = nullptr;
};

#endif // SEARCHTRACK_H
