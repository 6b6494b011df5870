#ifndef QUEUELISTWINDOW_H
#define QUEUELISTWINDOW_H

#include <QPointer>
#include <QString>
#include <QWidget>

#include <limits>

#include "util/CJsonNode.h"
#include "widget/Page.h"

class FormCoverArt;
class FormTitle;
class MusicDBWindow;
class PlaylistManager;
class PlaylistWindow;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QueueArtist;
class QueueLyrics;
class QueueTrack;
class QueuelistManager;

// The "Now play" page: the large cover, the header of what plays (album or
// station, format, MQA mark, position in the queue, total time) and the
// device's play queue, which pages itself in. The now-playing bar feeds it
// through the main window; the queue time stamp goes back to the bar.
class QueuelistWindow : public Page
{
    Q_OBJECT
public:
    explicit QueuelistWindow(QWidget *parent = nullptr, const QString &addr = QString(), const int &eventID = -1);
    ~QueuelistWindow() override;

    // The first queue page, from the bar's queue request.
    void SetQueueList(CJsonNode node);
    // The bar's play information.
    void SetPlayInfo(CJsonNode node);

    // For tests and the main window.
    QueueTrack *GetQueueTrack() const { return m_pQueueTrack; }
    QueuelistManager *GetManager() const { return m_pMgr; }
    PlaylistManager *GetPlaylistManager() const { return m_pPlaylistMgr; }
    MusicDBWindow *GetSubPage() const;
    PlaylistWindow *GetPickPage() const;
    QMenu *GetMenu() const { return m_Menu; }
    FormCoverArt *GetFormCoverArt() const { return m_pFormCoverArt; }
    FormTitle *GetFormTitle() const { return m_pFormTitle; }
    QString GetTitle() const { return m_strTitle; }
    QString GetCoverArt() const { return m_strCoverArt; }
    QString GetSource() const { return m_strSrc; }
    int GetTotalTime() const { return m_nTotalTime; }
    int GetTrackID() const { return m_nID; }

signals:
    void SigRemoveQueueWidget();
    void SigUpdateTimeStamp(uint timestamp);

public slots:
    void SlotClickBtnTrack();
    void SlotClickBtnLyrics();
    void SlotClickBtnArtist();
    void SlotClickBtnClose();

    void SlotRespError(QString errMsg);
    void SlotRespTrackInfo(CJsonNode node);
    void SlotTrackInfoFailed(QString errMsg);
    void SlotCoverArtUpdate(QString fileName, int nIndex, int mode);
    void SlotRefresh(CJsonNode node);

    void SlotFavorite(int id, int favorite);
    void SlotAddToPlaylist(int id);
    void SlotOptionMenuAddToPlaylist(int id);
    void SlotGoToAlbum(int albumID);
    void SlotGoToArtist(int artistID);
    void SlotUpdateTimeStamp(uint timestamp, int count, int time);
    void SlotSelectPlay(int index, int playType);
    void SlotMenuAction(QAction *action);

protected:
    // Keeps the cover square in the height its row has.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();
    void ConnectSigToSlot();

    void SetMqa(const QString &mqa);
    void SetPosition(int total, int current);
    void SetTotalTime(int seconds);
    int LoadedTime() const;
    void ShowHeader(const CJsonNode &node);
    void RemoveSubPage();
    void RemovePickPage();
    // Asks for the playing song's row unless it was asked already.
    void RequestTrackInfo();

    QueuelistManager *m_pMgr = nullptr;
    PlaylistManager *m_pPlaylistMgr = nullptr;
    QueueTrack *m_pQueueTrack = nullptr;
    QueueLyrics *m_pQueueLyrics = nullptr;
    QueueArtist *m_pQueueArtist = nullptr;
    QMenu *m_Menu = nullptr;
    FormCoverArt *m_pFormCoverArt = nullptr;
    FormTitle *m_pFormTitle = nullptr;
    // Pushed pages end up as children of the main window's stack, so they
    // are watched rather than owned through the Qt tree.
    QPointer<MusicDBWindow> m_pSubPage;
    QPointer<PlaylistWindow> m_pPickPage;

    int m_nEventID = -1;
    QString m_strTitle;
    QString m_strCoverArt;
    // The address of the cover the last play information asked for.
    QString m_strCoverArtUrl;
    QString m_strSrc;
    int m_nTotalTime = 0;
    int m_nID = -1;
    // The Music DB song playing (kNoSong: none) and the one whose row was
    // asked for last (none again when that request failed); one request at
    // a time, events during its wait only move the first on.
    static constexpr int kNoSong = std::numeric_limits<int>::min();
    int m_nInfoWanted = kNoSong;
    int m_nInfoAsked = kNoSong;
    bool m_bInfoWaits = false;
    // The request on the wire failed; the last song whose failure the user
    // was told of.
    bool m_bInfoFailed = false;
    int m_nInfoToldFailed = kNoSong;
    // The song a row menu asked to add to a playlist.
    int m_nPickSongID = -1;
    // Only the answer to our own "new playlist" request fills the new playlist.
    bool m_bWaitNewPlaylist = false;

    // The form.
    QFrame *m_FrameTitle = nullptr;
    QPushButton *m_BtnTrack = nullptr;
    QPushButton *m_BtnLyrics = nullptr;
    QPushButton *m_BtnArtist = nullptr;
    QPushButton *m_BtnClose = nullptr;
    QLabel *m_LabelFavorite = nullptr;
    QFrame *m_FrameRating = nullptr;
    QLabel *m_LabelTotalTime = nullptr;
    QLabel *m_LabelCurPlay = nullptr;
    QLabel *m_LabelSlash = nullptr;
    QLabel *m_LabelTotalCount = nullptr;
    QLabel *m_LabelPlayQueue = nullptr;
    QFrame *m_FrameCoverArt = nullptr;
    QStackedWidget *m_StackedQueue = nullptr;
    QLabel *m_LabelFormat = nullptr;
    QLabel *m_LabelMqa = nullptr;
    QPushButton *m_BtnMenu = nullptr;
};

#endif // QUEUELISTWINDOW_H
