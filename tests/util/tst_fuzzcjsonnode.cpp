// Hostile JSON text into the JSON value: random, mutated and pathological
// input must parse or fail cleanly, and every getter must answer on any type.
#include <QtTest>

#include "support/FuzzInput.h"
#include "support/TestUtil.h"
#include "util/CJsonNode.h"

namespace {

// Every getter with every key on one node, and on its children.
void Probe(const CJsonNode &node, int depth)
{
    // Built once, because Probe calls itself many times. The additions cover a null key, the short
    // key "k" used by the many-keys row, and a key outside ASCII.
    static const QStringList keys = FuzzInput::KnownKeys() + QStringList{QString(), "k", "\xC3\xBC"};
    for (const QString &key : keys) {
        QString text;
        bool flag = false;
        qint64 big = 0;
        int small = 0;
        QStringList list;
        node.GetString(key, text);
        node.GetBool(key, flag);
        if (node.GetInt64(key, big))
            Q_UNUSED(big);
        if (node.GetInt(key, small))
            QVERIFY(small == qint64(small));
        // -1 is the lowest answer accepted, whatever type the node or the value has.
        QVERIFY(node.GetStringList(key, list) >= -1);
        CJsonNode copy;
        node.GetArray(key, copy);
        node.GetObject(key, copy);
        // The depth limit is what ends the recursion. Each level tries the whole key list again,
        // so the work grows by a large factor per level and callers pass only 1 or 2.
        if (depth > 0 && !copy.IsNull())
            Probe(node.GetObject(key), depth - 1);
        if (depth > 0 && node.GetArray(key, copy))
            Probe(node.GetArray(key), depth - 1);
    }
    const int size = node.ArraySize();
    // Both ends of the range and one step beyond each. For an empty node size is 0, so the list is
    // -1, 0, 1, -1, 0 and the largest int, and each of them must give a null child.
    for (int index : {-1, 0, 1, size - 1, size, std::numeric_limits<int>::max()}) {
        const CJsonNode child = node.GetArrayAt(index);
        if (index < 0 || index >= size)
            QVERIFY(child.IsNull());
        else if (depth > 0)
            Probe(child, depth - 1);
    }
}

} // namespace

class TestFuzzCJsonNode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestUtil::IsolateStandardPaths(); }
    void init() { TestUtil::ClearLog(); }

    void randomValuesRoundTrip();
    void mutatedAndRandomText();
    void pathological_data();
    void pathological();
};

void TestFuzzCJsonNode::randomValuesRoundTrip()
{
    FuzzInput in(0x5eed0001);
    for (int i = 0; i < 400; ++i) {
        // Two texts in three are single values wrapped in an array, since a bare scalar is refused
        // as a whole text (see the "bare scalar" row).
        const QByteArray text = i % 3 == 0 ? in.Reply() : "[" + in.Value(4) + "]";
        CJsonNode node;
        if (!node.SetContent(QString::fromUtf8(text))) {
            // Only nesting beyond the parser's depth limit is refused.
            QVERIFY2(text.contains(QByteArray(2000, '[')), text.left(200).constData());
            continue;
        }
        // The comparison is between the first and second output, not with the input, whose spacing
        // and escapes may differ while the value is the same.
        const QByteArray once = node.ToByteArray(true);
        CJsonNode again;
        QVERIFY(again.SetContent(QString::fromUtf8(once)));
        QCOMPARE(again.ToByteArray(true), once);
        Probe(node, 2);
        // Copies and views of the parsed value hold on their own.
        const CJsonNode result = node.GetArray("Result");
        node = CJsonNode();
        Probe(result, 1);
    }
}

void TestFuzzCJsonNode::mutatedAndRandomText()
{
    FuzzInput in(0x5eed0002);
    int parsed = 0;
    for (int i = 0; i < 2000; ++i) {
        QByteArray text;
        switch (i % 3) {
        case 0:
            text = in.Mutate(in.Reply());
            break;
        case 1:
            // fromUtf8 below replaces invalid sequences with U+FFFD, so random bytes reach the
            // parser as odd but valid text.
            text = in.Bytes(in.Int(0, 200));
            break;
        default:
            text = in.Mutate("{\"success\":true,\"Result\":[{\"id\":1,\"title\":\"a\"}]}");
            break;
        }
        CJsonNode node;
        if (node.SetContent(QString::fromUtf8(text))) {
            ++parsed;
            QVERIFY(!node.IsNull());
            Probe(node, 1);
        } else {
            // A refused text must leave the node null, not holding the part read before the error.
            QVERIFY(node.IsNull());
        }
    }
    // Some mutations still parse; the probe ran on those too.
    QVERIFY(parsed > 0);
}

void TestFuzzCJsonNode::pathological_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parses");

    // The brackets are never closed, so the text is invalid at any depth. What matters is that the
    // parser gives up instead of exhausting the stack.
    QTest::newRow("deep arrays") << QByteArray(200000, '[') << false;
    QTest::newRow("deep objects") << QByteArray("{\"a\":").repeated(100000) << false;
    QTest::newRow("nested to the limit") << QByteArray(2000, '[') + QByteArray(2000, ']') << true;
    // Thirty digits do not fit 64 bits. The whole text is refused; the number is not clamped or
    // rounded.
    QTest::newRow("huge integer") << QByteArray("[123456789012345678901234567890]") << false;
    // The largest double is about 1.8e308, so 1e400 has no finite value.
    QTest::newRow("huge real") << QByteArray("[1e400]") << false;
    QTest::newRow("NUL escape") << QByteArray("[\"a\\u0000b\"]") << false;
    QTest::newRow("lone surrogate") << QByteArray("[\"\\ud800\"]") << false;
    // Reading stops after the first complete value, so what follows it does not make the text
    // fail.
    QTest::newRow("trailing text") << QByteArray("{\"success\":true} garbage") << true;
    // The same key comes 50000 times, so this row is about duplicates as well as size.
    QTest::newRow("many keys") << "{" + QByteArray("\"k\":1,").repeated(50000) + "\"z\":2}" << true;
    QTest::newRow("long string") << "[\"" + QByteArray(8 * 1024 * 1024, 'x') + "\"]" << true;
    QTest::newRow("bare scalar") << QByteArray("42") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestFuzzCJsonNode::pathological()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parses);
    CJsonNode node;
    QCOMPARE(node.SetContent(QString::fromUtf8(text)), parses);
    if (parses) {
        Probe(node, 1);
        const CJsonNode copy(node);
        QCOMPARE(copy.ToByteArray(true), node.ToByteArray(true));
    }
}

QTEST_GUILESS_MAIN(TestFuzzCJsonNode)
#include "tst_fuzzcjsonnode.moc"
