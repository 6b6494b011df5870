#ifndef CLICKKEYS_H
#define CLICKKEYS_H

class QAbstractButton;
class QEvent;

// The keys that act on a focused control as a click does: Space, Return and
// Enter. Controls that are no buttons (image labels, tiles) take them
// through IsClickKey; a button learns Return and Enter, which Qt leaves to
// dialogs' default buttons, through PressOnReturn.
namespace ClickKeys {

// A press of one of the keys (not held down).
bool IsClickKey(const QEvent *event);
// The button is clicked by Return and Enter as by Space.
void PressOnReturn(QAbstractButton *button);

} // namespace ClickKeys

#endif // CLICKKEYS_H
