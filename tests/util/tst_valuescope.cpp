#include <QtTest>

#include <functional>

#include "util/ValueScope.h"

// Code run again during its own wait holds a value of its own; each run
// must see its own value, and the outer one must come back however an
// inner run is left.
class TestValueScope : public QObject
{
    Q_OBJECT
private slots:
    void nestedRunsSeeTheirOwn();
};

void TestValueScope::nestedRunsSeeTheirOwn()
{
    QString waking;
    QStringList seen;
    // depth 0 asks and, while it waits, depth 1 runs; depth 1 leaves early.
    std::function<void(int)> run = [&](int depth) {
        const ValueScope<QString> held(waking, QString("device %1").arg(depth));
        if (depth == 1)
            return;
        run(depth + 1);
        seen << waking;
    };
    run(0);
    QCOMPARE(seen, QStringList{"device 0"});
    QCOMPARE(waking, QString());
}

QTEST_MAIN(TestValueScope)
#include "tst_valuescope.moc"
