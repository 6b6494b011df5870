#ifndef EDITTAGDIALOG_H
#define EDITTAGDIALOG_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPersistentModelIndex>
#include <QStringList>

#include "util/CJsonNode.h"

class EditTagDelegate;
class QDialogButtonBox;
class QStandardItemModel;
class QTableView;

// The tags of many tracks in one table. Every edited cell is recorded in the
// change map under [row, column] (decimal texts) with its new text; after OK
// the opener sends the changed rows from the model. Column widths and the
// window geometry persist in the settings group "EditTagDialog".
class EditTagDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EditTagDialog(QWidget *parent = nullptr);
    ~EditTagDialog() override;

    void SetAlbumList(const QStringList &list);
    void SetAlbumArtistList(const QStringList &list);
    void SetArtistList(const QStringList &list);
    void SetGenreList(const QStringList &list);
    void SetComposerList(const QStringList &list);
    void SetMoodList(const QStringList &list);

    void SetData(QList<CJsonNode> list);

    QStandardItemModel *GetModel();
    // Keys name rows as the model holds them now: sorting moves the keys
    // with their rows.
    QMap<QStringList, QString> GetChangedMap();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void SlotSectionClicked(int column);
    void SlotSectionDoubleClicked(int column);
    void SlotSectionResize(int column, int oldWidth, int newWidth);
    void SlotDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void SlotClickFavorite(const QModelIndex &index);
    void SlotLayoutAboutToBeChanged();
    void SlotLayoutChanged();
    void SlotFitRows();

private:
    void SetupUi();
    void SetupTable();
    void ReadSettings();
    void WriteSettings();
    void SetColumn(int column, const QVariant &value);
    void SetRowHeight(int height);

    QStandardItemModel *m_Model = nullptr;
    EditTagDelegate *m_Delegate = nullptr;
    QMap<QStringList, QString> m_ChangedMap;
    bool m_bLoaded = false;

    int m_nColWidthID = 0;
    int m_nColWidthTrack = 0;
    int m_nColWidthTitle = 0;
    int m_nColWidthFavorite = 0;
    int m_nColWidthArtist = 0;
    int m_nColWidthAlbum = 0;
    int m_nColWidthGenre = 0;
    int m_nColWidthAlbumArtist = 0;
    int m_nColWidthComposer = 0;
    int m_nColWidthYear = 0;
    int m_nColWidthMood = 0;
    int m_nColWidthCDNumber = 60;

    QTableView *m_TableView = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;

    // Changed cells while the model reorders its rows.
    QList<QPair<QPersistentModelIndex, QString>> m_MovingChanges;

    int *ColumnWidth(int column);
};

#endif // EDITTAGDIALOG_H
