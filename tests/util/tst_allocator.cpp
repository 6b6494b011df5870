#include <QtTest>

#include "support/TestUtil.h"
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
    void largeBlockFromTheHeap();
};

void TestAllocator::policySetWithoutAClient()
{
    // A test that makes no client runs with the program's allocator all
    // the same.
    QVERIFY(Allocator::PolicySet());
}

void TestAllocator::largeBlockFromTheHeap()
{
    // A block of a few MiB comes from the heap, not a mapping of its own as
    // glibc's default would give it. Only glibc's own allocator tells its
    // mappings; a sanitizer's reports none whatever the policy.
#if defined(RYN_SANITIZED) || !defined(__GLIBC__)
    QSKIP("only glibc's own allocator tells its mappings");
#else
    const size_t before = mallinfo2().hblks;
    void *block = std::malloc(4 * 1024 * 1024);
    QVERIFY(block);
    const size_t after = mallinfo2().hblks;
    std::free(block);
    QCOMPARE(after, before);
    // The same block past the threshold glibc starts with is a mapping:
    // the count above would have seen one.
    void *mapped = std::malloc(40 * 1024 * 1024);
    QVERIFY(mapped);
    const size_t withMapping = mallinfo2().hblks;
    std::free(mapped);
    QCOMPARE(withMapping, before + 1);
#endif
}

QTEST_GUILESS_MAIN(TestAllocator)
#include "tst_allocator.moc"
