#ifndef TESTUTIL_H
#define TESTUTIL_H

#include <QColor>
#include <QStringList>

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

// Every button under root (root too) that the user could focus now, pressed
// by Return, Enter and Space in turn: those that a key did not click once,
// as "class name: key". The buttons are cut from what their clicks would do
// first, so that the walk changes nothing; they are of no further use.
QStringList ButtonsDeafToKeys(QWidget *root);

// A quit leaves a process's event loops ended, so a test that quits runs
// that part in a child: InQuitChild() is true there, and RunQuitChild runs
// the current test function (and its data row) so and returns what the
// child wrote to its standard output.
bool InQuitChild();
QByteArray RunQuitChild(int timeoutMs);

} // namespace TestUtil

#endif // TESTUTIL_H
