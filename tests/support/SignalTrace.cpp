/*
 * Puts a QSignalSpy on each signal the sender's own class declares and turns the recorded
 * arguments into text on request. The spies and the names are parallel lists, so one index finds
 * both.
 */
#include "support/SignalTrace.h"
#include "util/CJsonNode.h"

#include <QMetaMethod>
#include <QSignalSpy>

namespace {

QString ArgText(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<CJsonNode>())
        return value.value<CJsonNode>().ToString();
    // Only the number of nodes is told, so a long list stays one short word.
    if (value.userType() == qMetaTypeId<QList<CJsonNode>>())
        return QString("%1 rows").arg(value.value<QList<CJsonNode>>().size());
    if (value.userType() == QMetaType::QStringList)
        return "[" + value.toStringList().join('|') + "]";
    return value.toString();
}

} // namespace

SignalTrace::SignalTrace(QObject *sender)
{
    qRegisterMetaType<CJsonNode>();
    qRegisterMetaType<QList<CJsonNode>>();
    const QMetaObject *meta = sender->metaObject();
    // methodOffset is the first method of the class itself; those of its bases lie below it.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // The leading 2 is what Qt's SIGNAL macro puts before a signature, and QSignalSpy expects
        // it.
        QByteArray signature = "2" + method.methodSignature();
        m_Spies.append(new QSignalSpy(sender, signature.constData()));
        m_Names.append(QString::fromLatin1(method.name()));
    }
}

SignalTrace::~SignalTrace()
{
    qDeleteAll(m_Spies);
}

QStringList SignalTrace::Entries() const
{
    QStringList entries;
    for (int i = 0; i < m_Spies.size(); ++i) {
        for (const QList<QVariant> &args : *m_Spies.at(i)) {
            QStringList texts;
            for (const QVariant &arg : args)
                texts.append(ArgText(arg));
            entries.append(texts.isEmpty() ? m_Names.at(i) : QString("%1(%2)").arg(m_Names.at(i), texts.join(',')));
        }
    }
    return entries;
}

void SignalTrace::Clear()
{
    for (QSignalSpy *spy : m_Spies)
        spy->clear();
}
