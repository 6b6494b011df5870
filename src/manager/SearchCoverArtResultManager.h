#ifndef SEARCHCOVERARTRESULTMANAGER_H
#define SEARCHCOVERARTRESULTMANAGER_H

#include <QString>

#include "manager/BaseManager.h"

// Lets the device search the web for cover art and fetches the result
// images (BaseManager::RequestSearchCoverArt).
class SearchCoverArtResultManager : public BaseManager
{
    Q_OBJECT
public:
    // The parent is not used: the dialog deletes its manager itself.
    explicit SearchCoverArtResultManager(QObject *parent);

    void RequestCoverArtList(QString site, QString search1, QString search2, QString nextUrl);

signals:
    void SigRespError(QString errMsg);
    void SigRespCoverArtList(CJsonNode node);
    void SigRespSearchCoverArt(QString filename, int index);

private slots:
    void SlotRespInfo(QString json, int nCmdID);
    void SlotRespSearchCoverArt(QString filename, int index);

private:
    enum
    {
        SEARCH_COVER_ART_LIST = 0,
        SEARCH_COVER_ART_MAX
    };
};

#endif // SEARCHCOVERARTRESULTMANAGER_H
