#ifndef SEARCHCOVERARTRESULTDIALOG_H
#define SEARCHCOVERARTRESULTDIALOG_H

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>

#include "util/CJsonNode.h"

class IconCoverArt;
class Loading;
class QDialogButtonBox;
class QFrame;
class QGridLayout;
class SearchCoverArtResultManager;

// The device searches a web source for covers; the results come back as
// image addresses, are downloaded into the cover-art cache and shown as a
// grid. A left press on an image picks it (result 1).
class SearchCoverArtResultDialog : public QDialog
{
    Q_OBJECT
public:
    SearchCoverArtResultDialog(QWidget *parent = nullptr, QString addr = QString());
    ~SearchCoverArtResultDialog() override;

    void SetAddr(QString addr);
    // Blocks until the first page of results is in the grid.
    void Search(QString site, QString keyword, QString artist);

    QString GetImage() const { return m_strImage; }
    QString GetThum() const { return m_strThum; }
    QString GetLocalFile() const { return m_strLocalFile; }

    // For the opener's tests: the grid and the results received so far.
    IconCoverArt *GetGrid() const { return m_pGrid; }
    QList<CJsonNode> GetResults() const { return m_Results; }
    QString GetNextUrl() const { return m_strNextUrl; }

public slots:
    void SlotRespCoverArtList(CJsonNode node);
    void SlotRespSearchCoverArt(QString filename, int index);
    void SlotSearchCoverArt(int index, QString url);
    void SlotAppendList();
    void SlotSelectCoverArt(QModelIndex modelIndex);

private slots:
    void SlotRespError(QString errMsg);

private:
    void SetupUi();
    void StopOverlay();
    void RequestPage(const QString &nextUrl);

    SearchCoverArtResultManager *m_pManager = nullptr;
    IconCoverArt *m_pGrid = nullptr;
    QList<CJsonNode> m_Results;
    // A page request, with the downloads of its images, is running.
    bool m_bPageRunning = false;
    // The overlay lives on the opener page, which may go before we do.
    QPointer<Loading> m_pLoading;
    QString m_strNextUrl;
    QString m_strSite;
    QString m_strKeyword;
    QString m_strArtist;
    QString m_strImage;
    QString m_strThum;
    QString m_strLocalFile;

    QFrame *m_Frame = nullptr;
    QGridLayout *m_GridLayoutCoverArt = nullptr;
    QFrame *m_Frame2 = nullptr;
    QDialogButtonBox *m_ButtonBox = nullptr;
};

#endif // SEARCHCOVERARTRESULTDIALOG_H
