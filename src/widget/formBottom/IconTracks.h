#ifndef ICONTRACKS_H
#define ICONTRACKS_H

#include "widget/formBottom/ItemViewBase.h"

class IconTracksDelegate;

// Icon grid of music-database category entries, playlists and audio-CD
// tracks: cover, title, subtitle, check box, play button, favourite, rating
// and count per tile. Covers (and, on music-database pages, counts) are asked
// for lazily for the tiles on screen; the page writes them back with
// SetRowData(index, role, value).
class IconTracks : public ItemViewBase
{
    Q_OBJECT
public:
    enum IconTracksRole
    {
        iIconTracksRole_ID = Qt::UserRole,
        iIconTracksRole_CoverArt,
        iIconTracksRole_Count,
        iIconTracksRole_Favorite,
        iIconTracksRole_Rating,
        iIconTracksRole_Title,
        iIconTracksRole_Subtitle,
        iIconTracksRole_CdNumber,
        iIconTracksRole_Index,
        iIconTracksRole_Select
    };

    // The page types of SetNodeList besides 0 (no marks) and 1 (favourite only).
    enum IconTracksType
    {
        iIconTracksType_MusicDB = 0x100,
        iIconTracksType_AudioCD = 0x101,
        iIconTracksType_Playlist = 0x102
    };

    explicit IconTracks(QWidget *parent = nullptr);
    ~IconTracks() override;

    void SetNodeList(QList<CJsonNode> list, int type);
    void SetResize(int size);
    IconTracksDelegate *GetDelegate() const { return m_pDelegate; }

signals:
    void SigReqCoverArt(const QModelIndex &modelIndex, int mode);
    void SigReqCount(const QModelIndex &modelIndex);

protected:
    QList<QStandardItem *> MakeRow(const CJsonNode &node, int rowIndex) override;
    void RequestRow(const QModelIndex &index) override;
    QPoint OpenPoint(const QRect &rect, const QModelIndex &index) const override;
    QPoint CheckPoint(const QRect &rect, const QModelIndex &index) const override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The chosen size, made smaller where one item (cover and names) would
    // not fit the shown view's height, as in a small window.
    void ApplyGridSize();

    IconTracksDelegate *m_pDelegate = nullptr;
    int m_nResize = 0;
};

#endif // ICONTRACKS_H
