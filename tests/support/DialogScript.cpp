/*
 * Plays the user for dialogs a test opens: On queues answers under a class name, and the handler
 * held in m_Script records each dialog and runs the oldest answer queued for its class.
 */
#include "support/DialogScript.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "dialog/CommonDialog.h"

DialogScript::DialogScript()
    : m_Script([this](QDialog *dialog) { return Run(dialog); })
{
}

void DialogScript::On(const QString &className, Answer answer)
{
    m_Answers[className] << answer;
}

int DialogScript::Run(QDialog *dialog)
{
    const QString name = dialog->metaObject()->className();
    // The cast also matches classes derived from CommonDialog, so they are recorded with that
    // prefix, while their answers are still looked up under the name their own meta-object gives.
    if (qobject_cast<CommonDialog *>(dialog)) {
        QLabel *label = dialog->findChild<QLabel *>("labelContent");
        shown << "CommonDialog:" + (label ? label->text() : QString());
    } else {
        shown << name;
    }
    // value() tests a copy, so asking for an unscripted class adds no empty list to the map.
    if (!m_Answers.value(name).isEmpty())
        return m_Answers[name].takeFirst()(dialog);
    return name == "CommonDialog" ? QDialog::Accepted : QDialog::Rejected;
}

DialogScript::Answer DialogScript::Accept()
{
    return [](QDialog *) { return int(QDialog::Accepted); };
}

DialogScript::Answer DialogScript::Reject()
{
    return [](QDialog *) { return int(QDialog::Rejected); };
}

DialogScript::Answer DialogScript::Fill(const QMap<QString, QString> &lineEdits)
{
    return [lineEdits](QDialog *dialog) {
        for (auto it = lineEdits.cbegin(); it != lineEdits.cend(); ++it)
            if (QLineEdit *edit = dialog->findChild<QLineEdit *>(it.key()))
                edit->setText(it.value());
        return int(QDialog::Accepted);
    };
}
