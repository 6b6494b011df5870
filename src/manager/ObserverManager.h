/*
 * Declares the bridge between the observer connection and its listeners: it owns the client, takes
 * batches of JSON texts in a public slot and answers with signals that carry the parsed event,
 * apart from the disconnect and group-play notices.
 */
#ifndef OBSERVERMANAGER_H
#define OBSERVERMANAGER_H

#include <QObject>
#include <QString>
#include <QStringList>

#include "util/CJsonNode.h"

class ObserverClient;

// Opens the event connection and turns every pushed event into a typed signal.
class ObserverManager : public QObject
{
    Q_OBJECT
public:
    explicit ObserverManager(QObject *parent = nullptr);
    ~ObserverManager() override;

    void Connect(QString addr);
    void Disconnect();

    // Ownership stays with the manager: callers must not delete the client or use it after the
    // manager is gone.
    ObserverClient *GetObserverClient() const { return m_pObsClient; }

signals:
    void SigDisconnectObserver();
    void SigRespObserverInfo(CJsonNode node);
    void SigEventProgress(CJsonNode node);
    // Sent for NowPlaying events, and also right after SigEventFmDel and SigEventFmSet.
    void SigEventNowPlay(CJsonNode node);
    void SigEventFmSeeking(CJsonNode node);
    void SigEventFmSeek(CJsonNode node);
    void SigEventFmSeekStop(CJsonNode node);
    void SigEventFmAdd(CJsonNode node);
    void SigEventFmDel(CJsonNode node);
    void SigEventFmSet(CJsonNode node);
    // Serves both the "Add" and the "Seek" events of DAB; FM has a signal for each.
    void SigEventDabSeek(CJsonNode node);
    void SigEventDabSeekStop(CJsonNode node);
    void SigEventDabDel(CJsonNode node);
    void SigEventDabSet(CJsonNode node);
    void SigEventGroupPlayUpdate();

public slots:
    void SlotRespObserverInfo(QStringList jsonValueList);
    void SlotDisconnectObserver();

private:
    void ParseFmRadioEvent(CJsonNode node);
    void ParseDabRadioEvent(CJsonNode node);
    void ParseGroupPlayEvent(CJsonNode node);
    static void LogNotSupported(const char *func, int line, const QString &what);

    ObserverClient *m_pObsClient;
};

#endif // OBSERVERMANAGER_H
