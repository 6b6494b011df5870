/*
 * Answers dialogs through the handler held in m_Script: Run logs the dialog, then tries the queue
 * of its class, the fallback and plain acceptance, in that order.
 */
#include "support/DialogStandIn.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

DialogStandIn::DialogStandIn()
    : m_Script([this](QDialog *dialog) { return Run(dialog); })
{
}

void DialogStandIn::On(const QString &className, Answer answer)
{
    m_Answers[className] << std::move(answer);
}

void DialogStandIn::Otherwise(Answer answer)
{
    m_Otherwise = std::move(answer);
}

void DialogStandIn::Reset()
{
    // m_Script stays in place, so dialogs are still handled after a reset and, with m_Otherwise
    // null, accepted.
    seen.clear();
    m_Answers.clear();
    m_Otherwise = nullptr;
}

QString DialogStandIn::Entry(QDialog *dialog)
{
    const QString name = dialog->metaObject()->className();
    const QLabel *message = dialog->findChild<QLabel *>("labelContent");
    return message ? name + ":" + message->text() : name;
}

int DialogStandIn::Run(QDialog *dialog)
{
    // Logged before the answer runs, so the entry holds the message as it was before the answer
    // could change it, and a dialog opened by the answer is logged after this one.
    seen << Entry(dialog);
    const QString name = dialog->metaObject()->className();
    // takeFirst removes the answer before it is called, so an answer that opens another dialog of
    // the same class leaves the next in the queue for it.
    if (!m_Answers.value(name).isEmpty())
        return m_Answers[name].takeFirst()(dialog);
    // Copied: the answer may set another one while it runs.
    const Answer otherwise = m_Otherwise;
    return otherwise ? otherwise(dialog) : int(QDialog::Accepted);
}

DialogStandIn::Answer DialogStandIn::Accept()
{
    return [](QDialog *) { return int(QDialog::Accepted); };
}

DialogStandIn::Answer DialogStandIn::Reject()
{
    return [](QDialog *) { return int(QDialog::Rejected); };
}

DialogStandIn::Answer DialogStandIn::Fill(const QMap<QString, QString> &lineEdits)
{
    return [lineEdits](QDialog *dialog) {
        for (auto it = lineEdits.cbegin(); it != lineEdits.cend(); ++it)
            if (QLineEdit *edit = dialog->findChild<QLineEdit *>(it.key()))
                edit->setText(it.value());
        return int(QDialog::Accepted);
    };
}
