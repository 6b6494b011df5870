/*
 * Builds an in-memory SQLite library and answers SQL from it in the shape of the device's JSON
 * replies. The constructor opens a connection, creates the tables and then loads the rows; a
 * failure in any of these leaves IsOpen false. Queries go through Run, whose Outcome Column
 * reduces to integers and Reply turns into JSON, and Serve hooks that reply up to a TestDevice.
 * The static listing makers work differently: they write JSON text directly, and OwnListing uses a
 * short-lived database just to learn which columns a query selects.
 */
#include "support/TestMusicDB.h"

#include "manager/MusicDBTypes.h"
#include "manager/SQLManager.h"
#include "support/TestDevice.h"
#include "util/CJsonNode.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Qt keeps connections in one process-wide table by name, so each instance needs a name of its
// own. Relaxed order is enough because only the uniqueness of the number matters.
QAtomicInt g_connectionSerial;

// No table declares a key column: ids are SQLite's implicit rowid, which the item and song inserts
// set explicitly. The indexes stand after the tables because an index needs its table to exist,
// and the entries run in array order.
const char *const kSchema[] = {
    "create table Song(Name text, IsDel integer default 0, AlbumID integer, AlbumArtistID integer,"
    " ArtistID integer, ComposerID integer, GenreID integer, MoodID integer, FolderID integer,"
    " FilePathID integer, Year integer, CdNumber integer, Track integer, Tempo integer, FileName text,"
    " favorite integer default 0, rating integer default 0, playcnt integer default 0,"
    " zef_time integer, zef_Bitrate integer, zef_Samplerate integer)",
    "create table Album(Name text, IsDel integer default 0, favorite integer default 0, rating integer default 0)",
    "create table AlbumArtist(Name text, IsDel integer default 0, favorite integer default 0, rating integer default "
    "0)",
    "create table Artist(Name text, IsDel integer default 0, favorite integer default 0, rating integer default 0)",
    "create table Composer(Name text, IsDel integer default 0, favorite integer default 0, rating integer default 0)",
    "create table Genre(Name text, IsDel integer default 0, favorite integer default 0, rating integer default 0)",
    "create table Mood(Name text, IsDel integer default 0, favorite integer default 0, rating integer default 0)",
    "create table Folder(Name text, IsDel integer default 0, favorite integer default 0, rating integer default 0)",
    "create table Pls(Name text, IsDel integer default 0)",
    "create table PlsSong(PlsID integer, SongID integer, Seq integer)",
    "create table FilePath(FsUuidID integer, Path text)",
    "create table FsUuid(MntPath text)",
    "create index Song_AlbumID on Song(AlbumID)",
    "create index Song_AlbumArtistID on Song(AlbumArtistID)",
    "create index Song_ArtistID on Song(ArtistID)",
    "create index Song_ComposerID on Song(ComposerID)",
    "create index Song_GenreID on Song(GenreID)",
    "create index Song_MoodID on Song(MoodID)",
    "create index Song_FolderID on Song(FolderID)",
    "create index Song_FilePathID on Song(FilePathID)",
    "create index PlsSong_PlsID on PlsSong(PlsID)",
};

// rowid, Name, IsDel, favorite, rating
const char *const kItems[] = {
    "insert into Artist(rowid, Name, IsDel, favorite, rating) values"
    " (1, 'Ada Quartet', 0, 1, 4), (2, 'Ben Marlow', 0, 0, 2), (3, 'Cleo Dawn', 0, 1, 5),"
    " (4, 'O''Neil \"Big\" Band', 0, 0, 0), (5, 'Gone Artist', 1, 1, 5)",
    "insert into AlbumArtist(rowid, Name, IsDel, favorite, rating) values"
    " (1, 'Various Artists', 0, 0, 0), (2, 'Ada Quartet', 0, 1, 4), (3, 'Ben Marlow', 0, 0, 2),"
    " (4, 'Cleo Dawn', 0, 0, 3), (5, 'O''Neil \"Big\" Band', 0, 0, 0)",
    "insert into Album(rowid, Name, IsDel, favorite, rating) values"
    " (1, 'Autumn Lines', 0, 1, 4), (2, 'Blue Harbour', 0, 0, 3), (3, 'City Mix', 0, 1, 5),"
    " (4, 'Dawn Songs', 0, 0, 0), (5, 'Lost Tapes', 1, 1, 5), (6, 'Say \"When\"', 0, 0, 2)",
    "insert into Composer(rowid, Name, IsDel, favorite, rating) values"
    " (1, 'A. Lind', 0, 0, 0), (2, 'B. Marlow', 0, 1, 3), (3, 'Traditional', 0, 0, 0)",
    "insert into Genre(rowid, Name, IsDel, favorite, rating) values"
    " (1, 'Jazz', 0, 1, 4), (2, 'Rock', 0, 0, 2), (3, 'Classical', 0, 0, 0), (4, 'Old Genre', 1, 0, 0)",
    "insert into Mood(rowid, Name, IsDel, favorite, rating) values"
    " (1, 'Calm', 0, 1, 3), (2, 'Bright', 0, 0, 0), (3, 'Dark', 0, 0, 0)",
    "insert into Folder(rowid, Name, IsDel, favorite, rating) values"
    " (1, 'Autumn Lines', 0, 0, 0), (2, 'Blue Harbour', 0, 1, 0), (3, 'City Mix', 0, 0, 0), (4, 'Misc', 0, 0, 0)",
    "insert into FsUuid(rowid, MntPath) values (1, '/mnt/hdd'), (2, '')",
    "insert into FilePath(rowid, FsUuidID, Path) values (1, 1, '/mnt/hdd/music'), (2, 2, '/usb/music'), (3, 1, "
    "'/mnt/hdd/mix')",
    "insert into Pls(rowid, Name, IsDel) values (1, 'Evening', 0), (2, 'Workout', 0), (3, 'Old List', 1), (4, 'Quiet', "
    "0)",
    "insert into PlsSong(PlsID, SongID, Seq) values"
    " (1, 10, 1), (1, 2, 2), (1, 12, 3), (1, 4, 4), (2, 7, 2), (2, 5, 1), (3, 1, 1), (4, 12, 1)",
};

// The ID columns hold rowids from kItems: song 10 has AlbumID 3, AlbumArtistID 1 and ArtistID 3,
// so it is on 'City Mix' by 'Various Artists' and sung by 'Cleo Dawn'. No foreign key guards these
// links, so renumbering an item means changing its songs too. Deleted song 13 has the highest
// playcnt, 99, so a query that forgets IsDel puts it first when ordering by plays.
const char *const kSongs =
    "insert into Song(rowid, Name, IsDel, AlbumID, AlbumArtistID, ArtistID, ComposerID, GenreID, MoodID,"
    " FolderID, FilePathID, Year, CdNumber, Track, Tempo, FileName, favorite, rating, playcnt,"
    " zef_time, zef_Bitrate, zef_Samplerate) values"
    " (1, 'First Frost', 0, 1, 2, 1, 1, 1, 1, 1, 1, 2001, 1, 1, 90, '01 First Frost.flac', 1, 4, 12, 200, 900, 44100),"
    " (2, 'Leaf Fall', 0, 1, 2, 1, 1, 1, 1, 1, 1, 2001, 1, 2, 100, '02 Leaf Fall.flac', 0, 3, 5, 240, 900, 44100),"
    " (3, 'Say \"Hello\"', 0, 1, 2, 1, 3, 1, 2, 1, 1, 2001, 1, 3, 110, '03 Say Hello.mp3', 0, 0, 0, 180, 320, 44100),"
    " (4, 'Harbour Lights', 0, 2, 3, 2, 2, 2, 2, 2, 1, 2005, 1, 1, 120, '1-01 Harbour Lights.flac', 1, 5, 30, 300, "
    "1400, 96000),"
    " (5, 'Low Tide', 0, 2, 3, 2, 2, 2, 3, 2, 1, 2005, 1, 2, 70, '1-02 Low Tide.wav', 0, 2, 2, 260, 1411, 44100),"
    " (6, 'Night Ferry', 0, 2, 3, 2, 2, 2, 3, 2, 1, 2005, 2, 1, 80, '2-01 Night Ferry.flac', 0, 0, 8, 310, 1400, "
    "96000),"
    " (7, 'Dawn Crossing', 0, 2, 3, 2, 2, 2, 2, 2, 1, 2005, 2, 2, 95, '2-02 Dawn Crossing.dsf', 1, 4, 1, 280, 5644, "
    "2822400),"
    " (8, 'Mix One', 0, 3, 1, 1, 1, 1, 1, 3, 3, 2012, 1, 1, 128, '01 Mix One.m4a', 0, 0, 20, 210, 256, 44100),"
    " (9, 'Mix Two', 0, 3, 1, 2, 2, 2, 2, 3, 3, 2012, 1, 2, 124, '02 Mix Two.mp3', 0, 3, 0, 220, 320, 44100),"
    " (10, 'Mix Three', 0, 3, 1, 3, 3, 3, 1, 3, 3, 2012, 1, 3, 118, '03 Mix Three.flac', 1, 5, 15, 230, 900, 48000),"
    " (11, 'Morning Song', 0, 4, 4, 3, 3, 3, 1, 4, 1, 2018, 1, 1, 60, '01 Morning Song.flac', 0, 1, 3, 190, 900, "
    "44100),"
    " (12, 'Unplugged Demo', 0, 4, 4, 3, 3, 3, 3, 4, 2, 2018, 1, 2, 65, '02 Unplugged Demo.flac', 0, 0, 50, 170, 900, "
    "44100),"
    " (13, 'Erased Track', 1, 4, 4, 3, 3, 3, 1, 4, 1, 2018, 1, 3, 66, '03 Erased Track.flac', 1, 5, 99, 150, 900, "
    "44100),"
    " (14, 'Lost One', 1, 5, 3, 2, 1, 2, 2, 2, 1, 1999, 1, 1, 70, '01 Lost One.mp3', 0, 0, 0, 200, 320, 44100),"
    " (15, 'It''s 100% Done', 0, 6, 5, 4, 3, 2, 2, 4, 1, 2020, 1, 1, 100, '01 Done.ogg', 0, 0, 4, 200, 500, 44100)";

} // namespace

TestMusicDB::TestMusicDB()
{
    // fetchAndAddRelaxed returns the value before the addition, so the first instance is
    // "TestMusicDB-0".
    m_Connection = QString("TestMusicDB-%1").arg(g_connectionSerial.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_Connection);
    // The data lives exactly as long as this connection; closing it discards the library, and a
    // second connection to ":memory:" would see an empty database.
    db.setDatabaseName(":memory:");
    m_bOpen = db.open();
    if (!m_bOpen) {
        qWarning("TestMusicDB: %s", qPrintable(db.lastError().text()));
        return;
    }
    // The tables have to be there before the inserts. Either step may still set m_bOpen back to
    // false through Exec.
    CreateSchema();
    LoadFixture();
}

TestMusicDB::~TestMusicDB()
{
    {
        // The inner block makes this handle go away before removeDatabase, which warns that the
        // connection is still in use if a QSqlDatabase copy remains. The false argument keeps Qt
        // from opening the connection again just to close it.
        QSqlDatabase db = QSqlDatabase::database(m_Connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_Connection);
}

bool TestMusicDB::IsOpen() const
{
    // True means the connection opened and each setup statement succeeded. Later errors in Run
    // don't change it.
    return m_bOpen;
}

QSqlDatabase TestMusicDB::Database() const
{
    // The returned handle shares the connection, so a caller must let go of it before this object
    // is destroyed. Qt also requires a connection to be used in the thread that created it.
    return QSqlDatabase::database(m_Connection, false);
}

bool TestMusicDB::Exec(const QString &sql)
{
    QSqlQuery query(Database());
    if (query.exec(sql))
        return true;
    qWarning("TestMusicDB: %s in %s", qPrintable(query.lastError().text()), qPrintable(sql));
    // The flag is never set back to true, so one bad statement marks the whole fixture as
    // unusable. The setup loops carry on regardless, and each failing statement gets its own
    // warning.
    m_bOpen = false;
    return false;
}

void TestMusicDB::CreateSchema()
{
    // Each array entry is a single statement, as the SQLite driver doesn't run several in one
    // exec.
    for (const char *sql : kSchema)
        Exec(QString::fromUtf8(sql));
}

void TestMusicDB::LoadFixture()
{
    for (const char *sql : kItems)
        Exec(QString::fromUtf8(sql));
    Exec(QString::fromUtf8(kSongs));
}

TestMusicDB::Outcome TestMusicDB::Run(const QString &sql) const
{
    // The const covers the C++ object only: an update or delete passed in here does change the
    // data that later calls see.
    Outcome out;
    QSqlQuery query(Database());
    // Must be set before exec. The rows are read once from front to back and copied out, so the
    // driver needn't cache them for going back.
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        out.error = query.lastError().text();
        return out;
    }
    out.ok = true;
    out.isSelect = query.isSelect();
    if (!out.isSelect)
        return out;
    // The names come from the query's record and not from a row, so a select that finds nothing
    // still reports its columns. OwnListing and Column rely on columns being filled.
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        out.columns << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        // Values are read by position, so row.at(i) belongs to columns.at(i) even if two columns
        // share a name.
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        out.rows << row;
    }
    return out;
}

QList<qint64> TestMusicDB::Column(const QString &sql, const QString &column) const
{
    QList<qint64> values;
    const Outcome out = Run(sql);
    // After an SQL error the column list is empty and the index is -1. A misspelt column, an error
    // and a select without rows therefore all look the same to the caller; use Run to tell them
    // apart.
    const int index = out.columns.indexOf(column);
    if (!out.ok || index < 0)
        return values;
    for (const QVariantList &row : out.rows)
        values << row.at(index).toLongLong();
    return values;
}

CJsonNode TestMusicDB::Reply(const QString &sql) const
{
    CJsonNode reply(CJsonNode::Object);
    const Outcome out = Run(sql);
    if (!out.ok) {
        reply.Add("success", false);
        reply.Add("msg", out.error);
        return reply;
    }
    reply.Add("success", true);
    reply.Add("msg", QString());
    if (!out.isSelect)
        return reply;
    // Added even when there are no rows, so an empty select is told from a non-select by an empty
    // "Result" array.
    CJsonNode result(CJsonNode::Array);
    for (const QVariantList &row : out.rows) {
        CJsonNode item(CJsonNode::Object);
        for (int i = 0; i < out.columns.size(); ++i) {
            const QVariant &value = row.at(i);
            // The key is missing from this row's object only; other rows that have a value keep
            // it.
            if (value.isNull())
                continue;
            switch (value.type()) {
            case QVariant::Int:
            case QVariant::LongLong:
            case QVariant::UInt:
            case QVariant::ULongLong:
                item.Add(out.columns.at(i), (qint64)value.toLongLong());
                break;
            case QVariant::Double:
                // SQLite gives a double for an expression such as an average. A whole one is
                // written as an integer, 4.0 as 4, while 2.5 differs from its integer form and
                // goes out as the text "2.5".
                if (value.toDouble() == (double)value.toLongLong())
                    item.Add(out.columns.at(i), (qint64)value.toLongLong());
                else
                    item.Add(out.columns.at(i), value.toString());
                break;
            default:
                item.Add(out.columns.at(i), value.toString());
                break;
            }
        }
        result.AppendArray(item);
    }
    reply.Add("Result", result);
    return reply;
}

QByteArray TestMusicDB::ReplyText(const QString &sql) const
{
    return Reply(sql).ToByteArray(true);
}

CJsonNode TestMusicDB::Answer(const CJsonNode &command) const
{
    // The comparison respects case, so "query" gets the null node as well.
    if (command.GetString("Cmd0") != QLatin1String("Query"))
        return CJsonNode();
    return Reply(command.GetString("Sql"));
}

void TestMusicDB::Serve(TestDevice &device) const
{
    // The SQL runs when the request arrives, so a reply shows the data as it is then, including
    // changes a test made after calling Serve.
    device.SetHandler("Query", [this](const CJsonNode &request) { return ReplyText(request.GetString("Sql")); });
}

QByteArray TestMusicDB::Listing(const QByteArray &msg, const QByteArray &row, int count)
{
    // msg and row are pasted in as they are, without escaping: the caller supplies finished JSON
    // text, and whatever is malformed in it reaches the reader unchanged.
    QByteArray out = "{\"success\":true,\"msg\":\"" + msg + "\",\"Result\":[";
    // Room for each row with a comma, plus the closing "]}". Three rows of 10 bytes reserve 35
    // more and use 34, as the first row has no comma, so the loop doesn't reallocate.
    out.reserve(out.size() + count * (row.size() + 1) + 2);
    for (int i = 0; i < count; ++i)
        out += i ? "," + row : row;
    return out + "]}";
}

QByteArray TestMusicDB::AlbumListing(int rows, int first)
{
    // The SQL is needed only for its column list; the fixture albums it finds are thrown away by
    // OwnListing.
    return OwnListing(SQLManager().GetQueryCategoryList(iCategory_Album, 0, true, QString(), QString(), QString(),
                                                        QString(), -1, 0, 0, 0, 0),
                      rows, first);
}

QByteArray TestMusicDB::TrackListing(int rows, int first)
{
    return OwnListing(SQLManager().GetQueryTrackList(-1, iCategory_Track, 0, true, QString(), QString(), QString(),
                                                     QString(), -1, -1, -1, 0, 0, -1),
                      rows, first);
}

QByteArray TestMusicDB::OwnListing(const QString &sql, int rows, int first)
{
    // The columns as the program's own query selects them.
    const TestMusicDB db;
    // If the query fails here, the column list is empty and the listing consists of rows written
    // as {}.
    const QStringList columns = db.Run(sql).columns;
    // Each key is built once with its quotes, colon and the opening quote of the value, for
    // example "id":" and the closing quote is added after the value. That spares repeating the
    // conversion for each row.
    QList<QByteArray> keys;
    for (const QString &column : columns)
        keys << "\"" + column.toUtf8() + "\":\"";
    QByteArray out = "{\"success\":true,\"msg\":\"\",\"Result\":[";
    // An estimate of 240 bytes a row; a longer listing still works, as the array grows.
    out.reserve(rows * 240 + 64);
    // Values made from first + i continue from one listing to the next, while those made from i
    // alone, such as favorite and rating, start over. With rows 100 and first 200 the ids run from
    // 201 to 300.
    for (int i = 0; i < rows; ++i) {
        out += i ? ",{" : "{";
        for (int c = 0; c < columns.size(); ++c) {
            const QString &column = columns.at(c);
            QByteArray value;
            // Related columns agree with each other: row 905 has ArtistID 5 and "Artist 5", both
            // modulo 900. AlbumID moves on every twelve tracks, so with first 0 row 11 is Track 12
            // of album 1 and row 12 is Track 1 of album 2; the two stay in step when first is a
            // multiple of 12. A column not named in this chain gets its own name and the row
            // number.
            if (column == "id")
                value = QByteArray::number(first + i + 1);
            else if (column == "title" || column == "Album")
                value = "Album title " + QByteArray::number(first + i + 1);
            else if (column == "subtitle" || column == "Artist" || column == "AlbumArtist")
                value = "Artist " + QByteArray::number((first + i) % 900);
            else if (column == "favorite")
                value = QByteArray::number(i % 2);
            else if (column == "rating")
                value = QByteArray::number(i % 6);
            else if (column == "count")
                value = QByteArray::number(1 + i % 24);
            else if (column == "Genre")
                value = "Genre " + QByteArray::number(i % 40);
            // A track's numbers are short, as a real library's are.
            else if (column == "time")
                value = QByteArray::number(100 + i % 500);
            else if (column == "Year")
                value = QByteArray::number(1960 + i % 60);
            else if (column == "AlbumID")
                value = QByteArray::number(1 + (first + i) / 12);
            else if (column == "ArtistID")
                value = QByteArray::number((first + i) % 900);
            else if (column == "CdNumber" || column == "Tempo")
                value = "1";
            else if (column == "Track")
                value = QByteArray::number(1 + i % 12);
            else if (column == "samplerate")
                value = "44100";
            else if (column == "Bitrate")
                value = "1411";
            else if (column == "Format")
                value = "flac";
            else if (column == "Composer" || column == "Mood")
                value = column.toUtf8() + " " + QByteArray::number(i % 300);
            else
                value = column.toUtf8() + " " + QByteArray::number(i);
            // Numbers are quoted too, unlike in Reply. Nothing is escaped: the made-up values need
            // none, but a column name with a quote or backslash would break the JSON.
            out += (c ? "," : "") + keys.at(c) + value + "\"";
        }
        out += "}";
    }
    return out + "]}";
}
