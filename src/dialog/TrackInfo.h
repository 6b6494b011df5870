/*
 * Declares an editor widget that turns one JSON track node into rows. There is no getter for
 * edits: they leave through the signals, one for each field. The owner gives the candidate lists,
 * then the node, and switches editing on or off; TrackInfoDialog calls in that order. Rows are
 * kept as data, each tying a key to its widgets and to a signal, which is why the signals share
 * one signature.
 */
#ifndef TRACKINFO_H
#define TRACKINFO_H

#include <QStringList>
#include <QVector>
#include <QWidget>

#include "util/CJsonNode.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

// The metadata of one track as labelled rows. Rows appear only for what the
// track (or a candidate list) has; every edit is reported as text with the
// index given to SetIndex. Combo rows report on every change of their text,
// line-edit rows when editing ends.
class TrackInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TrackInfo(QWidget *parent = nullptr);
    ~TrackInfo() override;

    void SetAlbumList(const QStringList &list);
    void SetAlbumArtistList(const QStringList &list);
    void SetArtistList(const QStringList &list);
    void SetComposerList(const QStringList &list);
    void SetGenreList(const QStringList &list);
    void SetMoodList(const QStringList &list);

    // The number goes out with the reports, so an owner can tell several editors apart. It is 0
    // until set; TrackInfoDialog never sets it and ignores the index.
    void SetIndex(int index);
    void SetNodeData(CJsonNode node);
    void SetEditMode(bool edit);

signals:
    void SigChangeAlbum(int index, QString value);
    void SigChangeAlbumArtist(int index, QString value);
    void SigChangeArtist(int index, QString value);
    void SigChangeComposer(int index, QString value);
    void SigChangeGenre(int index, QString value);
    void SigChangeMood(int index, QString value);
    void SigChangeTitle(int index, QString value);
    void SigChangeTempo(int index, QString value);
    void SigChangeYear(int index, QString value);
    void SigChangeTrack(int index, QString value);
    void SigChangePath(int index, QString value);
    void SigChangeBitrate(int index, QString value);
    void SigChangeDuration(int index, QString value);
    void SigChangeSampleRate(int index, QString value);
    void SigChangeChannel(int index, QString value);
    void SigChangeFormat(int index, QString value);
    void SigChangeCDYear(int index, QString value);
    void SigChangeCDNumber(int index, QString value);
    void SigChangeCDTotal(int index, QString value);

private slots:
    void SlotEditTextChangedAlbum(QString text);
    void SlotEditTextChangedAlbumArtist(QString text);
    void SlotEditTextChangedArtist(QString text);
    void SlotEditTextChangedComposer(QString text);
    void SlotEditTextChangedGenre(QString text);
    void SlotEditTextChangedMood(QString text);

    // These slots take no text, unlike the combo slots above, because QLineEdit::editingFinished
    // carries none.
    void SlotEditFinishTitle();
    void SlotEditFinishTempo();
    void SlotEditFinishYear();
    void SlotEditFinishTrack();
    void SlotEditFinishPath();
    void SlotEditFinishBitrate();
    void SlotEditFinishDuration();
    void SlotEditFinishSampleRate();
    void SlotEditFinishChannel();
    void SlotEditFinishFormat();
    void SlotEditFinishCDYear();
    void SlotEditFinishCDNumber();
    void SlotEditFinishCDTotal();

private:
    using Signal = void (TrackInfo::*)(int, QString);
    // Owns nothing: copying a Row, as QVector may do when it grows, copies the pointers and not
    // the widgets.
    struct Row
    {
        QString key;
        // The SigChange signals all take (int, QString), so any of them fits here; a new one must
        // keep that signature to be stored in a row.
        Signal signal = nullptr;
        QFrame *frame = nullptr;
        QLabel *label = nullptr;
        QComboBox *combo = nullptr;
        QLineEdit *edit = nullptr;
    };

    void SetupUi();
    const Row *RowOf(const QString &key) const;
    void FillCombo(const QString &key, const QStringList &candidates);
    void FillLine(const QString &key);

    CJsonNode m_Node;
    QStringList m_AlbumList;
    QStringList m_AlbumArtistList;
    QStringList m_ArtistList;
    QStringList m_ComposerList;
    QStringList m_GenreList;
    QStringList m_MoodList;
    int m_nIndex = 0;

    QVector<Row> m_Rows;
};

#endif // TRACKINFO_H
