#ifndef REPLYCHECK_H
#define REPLYCHECK_H

#include <QList>
#include <QString>

#include "util/CJsonNode.h"

// The checks every request manager runs on a device reply before it looks
// at the command number.
class ReplyCheck
{
public:
    enum Status
    {
        Empty,      // no text at all: nothing to do
        Invalid,    // not JSON
        Failed,     // "success" missing or false
        Success
    };

    // Parses json into node and reads its "msg".
    static Status Parse(const QString &json, CJsonNode &node, QString &msg);

    // Runs the whole common check. False when the caller must stop; error
    // is then the text to report, or empty when nothing is reported.
    static bool Check(const QString &json, CJsonNode &node, QString &msg, QString &error);

    // The device's message as it is shown: its first 100 characters.
    static QString Cut(const QString &msg) { return msg.left(100); }
    // The failure text: the cut message, or "unknown error" when empty.
    static QString FailureText(const QString &msg);

    static QString InvalidData();
    static QString UnknownError();
    static QString InvalidCommandId();

    // Elements of the reply's "Result" array, in order; empty when absent.
    static QList<CJsonNode> ResultList(const CJsonNode &node);

    // An array of the integers given, [] when there are none.
    static CJsonNode IntArray(const QList<int> &values);

private:
    ReplyCheck() = delete;
};

#endif // REPLYCHECK_H
