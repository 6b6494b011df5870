#include "network/ReplyParser.h"

#include "util/WorkerPool.h"
#include "util/log.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <memory>

namespace {

// What the worker and the waiting loop share. The worker owns the result
// until its hand-back sets done on the window's thread.
struct Job
{
    QByteArray data;
    // Where data's bytes live when data is a view of them: kept until the
    // worker lets the job go, also when the asker stopped waiting first.
    QSharedPointer<char> storage;
    ReplyParser::Result result;
    bool done = false;
};

// The replies being handed now, innermost last (handlers may nest requests).
QList<const ReplyParser::Result *> &Handed()
{
    static QList<const ReplyParser::Result *> handed;
    return handed;
}

QMutex g_HookLock;
std::function<void()> g_BeforeParse;

void Run(Job &job)
{
    std::function<void()> hook;
    {
        QMutexLocker lock(&g_HookLock);
        hook = g_BeforeParse;
    }
    if (hook)
        hook();
    // A view of the network's own buffer (no storage of its own, so no
    // terminating zero for the parser) is copied here, off the window's thread.
    if (!job.data.isEmpty() && job.data.capacity() == 0)
        job.data.detach();
    ReplyParser::Result &result = job.result;
    if (ReplyParser::ParsedCost(job.data, ReplyParser::kMaxParsedBytes) > ReplyParser::kMaxParsedBytes) {
        result.outcome = ReplyParser::TooManyValues;
    } else {
        result.text = QString::fromUtf8(job.data);
        result.outcome =
            result.node.SetUtf8Content(job.data, &result.error) ? ReplyParser::Parsed : ReplyParser::Invalid;
    }
    job.data.clear();
}

} // namespace

qint64 ReplyParser::ParsedCost(const QByteArray &data, qint64 max)
{
    // Bytes per value as Jansson and the allocator take them, a little
    // above what they measure. Every value after the first of a container
    // follows a comma, so the commas count the numbers, true, false and
    // null (and the members) that the containers' own cost does not cover.
    const qint64 kObject = 240, kArray = 144, kString = 96, kOther = 48;
    qint64 cost = data.size();
    bool inString = false;
    const char *p = data.constData();
    const char *end = p + data.size();
    for (; p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\')
                ++p;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            cost += kString;
            break;
        case '{':
            cost += kObject;
            break;
        case '[':
            cost += kArray;
            break;
        case ',':
            cost += kOther;
            break;
        default:
            continue;
        }
        if (cost > max)
            return cost;
    }
    return cost;
}

ReplyParser::Result ReplyParser::Parse(const QByteArray &data, QObject *owner, QSharedPointer<char> storage)
{
    auto job = std::make_shared<Job>();
    job->data = data;
    job->storage = storage;
    WorkerPool::Start(
        WorkerPool::Replies, [job]() { Run(*job); }, [job]() { job->done = true; });
    switch (WorkerPool::Wait(owner, [job]() { return job->done; })) {
    case WorkerPool::Done:
        break;
    case WorkerPool::OwnerGone:
        return Result();
    case WorkerPool::Stopped: {
        Result quit;
        quit.outcome = Quit;
        return quit;
    }
    }
    // The worker is done with the job: its result is the window thread's now.
    return std::move(job->result);
}

ReplyParser::Handing::Handing(const Result &result)
    : m_Result(result)
{
    Handed().append(&m_Result);
}

ReplyParser::Handing::~Handing()
{
    Handed().removeOne(&m_Result);
}

bool ReplyParser::Take(const QString &json, CJsonNode &node, QByteArray &error)
{
    const QList<const Result *> &handed = Handed();
    for (int i = handed.size() - 1; i >= 0; --i) {
        const Result &result = *handed[i];
        if (json.isEmpty() || json.size() != result.text.size())
            continue;
        // The handlers get the emitted text itself, which shares its
        // characters; a deep copy of it is found too (and told), never
        // parsed again on the window's thread.
        const bool same = json.constData() == result.text.constData();
        if (same || json == result.text) {
            if (!same)
                WriteLog(LOG_WARNING, __FILE__, "ReplyParser::Take", __LINE__,
                         "a handler got a copy of the reply's text (%d bytes)", int(json.size()));
            node = result.node;
            error = result.error;
            return true;
        }
    }
    return false;
}

void ReplyParser::SetBeforeParse(std::function<void()> hook)
{
    QMutexLocker lock(&g_HookLock);
    g_BeforeParse = std::move(hook);
}
