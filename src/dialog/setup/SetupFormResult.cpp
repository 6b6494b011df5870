/*
 * Puts the members of a form's reply together.
 */
#include "dialog/setup/SetupFormResult.h"

void SetupFormResult::AddHidden(CJsonNode &node, const QString &key, const QString &value)
{
    if (!key.isEmpty())
        node.Add(key, value);
}

CJsonNode SetupFormResult::Complete(const CJsonNode &dialogData, int eventID, const QString &id)
{
    // A null node is replaced by an object, so a dialog without data still gets a reply.
    CJsonNode result = dialogData.IsNull() ? CJsonNode(CJsonNode::Object) : dialogData;
    result.Add("EventID", eventID);
    result.Add("ID", id);
    result.Add("Ok", true);
    return result;
}
