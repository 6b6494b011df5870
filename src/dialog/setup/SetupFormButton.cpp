/*
 * Reads a form's button and applies its text and action to a push button.
 */
#include "dialog/setup/SetupFormButton.h"

#include <QPushButton>

#include "util/CJsonNode.h"
#include "util/UtilQuillmer.h"

SetupFormButton SetupFormButton::Read(const CJsonNode &button)
{
    SetupFormButton result;
    result.action = button.GetInt("Action");
    result.name = button.GetString("Name");
    return result;
}

void SetupFormButton::ApplyTo(QPushButton *button, int *keptAction, const QString &tag) const
{
    // Logged before the check, so the action of a button without a name appears in the log too.
    UtilQuillmer::DebugTypeForSetupBtn(tag, action);
    if (!IsShown())
        return;
    button->setText(name);
    button->show();
    *keptAction = action;
}
