// Start-up baseline: a hello-world Qt Widgets window, linked with the same
// Qt libraries as the program. Prints the time from RYN_BENCH_T0 (ns, set by
// the shell right before the start) to the end of the window's first paint.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "BenchUtil.h"

namespace {

const char *const NAME = "startup_hello_ms";

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && object->isWindowType() && !m_bSeen) {
            m_bSeen = true;
            // The first expose paints the window at once; this runs after it.
            QTimer::singleShot(0, [] {
                const qint64 t0 = qgetenv("RYN_BENCH_T0").toLongLong();
                BenchUtil::Print(NAME, t0 ? (BenchUtil::WallNs() - t0) / 1e6 : -1);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_bSeen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint filter;
    app.installEventFilter(&filter);
    QLabel label("Hello, world");
    label.resize(1200, 800);
    label.show();
    return app.exec();
}
