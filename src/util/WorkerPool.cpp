#include "util/WorkerPool.h"

#include <QRunnable>
#include <QThreadPool>

namespace {

class Task : public QRunnable
{
public:
    explicit Task(std::function<void()> task)
        : m_Task(std::move(task))
    {
    }
    void run() override { m_Task(); }

private:
    std::function<void()> m_Task;
};

QThreadPool *MakePool(int threads)
{
    // Deliberately never deleted: a pool's destructor waits for its tasks.
    auto *pool = new QThreadPool;
    pool->setMaxThreadCount(threads);
    pool->setExpiryTimeout(30000);
    return pool;
}

} // namespace

QThreadPool *WorkerPool::Pool(Kind kind)
{
    static QThreadPool *covers = MakePool(2);
    static QThreadPool *replies = MakePool(1);
    return kind == Covers ? covers : replies;
}

void WorkerPool::Start(Kind kind, std::function<void()> task)
{
    Pool(kind)->start(new Task(std::move(task)));
}
