/*
 * Wraps a jansson value in a node that manages its reference count and copies on write. Copied
 * nodes share one value until one of them changes it; Detach then gives the writer a top-level
 * container of its own. A view, as returned by GetObject, GetArray and GetArrayAt, is the
 * exception: it changes the parent's value in place. Reads by key go through Member, which lends a
 * pointer, while writes go through SetMember and Append, which take over the reference they are
 * given.
 */
#include "util/CJsonNode.h"
#include "util/log.h"

#include <QTime>
#include <jansson.h>
#include <limits>

CJsonNode::CJsonNode()
    : m_pValue(nullptr)
    , m_bOwn(false)
{
}

CJsonNode::CJsonNode(int type)
    : m_pValue(nullptr)
    , m_bOwn(false)
{
    switch (type) {
    case Object:
        m_pValue = json_object();
        break;
    case Array:
        m_pValue = json_array();
        break;
    case True:
        m_pValue = json_true();
        break;
    case False:
        m_pValue = json_false();
        break;
    default:
        break;
    }
    // A type outside the four cases leaves an empty node, which owns nothing.
    m_bOwn = m_pValue != nullptr;
}

namespace {

// Another thread may drop its reference at the same time (rows and trees
// are freed on workers): read atomically, and seen at 1, that thread's
// drop is over and the value is this thread's alone to change in place.
size_t RefCount(json_t *value)
{
    return __atomic_load_n(&value->refcount, __ATOMIC_ACQUIRE);
}

// A value's own reference for a new node: a value is shared until one of
// them changes it; a view's value is copied at once, because changes
// through the view go on reaching its parent.
json_t *CopyOf(json_t *value, bool view)
{
    if (!value)
        return nullptr;
    return view ? json_copy(value) : json_incref(value);
}

// A value to store in a container: one that another node still holds gets
// a top-level container of its own, so that changes through the parent's
// views stay out of that node.
json_t *StoredValue(json_t *value)
{
    return RefCount(value) > 1 ? json_copy(value) : json_incref(value);
}

} // namespace

CJsonNode::CJsonNode(const CJsonNode &other)
    : m_pValue(CopyOf(other.m_pValue, other.m_bView))
    , m_bOwn(m_pValue != nullptr)
{
}

CJsonNode &CJsonNode::operator=(const CJsonNode &other)
{
    // Copy before releasing: other may be this node or a view into it.
    json_t *copy = CopyOf(other.m_pValue, other.m_bView);
    // Release also ends a view, so assigning to a view binds this node to the new value and leaves
    // the former parent unchanged.
    Release();
    m_pValue = copy;
    m_bOwn = copy != nullptr;
    return *this;
}

// A moved view stays a view and goes on writing to its parent, unlike a copied one, which gets its
// own container.
CJsonNode::CJsonNode(CJsonNode &&other) noexcept
    : m_pValue(other.m_pValue)
    , m_bOwn(other.m_bOwn)
    , m_bView(other.m_bView)
{
    other.m_pValue = nullptr;
    other.m_bOwn = false;
    other.m_bView = false;
}

CJsonNode &CJsonNode::operator=(CJsonNode &&other) noexcept
{
    // Without this test a self-move would release the value and then keep a pointer to it.
    if (this != &other) {
        Release();
        m_pValue = other.m_pValue;
        m_bOwn = other.m_bOwn;
        m_bView = other.m_bView;
        other.m_pValue = nullptr;
        other.m_bOwn = false;
        other.m_bView = false;
    }
    return *this;
}

CJsonNode::~CJsonNode()
{
    Release();
}

void CJsonNode::Release()
{
    if (m_pValue && m_bOwn)
        json_decref(m_pValue);
    m_pValue = nullptr;
    m_bOwn = false;
    m_bView = false;
}

// Has to run before a container is changed in place. With two nodes on one object the count is 2:
// the writer gets a copy with count 1, and the old object falls back to 1 for the other node. The
// copy is shallow, so the members themselves stay shared. A view is left out because its changes
// are meant to reach the parent.
void CJsonNode::Detach()
{
    if (!m_pValue || m_bView || RefCount(m_pValue) <= 1)
        return;
    if (!json_is_object(m_pValue) && !json_is_array(m_pValue))
        return;
    json_t *copy = json_copy(m_pValue);
    if (!copy)
        return;
    json_decref(m_pValue);
    m_pValue = copy;
}

int CJsonNode::GetType() const
{
    return m_pValue ? (int)json_typeof(m_pValue) : Null;
}

// The view holds a reference of its own, so the value outlives the parent node if that goes first.
// A null value gives an empty node.
CJsonNode CJsonNode::View(json_t *value)
{
    CJsonNode node;
    if (value) {
        node.m_pValue = json_incref(value);
        node.m_bOwn = true;
        node.m_bView = true;
    }
    return node;
}

// Returns a borrowed pointer that lasts only while the container holds the member; a caller that
// keeps it takes a reference or a copy. An empty node, a non-object and an empty key all give
// null.
json_t *CJsonNode::Member(const QString &key) const
{
    if (!m_pValue || key.isEmpty() || !json_is_object(m_pValue))
        return nullptr;
    // Keys are short ASCII names: looked up without a heap copy, as a view
    // fill looks up each of its roles in every row.
    char ascii[64];
    const int size = key.size();
    // One place is kept for the terminating zero, so 63 characters still fit and 64 take the heap
    // path. A non-ASCII or zero character stops the loop early, and i then falls short of size.
    if (size < int(sizeof(ascii))) {
        const QChar *chars = key.constData();
        int i = 0;
        for (; i < size && chars[i].unicode() < 0x80 && chars[i].unicode() != 0; ++i)
            ascii[i] = char(chars[i].unicode());
        if (i == size) {
            ascii[size] = '\0';
            return json_object_get(m_pValue, ascii);
        }
    }
    return json_object_get(m_pValue, key.toUtf8().constData());
}

// Takes over the reference to value on every path, failure included, so callers hand in a new one
// and do not release it. A member already stored under key is replaced.
bool CJsonNode::SetMember(const QString &key, json_t *value)
{
    if (!value)
        return false;
    if (!m_pValue || key.isEmpty()) {
        json_decref(value);
        return false;
    }
    Detach();
    // json_object_set_new releases value itself when it fails.
    return json_object_set_new(m_pValue, key.toUtf8().constData(), value) == 0;
}

bool CJsonNode::Add(QString key, QString value)
{
    // SetMember checks this again; testing here spares building a value that would only be
    // released.
    if (!m_pValue || key.isEmpty())
        return false;
    return SetMember(key, json_string(value.toUtf8().constData()));
}

bool CJsonNode::AddIfNotEmpty(QString key, QString value)
{
    if (value.isEmpty())
        return false;
    return Add(key, value);
}

// Without this overload a string literal would land in the bool one, because pointer to bool is a
// standard conversion and beats the conversion to QString.
bool CJsonNode::Add(QString key, const char *value)
{
    if (!m_pValue || key.isEmpty() || !value)
        return false;
    return SetMember(key, json_string(value));
}

bool CJsonNode::Add(QString key, qint64 value)
{
    if (!m_pValue || key.isEmpty())
        return false;
    return SetMember(key, json_integer(value));
}

bool CJsonNode::Add(QString key, bool value)
{
    if (!m_pValue || key.isEmpty())
        return false;
    return SetMember(key, value ? json_true() : json_false());
}

// An empty list is refused, and a member already stored under key stays as it was. To store an
// empty array, pass the node from IntArray to the overload that takes a node.
bool CJsonNode::Add(QString key, QList<int> values)
{
    if (!m_pValue || key.isEmpty() || values.isEmpty())
        return false;
    json_t *array = json_array();
    for (int v : values)
        json_array_append_new(array, json_integer(v));
    return SetMember(key, array);
}

CJsonNode CJsonNode::IntArray(const QList<int> &values)
{
    CJsonNode array(Array);
    for (int v : values)
        array.AppendArray(v);
    return array;
}

bool CJsonNode::Add(QString key, QStringList values)
{
    if (!m_pValue || key.isEmpty() || values.isEmpty())
        return false;
    json_t *array = json_array();
    for (const QString &v : values)
        json_array_append_new(array, json_string(v.toUtf8().constData()));
    return SetMember(key, array);
}

bool CJsonNode::Add(QString key, CJsonNode node)
{
    if (!m_pValue || key.isEmpty() || !node.m_pValue)
        return false;
    // The parameter counts as a holder. A named node passed in shares its value with the
    // parameter, count 2, so a copy is stored; a node moved in is at 1 and its value is stored
    // without copying.
    return SetMember(key, StoredValue(node.m_pValue));
}

// Takes over the reference to value, as SetMember does. An empty node becomes an array on its
// first append; a null value is turned away before that, so a failed conversion does not create
// one.
bool CJsonNode::Append(json_t *value)
{
    if (!value)
        return false;
    if (!m_pValue) {
        m_pValue = json_array();
        m_bOwn = true;
    }
    if (!json_is_array(m_pValue)) {
        json_decref(value);
        return false;
    }
    Detach();
    return json_array_append_new(m_pValue, value) == 0;
}

bool CJsonNode::AppendArray(CJsonNode node)
{
    if (!node.m_pValue)
        return false;
    return Append(StoredValue(node.m_pValue));
}

bool CJsonNode::AppendArray(QString value)
{
    return Append(json_string(value.toUtf8().constData()));
}

bool CJsonNode::AppendArray(qint64 value)
{
    return Append(json_integer(value));
}

bool CJsonNode::Del(QString key)
{
    // Looking first means that a missing key costs no copy. The pointer is only tested, because
    // Detach may put another container into m_pValue.
    if (!Member(key))
        return false;
    Detach();
    return json_object_del(m_pValue, key.toUtf8().constData()) == 0;
}

bool CJsonNode::RemoveArrayAt(int index)
{
    if (!m_pValue || !json_is_array(m_pValue) || index < 0 || (size_t)index >= json_array_size(m_pValue))
        return false;
    Detach();
    return json_array_remove(m_pValue, index) == 0;
}

// Returns -1 for anything but an array, which keeps that case apart from an empty array's 0.
int CJsonNode::ArraySize() const
{
    if (!m_pValue || !json_is_array(m_pValue))
        return -1;
    return (int)json_array_size(m_pValue);
}

// The result is a view, so changes made through it show up in this node; the overload with out
// hands over a separate shallow copy instead.
CJsonNode CJsonNode::GetArray(QString key) const
{
    json_t *value = Member(key);
    return json_is_array(value) ? View(value) : CJsonNode();
}

bool CJsonNode::GetArray(QString key, CJsonNode &out) const
{
    json_t *value = Member(key);
    // Copied before out is released, because out may be this very node and its release could free
    // the value.
    json_t *copy = json_is_array(value) ? json_copy(value) : nullptr;
    out.Release();
    out.m_pValue = copy;
    out.m_bOwn = copy != nullptr;
    return copy != nullptr;
}

CJsonNode CJsonNode::GetObject(QString key) const
{
    json_t *value = Member(key);
    return json_is_object(value) ? View(value) : CJsonNode();
}

bool CJsonNode::GetObject(QString key, CJsonNode &out) const
{
    json_t *value = Member(key);
    json_t *copy = json_is_object(value) ? json_copy(value) : nullptr;
    out.Release();
    out.m_pValue = copy;
    out.m_bOwn = copy != nullptr;
    return copy != nullptr;
}

CJsonNode CJsonNode::GetArrayAt(int index) const
{
    if (!m_pValue || !json_is_array(m_pValue) || index < 0)
        return CJsonNode();
    // An index past the end makes jansson return null, which View turns into an empty node.
    return View(json_array_get(m_pValue, index));
}

// The elements share their values with the array but are not views: changing a container element
// detaches it and leaves the array as it was. A negative maxCount means no limit, so an array of 5
// gives 3 elements for 3, and 5 for 10 or -1.
QList<CJsonNode> CJsonNode::Elements(int maxCount) const
{
    QList<CJsonNode> list;
    if (!m_pValue || !json_is_array(m_pValue))
        return list;
    const int size = (int)json_array_size(m_pValue);
    const int count = maxCount >= 0 ? qMin(maxCount, size) : size;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        list.append(CJsonNode());
        CJsonNode &element = list.last();
        element.m_pValue = json_incref(json_array_get(m_pValue, i));
        element.m_bOwn = true;
    }
    return list;
}

// Compares pointers, not contents, so it costs no deep comparison. An equal value that was parsed
// anew, or an element detached by a change, counts as different.
bool CJsonNode::HoldsElements(const QList<CJsonNode> &list, int maxCount) const
{
    if (!m_pValue || !json_is_array(m_pValue))
        return false;
    const int size = (int)json_array_size(m_pValue);
    if ((maxCount >= 0 ? qMin(maxCount, size) : size) != list.size())
        return false;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).m_pValue != json_array_get(m_pValue, i))
            return false;
    return true;
}

// Reals, JSON null, containers and a missing value return false and leave out untouched.
static bool ScalarText(json_t *value, QString &out)
{
    if (json_is_string(value))
        out = QString::fromUtf8(json_string_value(value), (int)json_string_length(value));
    else if (json_is_integer(value))
        out = QString::number((qint64)json_integer_value(value));
    else if (json_is_true(value))
        out = "true";
    else if (json_is_false(value))
        out = "false";
    else
        return false;
    return true;
}

bool CJsonNode::GetString(QString key, QString &out) const
{
    return ScalarText(Member(key), out);
}

QString CJsonNode::GetString(QString key) const
{
    QString out;
    GetString(key, out);
    return out;
}

// The return value tells whether a boolean was found, and out tells which: the text FALSE returns
// true with out false. Numbers are not accepted.
bool CJsonNode::GetBool(QString key, bool &out) const
{
    out = false;
    json_t *value = Member(key);
    if (json_is_boolean(value)) {
        out = json_is_true(value);
        return true;
    }
    if (json_is_string(value)) {
        QString text = QString::fromUtf8(json_string_value(value));
        if (text.compare("true", Qt::CaseInsensitive) == 0) {
            out = true;
            return true;
        }
        if (text.compare("false", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CJsonNode::GetBool(QString key) const
{
    bool out = false;
    GetBool(key, out);
    return out;
}

// Also reads whole decimal text, so "42" gives 42. Text that does not parse, such as "4.5", sets
// out to the smallest qint64 and fails, while a missing member leaves out untouched.
bool CJsonNode::GetInt64(QString key, qint64 &out) const
{
    const qint64 fail = std::numeric_limits<qint64>::min();
    json_t *value = Member(key);
    if (json_is_integer(value)) {
        out = json_integer_value(value);
        return true;
    }
    if (json_is_string(value)) {
        bool ok = false;
        qint64 n = QString::fromUtf8(json_string_value(value)).toLongLong(&ok, 10);
        out = ok ? n : fail;
        return out != fail;
    }
    return false;
}

qint64 CJsonNode::GetInt64(QString key) const
{
    qint64 out = std::numeric_limits<qint64>::min();
    if (!GetInt64(key, out))
        return std::numeric_limits<qint64>::min();
    return out;
}

bool CJsonNode::GetInt(QString key, int &out) const
{
    qint64 value = 0;
    if (!GetInt64(key, value))
        return false;
    // For example 3000000000 fits a qint64 but exceeds the int maximum of 2147483647, so it is
    // refused and out keeps its value.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        LogCritical("int is exceed range !!!\n");
        return false;
    }
    out = (int)value;
    return true;
}

int CJsonNode::GetInt(QString key) const
{
    int out = std::numeric_limits<int>::min();
    if (!GetInt(key, out))
        return std::numeric_limits<int>::min();
    return out;
}

// Entries that ScalarText cannot turn into text are skipped, so the count can be below the array's
// size: "a", 1, null, true gives three texts. -1 means that there is no array under key.
int CJsonNode::GetStringList(QString key, QStringList &out) const
{
    out.clear();
    json_t *value = Member(key);
    if (!json_is_array(value))
        return -1;
    size_t count = json_array_size(value);
    for (size_t i = 0; i < count; ++i) {
        QString text;
        if (ScalarText(json_array_get(value, i), text))
            out.append(text);
    }
    return out.size();
}

QStringList CJsonNode::GetStringList(QString key) const
{
    QStringList out;
    GetStringList(key, out);
    return out;
}

bool CJsonNode::SetContent(QString json)
{
    QByteArray error;
    if (SetUtf8Content(json.toUtf8(), &error))
        return true;
    LogParseError(error);
    return false;
}

bool CJsonNode::SetUtf8Content(const QByteArray &json, QByteArray *error)
{
    // The old content goes first, so a failed parse leaves the node empty.
    Release();
    json_error_t failure;
    // Parsed by its length: a view of another buffer, with no terminating
    // zero, needs no copy. Anything after the value is not read.
    json_t *value = json_loadb(json.constData(), size_t(json.size()), JSON_DISABLE_EOF_CHECK, &failure);
    // Without JSON_DECODE_ANY jansson accepts only an object or an array at the top level, so a
    // bare number fails here too.
    if (!value) {
        if (error)
            *error = " json error on line " + QByteArray::number(failure.line) + ": " + QByteArray(failure.text);
        return false;
    }
    m_pValue = value;
    m_bOwn = true;
    return true;
}

void CJsonNode::LogParseError(const QByteArray &error)
{
    WriteLog(LOG_CRITICAL, __FILE__, "CJsonNode::SetContent", __LINE__, "%s\n", error.constData());
}

QByteArray CJsonNode::ToByteArray(bool compact) const
{
    if (!m_pValue || !(json_is_object(m_pValue) || json_is_array(m_pValue)))
        return QByteArray();
    char *text = json_dumps(m_pValue, compact ? JSON_COMPACT : JSON_INDENT(2));
    if (!text)
        return QByteArray();
    QByteArray result(text);
    // json_dumps returns memory from malloc that the caller has to free, after QByteArray has made
    // its copy.
    free(text);
    return result;
}

QString CJsonNode::ToString(bool compact) const
{
    return QString::fromUtf8(ToByteArray(compact));
}

// Whole seconds only: 3725900 ms is 3725 s and gives 01:02:05. A negative time counts as 0.
QString MsecToString(int msec)
{
    QTime time = QTime(0, 0).addMSecs(msec < 0 ? 0 : msec);
    return QString("%1:%2:%3")
        .arg(time.hour(), 2, 10, QChar('0'))
        .arg(time.minute(), 2, 10, QChar('0'))
        .arg(time.second(), 2, 10, QChar('0'));
}
