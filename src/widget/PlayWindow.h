#ifndef PLAYWINDOW_H
#define PLAYWINDOW_H

#include <QString>
#include <QWidget>

#include "util/AnswerTicket.h"
#include "util/CJsonNode.h"

class FormCoverArt;
class FormTitle;
class PlayManager;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

// The now-playing bar: cover, two text lines, transport, seek and volume.
// Fed by the device's now-playing events; every request goes through its
// own PlayManager.
class PlayWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlayWindow(QWidget *parent = nullptr);
    ~PlayWindow() override;

    void SetAddr(QString addr);
    PlayManager *GetManager() const { return m_pMgr; }
    // No track, no clock: the bar of a session that has ended.
    void ShowNothingPlaying();

    // For tests.
    int GetVolume() const { return m_Volume; }
    int GetPlayTime() const { return m_PlayTime; }
    qint64 GetTimeStamp() const { return m_TimeStamp; }
    bool IsPaused() const { return m_bPause; }
    bool IsTicking() const { return m_pTimer != nullptr; }
    CJsonNode GetPlayInfo() const { return m_Node; }

signals:
    void SigAddQueueList(CJsonNode node);
    void SigSetPlayInfo(CJsonNode node, bool show);
    void SigRemoveQueueList();

public slots:
    void SlotEventNowPlay(CJsonNode node);
    void SlotBtnInfo();
    void SlotClickCoverArt(int index);
    void SlotBtnPlay();
    void SlotBtnPlayPrev();
    void SlotBtnPlayNext();
    void SlotBtnStop();
    void SlotBtnRandom();
    void SlotBtnVolume();
    void SlotVolumeIncrease(int value);
    void SlotVolumeDecrease(int value);
    void SlotVolumeSliderValueChanged(int value);
    void SlotPlayTimeSliderReleased();
    void SlotPlayTimeSliderUpdate();
    void SlotUpdateTimeStamp(uint timestamp);
    void SlotCoverArtUpdate(QString fileName);
    void SlotQueueList(CJsonNode node);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void SetupUi();
    void DoNowPlay(CJsonNode node);
    void ParsePlayInfo(CJsonNode node);
    void UpdatePlayTime();
    void UpdatePlayButton();
    void SetRepeatMode(QString mode);
    // The repeat mode, or the record state of what can be recorded.
    void ShowRandomButton();
    // The cover of the track from the cache or the device, unless it is shown.
    void RequestCover();
    // A cover of our own (an input's or the radio's, or none).
    void ShowOwnCover(const QString &path);
    void ClearPlayInfo();
    void ClearPlayTime();
    void SetVolumeText(int value);
    void StopTimer();
    void SetIdle();
    // The style sheet of a button the idle bar hides (all but Stop); none is
    // set before something first plays.
    void SetTransportLook(QPushButton *button, const QString &sheet);

    PlayManager *m_pMgr = nullptr;
    FormCoverArt *m_pFormCoverArt = nullptr;
    FormTitle *m_pFormTitle = nullptr;
    QTimer *m_pTimer = nullptr;
    CJsonNode m_Node;

    bool m_bNext = false;
    bool m_bPlayPause = false;
    bool m_bPrev = false;
    bool m_bRecord = false;
    bool m_bRecordable = false;
    bool m_bSeek = false;

    int m_Duration = -1;
    int m_PlayTime = -1;
    int m_Volume = -1;
    int m_nRepeatMode = 0; // RepeatMode
    qint64 m_TimeStamp = -1;
    // The queue lists asked for; a stop takes a ticket too.
    AnswerTicket m_QueueTicket;

    QString m_Bot;
    QString m_CoverArt;
    // The cover of m_CoverArt shown from the cache, and its file: the same
    // cover again is not looked up again.
    QString m_ShownCover;
    QString m_ShownCoverFile;
    QString m_PlayState;
    QString m_Repeat;
    QString m_Src;
    QString m_Top;

    bool m_bPause = true;
    bool m_bTransportStyled = false;

    QFrame *m_FrameFormCoverArt = nullptr;
    QFrame *m_FrameFormTitle = nullptr;
    QPushButton *m_BtnPrev = nullptr;
    QPushButton *m_BtnPlay = nullptr;
    QPushButton *m_BtnStop = nullptr;
    QPushButton *m_BtnNext = nullptr;
    QPushButton *m_BtnRandom = nullptr;
    QLabel *m_LabelCurTime = nullptr;
    QSlider *m_Slider = nullptr;
    QLabel *m_LabelTotalTime = nullptr;
    QLabel *m_LabelVolume = nullptr;
    QPushButton *m_BtnVolume = nullptr;
};

#endif // PLAYWINDOW_H
