/*
 * Declares a dialog that edits the rip information of a CD. A caller fills in the suggestion lists
 * and the node through the setters, lets the user edit, and reads the outcome from GetInfo().
 * Slots for the album take just the new value, while slots for a track also take an index. The
 * node and the list of track nodes are separate members, so a change to one does not show in the
 * other by itself.
 */
#ifndef CDRIPINFODIALOG_H
#define CDRIPINFODIALOG_H

#include <QDialog>
#include <QList>
#include <QStringList>

#include "util/CJsonNode.h"

// Forward declarations are enough here because the class holds only pointers to these types;
// CJsonNode is held by value and needs its full header.
class CDRipInfo;
class QDialogButtonBox;
class QPushButton;
class QScrollArea;
class QStackedWidget;

// The rip information of an audio CD before ripping: page 0 the album
// (format, names, disc numbers, cover), page 1 the first track. Edits go into
// the dialog's copy of the device's reply; after OK GetInfo() holds them,
// with "Tracks" rebuilt from the edited tracks.
class CDRipInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CDRipInfoDialog(QWidget *parent = nullptr);
    ~CDRipInfoDialog() override;

    void SetAddr(QString addr);
    void SetEventID(int id);
    void SetAlbumList(QStringList list);
    void SetAlbumArtistList(QStringList list);
    void SetArtistList(QStringList list);
    void SetGenreList(QStringList list);
    void SetComposerList(QStringList list);
    void SetMoodList(QStringList list);

    void SetInfo(CJsonNode info);
    void SetCoverArt(QString file);
    CJsonNode GetInfo();

public slots:
    // Overrides of QDialog's virtual slots, so a button box wired to QDialog::accept and
    // QDialog::reject ends up here.
    void accept() override;
    void reject() override;

private slots:
    void SlotBtnPrev();
    void SlotBtnNext();
    void SlotChangeFormat(int index);
    void SlotChangeAlbum(QString value);
    void SlotChangeAlbumArtist(QString value);
    void SlotChangeCDYear(QString value);
    void SlotChangeCDNumber(QString value);
    void SlotChangeCDTotal(QString value);
    void SlotChangeCoverArt(QString image, QString thumb);
    void SlotChangeArtist(int index, QString value);
    void SlotChangeGenre(int index, QString value);
    void SlotChangeComposer(int index, QString value);
    void SlotChangeMood(int index, QString value);
    void SlotChangeTitle(int index, QString value);
    void SlotChangeTempo(int index, QString value);
    void SlotChangeYear(int index, QString value);

private:
    void SetupUi();
    void UpdateArrows();
    void SetTrackMember(int index, const QString &key, const QString &value);
    void SetEveryTrackMember(const QString &key, const QString &value);

    CDRipInfo *m_pRipInfo = nullptr;
    QList<CJsonNode> m_TrackList;
    CJsonNode m_Node;
    QStringList m_AlbumList;
    QStringList m_AlbumArtistList;
    QStringList m_ArtistList;
    QStringList m_GenreList;
    QStringList m_ComposerList;
    QStringList m_MoodList;
    QString m_strAddr;
    // Stays -1 until an ID is set.
    int m_nEventID = -1;

    QPushButton *m_BtnPrev = nullptr;
    QPushButton *m_BtnNext = nullptr;
    QScrollArea *m_ScrollArea = nullptr;
    QStackedWidget *m_StackedWidget = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // CDRIPINFODIALOG_H
