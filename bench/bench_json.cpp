// A 20k- or 200k-row "Result" reply parsed into the row nodes the managers
// use, against QJsonDocument and against raw Jansson (load and free).
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <jansson.h>

#include "BenchUtil.h"
#include "manager/BaseManager.h"

// Builds one reply in memory and times three parsers over it, each a lambda returning the number
// of rows it found. A count other than the one asked for ends the run with exit code 1 before that
// parser's time is printed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? atoi(argv[1]) : 20000;
    const QByteArray bytes = BenchUtil::ResultReply(rows);
    // Decoded ahead of the timer, so the "project" figure leaves out the conversion from UTF-8.
    const QString text = QString::fromUtf8(bytes);
    // Integer division: 20000 rows give "20k", hence json_project_20k_ms; 1500 would give "1k".
    const QString tag = QString::number(rows / 1000) + "k";

    auto project = [&]() {
        CJsonNode node;
        QString errMsg;
        if (BaseManager::ParseReply(text, node, errMsg) != BaseManager::ReplyOk)
            return -1;
        return BaseManager::NodeList(node).size();
    };
    auto qjson = [&]() {
        const QJsonArray array = QJsonDocument::fromJson(bytes).object().value("Result").toArray();
        QList<QJsonObject> list;
        list.reserve(array.size());
        for (const QJsonValue &value : array)
            list << value.toObject();
        return list.size();
    };
    auto jansson = [&]() {
        json_error_t error;
        json_t *root = json_loads(bytes.constData(), 0, &error);
        // The array is borrowed from root, so its size is read before the release. A failed load
        // leaves root null, which Jansson accepts here, giving 0 rows.
        const int size = int(json_array_size(json_object_get(root, "Result")));
        json_decref(root);
        return size;
    };

    QElapsedTimer timer;
    const struct
    {
        const char *name;
        std::function<int()> run;
    } ways[] = {{"project", project}, {"qjsondocument", qjson}, {"jansson", jansson}};
    for (const auto &way : ways) {
        // The best of three: the first parse also warms the allocator.
        double ms = 0;
        int got = 0;
        for (int round = 0; round < 3; ++round) {
            timer.start();
            got = way.run();
            const double took = timer.nsecsElapsed() / 1e6;
            // Round 0 is taken as it is, since qMin against the initial 0 would stay 0.
            ms = round == 0 ? took : qMin(ms, took);
        }
        if (got != rows) {
            std::fprintf(stderr, "%s parsed %d of %d rows\n", way.name, got, rows);
            return 1;
        }
        BenchUtil::Print(QString("json_%1_%2_ms").arg(way.name, tag), ms);
    }
    return 0;
}
