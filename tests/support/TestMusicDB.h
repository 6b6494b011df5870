#ifndef TESTMUSICDB_H
#define TESTMUSICDB_H

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class CJsonNode;
class TestDevice;

// The device's music database for tests: a private in-memory SQLite
// database (Qt's QSQLITE driver) with the device's tables and a small
// fixture library. Every instance has its own connection and data.
//
// Fixture (ids are ROWIDs):
//   Artists 1 "Ada Quartet", 2 "Ben Marlow", 3 "Cleo Dawn",
//           4 "O'Neil \"Big\" Band", 5 "Gone Artist" (deleted, no songs).
//   Albums  1 "Autumn Lines" (Ada, songs 1-3),
//           2 "Blue Harbour" (Ben, two discs: songs 4, 5 | 6, 7),
//           3 "City Mix" (compilation by album artist 1 "Various Artists":
//             songs 8-10 by Ada, Ben, Cleo),
//           4 "Dawn Songs" (Cleo, songs 11, 12 and the deleted song 13;
//             song 12 lies on the unmounted file system),
//           5 "Lost Tapes" (deleted album, deleted song 14),
//           6 "Say \"When\"" (O'Neil, song 15 "It's 100% Done").
//   Playlists 1 "Evening" (songs 10, 2, 12, 4 in that order; 12 unmounted),
//             2 "Workout" (songs 5, 7), 3 "Old List" (deleted),
//             4 "Quiet" (only the unmounted song 12).
class TestMusicDB
{
public:
    TestMusicDB();
    ~TestMusicDB();
    TestMusicDB(const TestMusicDB &) = delete;
    TestMusicDB &operator=(const TestMusicDB &) = delete;

    bool IsOpen() const;
    QSqlDatabase Database() const;

    // Runs one SQL text. A select gives its rows (column names as keys);
    // anything else gives no rows. On an SQL error ok is false and error
    // holds the driver's text.
    struct Outcome
    {
        bool ok = false;
        bool isSelect = false;
        QString error;
        QStringList columns;
        QList<QVariantList> rows;
    };
    Outcome Run(const QString &sql) const;

    // One column of the rows of a select, as integers (empty on error).
    QList<qint64> Column(const QString &sql, const QString &column) const;

    // The device's reply to {"Cmd0":"Query",...,"Sql":sql}:
    // {"success":true,"msg":"","Result":[rows]} for a select (rows as objects,
    // column names as keys, NULL values left out), {"success":true,"msg":""}
    // for other statements, {"success":false,"msg":error} on an SQL error.
    CJsonNode Reply(const QString &sql) const;
    QByteArray ReplyText(const QString &sql) const;

    // Answers a whole command node: a "Query" command by its "Sql", anything
    // else with a null node (the caller decides).
    CJsonNode Answer(const CJsonNode &command) const;

    // The device's answer to the program's own "All" query of the albums
    // (SQLManager::GetQueryCategoryList) over a library of rows albums, ids
    // from first + 1: the columns that query selects, every value as text,
    // as its "As":true asks. For large listings in tests and benchmarks.
    static QByteArray AlbumListing(int rows, int first = 0);
    // The same of the program's own query of every track
    // (SQLManager::GetQueryTrackList), over a library of rows tracks.
    static QByteArray TrackListing(int rows, int first = 0);
    // A reply of count rows, each the text row, beside the message msg: the
    // shapes a hostile device sends.
    static QByteArray Listing(const QByteArray &msg, const QByteArray &row, int count);

private:
    // The answer to sql of the program's own, rows long: its columns, every
    // value a text made up for the column.
    static QByteArray OwnListing(const QString &sql, int rows, int first);

public:
    // Makes the device answer every "Query" command from this database. The
    // database must outlive the device's use of it.
    void Serve(TestDevice &device) const;

private:
    bool Exec(const QString &sql);
    void CreateSchema();
    void LoadFixture();

    QString m_Connection;
    bool m_bOpen = false;
};

#endif // TESTMUSICDB_H
