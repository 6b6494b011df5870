#ifndef SEARCHTRACK_H
#define SEARCHTRACK_H

#include "widget/formBottom/ItemViewBase.h"

class QLabel;
class SearchTrackDelegate;

// Track search results as rows (cover, play mark, title, time, artist,
// album, genre, menu button) under a bold title.
// SetNodeList replaces the rows and asks for every row's cover at once; the
// page stores the file with SetRowData(index, 0, iSearchRole_CoverArt, path).
class SearchTrack : public ItemViewBase
{
    Q_OBJECT
public:
    enum SearchResultRole {
        iSearchRole_ID = Qt::UserRole,
        iSearchRole_CoverArt,
        iSearchRole_Title,
        iSearchRole_Time,
        iSearchRole_Artist,
        iSearchRole_AlbumID,
        iSearchRole_Album,
        iSearchRole_Genre
    };

    explicit SearchTrack(QWidget *parent = nullptr);
    ~SearchTrack() override;

    void SetTitle(QString title);
    void SetNodeList(QList<CJsonNode> list, int category);
    SearchTrackDelegate *GetDelegate() const { return m_pDelegate; }

signals:
    void SigReqCoverArt(int id, int index, int category);

protected:
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    void RequestRow(const QModelIndex &index) override;

private:
    SearchTrackDelegate *m_pDelegate = nullptr;
    QLabel *m_LabelTitle = nullptr;
};

#endif // SEARCHTRACK_H
