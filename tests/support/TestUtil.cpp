/*
 * Helpers shared by the test programs: waits that stretch with the machine's load, a private home
 * folder, access to the log, two keyboard walks over a widget tree, and a way to run a test
 * function again in a child process. Waits and walks turn the event loop or send events, so
 * widgets may go while they run; the walks hold QPointers and look at them after such steps.
 * Faults are returned as text, which leaves the verdict to the calling test.
 */
#include "support/TestUtil.h"

#include "network/CoverQueue.h"
#include "util/WorkerPool.h"
#include "util/ClickKeys.h"
#include "util/log.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace TestUtil {

// The factors multiply and share one cap of 8. A load of 16 on 8 cores turns 120000 ms into
// 240000; under a sanitizer the same load gives 6 times the wait, and a load of 32 would give 12
// times, cut to 8.
int ScaledWait(int ms)
{
    double factor = 1;
#ifdef RYN_SANITIZED
    factor *= 3;
#endif
    double load = 0;
    const int cores = std::max(1, QThread::idealThreadCount());
    // getloadavg returns the number of samples it filled in, so on failure the load is left out.
    // Scaling only above the core count keeps the factor from falling under 1 and shortening the
    // wait.
    if (getloadavg(&load, 1) == 1 && load > cores)
        factor *= std::min(load / cores, 4.0);
    return int(ms * std::min(factor, 8.0));
}

// Computed while the process sets up its globals: a global in another source file that reads it
// during its own set-up may still see 0.
const int kAnswerWait = ScaledWait(120000);

void IsolateStandardPaths()
{
    // Test mode puts the folders under $HOME/.qttest; a home of its own per
    // process keeps test programs that run in parallel out of each other's
    // settings and cover-art cache.
    static QTemporaryDir home(QDir::tempPath() + "/ryn-test-XXXXXX");
    // HOME is set once, to a directory that lives until the process ends. If the directory could
    // not be made, HOME stays as it was and test mode alone keeps the user's folders apart.
    static bool moved = false;
    if (!moved && home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        moved = true;
    }
    QStandardPaths::setTestModeEnabled(true);
}

QStringList LogLines()
{
    QFile file(LogFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.setCodec("UTF-8");
    // "a\nb\n" splits into "a", "b" and an empty piece after the last newline, which is dropped;
    // an empty file ends as no lines in the same way. A last line without its newline is kept.
    QStringList lines = in.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void ClearLog()
{
    RemoveLogFiles();
}

QString LogMessage(const QString &line)
{
    // "a\tb\tc\td" gives "c\td", as later tabs belong to the message. A line with fewer than two
    // tabs comes back whole.
    int first = line.indexOf('\t');
    int second = first < 0 ? -1 : line.indexOf('\t', first + 1);
    return second < 0 ? line : line.mid(second + 1);
}

bool TurnUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop when no event would, as when a worker thread ends.
    QTimer tick;
    tick.start(5);
    while (!done()) {
        // One last look, so a condition that came true since the loop's own test is not reported
        // as a timeout.
        if (clock.elapsed() > timeoutMs)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Without a running event loop above it, as in a test function, processEvents leaves
        // deleteLater requests waiting; a condition on an object's end would then never hold.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool CoversSettled(int timeoutMs)
{
    return QTest::qWaitFor(
        []() {
            // A decode whose askers are gone may still write its file.
            if (WorkerPool::Pool(WorkerPool::Covers)->activeThreadCount() > 0)
                return false;
            // What the ended decodes handed back (a file renamed, a cover
            // answered) is taken in before the queue is looked at.
            QCoreApplication::sendPostedEvents();
            // No queue counts as settled; a test that made none would otherwise wait out its whole
            // timeout.
            CoverQueue *queue = CoverQueue::Existing();
            return !queue || queue->IsIdle();
        },
        timeoutMs < 0 ? kAnswerWait : timeoutMs);
}

// The order of the colours does not matter and their alpha is ignored. Grey 119 on white gives
// 1.05 / 0.234, about 4.48.
double ContrastRatio(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb rgb) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            // Values up to 10 take the linear branch (10 / 255 = 0.0392), 11 and above the power
            // curve.
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Each button gets the focus and four presses while spies count the clicks on it and on its
// window's default button. A button that goes during its presses is dropped without an entry for
// that press.
QStringList ButtonsDeafToKeys(QWidget *root)
{
    QList<QAbstractButton *> buttons = root->findChildren<QAbstractButton *>();
    if (QAbstractButton *button = qobject_cast<QAbstractButton *>(root))
        buttons.prepend(button);
    QList<QPointer<QAbstractButton>> walk;
    for (QAbstractButton *button : buttons)
        walk << button;
    QStringList deaf;
    // What each key should do: click the focused button, press its window's
    // default button (a dialog's check box or radio button, on Return and
    // Enter), or nothing at all (held down).
    enum Act
    {
        Click,
        Confirm,
        Nothing
    };
    struct Press
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool repeat;
    };
    const QList<Press> presses{{Qt::Key_Return, Qt::NoModifier, false},
                               {Qt::Key_Enter, Qt::KeypadModifier, false},
                               {Qt::Key_Space, Qt::NoModifier, false},
                               {Qt::Key_Return, Qt::NoModifier, true}};
    for (const QPointer<QAbstractButton> &button : walk) {
        // Visibility is asked relative to the window, so the walk also works in a window that is
        // not shown, while a button on a hidden page is still passed over.
        if (!button || !button->isVisibleTo(button->window()) || !button->isEnabled()
            || !(button->focusPolicy() & Qt::TabFocus))
            continue;
        // Its click stays with the spy.
        QObject::disconnect(button, nullptr, nullptr, nullptr);
        button->setFocus(Qt::TabFocusReason);
        const QString name = QString("%1 %2").arg(button->metaObject()->className(), button->objectName());
        // The window's own focus widget is compared because hasFocus() would also need the window
        // to be active. A button that hands its focus to a proxy ends up here too.
        if (button->window()->focusWidget() != button) {
            deaf << name + ": takes no focus";
            continue;
        }
        const bool returnClicks = ClickKeys::TakesReturnAsClick(button);
        QPointer<QPushButton> confirm = ClickKeys::DefaultButton(button->window());
        // Neither this button nor a default button would answer Return, so one entry is made and
        // no key is sent.
        if (!returnClicks && !confirm) {
            deaf << name + ": no default button for Return";
            continue;
        }
        // Cut before its spy is attached, since this disconnect would remove the spy as well. If
        // the default button is the button itself, confirmed stays empty and its clicks count in
        // the first spy.
        if (confirm && confirm != button)
            QObject::disconnect(confirm, nullptr, nullptr, nullptr);
        QSignalSpy clicked(button.data(), &QAbstractButton::clicked);
        std::unique_ptr<QSignalSpy> confirmed;
        if (confirm && confirm != button)
            confirmed.reset(new QSignalSpy(confirm.data(), &QAbstractButton::clicked));
        for (const Press &press : presses) {
            // A held key expects nothing, whatever the button. Otherwise Space expects a click,
            // and Return or Enter expects one where returnClicks holds; where it does not, they
            // expect the default button's.
            const Act act = press.repeat ? Nothing : press.key == Qt::Key_Space || returnClicks ? Click : Confirm;
            // The spies add up over the four presses, so each press is judged by the difference it
            // makes.
            const int before = clicked.count();
            const int confirmedBefore = confirmed ? confirmed->count() : 0;
            const bool checked = button->isChecked();
            const QString text = press.key == Qt::Key_Space ? " " : "\r";
            // A button clicks for Space on the release, so a press alone would not show it.
            QTest::simulateEvent(button, true, press.key, press.modifiers, text, press.repeat);
            if (button)
                QTest::simulateEvent(button, false, press.key, press.modifiers, text, press.repeat);
            if (!button)
                break;
            const int clicks = clicked.count() - before;
            const int confirms = confirmed ? confirmed->count() - confirmedBefore : 0;
            const QString what =
                QString("%1: %2%3")
                    .arg(name, QKeySequence(press.key).toString(), press.repeat ? QString(" held") : QString());
            // Two clicks are as wrong as none. Where the default button should act, the checked
            // state is compared as well, which catches a button that toggles without signalling a
            // click.
            if (act == Click && (clicks != 1 || confirms != 0))
                deaf << what;
            else if (act == Confirm && (clicks != 0 || confirms != 1 || button->isChecked() != checked))
                deaf << what + " (not the default button)";
            else if (act == Nothing && (clicks != 0 || confirms != 0))
                deaf << what + " (acts)";
        }
    }
    return deaf;
}

namespace {

// Where control shows its focus, in its window: a view's current row or
// cell (made current as Tab makes it), else the whole control; only its
// part on screen. Empty where nothing can show it.
QRect FocusArea(QWidget *control)
{
    QWidget *window = control->window();
    QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    if (auto *view = qobject_cast<QAbstractItemView *>(control)) {
        // A view without a current index yields an empty rectangle, which FaintFocus skips as too
        // small.
        const QModelIndex current = view->currentIndex();
        if (!current.isValid())
            return QRect();
        const QRect rect = view->visualRect(current);
        // visualRect counts from the viewport's corner; mapping it from the view would be off by
        // the headers and frame.
        area = QRect(view->viewport()->mapTo(window, rect.topLeft()), rect.size());
        area &= QRect(view->viewport()->mapTo(window, QPoint(0, 0)), view->viewport()->size());
    }
    // Every parent below the window may cut the control off, as a scroll area does with a child
    // scrolled halfway out.
    for (QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget())
        area &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    return area & window->rect();
}

} // namespace

int FocusCheck::MeasuredIn(const QWidget *area) const
{
    int count = 0;
    // isAncestorOf is false for a widget and itself, hence the separate comparison.
    for (QWidget *control : measured)
        count += control == area || area->isAncestorOf(control) ? 1 : 0;
    return count;
}

FocusCheck FaintFocus(QWidget *root)
{
    FocusCheck check;
    QStringList &faults = check.faint;
    QWidget *window = root->window();
    // The walk turns the loop, in which a page may replace what it shows:
    // a control gone by its turn is passed over.
    QList<QPointer<QWidget>> controls;
    controls << root;
    for (QWidget *child : root->findChildren<QWidget *>())
        controls << child;
    QList<QPointer<QWidget>> measured;
    for (const QPointer<QWidget> &alive : qAsConst(controls)) {
        QWidget *control = alive.data();
        if (!control)
            continue;
        // A focus proxy takes the focus in the control's place; if it lies under root, it is
        // measured in its own turn.
        if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus)
            || control->focusProxy())
            continue;
        const QString name = QString("%1 %2").arg(control->metaObject()->className(), control->objectName());
        // Focused once first, so a view picks its current row as Tab does.
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!alive)
            continue;
        // Worked out once and used for both pictures, so that the same pixel means the same spot
        // in each.
        const QRect area = FocusArea(control);
        if (area.width() < 4 || area.height() < 4)
            continue;
        // Whatever widget holds the focus gives it up, so the first picture is taken without it.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        QCoreApplication::processEvents();
        if (!alive)
            continue;
        const QImage before = window->grab(area).toImage();
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!alive || !control->hasFocus())
            continue;
        const QImage after = window->grab(area).toImage();
        measured << alive;
        int marked = 0;
        double best = 1;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const double ratio = ContrastRatio(after.pixel(x, y), before.pixel(x, y));
                best = qMax(best, ratio);
                if (ratio >= 3)
                    ++marked;
            }
        // A 100 by 30 px button needs 130 marked pixels; an outline one pixel thick all round has
        // 256. The best ratio in the report tells a mark that is too thin from one that is too
        // pale.
        const int needed = after.width() + after.height();
        if (marked < needed)
            faults << QString("%1: %2 of %3 px at 3:1, at best %4:1")
                          .arg(name)
                          .arg(marked)
                          .arg(needed)
                          .arg(best, 0, 'f', 2);
    }
    // Only those still there: the caller looks at where they are.
    for (const QPointer<QWidget> &control : qAsConst(measured))
        if (control)
            check.measured << control.data();
    return check;
}

bool InQuitChild()
{
    return qEnvironmentVariableIsSet("RYN_QUIT_CHILD");
}

// The test function must branch on InQuitChild(), or the child would start a child of its own.
// Exit code and standard error are not returned, so the child has to print what proves its result.
QByteArray RunQuitChild(int timeoutMs)
{
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    // QtTest takes a single data row as "function:row"; without the row the child would run all of
    // them.
    if (QTest::currentDataTag() && *QTest::currentDataTag())
        function += ":" + QString::fromLatin1(QTest::currentDataTag());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RYN_QUIT_CHILD", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {function});
    // Also false when the child could not start. After a timeout the caller gets what was written
    // until then.
    if (!child.waitForFinished(timeoutMs))
        child.kill();
    return child.readAllStandardOutput();
}

} // namespace TestUtil
