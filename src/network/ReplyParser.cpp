#include "network/ReplyParser.h"

#include "util/NestedLoop.h"
#include "util/WorkerPool.h"

#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <memory>

namespace {

// What the worker and the waiting loop share. The worker owns the result
// until it sets done; from then on only the window's thread touches it.
struct Job
{
    QByteArray data;
    ReplyParser::Result result;
    QMutex mutex;
    QEventLoop *loop = nullptr; // cleared by the waiter before the loop goes
    bool done = false;
};

// The replies being handed now, innermost last (handlers may nest requests).
QList<const ReplyParser::Result *> &Handed()
{
    static QList<const ReplyParser::Result *> handed;
    return handed;
}

void Run(Job &job)
{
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

ReplyParser::Result ReplyParser::Parse(const QByteArray &data, QObject *owner)
{
    auto job = std::make_shared<Job>();
    job->data = data;
    QPointer<QObject> self(owner);
    QEventLoop loop;
    QObject::connect(owner, &QObject::destroyed, &loop, &QEventLoop::quit);
    job->loop = &loop;
    WorkerPool::Start(WorkerPool::Replies, [job]() {
        Run(*job);
        QMutexLocker lock(&job->mutex);
        job->done = true;
        if (job->loop)
            QMetaObject::invokeMethod(job->loop, "quit", Qt::QueuedConnection);
    });
    {
        NestedLoop nested;
        while (self) {
            {
                QMutexLocker lock(&job->mutex);
                if (job->done)
                    break;
            }
            loop.exec();
        }
    }
    {
        // A late quit is posted under the lock or not at all, and goes with the loop.
        QMutexLocker lock(&job->mutex);
        job->loop = nullptr;
        if (!job->done || !self)
            return Result();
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
        // The handlers get the emitted text itself, which shares its characters.
        if (!json.isEmpty() && json.constData() == result.text.constData() && json.size() == result.text.size()) {
            node = result.node;
            error = result.error;
            return true;
        }
    }
    return false;
}
