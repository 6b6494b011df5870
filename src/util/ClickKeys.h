#ifndef CLICKKEYS_H
#define CLICKKEYS_H

class QAbstractButton;
class QEvent;
class QPushButton;
class QWidget;

// The keys that act on a focused control as a click does: Space, Return and
// Enter. Once Install has run, every push button (and every button outside
// a dialog: the side menu's entries) takes Return and Enter as Space; Qt
// leaves them to a dialog's default button, and outside dialogs to nothing.
// A dialog's check boxes and radio buttons toggle by Space only: Return and
// Enter on them press the dialog's default button, as a Return that no
// control takes does. A held Return or Enter repeats nothing on a button or
// in a dialog. Controls that are no buttons (image labels, tiles) take the
// keys through IsClickKey.
namespace ClickKeys {

// A press of one of the keys (not held down).
bool IsClickKey(const QEvent *event);
// Whether Return and Enter on the focused button click it (else they press
// its dialog's default button).
bool TakesReturnAsClick(const QAbstractButton *button);
// The push button a Return presses in window when the focused control
// leaves the key, if any.
QPushButton *DefaultButton(QWidget *window);
// From now on Return and Enter act so in every window. The program and
// every test run it as the application starts.
void Install();

} // namespace ClickKeys

#endif // CLICKKEYS_H
