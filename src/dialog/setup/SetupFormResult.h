#ifndef SETUPFORMRESULT_H
#define SETUPFORMRESULT_H

#include <QString>

#include "util/CJsonNode.h"

// The reply to a setup form: the dialog's members (its GetNodeData), then
// "EventID", "ID" and "Ok" true added by the setup page; SetupManager::RequestSet
// appends "Cmd0" "Setup" and "Cmd1" "Set".
class SetupFormResult
{
public:
    // The form's hidden pair as a text member; an empty key adds nothing.
    static void AddHidden(CJsonNode &node, const QString &key, const QString &value);

    // The dialog's members followed by "EventID", "ID" and "Ok" true.
    static CJsonNode Complete(const CJsonNode &dialogData, int eventID, const QString &id);

private:
    SetupFormResult() = delete;
};

#endif // SETUPFORMRESULT_H
