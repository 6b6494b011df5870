#ifndef DIALOGSTANDIN_H
#define DIALOGSTANDIN_H

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

#include "util/DialogRunner.h"

class QDialog;

// Stands for the user in every modal dialog run through DialogRunner while
// it lives, and logs each one in seen: its class name, and for a message
// (a dialog with a "labelContent" label) "Class:text", e.g.
// "CommonDialog:Please insert a CD".
//
// A dialog takes the next answer queued for its class (On), else the
// answer for every other dialog (Otherwise), else it is accepted. An answer
// may work the dialog first (fill its fields, emit its signals).
class DialogStandIn
{
public:
    using Answer = std::function<int(QDialog *)>;

    DialogStandIn();

    void On(const QString &className, Answer answer);
    void Otherwise(Answer answer);
    // Forgets the log and every answer.
    void Reset();

    QStringList seen;

    // The log entry of dialog.
    static QString Entry(QDialog *dialog);

    // Common answers.
    static Answer Accept();
    static Answer Reject();
    // Fills the line edits (by object name) and accepts.
    static Answer Fill(const QMap<QString, QString> &lineEdits);

private:
    int Run(QDialog *dialog);

    QMap<QString, QList<Answer>> m_Answers;
    Answer m_Otherwise;
    DialogRunner::ScopedScript m_Script;
};

#endif // DIALOGSTANDIN_H
