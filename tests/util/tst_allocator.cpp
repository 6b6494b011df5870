#include <QtTest>

#include "util/Allocator.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

class TestAllocator : public QObject
{
    Q_OBJECT
private slots:
    void policySetWithoutAClient();
};

void TestAllocator::policySetWithoutAClient()
{
    // A test that makes no client runs with the program's allocator all
    // the same: a block of a few MiB comes from the heap, not a mapping of
    // its own as glibc's default would give it.
    QVERIFY(Allocator::PolicySet());
#ifdef __GLIBC__
    const size_t before = mallinfo2().hblks;
    void *block = std::malloc(4 * 1024 * 1024);
    QVERIFY(block);
    const size_t after = mallinfo2().hblks;
    std::free(block);
    QCOMPARE(after, before);
#endif
}

QTEST_GUILESS_MAIN(TestAllocator)
#include "tst_allocator.moc"
