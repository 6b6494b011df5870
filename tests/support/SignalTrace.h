#ifndef SIGNALTRACE_H
#define SIGNALTRACE_H

#include <QList>
#include <QObject>
#include <QStringList>

class QSignalSpy;

// Records every signal that an object's own class declares (not those of
// its bases), so a test can compare what a reply produced with one line:
// "SigRespError(invalid data)", "SigRespList(2 rows,true,50)". Arguments
// are written as text: strings as they are, numbers and booleans, JSON
// nodes as compact JSON, node lists as "n rows", string lists as [a|b].
class SignalTrace
{
public:
    explicit SignalTrace(QObject *sender);
    ~SignalTrace();

    // Every emission so far, grouped by signal in declaration order.
    QStringList Entries() const;
    QString Text() const { return Entries().join(';'); }
    void Clear();

private:
    QList<QSignalSpy *> m_Spies;
    QStringList m_Names;
};

#endif // SIGNALTRACE_H
