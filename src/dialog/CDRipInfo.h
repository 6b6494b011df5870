#ifndef CDRIPINFO_H
#define CDRIPINFO_H

#include <QStringList>
#include <QWidget>

#include "util/CJsonNode.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

// The album page of the rip information: format, album, album artist, disc
// year, number and total, and the cover. Reports every edit as a signal; a
// left press on the cover opens the cover-art search.
class CDRipInfo : public QWidget
{
    Q_OBJECT
public:
    explicit CDRipInfo(QWidget *parent = nullptr);
    ~CDRipInfo() override;

    QSize minimumSizeHint() const override;

    void SetAddr(QString addr);
    void SetEventID(int id);
    void SetAlbumList(QStringList list);
    void SetAlbumArtistList(QStringList list);

    void SetInfo(CJsonNode node);
    // A local image file (our cache or a resource); anything else shows no image.
    void SetCoverArt(QString file);
    // The cover of a song file picked on the device.
    void SetBrowserCoverArt(QString path);

signals:
    void SigChangeFormat(int index);
    void SigChangeAlbum(QString value);
    void SigChangeAlbumArtist(QString value);
    void SigChangeCDYear(QString value);
    void SigChangeCDNumber(QString value);
    void SigChangeCDTotal(QString value);
    void SigChangeCoverArt(QString image, QString thumb);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private slots:
    void SlotChangedFormat(int index);
    void SlotEditFinishCDYear();
    void SlotEditFinishCDNumber();
    void SlotEditFinishCDTotal();
    void SlotClickCoverArt();
    void SlotEditTextChangedAlbum(QString text);
    void SlotEditTextChangedAlbumArtist(QString text);

private:
    void SetupUi();
    QFrame *AddRow(const QString &name, const QString &label, QWidget *editor);
    void FillCombo(QComboBox *combo, const QString &value, const QStringList &candidates);

    CJsonNode m_Node;
    QStringList m_AlbumList;
    QStringList m_AlbumArtistList;
    QString m_strAddr;
    int m_nEventID = -1;

    QComboBox *m_CbFormat = nullptr;
    QComboBox *m_CbAlbum = nullptr;
    QComboBox *m_CbAlbumArtist = nullptr;
    QLineEdit *m_LineEditCDYear = nullptr;
    QLineEdit *m_LineEditCDNumber = nullptr;
    QLineEdit *m_LineEditCDTotal = nullptr;
    QLabel *m_LabelCoverArt = nullptr;
};

#endif // CDRIPINFO_H
