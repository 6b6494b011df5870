#include "network/ReplyParser.h"

#include "network/AnswerBudget.h"
#include "util/WorkerPool.h"
#include "util/log.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// What the worker and the waiting loop share. The worker owns the result
// until its hand-back sets done on the window's thread.
struct Job
{
    QByteArray data;
    // Where data's bytes live when data is a view of them: kept until the
    // worker lets the job go, also when the asker stopped waiting first.
    QSharedPointer<char> storage;
    QSharedPointer<AnswerBudget::Claim> claim;
    ReplyParser::Result result;
    bool done = false;
    // The asker stopped waiting (gone, or the program quits): the worker
    // parses nothing more, and lets go of what it parsed itself.
    std::atomic<bool> cancelled{false};
};

// The replies being handed now, innermost last (handlers may nest requests).
QList<const ReplyParser::Result *> &Handed()
{
    static QList<const ReplyParser::Result *> handed;
    return handed;
}

// What one allocation of n bytes takes from glibc's malloc on a 64-bit
// system: its header, rounded up to 16, at least 32.
constexpr qint64 Chunk(qint64 n)
{
    return n + 8 <= 32 ? 32 : (n + 8 + 15) & ~qint64(15);
}

// The slots of a table of at least 8 that doubles whenever it is full, for n entries.
qint64 Slots(qint64 n)
{
    qint64 count = 8;
    while (count < n)
        count *= 2;
    return count;
}

QMutex g_HookLock;
std::function<void()> g_BeforeParse;
std::atomic<qint64> g_MaxParsedBytes{ReplyParser::kMaxParsedBytes};

void Run(Job &job)
{
    std::function<void()> hook;
    {
        QMutexLocker lock(&g_HookLock);
        hook = g_BeforeParse;
    }
    if (hook)
        hook();
    // A view of the network's own buffer is parsed as it is, by its length.
    ReplyParser::Result &result = job.result;
    const qint64 bound = g_MaxParsedBytes;
    const qint64 cost = job.cancelled ? 0 : ReplyParser::HeldCost(job.data, bound);
    if (job.cancelled) {
        result.outcome = ReplyParser::Gone;
    } else if (cost > bound) {
        result.outcome = ReplyParser::TooManyValues;
    } else if (job.claim && !job.claim->Hold(cost)) {
        result.outcome = ReplyParser::OverBudget;
    } else {
        result.text = QString::fromUtf8(job.data);
        result.outcome =
            result.node.SetUtf8Content(job.data, &result.error) ? ReplyParser::Parsed : ReplyParser::Invalid;
        // A listing's rows are listed here too: on the window's thread,
        // 100,000 rows took tens of milliseconds in one turn.
        result.rowsOf = result.node.GetArray("Result");
        result.rows = result.rowsOf.Elements(ReplyParser::kMaxRows);
        // Left while it parsed: freed here, not on the window's thread.
        if (job.cancelled)
            result = ReplyParser::Result();
    }
    job.data.clear();
    job.storage.reset();
    job.claim.reset();
}

// What Scan found: the cost of the parsed values with the text, and the
// elements of "Result" arrays, each counted up to kMaxRows.
struct Scanned
{
    qint64 cost = 0;
    qint64 rows = 0;
};

Scanned Scan(const QByteArray &data, qint64 max)
{
    // What Jansson 2.14 allocates for each value, as measured: an object
    // takes 72 bytes and a hash table of 16 bytes a bucket (8 at first,
    // doubled as its members pass them); each member 56 bytes with its key
    // in the same block (its value apart); an array 40 bytes and 8 a slot
    // (8 at first, doubled as it fills); a text 32 bytes and its bytes apart;
    // a number 24; true, false and null nothing.
    const qint64 kObject = Chunk(72), kMember = 56, kArray = Chunk(40), kString = Chunk(32), kNumber = Chunk(24);
    // The open containers, innermost last, with their members or elements
    // so far; past the parser's own depth limit the text fails anyway.
    struct Open
    {
        bool object;
        qint64 count;
        // A "Result" array of the outermost object: its elements are listed.
        bool rows;
    };
    const int kMaxDepth = 4096;
    std::vector<Open> open;
    bool expectKey = false;
    bool inScalar = false;
    bool resultKey = false;
    Scanned scanned;
    // The text is held beside its values while they are made.
    qint64 &cost = scanned.cost;
    cost = data.size();
    const char *p = data.constData();
    const char *end = p + data.size();
    const auto element = [&open]() {
        if (!open.empty() && !open.back().object)
            ++open.back().count;
    };
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '"') {
            const char *start = ++p;
            while (p < end && *p != '"')
                p += *p == '\\' ? 2 : 1;
            const qint64 length = (p < end ? p : end) - start;
            if (expectKey && !open.empty() && open.back().object) {
                cost += Chunk(kMember + length + 1);
                ++open.back().count;
                expectKey = false;
                resultKey = open.size() == 1 && length == 6 && std::memcmp(start, "Result", 6) == 0;
            } else {
                cost += kString + Chunk(length + 1);
                element();
            }
            inScalar = false;
        } else if (c == '{' || c == '[') {
            element();
            cost += c == '{' ? kObject : kArray;
            const bool rows = c == '[' && resultKey && open.size() == 1 && open.back().object;
            if (open.size() < size_t(kMaxDepth))
                open.push_back({c == '{', 0, rows});
            expectKey = c == '{';
            inScalar = false;
        } else if (c == '}' || c == ']') {
            if (!open.empty()) {
                const Open closed = open.back();
                open.pop_back();
                cost += closed.object ? Chunk(16 * Slots(closed.count)) : Chunk(8 * Slots(closed.count));
                if (closed.rows)
                    scanned.rows += qMin(closed.count, qint64(ReplyParser::kMaxRows));
            }
            inScalar = false;
        } else if (c == ',') {
            expectKey = !open.empty() && open.back().object;
            inScalar = false;
        } else if (c == ':' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            inScalar = false;
        } else if (!inScalar) {
            // A number, true, false or null begins.
            inScalar = true;
            if (c != 't' && c != 'f' && c != 'n')
                cost += kNumber;
            element();
        }
        if (cost > max)
            return scanned;
    }
    // Containers the text leaves open are made all the same, until the
    // parser fails at the end: charged as if closed there.
    for (const Open &left : open) {
        cost += left.object ? Chunk(16 * Slots(left.count)) : Chunk(8 * Slots(left.count));
        if (left.rows)
            scanned.rows += qMin(left.count, qint64(ReplyParser::kMaxRows));
    }
    return scanned;
}

} // namespace

qint64 ReplyParser::ParsedCost(const QByteArray &data, qint64 max)
{
    return Scan(data, max).cost;
}

qint64 ReplyParser::HeldCost(const QByteArray &data, qint64 max)
{
    // Qt's UTF-16 text takes two bytes a byte: it is made as long as the
    // UTF-8 text and cut, never shrunk. It and the list of rows are one
    // block each, with its header and the rest of its last page.
    const qint64 kBlock = 4096;
    const qint64 text = 2 * (qint64(data.size()) + 1) + kBlock;
    const Scanned scanned = Scan(data, max - text);
    return scanned.cost + text + (scanned.rows ? scanned.rows * kListedRowBytes + kBlock : 0);
}

ReplyParser::Result ReplyParser::Parse(const QByteArray &data, QObject *owner, QSharedPointer<char> storage,
                                       QSharedPointer<AnswerBudget::Claim> claim)
{
    auto job = std::make_shared<Job>();
    job->data = data;
    job->storage = storage;
    job->claim = claim;
    WorkerPool::Start(
        WorkerPool::Replies, [job]() { Run(*job); }, [job]() { job->done = true; });
    switch (WorkerPool::Wait(owner, [job]() { return job->done; })) {
    case WorkerPool::Done:
        break;
    case WorkerPool::OwnerGone:
        job->cancelled = true;
        return Result();
    case WorkerPool::Stopped: {
        job->cancelled = true;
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

bool ReplyParser::TakeRows(const CJsonNode &array, QList<CJsonNode> &rows)
{
    const QList<const Result *> &handed = Handed();
    for (int i = handed.size() - 1; i >= 0; --i) {
        const Result &result = *handed[i];
        if (result.rowsOf.IsSharedWith(array) && array.HoldsElements(result.rows, kMaxRows)) {
            rows = result.rows;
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

void ReplyParser::SetMaxParsedBytes(qint64 bytes)
{
    g_MaxParsedBytes = bytes > 0 ? bytes : kMaxParsedBytes;
}
