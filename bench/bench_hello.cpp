// Start-up baseline: a hello-world Qt Widgets window, linked with the same
// Qt libraries as the program. Prints the time from RYN_BENCH_T0 (ns, set by
// the shell right before the start) to the end of the window's first paint.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "BenchUtil.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchUtil::FirstPaint filter("startup_hello_ms");
    app.installEventFilter(&filter);
    QLabel label("Hello, world");
    label.resize(1200, 800);
    label.show();
    return app.exec();
}
