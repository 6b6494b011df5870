#ifndef RADIOMANAGER_H
#define RADIOMANAGER_H

#include <QMap>

#include "manager/BaseManager.h"

// The station commands the FM and DAB tuners share; they differ only in the
// tuner's name and in the command ids of each manager.
class RadioManager : public BaseManager
{
    Q_OBJECT
public:
    void RequestList();
    void RequestPlay(int index);
    void RequestSeek(bool clear);
    void RequestDelete(QMap<int, bool> selection);

protected:
    struct CommandIds
    {
        int list, play, seek, del;
    };
    RadioManager(const char *radio, CommandIds ids, QObject *parent);

private:
    const char *m_pRadio;
    CommandIds m_Ids;
};

#endif // RADIOMANAGER_H
