/*
 * Exercises the JSON wrapper CJsonNode and the helper MsecToString in a test program without a
 * GUI. The first tests push JSON texts through parser, getters, setters and output, and compare
 * results and log lines, so the log is emptied before each case. The later ones cover sharing: a
 * changed copy splits off at its top level, while GetObject(key), GetArray and GetArrayAt hand out
 * views whose changes reach the parent. A test with a data function runs once for each row, whose
 * values must follow the order of the columns.
 */
#include <QtTest>
#include <limits>

#include "support/TestUtil.h"
#include "util/CJsonNode.h"

class TestCJsonNode : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestUtil::ClearLog(); }

    void getters_data();
    void getters();
    void getIntRangeIsLogged();
    void stringList();
    void setContent_data();
    void setContent();
    void utf8ContentByLength_data();
    void utf8ContentByLength();
    void compactOutput();
    void setters();
    void copyAndBorrowSharing();
    void copiesShareUntilChanged_data();
    void copiesShareUntilChanged();
    void viewsAndStoredNodesStayApart();
    void borrowedOutlivesParent();
    void selfAssignment();
    void msecToString_data();
    void msecToString();
};

// What GetInt64 returns when it is given only a key and finds no integer; a caller can't tell it
// from a stored smallest value.
static const qint64 kMin64 = std::numeric_limits<qint64>::min();
// The same for GetInt, which also returns it for a number that fits qint64 but not int.
static const int kMinInt = std::numeric_limits<int>::min();

void TestCJsonNode::getters_data()
{
    QTest::addColumn<QString>("member"); // JSON text of the member "v"; empty: absent
    QTest::addColumn<bool>("strOk");
    QTest::addColumn<QString>("str");
    QTest::addColumn<bool>("boolOk");
    QTest::addColumn<bool>("boolValue");
    QTest::addColumn<bool>("i64Ok");
    QTest::addColumn<qint64>("i64");
    QTest::addColumn<int>("intValue");

    QTest::newRow("string") << "\"abc\"" << true << "abc" << false << false << false << kMin64 << kMinInt;
    QTest::newRow("negative") << "-7" << true << "-7" << false << false << true << qint64(-7) << -7;
    QTest::newRow("true") << "true" << true << "true" << true << true << false << kMin64 << kMinInt;
    QTest::newRow("false") << "false" << true << "false" << true << false << false << kMin64 << kMinInt;
    QTest::newRow("null") << "null" << false << "" << false << false << false << kMin64 << kMinInt;
    // A fraction is neither rounded to an integer nor handed out as text: the getters refuse it.
    QTest::newRow("real") << "1.5" << false << "" << false << false << false << kMin64 << kMinInt;
    QTest::newRow("object") << "{}" << false << "" << false << false << false << kMin64 << kMinInt;
    QTest::newRow("array") << "[1]" << false << "" << false << false << false << kMin64 << kMinInt;
    QTest::newRow("absent") << "" << false << "" << false << false << false << kMin64 << kMinInt;
    // Text spelling a truth value counts as bool even in capitals, whereas the number 1 in the
    // last row does not.
    QTest::newRow("TRUE text") << "\"TRUE\"" << true << "TRUE" << true << true << false << kMin64 << kMinInt;
    QTest::newRow("42 text") << "\"42\"" << true << "42" << false << false << true << qint64(42) << 42;
    // One more than the largest int, 2147483647: GetInt64 succeeds and GetInt falls back to its
    // smallest value.
    QTest::newRow("2147483648") << "2147483648" << true << "2147483648" << false << false << true
                                << qint64(2147483648LL) << kMinInt;
    // The parsed value equals the failure value, so failure is reported although the text spells a
    // valid qint64.
    QTest::newRow("min64 text") << "\"-9223372036854775808\"" << true << "-9223372036854775808" << false << false
                                << false << kMin64 << kMinInt;
    QTest::newRow("one") << "1" << true << "1" << false << false << true << qint64(1) << 1;
}

void TestCJsonNode::getters()
{
    QFETCH(QString, member);
    QFETCH(bool, strOk);
    QFETCH(QString, str);
    QFETCH(bool, boolOk);
    QFETCH(bool, boolValue);
    QFETCH(bool, i64Ok);
    QFETCH(qint64, i64);
    QFETCH(int, intValue);

    CJsonNode node;
    QVERIFY(node.SetContent(member.isEmpty() ? "{}" : "{\"v\":" + member + "}"));

    QString s = "untouched";
    QCOMPARE(node.GetString("v", s), strOk);
    QCOMPARE(s, strOk ? str : QString("untouched"));
    QCOMPARE(node.GetString("v"), str);

    // Starts as true because a failing GetBool, unlike GetString, writes to the variable: for
    // "abc" the call fails and b ends as false.
    bool b = true;
    QCOMPARE(node.GetBool("v", b), boolOk);
    QCOMPARE(b, boolValue);
    QCOMPARE(node.GetBool("v"), boolValue);

    qint64 n = 99;
    QCOMPARE(node.GetInt64("v", n), i64Ok);
    // The leading quote tells JSON text from other values: "abc" overwrites 99 with the smallest
    // qint64, while true, null or 1.5 leave 99 in place.
    if (i64Ok || member.startsWith('"'))
        QCOMPARE(n, i64); // failed numeric text sets the smallest value
    else
        QCOMPARE(n, qint64(99));
    QCOMPARE(node.GetInt64("v"), i64);
    QCOMPARE(node.GetInt("v"), intValue);
}

// Only a number outside the range of int is logged. Of the four failing calls, those for the bool,
// the fraction and the absent key stay silent, so exactly one message is expected.
void TestCJsonNode::getIntRangeIsLogged()
{
    CJsonNode node;
    QVERIFY(node.SetContent("{\"big\":2147483648,\"t\":true,\"r\":1.5}"));
    int out = 5;
    QVERIFY(!node.GetInt("big", out));
    QCOMPARE(out, 5);
    QVERIFY(!node.GetInt("t", out));
    QCOMPARE(node.GetInt("r"), kMinInt);
    QCOMPARE(node.GetInt("absent"), kMinInt);

    const QStringList lines = TestUtil::LogLines();
    QCOMPARE(lines.size(), 2); // the message ends in "\n": one empty line follows
    QVERIFY(lines[0].startsWith("CRI ["));
    QVERIFY(lines[0].contains("CJsonNode::GetInt]\t["));
    QCOMPARE(TestUtil::LogMessage(lines[0]), QString("int is exceed range !!!"));
    QCOMPARE(lines[1], QString());
}

// The return value counts the entries taken over, not the length of the array: of six elements the
// text, the integer and the bool are converted, while null, 2.5 and {} are skipped, giving 3.
void TestCJsonNode::stringList()
{
    CJsonNode node;
    QVERIFY(node.SetContent("{\"a\":[\"x\",1,true,null,2.5,{}],\"s\":\"no\"}"));
    QStringList out{"old"};
    QCOMPARE(node.GetStringList("a", out), 3);
    QCOMPARE(out, QStringList({"x", "1", "true"}));
    QCOMPARE(node.GetStringList("s", out), -1);
    QVERIFY(out.isEmpty());
    QCOMPARE(node.GetStringList("none", out), -1);
}

void TestCJsonNode::setContent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("compact");
    // Parsing stops at the end of the first complete value, and what follows is ignored without a
    // log line.
    QTest::newRow("trailing words") << "[1,2] and more" << true << "[1,2]";
    QTest::newRow("object") << "{ \"a\" : 1 }" << true << "{\"a\":1}";
    QTest::newRow("duplicate key") << "{\"a\":1,\"a\":2}" << true << "{\"a\":2}";
    QTest::newRow("string") << "\"text\"" << false << "";
    QTest::newRow("number") << "12" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("cut short") << "{\"a\":" << false << "";
}

void TestCJsonNode::setContent()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, compact);

    // Starts as an object, so that IsNull() after a failure proves the old content was dropped
    // rather than kept.
    CJsonNode node(CJsonNode::Object);
    QCOMPARE(node.SetContent(text), ok);
    QCOMPARE(node.IsNull(), !ok);
    QCOMPARE(node.ToString(), compact);
    const QStringList lines = TestUtil::LogLines();
    if (ok) {
        QVERIFY(lines.isEmpty());
    } else {
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines[0].startsWith("CRI ["));
        QVERIFY(lines[0].contains("CJsonNode::SetContent]"));
        QVERIFY(TestUtil::LogMessage(lines[0]).startsWith(" json error on line "));
    }
}

void TestCJsonNode::utf8ContentByLength_data()
{
    // The text is a view of a longer buffer, as a reply's body is.
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("compact");
    QTest::newRow("whole") << QByteArray("[1,2]") << 5 << QByteArray("[1,2]");
    // The five bytes {"a": are incomplete. Reading on into the buffer would find 1} and succeed,
    // so the failure proves the length is respected.
    QTest::newRow("cut short inside its buffer") << QByteArray("{\"a\":1}") << 5 << QByteArray();
    // The size must be given, as QByteArray would otherwise stop at the zero byte. Five bytes of
    // array, the zero and three more make 9.
    QTest::newRow("zero after the value") << QByteArray("[1,2]\0[3]", 9) << 9 << QByteArray("[1,2]");
    QTest::newRow("zero inside a text") << QByteArray("[\"a\0b\"]", 7) << 7 << QByteArray();
}

void TestCJsonNode::utf8ContentByLength()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, length);
    QFETCH(QByteArray, compact);
    CJsonNode node;
    QCOMPARE(node.SetUtf8Content(QByteArray::fromRawData(buffer.constData(), length)), !compact.isEmpty());
    QCOMPARE(node.ToByteArray(), compact);
}

void TestCJsonNode::compactOutput()
{
    CJsonNode cmd(CJsonNode::Object);
    cmd.Add("Cmd0", "Play");
    cmd.Add("Cmd1", "List");
    // Characters outside ASCII must come out as the same UTF-8 bytes, not as escapes.
    cmd.Add("Title", QString::fromUtf8("Caf\xc3\xa9 \xed\x95\x9c"));
    cmd.Add("IDs", QList<int>{3, 1});
    cmd.Add("Ok", true);
    cmd.Add("Num", qint64(-5));
    QCOMPARE(cmd.ToByteArray(true),
             QByteArray("{\"Cmd0\":\"Play\",\"Cmd1\":\"List\",\"Title\":\"Caf\xc3\xa9 \xed\x95\x9c\","
                        "\"IDs\":[3,1],\"Ok\":true,\"Num\":-5}"));
    cmd.Add("Cmd0", "Stop"); // replacing keeps the position
    QVERIFY(cmd.ToString().startsWith("{\"Cmd0\":\"Stop\",\"Cmd1\""));
    QVERIFY(cmd.ToString(false).contains("\n  \"Cmd1\": \"List\""));

    // Only containers have a text form here: a lone true gives an empty string just as a null node
    // does, while an empty array gives [].
    QCOMPARE(CJsonNode(CJsonNode::True).ToString(), QString());
    QCOMPARE(CJsonNode().ToString(), QString());
    QCOMPARE(CJsonNode(CJsonNode::Array).ToString(), QString("[]"));
}

void TestCJsonNode::setters()
{
    CJsonNode null;
    // Add() needs an object and leaves a null node null, but AppendArray() turns a null node into
    // an array.
    QVERIFY(!null.Add("k", "v"));
    QVERIFY(null.IsNull());
    QVERIFY(null.AppendArray(QString("x")));
    QCOMPARE(null.ToString(), QString("[\"x\"]"));

    CJsonNode obj(CJsonNode::Object);
    // The refused calls below must leave no trace: the object ends with only "e", because Add()
    // accepts an empty text where AddIfNotEmpty() does not.
    QVERIFY(!obj.Add("", "v"));
    QVERIFY(!obj.AddIfNotEmpty("k", ""));
    QVERIFY(obj.Add("e", QString()));
    QVERIFY(!obj.Add("l", QList<int>()));
    QVERIFY(!obj.Add("s", QStringList()));
    QVERIFY(!obj.Add("n", CJsonNode()));
    // These two bytes can't occur in UTF-8, so the value is no valid text.
    QVERIFY(!obj.Add("bad", "\xff\xfe"));
    QVERIFY(!obj.AppendArray(qint64(1))); // not an array
    QCOMPARE(obj.ToString(), QString("{\"e\":\"\"}"));
    QVERIFY(obj.Del("e"));
    QVERIFY(!obj.Del("e"));
    QVERIFY(!obj.Del(""));

    CJsonNode array;
    array.AppendArray(qint64(1));
    array.AppendArray(qint64(2));
    array.AppendArray(qint64(3));
    QVERIFY(!array.RemoveArrayAt(3));
    QVERIFY(!array.RemoveArrayAt(-1));
    QVERIFY(array.RemoveArrayAt(0));
    QCOMPARE(array.ToString(), QString("[2,3]"));
    QCOMPARE(array.ArraySize(), 2);
    QCOMPARE(obj.ArraySize(), -1);
    QVERIFY(array.GetArrayAt(2).IsNull());
    QVERIFY(array.GetArrayAt(-1).IsNull());
    QVERIFY(!array.Add("k", "v")); // not an object

    // Unlike Add(key, QList<int>), an empty list still makes an array.
    QCOMPARE(CJsonNode::IntArray({}).ToString(), QString("[]"));
    QCOMPARE(CJsonNode::IntArray({3, -1, 2}).ToString(), QString("[3,-1,2]"));
}

// The top level of a copy separates on its first change, while the containers nested in it stay
// shared. The test follows "inner" through a copy, a view and a copying getter to show which
// changes reach the source.
void TestCJsonNode::copyAndBorrowSharing()
{
    CJsonNode source;
    QVERIFY(source.SetContent("{\"inner\":{\"a\":1},\"list\":[1]}"));
    CJsonNode copy(source);
    copy.Add("extra", "x");
    QCOMPARE(source.GetString("extra"), QString());

    CJsonNode inner = copy.GetObject("inner");
    QVERIFY(!inner.IsNull());
    // inner is a view into copy, and since that object is also the one in source, the new member
    // shows up there.
    inner.Add("b", qint64(2));
    QCOMPARE(source.ToString(), QString("{\"inner\":{\"a\":1,\"b\":2},\"list\":[1]}"));

    copy.GetArray("list").AppendArray(qint64(7));
    QCOMPARE(source.GetArray("list").ArraySize(), 2);

    CJsonNode out;
    // The form with an out parameter hands over a copy, so adding "c" to it stays out of source.
    QVERIFY(source.GetObject("inner", out));
    out.Add("c", qint64(3));
    QCOMPARE(source.GetObject("inner").GetString("c"), QString()); // a copy, not a view
    // A member of the wrong type sets the out parameter to null instead of leaving the earlier
    // object in it.
    QVERIFY(!source.GetObject("list", out));
    QVERIFY(out.IsNull());
    QVERIFY(source.GetObject("").IsNull());
    QVERIFY(source.GetArray("inner").IsNull());

    // Adding a node shares its nested values with the caller.
    CJsonNode holder(CJsonNode::Object);
    CJsonNode sub(CJsonNode::Object);
    CJsonNode deep(CJsonNode::Object);
    sub.Add("deep", deep);
    holder.Add("sub", sub);
    // sub was already stored, yet the change arrives in holder, because both hold the same "deep"
    // object.
    sub.GetObject("deep").Add("z", qint64(1));
    QCOMPARE(holder.ToString(), QString("{\"sub\":{\"deep\":{\"z\":1}}}"));
}

namespace {

// Names the changes the sharing test goes through. They travel as int in the data table, which
// needs no metatype declaration. A new value needs a case in Change() and a row in
// copiesShareUntilChanged_data().
enum Mutator
{
    AddText,
    AddIfNotEmpty,
    AddChars,
    AddInt64,
    AddInt,
    AddUInt,
    AddBool,
    AddIntList,
    AddStringList,
    AddNode,
    AppendNode,
    AppendText,
    AppendChars,
    AppendInt64,
    AppendInt,
    Del,
    RemoveAt,
    SetContent,
    Assign,
    MoveAssign
};

// Applies one change, for which the node must have the right shape: an object for Add, one with
// "a" for Del, an array for AppendArray and a non-empty one for RemoveAt. A failing QVERIFY
// returns only from this function, so the calling test goes on with whatever the node holds.
void Change(CJsonNode &node, int mutator)
{
    CJsonNode other(CJsonNode::Object);
    other.Add("o", qint64(9));
    switch (mutator) {
    case AddText:
        QVERIFY(node.Add("k", QString("v")));
        break;
    case AddIfNotEmpty:
        QVERIFY(node.AddIfNotEmpty("k", "v"));
        break;
    case AddChars:
        // Needs an overload for plain chars: a literal converts to bool before it converts to
        // QString, and would then be stored as true.
        QVERIFY(node.Add("k", "v"));
        break;
    case AddInt64:
        QVERIFY(node.Add("k", qint64(5)));
        break;
    case AddInt:
        QVERIFY(node.Add("k", 5));
        break;
    case AddUInt:
        QVERIFY(node.Add("k", uint(5)));
        break;
    case AddBool:
        QVERIFY(node.Add("k", true));
        break;
    case AddIntList:
        QVERIFY(node.Add("k", QList<int>{1, 2}));
        break;
    case AddStringList:
        QVERIFY(node.Add("k", QStringList{"x"}));
        break;
    case AddNode:
        QVERIFY(node.Add("k", other));
        break;
    case AppendNode:
        QVERIFY(node.AppendArray(other));
        break;
    case AppendText:
        QVERIFY(node.AppendArray(QString("v")));
        break;
    case AppendChars:
        QVERIFY(node.AppendArray("v"));
        break;
    case AppendInt64:
        QVERIFY(node.AppendArray(qint64(5)));
        break;
    case AppendInt:
        QVERIFY(node.AppendArray(5));
        break;
    case Del:
        QVERIFY(node.Del("a"));
        break;
    case RemoveAt:
        QVERIFY(node.RemoveArrayAt(0));
        break;
    case SetContent:
        QVERIFY(node.SetContent("[0]"));
        break;
    case Assign:
        node = other;
        break;
    case MoveAssign:
        node = CJsonNode(CJsonNode::Array);
        break;
    }
}

} // namespace

void TestCJsonNode::copiesShareUntilChanged_data()
{
    QTest::addColumn<int>("mutator");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("changed");
    const QString object = "{\"a\":{\"n\":1},\"b\":[1]}";
    const QString array = "[{\"n\":1},2]";
    QTest::newRow("Add text") << int(AddText) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":\"v\"}";
    QTest::newRow("AddIfNotEmpty") << int(AddIfNotEmpty) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":\"v\"}";
    QTest::newRow("Add chars") << int(AddChars) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":\"v\"}";
    QTest::newRow("Add qint64") << int(AddInt64) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":5}";
    QTest::newRow("Add int") << int(AddInt) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":5}";
    QTest::newRow("Add uint") << int(AddUInt) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":5}";
    QTest::newRow("Add bool") << int(AddBool) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":true}";
    QTest::newRow("Add int list") << int(AddIntList) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":[1,2]}";
    QTest::newRow("Add string list") << int(AddStringList) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":[\"x\"]}";
    QTest::newRow("Add node") << int(AddNode) << object << "{\"a\":{\"n\":1},\"b\":[1],\"k\":{\"o\":9}}";
    QTest::newRow("replace a member") << int(AddText) << "{\"k\":1}"
                                      << "{\"k\":\"v\"}";
    QTest::newRow("AppendArray node") << int(AppendNode) << array << "[{\"n\":1},2,{\"o\":9}]";
    QTest::newRow("AppendArray text") << int(AppendText) << array << "[{\"n\":1},2,\"v\"]";
    QTest::newRow("AppendArray chars") << int(AppendChars) << array << "[{\"n\":1},2,\"v\"]";
    QTest::newRow("AppendArray qint64") << int(AppendInt64) << array << "[{\"n\":1},2,5]";
    QTest::newRow("AppendArray int") << int(AppendInt) << array << "[{\"n\":1},2,5]";
    QTest::newRow("Del") << int(Del) << object << "{\"b\":[1]}";
    QTest::newRow("RemoveArrayAt") << int(RemoveAt) << array << "[2]";
    QTest::newRow("SetContent") << int(SetContent) << object << "[0]";
    QTest::newRow("assignment") << int(Assign) << object << "{\"o\":9}";
    QTest::newRow("move assignment") << int(MoveAssign) << array << "[]";
}

// Runs one change from both sides of a shared value. The changed node must split off, and the
// other holders must keep the original text.
void TestCJsonNode::copiesShareUntilChanged()
{
    QFETCH(int, mutator);
    QFETCH(QString, json);
    QFETCH(QString, changed);
    CJsonNode source;
    QVERIFY(source.SetContent(json));

    // Changed through the copy, by construction and by assignment alike.
    for (bool assigned : {false, true}) {
        CJsonNode copy;
        if (assigned)
            copy = source;
        else
            copy = CJsonNode(source);
        // Checked before the change, so that the check after it can't pass merely because the copy
        // was never shared.
        QVERIFY(copy.IsSharedWith(source));
        Change(copy, mutator);
        QVERIFY(!copy.IsSharedWith(source));
        QCOMPARE(copy.ToString(), changed);
        QCOMPARE(source.ToString(), json);
    }

    // Changed through the source, with two copies holding the old value.
    CJsonNode first(source);
    CJsonNode second(first);
    Change(source, mutator);
    QCOMPARE(source.ToString(), changed);
    QCOMPARE(first.ToString(), json);
    QCOMPARE(second.ToString(), json);
    QVERIFY(second.IsSharedWith(first));
}

void TestCJsonNode::viewsAndStoredNodesStayApart()
{
    CJsonNode source;
    QVERIFY(source.SetContent("{\"o\":{\"k\":1},\"a\":[{\"x\":1}]}"));

    // A copy of a view is a value: later changes through the view reach
    // the parent, not the copy, and the copy's changes reach neither.
    CJsonNode view = source.GetObject("o");
    CJsonNode kept(view);
    view.Add("v", qint64(2));
    QCOMPARE(source.GetObject("o").GetInt("v"), 2);
    QCOMPARE(kept.ToString(), QString("{\"k\":1}"));
    kept.Add("c", qint64(3));
    QCOMPARE(source.ToString(), QString("{\"o\":{\"k\":1,\"v\":2},\"a\":[{\"x\":1}]}"));

    // Elements share the array's element until one is changed.
    QList<CJsonNode> rows = source.GetArray("a").Elements();
    QCOMPARE(rows.size(), 1);
    // The nodes are copied once the non-const rows[0] detaches the list; const keeps copies[0]
    // from detaching in turn. The copied nodes go on sharing their JSON.
    const QList<CJsonNode> copies = rows;
    QVERIFY(copies[0].IsSharedWith(rows[0]));
    // Unlike a view from GetArrayAt(), a node from Elements() splits off when changed, so neither
    // the other list nor the array in source sees "y".
    rows[0].Add("y", qint64(2));
    QCOMPARE(rows[0].ToString(), QString("{\"x\":1,\"y\":2}"));
    QCOMPARE(copies[0].ToString(), QString("{\"x\":1}"));
    QCOMPARE(source.GetArray("a").ToString(), QString("[{\"x\":1}]"));
    QCOMPARE(source.GetArray("a").Elements(0).size(), 0);

    // A node added while its caller still holds it is stored as a container
    // of its own: a change through the holder's view stays out of the caller's node.
    CJsonNode sub(CJsonNode::Object);
    CJsonNode holder(CJsonNode::Object);
    holder.Add("sub", sub);
    holder.GetObject("sub").Add("z", qint64(1));
    QCOMPARE(holder.ToString(), QString("{\"sub\":{\"z\":1}}"));
    CJsonNode list(CJsonNode::Array);
    list.AppendArray(sub);
    list.GetArrayAt(0).Add("z", qint64(1));
    QCOMPARE(sub.ToString(), QString("{}"));
    // A node added to itself makes no loop.
    QVERIFY(holder.Add("self", holder));
    // The nested copy shows holder as it was before the call, so it has "sub" but no "self" of its
    // own.
    QCOMPARE(holder.ToString(), QString("{\"sub\":{\"z\":1},\"self\":{\"sub\":{\"z\":1}}}"));
}

namespace {

CJsonNode MakeParent()
{
    CJsonNode parent;
    parent.SetContent("{\"o\":{\"k\":\"v\"},\"a\":[{\"x\":1}]}");
    return parent;
}

} // namespace

void TestCJsonNode::borrowedOutlivesParent()
{
    // The child is the very view handed out (no copy is made), and the
    // parent is a temporary that is gone at the end of each line.
    CJsonNode child = MakeParent().GetObject("o");
    // Two temporaries vanish here, the parent and the view of its array, so the element has to
    // keep its JSON alive by itself.
    CJsonNode element = MakeParent().GetArray("a").GetArrayAt(0);
    QCOMPARE(child.GetString("k"), QString("v"));
    QCOMPARE(element.GetInt("x"), 1);
    QCOMPARE(child.ToString(), QString("{\"k\":\"v\"}"));
}

void TestCJsonNode::selfAssignment()
{
    CJsonNode node;
    QVERIFY(node.SetContent("{\"o\":{\"k\":\"v\"}}"));
    CJsonNode &same = node;
    node = same;
    QCOMPARE(node.ToString(), QString("{\"o\":{\"k\":\"v\"}}"));
    // The new value is a part of the old one: releasing the old object first could take "o" with
    // it.
    node = node.GetObject("o");
    QCOMPARE(node.ToString(), QString("{\"k\":\"v\"}"));
}

void TestCJsonNode::msecToString_data()
{
    QTest::addColumn<int>("msec");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << -5 << "00:00:00";
    QTest::newRow("zero") << 0 << "00:00:00";
    // 3723 s are 1 h, 2 min and 3 s; the 999 ms are cut off, not rounded up.
    QTest::newRow("1h2m3s") << (3723 * 1000 + 999) << "01:02:03";
    // 25 h are 90000000 ms, which still fits int. Hours start again at 24, leaving 1.
    QTest::newRow("25 hours wraps") << 25 * 3600 * 1000 << "01:00:00";
}

void TestCJsonNode::msecToString()
{
    QFETCH(int, msec);
    QFETCH(QString, text);
    QCOMPARE(MsecToString(msec), text);
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included because the class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCJsonNode)
#include "tst_cjsonnode.moc"
