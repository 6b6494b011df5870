/*
 * Declares the dialog that stands between an opener and a TrackInfo editor. The node goes in
 * through SetNodeData, is changed field by field by the private slots and comes out through
 * GetNodeData. Candidate lists have to be set before the node, as SetNodeData is what hands them
 * on.
 */
#ifndef TRACKINFODIALOG_H
#define TRACKINFODIALOG_H

#include <QDialog>
#include <QStringList>

#include "util/CJsonNode.h"

class QFrame;
class QGridLayout;
class QPushButton;
class QScrollArea;
class TrackInfo;

// One track's metadata, read-only or editable. Every change the editor
// reports is written into the dialog's copy of the track as text; the opener
// reads GetNodeData() after Save (exec() gives 1) and sends it.
class TrackInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TrackInfoDialog(QWidget *parent = nullptr);
    ~TrackInfoDialog() override;

    void SetTitle(QString title);
    void SetAddr(QString addr);

    void SetAlbumList(QStringList list);
    void SetAlbumArtistList(QStringList list);
    void SetArtistList(QStringList list);
    void SetGenreList(QStringList list);
    void SetComposerList(QStringList list);
    void SetMoodList(QStringList list);

    // Chooses between the Edit and Save buttons, while SetEditMode opens or locks the rows.
    // ShowEdit(true) with SetEditMode(0) gives a viewer that the user can switch to editing.
    void ShowEdit(bool show);
    void SetEditMode(int mode);
    void SetNodeData(CJsonNode node);
    CJsonNode GetNodeData();

private slots:
    // The parameters match the TrackInfo signals, which the constructor connects one to one.
    void SlotChangeAlbum(int index, QString value);
    void SlotChangeAlbumArtist(int index, QString value);
    void SlotChangeArtist(int index, QString value);
    void SlotChangeComposer(int index, QString value);
    void SlotChangeGenre(int index, QString value);
    void SlotChangeMood(int index, QString value);
    void SlotChangeTitle(int index, QString value);
    void SlotChangeTempo(int index, QString value);
    void SlotChangeYear(int index, QString value);
    void SlotChangeTrack(int index, QString value);
    void SlotChangePath(int index, QString value);
    void SlotChangeBitrate(int index, QString value);
    void SlotChangeDuration(int index, QString value);
    void SlotChangeSampleRate(int index, QString value);
    void SlotChangeChannel(int index, QString value);
    void SlotChangeFormat(int index, QString value);
    void SlotChangeCDYear(int index, QString value);
    void SlotChangeCDNumber(int index, QString value);
    void SlotChangeCDTotal(int index, QString value);

    void SlotClickEdit();
    void SlotClickSave();
    void SlotClickCancel();

private:
    void SetupUi();

    // Deleted by the destructor, although it is also a child of m_Contents.
    TrackInfo *m_pInfo = nullptr;
    // Replaced as a whole by SetNodeData, then changed one key at a time by the slots.
    CJsonNode m_Node;
    QStringList m_AlbumList;
    QStringList m_AlbumArtistList;
    QStringList m_ArtistList;
    QStringList m_GenreList;
    QStringList m_ComposerList;
    QStringList m_MoodList;
    QString m_strAddr;

    QScrollArea *m_ScrollArea = nullptr;
    QWidget *m_Contents = nullptr;
    // The layout of m_Contents; the editor is its only entry.
    QGridLayout *m_ContentsGrid = nullptr;
    QFrame *m_Frame = nullptr;
    // The three buttons are children of m_Frame, so Qt deletes them with the dialog.
    QPushButton *m_BtnEdit = nullptr;
    QPushButton *m_BtnSave = nullptr;
    QPushButton *m_BtnCancel = nullptr;
};

#endif // TRACKINFODIALOG_H
