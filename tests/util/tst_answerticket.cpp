#include <QtTest>

#include <functional>

#include "util/AnswerTicket.h"

// Answers are handled at the end of their own wait, after those of the
// requests made during it; each must see the ticket it was asked under.
class TestAnswerTicket : public QObject
{
    Q_OBJECT
private slots:
    void nestedAsksAnswerInTurn();
    void earlyReturnRestores();
    void heldTicket();
};

// An outer ask waits; an inner one is asked and answered during the wait.
void TestAnswerTicket::nestedAsksAnswerInTurn()
{
    AnswerTicket ticket;
    QVERIFY(ticket.IsNewest());
    QList<bool> answers;
    {
        AnswerTicket::Scope outer(ticket);
        {
            AnswerTicket::Scope inner(ticket);
            answers << ticket.IsNewest() << inner.IsNewest();
        }
        answers << ticket.IsNewest() << outer.IsNewest();
    }
    QCOMPARE(answers, (QList<bool>{true, true, false, false}));
    QCOMPARE(ticket.Answering(), AnswerTicket::kNone);
    QVERIFY(ticket.IsNewest());
}

void TestAnswerTicket::earlyReturnRestores()
{
    AnswerTicket ticket;
    const std::function<void(bool)> ask = [&ticket](bool leaveEarly) {
        AnswerTicket::Scope asked(ticket);
        if (leaveEarly)
            return;
        ticket.Next();
    };
    AnswerTicket::Scope outer(ticket, 42);
    ask(true);
    QCOMPARE(ticket.Answering(), 42);
    ask(false);
    QCOMPARE(ticket.Answering(), 42);
}

// A scope may hold a ticket taken before: the fill a next page continues.
void TestAnswerTicket::heldTicket()
{
    AnswerTicket fill;
    const int first = fill.Newest();
    {
        AnswerTicket::Scope append(fill, first);
        QVERIFY(fill.IsNewest());
        fill.Next(); // the list is cleared while the next page waits
        QVERIFY(!fill.IsNewest());
        QVERIFY(!append.IsNewest());
    }
    AnswerTicket::Scope none(fill, AnswerTicket::kNone);
    QVERIFY(fill.IsNewest());
}

QTEST_MAIN(TestAnswerTicket)
#include "tst_answerticket.moc"
