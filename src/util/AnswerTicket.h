#ifndef ANSWERTICKET_H
#define ANSWERTICKET_H

// Tells which request the answer being handled was asked under, and whether
// that is still the newest one of its kind.
//
// A request waits in a nested event loop, and its answer is handled just
// before the request returns, after the answers of requests made during the
// wait. So a page asks inside a scope and checks in the answer's handler:
//
//     AnswerTicket::Scope asked(m_QueueTicket); // takes the next ticket
//     m_pMgr->RequestQueueList(...);
//
//     void Page::SlotQueueList(...)
//     {
//         if (!m_QueueTicket.IsNewest())
//             return;                           // a later one was asked
//
// The scope puts the outer ticket back however it is left.
class AnswerTicket
{
public:
    static constexpr int kNone = -1;

    // Every ticket taken so far goes out of date (a list was cleared).
    int Next() { return ++m_nNewest; }
    int Newest() const { return m_nNewest; }
    // What the answer being handled was asked under; kNone outside any scope.
    int Answering() const { return m_nAnswering; }
    // The answer being handled was asked under the newest ticket, or under none.
    bool IsNewest() const { return m_nAnswering == kNone || m_nAnswering == m_nNewest; }

    class Scope
    {
    public:
        // Asks under the next ticket.
        explicit Scope(AnswerTicket &ticket);
        // Asks under what is held: a ticket taken before (the fill the rows
        // are for), or kNone. A value the answer needs (the track asked
        // for) is no ticket: it is held in a ValueScope.
        Scope(AnswerTicket &ticket, int held);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

        // No ticket has been taken since this scope began.
        bool IsNewest() const { return m_nHeld == m_Ticket.m_nNewest; }

    private:
        AnswerTicket &m_Ticket;
        int m_nHeld;
        int m_nOuter;
    };

private:
    int m_nNewest = 0;
    int m_nAnswering = kNone;
};

#endif // ANSWERTICKET_H
