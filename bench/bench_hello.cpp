// Start-up baseline: a hello-world Qt Widgets window. Built twice: linked
// with QtWidgets alone, and (RYN_HELLO_NAME startup_hello_loaded_ms) with the
// web engine's libraries loaded too, to show what loading them costs. Prints
// the time from RYN_BENCH_T0 (ns, set by the shell right before the start) to
// the end of the window's first paint, and the CPU spent until then.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "BenchUtil.h"

#ifndef RYN_HELLO_NAME
#define RYN_HELLO_NAME "startup_hello_ms"
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchUtil::FirstPaint filter(RYN_HELLO_NAME);
    app.installEventFilter(&filter);
    QLabel label("Hello, world");
    label.resize(1200, 800);
    label.show();
    return app.exec();
}
