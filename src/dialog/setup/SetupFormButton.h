#ifndef SETUPFORMBUTTON_H
#define SETUPFORMBUTTON_H

#include <climits>

#include <QString>

class CJsonNode;
class QPushButton;

// One button of a device setup form: {"Action": SetupBtnActionType, "Name": text}.
// A missing or unreadable "Action" reads as INT_MIN, which no dialog acts on.
struct SetupFormButton
{
    int action = INT_MIN;
    QString name;

    static SetupFormButton Read(const CJsonNode &button);

    // The button is shown only when it has a name.
    bool IsShown() const { return !name.isEmpty(); }

    // Logs the action under tag; a named button gets its text, is shown and
    // its action is kept in *keptAction (which is left alone otherwise).
    void ApplyTo(QPushButton *button, int *keptAction, const QString &tag) const;
};

#endif // SETUPFORMBUTTON_H
