#ifndef CLICKKEYS_H
#define CLICKKEYS_H

class QEvent;

// The keys that act on a focused control as a click does: Space, Return and
// Enter. Every button takes Return and Enter as Space once Install has run
// (Qt leaves them to a dialog's default button, and outside dialogs to
// nothing); controls that are no buttons (image labels, tiles) take them
// through IsClickKey.
namespace ClickKeys {

// A press of one of the keys (not held down).
bool IsClickKey(const QEvent *event);
// From now on Return and Enter click the focused button of any window, as
// Space does. The program and every test run it as the application starts.
void Install();

} // namespace ClickKeys

#endif // CLICKKEYS_H
