/*
 * Makes a ticket current for a scope; scopes must end innermost first, since each restores the
 * value it found.
 */
#include "util/AnswerTicket.h"

AnswerTicket::Scope::Scope(AnswerTicket &ticket)
    : Scope(ticket, ticket.Next())
{
}

AnswerTicket::Scope::Scope(AnswerTicket &ticket, int held)
    : m_Ticket(ticket)
    , m_nHeld(held)
    , m_nOuter(ticket.m_nAnswering)
{
    m_Ticket.m_nAnswering = held;
}

AnswerTicket::Scope::~Scope()
{
    m_Ticket.m_nAnswering = m_nOuter;
}
