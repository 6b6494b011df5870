/*
 * Sorts a device reply into empty, invalid, failed or successful and supplies the text to show for
 * it. Check builds on Parse and FailureText; the functions keep no state, and results come back
 * through the reference parameters.
 */
#include "manager/ReplyCheck.h"

#include <QObject>

ReplyCheck::Status ReplyCheck::Parse(const QString &json, CJsonNode &node, QString &msg)
{
    // Cleared first, so an empty or invalid reply can't leave the previous message behind.
    msg.clear();
    if (json.isEmpty())
        return Empty;
    if (!node.SetContent(json))
        return Invalid;
    msg = node.GetString("msg");
    return node.GetBool("success") ? Success : Failed;
}

bool ReplyCheck::Check(const QString &json, CJsonNode &node, QString &msg, QString &error)
{
    error.clear();
    switch (Parse(json, node, msg))
    {
    // Stops the caller with error still empty, so nothing is reported.
    case Empty:
        return false;
    case Invalid:
        error = InvalidData();
        return false;
    case Failed:
        error = FailureText(msg);
        return false;
    // Success leaves error empty as well; the return value is what tells the two apart.
    case Success:
        break;
    }
    return true;
}

QString ReplyCheck::FailureText(const QString &msg)
{
    return msg.isEmpty() ? UnknownError() : Cut(msg);
}

QString ReplyCheck::InvalidData()
{
    return QObject::tr("invalid data");
}

QString ReplyCheck::UnknownError()
{
    return QObject::tr("unknown error");
}

QString ReplyCheck::InvalidCommandId()
{
    return QObject::tr("invalid command id");
}

QList<CJsonNode> ReplyCheck::ResultList(const CJsonNode &node)
{
    QList<CJsonNode> list;
    CJsonNode result = node.GetArray("Result");
    int count = result.ArraySize();
    for (int i = 0; i < count; ++i)
        list.append(result.GetArrayAt(i));
    return list;
}

CJsonNode ReplyCheck::IntArray(const QList<int> &values)
{
    CJsonNode array(CJsonNode::Array);
    for (int v : values)
        array.AppendArray(v);
    return array;
}
