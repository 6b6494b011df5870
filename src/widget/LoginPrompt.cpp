/*
 * Loops over prepare, dialog and send; a refusal that reenters Run meanwhile only parks its node
 * in m_Reply, and the outer call takes it up as the next round.
 */
#include "widget/LoginPrompt.h"

#include <QDialog>

#include "dialog/LoginDialog.h"
#include "util/DialogRunner.h"

LoginPrompt::LoginPrompt(QObject *owner)
    : m_pOwner(owner)
{
}

void LoginPrompt::Run(const CJsonNode &refusal, const Prepare &prepare, const Send &send)
{
    if (m_bRunning) {
        m_bAgain = true;
        m_Reply = refusal;
        return;
    }
    m_bRunning = true;
    // Kept on the stack, since the members are gone once send has ended the owner.
    QPointer<QObject> owner(m_pOwner);
    CJsonNode reply = refusal;
    for (;;) {
        if (prepare)
            prepare(reply);
        QString id, pass;
        {
            LoginDialog dialog;
            dialog.SetID(reply.GetString("User"));
            dialog.SetPassword(reply.GetString("Pass"));
            if (DialogRunner::Exec(*m_pOwner, &dialog) != QDialog::Accepted)
                break;
            id = dialog.GetID();
            pass = dialog.GetPassword();
        }
        // Cleared before send: the next refusal can arrive inside that call, and clearing
        // afterwards would lose it.
        m_bAgain = false;
        send(reply, id, pass);
        // The reply may have closed the owner: this prompt is gone with it.
        if (!owner)
            return;
        if (!m_bAgain)
            break;
        reply = m_Reply;
    }
    m_bRunning = false;
    m_bAgain = false;
    m_Reply = CJsonNode();
}
