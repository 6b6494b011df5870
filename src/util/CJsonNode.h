#ifndef CJSONNODE_H
#define CJSONNODE_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QByteArray>
#include <QMetaType>

struct json_t;

// Thin handle over one JSON value. Copies are shallow: the top-level
// container is new, nested objects and arrays are shared. Children fetched by
// key or index are views that hold their own reference, so they stay valid
// after the parent is gone while changes through them reach the parent.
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
    QByteArray ToByteArray(bool compact = true) const;
    QString ToString(bool compact = true) const;

private:
    bool SetMember(const QString &key, json_t *value);
    bool Append(json_t *value);
    json_t *Member(const QString &key) const;
    static CJsonNode View(json_t *value);
    void Release();

    json_t *m_pValue;
    bool m_bOwn;
};

// Play time for the now-playing bar: "hh:mm:ss" of midnight plus msec.
QString MsecToString(int msec);

// Signal arguments (queued connections, QSignalSpy, QVariant).
Q_DECLARE_METATYPE(CJsonNode)

#endif // CJSONNODE_H
