#ifndef CJSONNODE_H
#define CJSONNODE_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QByteArray>
#include <QMetaType>

struct json_t;

// Thin handle over one JSON value. A copy shares the value and takes a
// top-level container of its own only when it is changed (copy on write, in
// every mutator), so copying a node costs nothing until then, and a change
// made through one copy's own mutators never shows in another. Nested
// objects and arrays stay shared, as in a shallow copy. Children fetched by
// key or index are views that hold their own reference, so they stay valid
// after the parent is gone while changes through them reach the parent; a
// copy of a view is a value of its own at once.
//
// Threads: Jansson's reference counts are atomic here. A value, and every
// node that shares it, belongs to one thread, the one that made it or was
// handed it; any thread may drop the last references to it (trees and rows
// are freed on workers while the window's thread still holds some), and
// nothing else is done to a shared value off its thread: no change, and
// no read while its thread may change it. The copy-on-write check reads the
// count atomically for this reason.
class CJsonNode
{
public:
    enum Type
    {
        Object = 0,
        Array = 1,
        String = 2,
        Integer = 3,
        Real = 4,
        True = 5,
        False = 6,
        Null = 7
    };

    CJsonNode();
    explicit CJsonNode(int type);
    CJsonNode(const CJsonNode &other);
    CJsonNode &operator=(const CJsonNode &other);
    // Moves hand the value over as it is: the same handle, no copy.
    CJsonNode(CJsonNode &&other) noexcept;
    CJsonNode &operator=(CJsonNode &&other) noexcept;
    ~CJsonNode();

    bool IsNull() const { return m_pValue == nullptr; }
    // True while both nodes stand for the very same value (a copy not yet changed).
    bool IsSharedWith(const CJsonNode &other) const { return m_pValue && m_pValue == other.m_pValue; }
    int GetType() const;

    bool Add(QString key, QString value);
    bool AddIfNotEmpty(QString key, QString value);
    bool Add(QString key, const char *value);
    bool Add(QString key, qint64 value);
    bool Add(QString key, int value) { return Add(key, (qint64)value); }
    bool Add(QString key, uint value) { return Add(key, (qint64)value); }
    bool Add(QString key, bool value);
    bool Add(QString key, QList<int> values);
    bool Add(QString key, QStringList values);
    bool Add(QString key, CJsonNode node);

    bool AppendArray(CJsonNode node);
    bool AppendArray(QString value);
    bool AppendArray(const char *value) { return AppendArray(QString::fromUtf8(value)); }
    bool AppendArray(qint64 value);
    bool AppendArray(int value) { return AppendArray((qint64)value); }

    bool Del(QString key);
    bool RemoveArrayAt(int index);

    int ArraySize() const;
    CJsonNode GetArray(QString key) const;
    bool GetArray(QString key, CJsonNode &out) const;
    CJsonNode GetObject(QString key) const;
    bool GetObject(QString key, CJsonNode &out) const;
    CJsonNode GetArrayAt(int index) const;
    // The elements of an array node as values sharing them: unlike the views
    // of GetArrayAt, a change made through one stays in it (a change through
    // a view of the element still reaches it, as it reaches the array). The
    // first maxCount only when maxCount is not negative.
    QList<CJsonNode> Elements(int maxCount = -1) const;
    // True when list is what Elements(maxCount) made of this array and the
    // array still holds those very elements, in order.
    bool HoldsElements(const QList<CJsonNode> &list, int maxCount = -1) const;

    bool GetString(QString key, QString &out) const;
    QString GetString(QString key) const;
    bool GetBool(QString key, bool &out) const;
    bool GetBool(QString key) const;
    bool GetInt64(QString key, qint64 &out) const;
    qint64 GetInt64(QString key) const;
    bool GetInt(QString key, int &out) const;
    int GetInt(QString key) const;
    int GetStringList(QString key, QStringList &out) const;
    QStringList GetStringList(QString key) const;

    // An array of the integers given; [] when there are none (where
    // Add(key, QList<int>) adds no key at all).
    static CJsonNode IntArray(const QList<int> &values);

    bool SetContent(QString json);
    // SetContent of UTF-8 text without the log line, so that any thread may
    // parse; on failure error holds what LogParseError writes.
    bool SetUtf8Content(const QByteArray &json, QByteArray *error = nullptr);
    // The log line of a failed SetContent, for a parse made elsewhere.
    static void LogParseError(const QByteArray &error);
    QByteArray ToByteArray(bool compact = true) const;
    QString ToString(bool compact = true) const;

private:
    bool SetMember(const QString &key, json_t *value);
    bool Append(json_t *value);
    json_t *Member(const QString &key) const;
    static CJsonNode View(json_t *value);
    // Before a change: a value shared with another node gets a container of its own.
    void Detach();
    void Release();

    json_t *m_pValue;
    bool m_bOwn;
    // A view into a parent's value: changes go to the parent, never detach.
    bool m_bView = false;
};

// Play time for the now-playing bar: "hh:mm:ss" of midnight plus msec.
QString MsecToString(int msec);

// Signal arguments (queued connections, QSignalSpy, QVariant).
Q_DECLARE_METATYPE(CJsonNode)

#endif // CJSONNODE_H
