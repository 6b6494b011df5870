#ifndef TESTUTIL_H
#define TESTUTIL_H

#include <QColor>
#include <QStringList>

class QWidget;

namespace TestUtil {

// Keeps settings and standard folders away from the user's own, and from
// those of other test programs running at the same time.
void IsolateStandardPaths();

// The log file's lines, and a way to start it afresh.
QStringList LogLines();
void ClearLog();

// The message part of a log line (after the second tab).
QString LogMessage(const QString &line);

// Waits until every row cover in the background is answered or dropped,
// and no cover is decoding on a worker.
bool CoversSettled(int timeoutMs = 10000);

// The contrast ratio of two colours as WCAG 2.1 defines it, from 1 (the same
// luminance) to 21 (black on white).
double ContrastRatio(QRgb a, QRgb b);

// Every control under root (shown, enabled, reached by Tab) whose focus does
// not show: fewer of its pixels (a view's: those of its current row or
// cell) turn 3:1 or more against what they were without the focus than a
// line along two of its sides would cover. Named with what they showed.
// root's window must be active.
QStringList FaintFocus(QWidget *root);

// A quit leaves a process's event loops ended, so a test that quits runs
// that part in a child: InQuitChild() is true there, and RunQuitChild runs
// the current test function (and its data row) so and returns what the
// child wrote to its standard output.
bool InQuitChild();
QByteArray RunQuitChild(int timeoutMs);

} // namespace TestUtil

#endif // TESTUTIL_H
