#ifndef DIALOGSCRIPT_H
#define DIALOGSCRIPT_H

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

#include "util/DialogRunner.h"

class QDialog;

// Answers the dialogs a test expects while it lives, in order per dialog
// class, and records every dialog run: its class name or, for a message,
// "CommonDialog:" and the message text. A dialog without an answer is
// rejected, except a message, which is confirmed.
class DialogScript
{
public:
    using Answer = std::function<int(QDialog *)>;

    DialogScript();

    void On(const QString &className, Answer answer);
    QStringList shown;

    // Common answers.
    static Answer Accept();
    static Answer Reject();
    // Fills the line edits (by object name) and accepts.
    static Answer Fill(const QMap<QString, QString> &lineEdits);

private:
    int Run(QDialog *dialog);

    QMap<QString, QList<Answer>> m_Answers;
    DialogRunner::ScopedScript m_Script;
};

#endif // DIALOGSCRIPT_H
