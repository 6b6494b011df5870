// CJsonNode::SetContent on any text, then every getter on the keys the text
// names (and a few the program reads), down the nested objects and arrays,
// and a compact round trip: what ToString gives parses back to itself.
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "FuzzMain.h"
#include "util/CJsonNode.h"

namespace {

// Most results are dropped: calling the getters is the test, and a crash or sanitizer report is
// the failure. Levels 0 to 4 are walked in full; at level 5 only the type and size are read, which
// bounds the recursion.
void Walk(const CJsonNode &node, const QStringList &keys, int depth)
{
    node.GetType();
    const int size = node.ArraySize();
    FUZZ_CHECK(size >= -1);
    if (depth > 4)
        return;
    for (const QString &key : keys) {
        QString text;
        bool flag = false;
        qint64 i64 = 0;
        int i32 = 0;
        QStringList list;
        node.GetString(key, text);
        node.GetString(key);
        node.GetBool(key, flag);
        node.GetBool(key);
        node.GetInt64(key, i64);
        node.GetInt64(key);
        node.GetInt(key, i32);
        node.GetInt(key);
        node.GetStringList(key, list);
        node.GetStringList(key);

        CJsonNode copy;
        const bool isArray = node.GetArray(key, copy);
        // Both forms of a getter must agree: the one returning bool says yes exactly when the
        // other gives a node that is not null.
        FUZZ_CHECK(isArray == !node.GetArray(key).IsNull());
        if (isArray)
            Walk(node.GetArray(key), keys, depth + 1);
        const bool isObject = node.GetObject(key, copy);
        FUZZ_CHECK(isObject == !node.GetObject(key).IsNull());
        if (isObject) {
            FUZZ_CHECK(copy.ToString() == node.GetObject(key).ToString());
            Walk(node.GetObject(key), keys, depth + 1);
        }
    }
    FUZZ_CHECK(node.GetArrayAt(-1).IsNull());
    // One past the end: index 3 for three elements. For size -1 it becomes index 0, which must be
    // null as well.
    FUZZ_CHECK(node.GetArrayAt(qMax(size, 0)).IsNull());
    // Eight elements at most, so that a long array does not eat the run.
    for (int i = 0; i < qMin(size, 8); ++i) {
        const CJsonNode element = node.GetArrayAt(i);
        FUZZ_CHECK(!element.IsNull());
        Walk(element, keys, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzMain::Init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    CJsonNode node;
    if (!node.SetContent(text)) {
        // Refused text must leave no half-filled node behind.
        FUZZ_CHECK(node.IsNull());
        return 0;
    }

    QStringList keys = {"Result", "msg", "success", "id", "", "Cmd0"};
    // Takes any short quoted string without escapes, values included: {"a":"b"} gives both a and
    // b.
    static const QRegularExpression quoted("\"([^\"\\\\]{0,40})\"");
    QRegularExpressionMatchIterator it = quoted.globalMatch(text);
    QSet<QString> seen;
    // Six keys are fixed, so the text adds ten at most. A fixed key found in the text is simply
    // walked twice.
    while (it.hasNext() && keys.size() < 16) {
        const QString key = it.next().captured(1);
        if (!seen.contains(key)) {
            seen.insert(key);
            keys << key;
        }
    }
    Walk(node, keys, 0);

    // Compact text is a fixed point: it parses, and prints the same again.
    const QString compact = node.ToString();
    // Compared with the compact text and not with the input, whose spacing may differ.
    CJsonNode again;
    FUZZ_CHECK(again.SetContent(compact));
    FUZZ_CHECK(again.ToString() == compact);
    FUZZ_CHECK(CJsonNode(node).ToString() == compact);
    return 0;
}
