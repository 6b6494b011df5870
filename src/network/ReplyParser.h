#ifndef REPLYPARSER_H
#define REPLYPARSER_H

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>

#include "network/AnswerBudget.h"
#include "util/CJsonNode.h"

class QObject;

// A large command reply is parsed on the reply worker while the request's
// nested event loop keeps turning, so the window never freezes on it. Its
// node reaches the handlers of TCPClient::SigRespInfo on the window's
// thread: while the text is emitted, a Handing names the node parsed from
// it, and BaseManager::ParseReply takes that node (Take) instead of parsing
// the text again. A small reply parses faster than the hand-over, so it is
// left to ParseReply; the handlers see the same text and node either way.
class ReplyParser
{
public:
    // Replies of this size or more are parsed on the worker.
    static constexpr int kWorkerBytes = 64 * 1024;
    // Deliberate bound: the memory a reply may hold at its peak, reckoned
    // before the parse (HeldCost). An empty object takes 224 bytes, so
    // 8 MiB of "{}," would take 650 MB; an album row of the program's own
    // query about 2.6 KB for its 205 bytes of text, so the longest listing
    // the byte bound lets through (about 163,000 albums) about 426 MB; a
    // track row of its own track query about 4.9 KB for its 370 bytes (20
    // values, most of them short numbers), so the longest track listing
    // (about 91,000 tracks) about 451 MB. No answer accepted holds more than
    // that listing.
    static constexpr qint64 kMaxParsedBytes = 440 * 1024 * 1024;
    // Deliberate bound: the rows any list is given, however many a reply
    // holds: a listing of the program's own album query as long as the byte
    // bound lets through holds no more (TCPClient.cpp checks it).
    static constexpr int kMaxRows = 32 * 1024 * 1024 / 205;
    // What listing one row takes: its node, allocated apart, and its slot.
    static constexpr int kListedRowBytes = 40;

    enum Outcome
    {
        Parsed,
        Invalid,       // no JSON: error holds the parse error
        TooManyValues, // refused unparsed, past kMaxParsedBytes
        OverBudget,    // refused unparsed: beside the answers held now, past their budget
        Gone,          // the owner was destroyed during the wait
        Quit           // the program quits: the wait was dropped
    };
    struct Result
    {
        Outcome outcome = Gone;
        QString text;
        CJsonNode node;
        QByteArray error;
        // The first kMaxRows elements of node's "Result" array, listed on the
        // worker with the parse (BaseManager::NodeList hands them out).
        CJsonNode rowsOf;
        QList<CJsonNode> rows;
    };

    // Parses data on the worker and turns a nested event loop until it is
    // done (WorkerPool::Wait). With Gone, owner is destroyed and nothing of
    // it may be touched; with Quit the program quits and nothing came.
    // storage: the buffer data is a view of (QByteArray::fromRawData), if it
    // is one; the worker may still read it after the wait has given up.
    // claim: what the answer holds of the answers' budget (AnswerBudget),
    // made to hold its HeldCost before the parse.
    static Result Parse(const QByteArray &data, QObject *owner, QSharedPointer<char> storage = {},
                        QSharedPointer<AnswerBudget::Claim> claim = {});

    // Test seam: runs on the worker before each parse.
    static void SetBeforeParse(std::function<void()> hook);
    // Test seam: the held-memory bound in place of kMaxParsedBytes (0: that
    // one again), so that its edges are shown at a size a test parses fast.
    static void SetMaxParsedBytes(qint64 bytes);

    // What data would take parsed: its text and what the parser allocates
    // for its values, as it allocates them; counted up to a little past max.
    static qint64 ParsedCost(const QByteArray &data, qint64 max);
    // What a reply holds at its peak: the parsed cost, the text once more as
    // UTF-16 for its handlers, and the rows listed from "Result".
    static qint64 HeldCost(const QByteArray &data, qint64 max);

    // Names result as the reply being handed to its handlers while it lives.
    class Handing
    {
    public:
        explicit Handing(const Result &result);
        ~Handing();
        Handing(const Handing &) = delete;
        Handing &operator=(const Handing &) = delete;

    private:
        const Result &m_Result;
    };

    // True when json is the text of a reply being handed (the very text, or
    // a copy of it, which is logged): node is then its parsed node, or null
    // with error set when it did not parse.
    static bool Take(const QString &json, CJsonNode &node, QByteArray &error);
    // True when array is the rows array of a reply being handed and still
    // holds the rows listed with its parse (its first kMaxRows): rows is
    // then that list.
    static bool TakeRows(const CJsonNode &array, QList<CJsonNode> &rows);
};

#endif // REPLYPARSER_H
