#ifndef LOGINPROMPT_H
#define LOGINPROMPT_H

#include <QPointer>
#include <QString>

#include <functional>

#include "util/CJsonNode.h"

class QObject;

// The dialog loop of a refused login on a service page. A refusal that comes
// again while the loop runs makes the loop show the dialog once more instead
// of nesting a new loop. The prompt lives inside its owner, which the answer
// to a login may close.
class LoginPrompt
{
public:
    // Reads each refusal before its dialog.
    using Prepare = std::function<void(const CJsonNode &reply)>;
    // Asks again with what the user typed; may wait for the device.
    using Send = std::function<void(const CJsonNode &reply, const QString &id, const QString &pass)>;

    explicit LoginPrompt(QObject *owner);

    void Run(const CJsonNode &refusal, const Prepare &prepare, const Send &send);

private:
    QObject *m_pOwner = nullptr;
    bool m_bRunning = false;
    bool m_bAgain = false;
    CJsonNode m_Reply;
};

#endif // LOGINPROMPT_H
