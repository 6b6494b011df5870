/*
 * Declares the track column dialog as pairs of setters and getters, one pair for each column the
 * user can choose. The setters are meant to run before the dialog is shown and the getters after
 * it has been accepted.
 */
#ifndef SETTRACKCOLUMNDIALOG_H
#define SETTRACKCOLUMNDIALOG_H

#include <QDialog>

// The class holds only pointers to these types, so their headers are needed in the source file
// alone.
class QCheckBox;
class QDialogButtonBox;

// Which optional columns the table of a track list shows.
class SetTrackColumnDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SetTrackColumnDialog(QWidget *parent = nullptr);
    ~SetTrackColumnDialog() override;

    // show is the state of the check box, true for a visible column.
    void SetFavorite(bool show);
    void SetTime(bool show);
    void SetArtist(bool show);
    void SetAlbum(bool show);
    void SetGenre(bool show);
    void SetAlbumArtist(bool show);
    void SetComposer(bool show);
    void SetYear(bool show);
    void SetMood(bool show);
    void SetTempo(bool show);
    void SetFormat(bool show);
    void SetSampleRate(bool show);
    void SetBitrate(bool show);
    void SetReplayGain(bool show);

    bool GetFavorite();
    bool GetTime();
    bool GetArtist();
    bool GetAlbum();
    bool GetGenre();
    bool GetAlbumArtist();
    bool GetComposer();
    bool GetYear();
    bool GetMood();
    bool GetTempo();
    bool GetFormat();
    bool GetSampleRate();
    bool GetBitrate();
    bool GetReplayGain();

private:
    // The boxes are created in the constructor as children of the two frames, so Qt deletes them
    // with the dialog.
    QCheckBox *m_CbFavorite = nullptr;
    QCheckBox *m_CbTime = nullptr;
    QCheckBox *m_CbArtist = nullptr;
    QCheckBox *m_CbAlbum = nullptr;
    QCheckBox *m_CbGenre = nullptr;
    QCheckBox *m_CbAlbumArtist = nullptr;
    QCheckBox *m_CbComposer = nullptr;
    QCheckBox *m_CbYear = nullptr;
    QCheckBox *m_CbMood = nullptr;
    QCheckBox *m_CbTempo = nullptr;
    QCheckBox *m_CbFormat = nullptr;
    QCheckBox *m_CbSampleRate = nullptr;
    QCheckBox *m_CbBitrate = nullptr;
    QCheckBox *m_CbReplayGain = nullptr;
    // Created but hidden, which is why it has no setter or getter above.
    QCheckBox *m_CbRating = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // SETTRACKCOLUMNDIALOG_H
