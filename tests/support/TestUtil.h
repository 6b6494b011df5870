#ifndef TESTUTIL_H
#define TESTUTIL_H

#include <QColor>
#include <QStringList>

#include <functional>

// A sanitizer keeps freed memory and allocates its own way: what glibc's
// allocator reports (mallinfo2) says nothing of it there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RYN_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define RYN_SANITIZED
#endif
#endif

class QWidget;

namespace TestUtil {

// A wait for something that is not about time (an answer on loopback, a
// window laid out): far longer than it takes on a loaded machine under a
// sanitizer, so that only one that never comes fails. ScaledWait(120 s),
// taken as the process starts.
extern const int kAnswerWait;
// ms, longer under a sanitizer and on a machine busier than it has cores.
int ScaledWait(int ms);

// Keeps settings and standard folders away from the user's own, and from
// those of other test programs running at the same time.
void IsolateStandardPaths();

// The log file's lines, and a way to start it afresh.
QStringList LogLines();
void ClearLog();

// The last item of list, or an empty one when there is none: a check on it
// then fails where last() would abort the test (list.value(0) for the first).
template <typename List>
typename List::value_type Last(const List &list)
{
    return list.isEmpty() ? typename List::value_type() : list.last();
}

// The message part of a log line (after the second tab).
QString LogMessage(const QString &line);

// Turns the event loop until done holds (true) or timeoutMs pass (false),
// without the pause QTest::qWaitFor sleeps between turns: an answer read a
// step a turn is read as fast as the program's own loop reads it.
bool TurnUntil(const std::function<bool()> &done, int timeoutMs);

// Waits until every row cover in the background is answered or dropped,
// and no cover is decoding on a worker.
// (timeoutMs -1: kAnswerWait.)
bool CoversSettled(int timeoutMs = -1);

// The contrast ratio of two colours as WCAG 2.1 defines it, from 1 (the same
// luminance) to 21 (black on white).
double ContrastRatio(QRgb a, QRgb b);

// Every button under root (root too) that the user could focus now, pressed
// by Return, Enter, Space and a held Return in turn: those that a key did
// not act on as ClickKeys says (Space clicks once; Return and Enter click a
// dialog's check box or radio button not, and leave it as it was, but press
// the dialog's default button once, and every other button's once; a held
// key does nothing), as "class name: key". The buttons, and a default
// button the walk presses, are cut from what their clicks would do first,
// so that the walk changes nothing; they are of no further use.
QStringList ButtonsDeafToKeys(QWidget *root);
// What FaintFocus found: faint names every control under root (shown,
// enabled, reached by Tab) whose focus does not show: fewer of its pixels
// (a view's: those of its current row or cell) turn 3:1 or more against
// what they were without the focus than a line along two of its sides would
// cover, named with what they showed. measured holds every control it could
// measure at all; one whose focus area is under 4 px, or that did not take
// the focus, is skipped, so a caller requires its controls among them.
// root's window must be active.
struct [[nodiscard]] FocusCheck
{
    QStringList faint;
    QList<QWidget *> measured;
    // How many of the measured controls are within, or are, area.
    int MeasuredIn(const QWidget *area) const;
};
FocusCheck FaintFocus(QWidget *root);

// A quit leaves a process's event loops ended, so a test that quits runs
// that part in a child: InQuitChild() is true there, and RunQuitChild runs
// the current test function (and its data row) so and returns what the
// child wrote to its standard output.
bool InQuitChild();
QByteArray RunQuitChild(int timeoutMs);

} // namespace TestUtil

#endif // TESTUTIL_H
