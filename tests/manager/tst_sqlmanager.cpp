/*
 * Checks the SQL texts that SQLManager builds, mainly by running them on the fixture library of
 * TestMusicDB. The golden cases compare whole texts and then the rows they give, and a sweep over
 * the arguments checks that each accepted combination runs. The remaining tests pass ids, keywords
 * and formats that are not plain values and check that they cannot change the statement. The
 * builder reports arguments outside its range by returning an empty text, so callers have to test
 * for that before sending anything.
 */
#include <QtTest>
#include <QSqlQuery>

#include "manager/SQLManager.h"
#include "support/TestMusicDB.h"

// Every text the builder makes is compared with the device's text where it
// matters and run on the device's schema with the fixture library.
class TestSQLManager : public QObject
{
    Q_OBJECT
private slots:
    void sqliteAcceptsDoubleQuotedStrings();
    void sortColumnAndDirection_data();
    void sortColumnAndDirection();
    void golden_data();
    void golden();
    void outOfRangeGivesEmptyText_data();
    void outOfRangeGivesEmptyText();
    void everyTextRuns();
    void idsEnterOnlyAsIntegers_data();
    void idsEnterOnlyAsIntegers();
    void templatesFilledInOnePass();
    void hostileTextStaysLiteral_data();
    void hostileTextStaysLiteral();
};

namespace {

// The values of one column of a select, as text; "#" gives the row count.
QStringList Values(const TestMusicDB &db, const QString &sql, const QString &column, QString *error)
{
    const TestMusicDB::Outcome out = db.Run(sql);
    if (!out.ok) {
        *error = out.error;
        return {};
    }
    // The count is returned as a list of one text, so three rows give {"3"} and a caller can
    // compare it just like column values.
    if (column == QLatin1String("#"))
        return {QString::number(out.rows.size())};
    // The lookup is case sensitive, so the name must be written exactly as the statement returns
    // it, for instance "favorite" and not "Favorite".
    const int index = out.columns.indexOf(column);
    if (index < 0) {
        *error = "no column " + column;
        return {};
    }
    QStringList values;
    for (const QVariantList &row : out.rows)
        values << row.at(index).toString();
    return values;
}

// Maps a category number to its table. The index is not checked, so the caller must keep it within
// 0 to 6. Years (7) and tracks (8) are categories too, but years are read from the Song table and
// tracks are the songs themselves.
QString Table(int category)
{
    static const char *const names[] = {"Album", "AlbumArtist", "Artist", "Composer", "Genre", "Mood", "Folder"};
    return names[category];
}

} // namespace

// The builder puts strings in double quotes, which standard SQL reserves for identifiers. SQLite
// accepts them as strings only as a compatibility feature that a build can switch off. With it
// off, this test fails and explains failures elsewhere, because keyword searches and the mount
// path condition depend on it.
void TestSQLManager::sqliteAcceptsDoubleQuotedStrings()
{
    TestMusicDB db;
    QVERIFY(db.IsOpen());
    QString error;
    // A double-quoted token that names no column is a string literal.
    QCOMPARE(Values(db, "select \"abc\" as t", "t", &error), QStringList{"abc"});
    // Two double quotes with nothing between them are the empty string, the form in which the
    // playlist queries ask for a mounted file system.
    QCOMPARE(Values(db, "select count(*) as n from FsUuid where MntPath != \"\"", "n", &error), QStringList{"1"});
    // Inside a literal a doubled quote stands for one quote, so this pattern looks for names
    // containing Say "When". The keyword escaping relies on the same rule.
    QCOMPARE(Values(db, "select count(*) as n from Album where Name like \"%Say \"\"When\"\"%\"", "n", &error),
             QStringList{"1"});
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The values -1 and 4 lie on either side of 0 to 3 and both give "track", so a sort number without
// a column of its own still yields a usable name.
void TestSQLManager::sortColumnAndDirection_data()
{
    QTest::addColumn<int>("sortType");
    QTest::addColumn<QString>("column");
    QTest::newRow("-1") << -1 << "track";
    QTest::newRow("0") << 0 << "rowid";
    QTest::newRow("1") << 1 << "name";
    QTest::newRow("2") << 2 << "favorite";
    QTest::newRow("3") << 3 << "rating";
    QTest::newRow("4") << 4 << "track";
}

void TestSQLManager::sortColumnAndDirection()
{
    QFETCH(int, sortType);
    QFETCH(QString, column);
    SQLManager m;
    QCOMPARE(m.GetSortColumn(sortType), column);
    QCOMPARE(m.GetSortDirection(true), QString("asc"));
    QCOMPARE(m.GetSortDirection(false), QString("desc"));
}

// Each row holds a built statement, its exact text, and a column with the values it must return.
// An update returns no rows, so its row also names a select that reads the changed value back; for
// the other rows that field is empty. Tabs and runs of spaces in the expected texts are part of
// the comparison.
void TestSQLManager::golden_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("column"); // checked column, "#" for the row count
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("check"); // select run after an update

    // The texts are built while the table is being filled, so golden() itself never calls the
    // builder.
    SQLManager m;
    // The filters are off: "" for the texts, -1 for the numbers, and a count of 0 for no limit.
    // Artist, genre, composer, format, favourite and rating are six slots joined by single spaces,
    // so six empty slots leave the five spaces before "group by". Album 5 is in the table, as the
    // rating update below shows, but is not listed.
    QTest::newRow("category Album plain")
        << m.GetQueryCategoryList(0, 1, true, "", "", "", "", -1, -1, -1, 0, 0)
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\t\t, "
                   "Album.Name as Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, "
                   "Genre.Name as Genre\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join "
                   "AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\twhere Album.IsDel = 0\t     \tgroup "
                   "by Album.rowid\torder by Album.name collate nocase asc\t")
        << "id" << QStringList{"1", "2", "3", "4", "6"} << "";
    // The six filter slots are filled at once. A favourite value of 0 is a real filter for "not a
    // favourite"; only -1 switches it off. The rating is a lower bound here (>= 3). Each clause
    // starts with a space of its own, hence the double spaces between them.
    QTest::newRow("category Album filters")
        << m.GetQueryCategoryList(0, 2, false, "2", "2", "2", "flac", -1, 0, 3, 0, 50)
        << QString(
               "\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
               "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\t\t, "
               "Album.Name as Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as "
               "Genre\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on "
               "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join "
               "Genre on Song.GenreID = Genre.ROWID\twhere Album.IsDel = 0\t and Song.ArtistID = 2  and Song.GenreID = "
               "2  and Song.ComposerID = 2  and Song.FileName like \"%flac%\"  and Album.Favorite = 0  and "
               "Album.Rating >= 3\tgroup by Album.rowid\torder by Album.favorite collate nocase desc\tlimit 0, 50")
        << "id" << QStringList{"2"} << "";
    // A most played value of 3 overrides both the sort and the page: the order is by play count,
    // descending although ascending was asked for, and "limit 100, 50" becomes "limit 0, 3".
    // SQLite takes the play count of a group from an arbitrary row of that group, so the order of
    // the artists is not fixed and only the number of rows is compared.
    QTest::newRow("category Artist most played")
        << m.GetQueryCategoryList(2, 1, true, "", "", "", "", 3, -1, -1, 100, 50)
        << QString("\tselect\t\tArtist.ROWID as id\t\t, Artist.Name as title\t\t, Artist.favorite as favorite\t\t, "
                   "Artist.rating as rating\t\t, count(Artist.ROWID) as count\t\t, Album.Name as Album\t\t, "
                   "AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on Song.AlbumArtistID "
                   "= AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on "
                   "Song.GenreID = Genre.ROWID\twhere Artist.IsDel = 0\t     \tgroup by Artist.rowid\torder by "
                   "song.playcnt collate nocase desc\tlimit 0, 3")
        << "#" << QStringList{"3"} << "";
    // Years have no table of their own. Id and title are both Song.Year, the deletion mark is the
    // song's, and the favourite and rating columns are left out. Sorting by name therefore means
    // sorting by the year.
    QTest::newRow("category Year")
        << m.GetQueryCategoryList(7, 1, true, "", "", "", "", -1, -1, -1, 0, 0)
        << QString("\tselect\t\tSong.Year as id\t\t, Song.Year as title\t\t, count(*) as count\t\t, Album.Name as "
                   "Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as "
                   "Genre\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on "
                   "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner "
                   "join Genre on Song.GenreID = Genre.ROWID\twhere Song.IsDel = 0\t     \tgroup by Song.Year\torder "
                   "by Song.Year collate nocase asc\t")
        << "id" << QStringList{"2001", "2005", "2012", "2018", "2020"} << "";
    // The favourite value 1 and the rating 2 are dropped, since a year has neither. Most played
    // keeps its limit and direction but sorts by the year itself, so the result is the last two of
    // the five years, not the two played most.
    QTest::newRow("category Year most played, no favourite or rating")
        << m.GetQueryCategoryList(7, 1, true, "", "", "", "", 2, 1, 2, 0, 0)
        << QString("\tselect\t\tSong.Year as id\t\t, Song.Year as title\t\t, count(*) as count\t\t, Album.Name as "
                   "Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as "
                   "Genre\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on "
                   "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner "
                   "join Genre on Song.GenreID = Genre.ROWID\twhere Song.IsDel = 0\t     \tgroup by Song.Year\torder "
                   "by Song.Year collate nocase desc\tlimit 0, 2")
        << "id" << QStringList{"2020", "2018"} << "";
    // The limit is written as start, then count: "limit 1, 2" skips one row and takes up to two.
    // Only genre 1 comes back, so two genres have a rating of 2 or more and the first of them was
    // skipped.
    QTest::newRow("category Genre rating paged")
        << m.GetQueryCategoryList(4, 3, true, "", "", "", "", -1, -1, 2, 1, 2)
        << QString("\tselect\t\tGenre.ROWID as id\t\t, Genre.Name as title\t\t, Genre.favorite as favorite\t\t, "
                   "Genre.rating as rating\t\t, count(Genre.ROWID) as count\t\t, Album.Name as Album\t\t, "
                   "AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on Song.AlbumArtistID "
                   "= AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on "
                   "Song.GenreID = Genre.ROWID\twhere Genre.IsDel = 0\t      and Genre.Rating >= 2\tgroup by "
                   "Genre.rowid\torder by Genre.rating collate nocase asc\tlimit 1, 2")
        << "id" << QStringList{"1"} << "";
    // The Mood table is not among the joins that each category list has, so it is joined
    // additionally; without that, the selected columns and the favourite condition would name an
    // unknown table. Sort 0 orders by rowid.
    QTest::newRow("category Mood favourite")
        << m.GetQueryCategoryList(5, 0, false, "", "", "", "", -1, 1, -1, 0, 0)
        << QString("\tselect\t\tMood.ROWID as id\t\t, Mood.Name as title\t\t, Mood.favorite as favorite\t\t, "
                   "Mood.rating as rating\t\t, count(Mood.ROWID) as count\t\t, Album.Name as Album\t\t, "
                   "AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on Song.AlbumArtistID "
                   "= AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on "
                   "Song.GenreID = Genre.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere Mood.IsDel = 0\t    "
                   " and Mood.Favorite = 1 \tgroup by Mood.rowid\torder by Mood.rowid collate nocase desc\t")
        << "id" << QStringList{"1"} << "";
    // GetSortColumn() gives "track" for 4, but a category table has no track column, so the list
    // falls back to rowid. Using the name as it is would make the statement fail.
    QTest::newRow("category Composer sort 4 orders by rowid")
        << m.GetQueryCategoryList(3, 4, true, "", "", "", "", -1, -1, -1, 0, 0)
        << QString(
               "\tselect\t\tComposer.ROWID as id\t\t, Composer.Name as title\t\t, Composer.favorite as favorite\t\t, "
               "Composer.rating as rating\t\t, count(Composer.ROWID) as count\t\t, Album.Name as Album\t\t, "
               "AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner "
               "join Album on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on Song.AlbumArtistID = "
               "AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID "
               "= Genre.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\twhere Composer.IsDel = 0\t     "
               "\tgroup by Composer.rowid\torder by Composer.rowid collate nocase asc\t")
        << "id" << QStringList{"1", "2", "3"} << "";
    // Without paging, sorting by name uses the name of the chosen category, here Artist.name, and
    // not the album's. The rows all belong to artist 2, so the sort key is the same for each and
    // their order is not fixed; that is why only the row count is compared. The item filter is a
    // seventh slot after the six filters.
    QTest::newRow("albums of an artist")
        << m.GetQueryAlbumList(2, 1, true, "", "", "", "", -1, -1, -1, 0, 0, "2")
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\twhere Album.IsDel = 0\t       and Song.ArtistID = 2\tgroup by Album.rowid\torder by "
                   "Artist.name collate nocase asc\t")
        << "#" << QStringList{"2"} << "";
    // The favourite filter applies to the genre and not to its albums. It and the sort by
    // Genre.name need the Genre table, which the album list does not join otherwise. The item
    // filter alone would manage with Song.GenreID. All rows share genre 1, so again only their
    // number is fixed.
    QTest::newRow("albums of a genre, favourite joins Genre")
        << m.GetQueryAlbumList(4, 1, true, "", "", "", "", -1, 1, -1, 0, 0, "1")
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\twhere Album.IsDel = 0\t     and "
                   "Genre.Favorite = 1   and Song.GenreID = 1\tgroup by Album.rowid\torder by Genre.name collate "
                   "nocase asc\t")
        << "#" << QStringList{"2"} << "";
    // Two things differ from the cases above: the paged list sorts by the album's name, which
    // gives the ids a definite order, and the rating must equal 4, whereas a category list takes
    // it as a lower bound.
    QTest::newRow("albums of an artist, rating, paged")
        << m.GetQueryAlbumList(2, 1, false, "", "", "", "", -1, -1, 4, 0, 10, "1")
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\twhere Album.IsDel = 0\t      and Artist.Rating = 4  and Song.ArtistID = 1\tgroup by "
                   "Album.rowid\torder by album.name collate nocase desc\tlimit 0, 10")
        << "id" << QStringList{"3", "1"} << "";
    // An item of "-1" means no item: the seventh slot stays empty and the list holds the same
    // albums as the plain category list.
    QTest::newRow("albums, item -1")
        << m.GetQueryAlbumList(0, 0, true, "", "", "", "", -1, -1, -1, 0, 0, "-1")
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\twhere Album.IsDel = 0\t      \tgroup by Album.rowid\torder by Album.rowid collate "
                   "nocase asc\t")
        << "id" << QStringList{"1", "2", "3", "4", "6"} << "";
    // The item is a year and is compared with Song.Year. The favourite value 1 adds no condition
    // because there is no year table to hold it, and the sort by name uses the album's name for
    // the same reason.
    QTest::newRow("albums of a year")
        << m.GetQueryAlbumList(7, 1, true, "", "", "", "", -1, 1, -1, 0, 0, "2012")
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\twhere Album.IsDel = 0\t       and Song.Year = 2012\tgroup by Album.rowid\torder by "
                   "album.name collate nocase asc\t")
        << "id" << QStringList{"3"} << "";
    // Two ids narrow the list: the first is the item of the category, here genre 2, the second the
    // artist. Both are compared with columns of Song, so the Genre table does not need to be
    // joined.
    QTest::newRow("albums of an artist within a genre")
        << m.GetQueryArtistAlbumList(4, 1, true, "", "", "", "", -1, -1, -1, 0, 20, "2", "2")
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\twhere Album.IsDel = 0\t       and Song.GenreID = 2  and Song.ArtistID = 2\tgroup by "
                   "Album.rowid\torder by album.name collate nocase asc\tlimit 0, 20")
        << "id" << QStringList{"2", "3"} << "";
    // The composer is joined only for the sort by Composer.name. As each row has composer 3, the
    // order between the artists is open and the row count is compared.
    QTest::newRow("artists of a composer joins Composer")
        << m.GetQueryArtistList(3, 1, true, "", "", "", "", -1, -1, -1, 0, 0, "3")
        << QString("\tselect\t\tArtist.ROWID as id\t\t, Artist.Name as title\t\t, Artist.favorite as favorite\t\t, "
                   "Artist.rating as rating\t\t, count(Artist.ROWID) as count\tfrom Song\tinner join Artist on "
                   "Song.ArtistID = Artist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\twhere "
                   "Artist.IsDel = 0\t       and Song.ComposerID = 3\tgroup by Artist.rowid\torder by Composer.name "
                   "collate nocase asc\t")
        << "#" << QStringList{"3"} << "";
    // The paged list sorts by the artist's own name. Genre appears only as Song.GenreID, so its
    // table is not joined and the ids come in a definite order.
    QTest::newRow("artists of a genre, paged")
        << m.GetQueryArtistList(4, 1, true, "", "", "", "", -1, -1, -1, 0, 10, "2")
        << QString("\tselect\t\tArtist.ROWID as id\t\t, Artist.Name as title\t\t, Artist.favorite as favorite\t\t, "
                   "Artist.rating as rating\t\t, count(Artist.ROWID) as count\tfrom Song\tinner join Artist on "
                   "Song.ArtistID = Artist.ROWID\twhere Artist.IsDel = 0\t       and Song.GenreID = 2\tgroup by "
                   "Artist.rowid\torder by artist.name collate nocase asc\tlimit 0, 10")
        << "id" << QStringList{"2", "4"} << "";
    // Each number counts the groups among songs that are not deleted, so it tells how many albums
    // are in use and not how many rows the table has: 5 here, while the Album table holds 6. The
    // subqueries do not depend on the outer row, so "from song" would repeat the same result for
    // each song; "limit 1" keeps one. With an empty Song table there would be no row at all
    // instead of zeros.
    QTest::newRow("music overview")
        << m.GetQueryMusicOverview()
        << QString("\tselect\t\t(select count(*) from (select * from Song where Song.IsDel = 0 group by song.AlbumID)) "
                   "as Album\t\t, (select count(*) from (select * from Song where Song.IsDel = 0 group by "
                   "song.AlbumArtistID)) as AlbumArtist\t\t, (select count(*) from (select * from Song where "
                   "Song.IsDel = 0 group by song.ArtistID)) as Artist\t\t, (select count(*) from (select * from Song "
                   "where Song.IsDel = 0 group by song.ComposerID)) as Composer\t\t, (select count(*) from (select * "
                   "from Song where Song.IsDel = 0 group by song.GenreID)) as Genre\t\t, (select count(*) from (select "
                   "* from Song where Song.IsDel = 0 group by song.MoodID)) as Mood\t\t, (select count(*) from (select "
                   "* from Song where Song.IsDel = 0 group by song.FolderID)) as Folder\t\t, (select count(*) from "
                   "(select * from Song where Song.IsDel = 0 group by song.Year)) as Year\t\t, (select "
                   "count(song.ROWID) from Song where Song.IsDel = 0) as Song\tfrom song\tlimit 1;")
        << "Album" << QStringList{"5"} << "";
    // The text is the same as above, but another column is read: 13 of the 15 songs in the fixture
    // are not marked as deleted.
    QTest::newRow("music overview songs")
        << m.GetQueryMusicOverview()
        << QString("\tselect\t\t(select count(*) from (select * from Song where Song.IsDel = 0 group by song.AlbumID)) "
                   "as Album\t\t, (select count(*) from (select * from Song where Song.IsDel = 0 group by "
                   "song.AlbumArtistID)) as AlbumArtist\t\t, (select count(*) from (select * from Song where "
                   "Song.IsDel = 0 group by song.ArtistID)) as Artist\t\t, (select count(*) from (select * from Song "
                   "where Song.IsDel = 0 group by song.ComposerID)) as Composer\t\t, (select count(*) from (select * "
                   "from Song where Song.IsDel = 0 group by song.GenreID)) as Genre\t\t, (select count(*) from (select "
                   "* from Song where Song.IsDel = 0 group by song.MoodID)) as Mood\t\t, (select count(*) from (select "
                   "* from Song where Song.IsDel = 0 group by song.FolderID)) as Folder\t\t, (select count(*) from "
                   "(select * from Song where Song.IsDel = 0 group by song.Year)) as Year\t\t, (select "
                   "count(song.ROWID) from Song where Song.IsDel = 0) as Song\tfrom song\tlimit 1;")
        << "Song" << QStringList{"13"} << "";
    // The item id comes first and the category second, the reverse of the order in the track
    // list's neighbours such as GetQueryAlbumList(). There is no "group by", so count and sum
    // collapse the songs of the album into a single row; 1150 is the sum of their times.
    QTest::newRow("overview of an album")
        << m.GetQueryCategoryOverview(2, 0)
        << QString("\tselect\t\tAlbum.Name as title\t\t, Artist.Name as Artist\t\t, Album.favorite as favorite \t, "
                   "Album.rating as rating \t, count(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName "
                   "as extension\t\t, Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner "
                   "join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere "
                   "Song.IsDel = 0 and Song.AlbumID = 2\t")
        << "total" << QStringList{"1150"} << "";
    // For a year the favourite and rating columns are left out, and the title is the year itself.
    QTest::newRow("overview of a year")
        << m.GetQueryCategoryOverview(2012, 7)
        << QString(
               "\tselect\t\tSong.Year as title\t\t, Artist.Name as Artist\t\t, count(*) as count\t\t, "
               "sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, Song.zef_Bitrate as bps\t\t, "
               "Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner "
               "join Artist on Song.ArtistID = Artist.ROWID\twhere Song.IsDel = 0 and Song.Year = 2012\t")
        << "count" << QStringList{"3"} << "";
    // Category 8 stands for all tracks. The id 5 is ignored, and the count is the same 13 as in
    // the music overview.
    QTest::newRow("overview of all tracks")
        << m.GetQueryCategoryOverview(5, 8)
        << QString(
               "\tselect\t\tcount(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, "
               "Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on "
               "Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere Song.IsDel = 0\t")
        << "count" << QStringList{"13"} << "";
    // This method numbers its types separately: 2 means composers here, whereas the category lists
    // use 3 for them. The order is by number of songs, largest first, and the limit of 20 is fixed
    // in the text.
    QTest::newRow("classify composers")
        << m.GetQueryClassifyList(2)
        << QString(
               "SELECT \tSong.ComposerID AS id, Composer.Name AS name, count(*) AS cnt FROM Song INNER JOIN Composer "
               "on Song.ComposerID = Composer.ROWID GROUP BY Song.ComposerID ORDER BY cnt DESC LIMIT 0, 20")
        << "id" << QStringList{"3", "2", "1"} << "";
    // The statement has no "order by", so the names come in the order SQLite reads the table. The
    // expected list follows that order and not the alphabet.
    QTest::newRow("genre names") << m.GetQueryCategoryNameList(4)
                                 << QString("\tselect\t\tGenre.Name as Genre\tfrom Genre\twhere Genre.IsDel = 0\t")
                                 << "Genre" << QStringList{"Jazz", "Rock", "Classical"} << "";
    // Grouping by album and disc number gives one row per disc, so an album with discs 1 and 2
    // appears twice with the same id.
    QTest::newRow("discs of an album")
        << m.GetQueryCDNumberList(2)
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\t\t, "
                   "Album.Name as Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, "
                   "Genre.Name as Genre\t\t, Song.CdNumber as CdNumber\tfrom Song\tinner join Album on Song.AlbumID = "
                   "Album.ROWID\tleft outer join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID and "
                   "AlbumArtist.ROWID <> 1\tleft outer join Artist on Song.ArtistID = Artist.ROWID\tleft outer join "
                   "Genre on Song.GenreID = Genre.ROWID\twhere Song.AlbumID=2 and Song.IsDel=0\tgroup "
                   "by\t\tAlbum.rowid,\t\tAlbum.Name,\t\tSong.CdNumber\torder by\t\tSong.CdNumber\t")
        << "CdNumber" << QStringList{"1", "2"} << "";
    // The condition "AlbumArtist.ROWID <> 1" belongs to the outer join and not to "where". For
    // album artist 1 the join then yields NULL, read as an empty text, and the disc stays in the
    // list. In "where", the same condition would remove the row.
    QTest::newRow("discs of a compilation")
        << m.GetQueryCDNumberList(3)
        << QString("\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, "
                   "Album.favorite as favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\t\t, "
                   "Album.Name as Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, "
                   "Genre.Name as Genre\t\t, Song.CdNumber as CdNumber\tfrom Song\tinner join Album on Song.AlbumID = "
                   "Album.ROWID\tleft outer join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID and "
                   "AlbumArtist.ROWID <> 1\tleft outer join Artist on Song.ArtistID = Artist.ROWID\tleft outer join "
                   "Genre on Song.GenreID = Genre.ROWID\twhere Song.AlbumID=3 and Song.IsDel=0\tgroup "
                   "by\t\tAlbum.rowid,\t\tAlbum.Name,\t\tSong.CdNumber\torder by\t\tSong.CdNumber\t")
        << "AlbumArtist" << QStringList{""} << "";
    // The inner select reduces the songs to distinct pairs of album and artist, and the outer one
    // counts the pairs. Counting songs directly would give the number of tracks and not the 2
    // albums.
    QTest::newRow("albums of an artist, counted")
        << m.GetQueryUpdateCount(3, "Artist", "Album")
        << QString("\tSELECT\t\tArtistID as id,\t\tcount(*) as "
                   "count\tFROM\t(SELECT\t\tDISTINCT\t\tSong.AlbumID,\t\tSong.ArtistID as ArtistID\tFROM Song\tINNER "
                   "JOIN Artist ON Song.ArtistID = Artist.ROWID\tWHERE Artist.IsDel = 0 and Song.ArtistID = 3\tORDER "
                   "BY Song.ArtistID)\tGROUP BY ArtistID\t")
        << "count" << QStringList{"2"} << "";
    // The last argument is the disc number. For an album it adds a condition on Song.CdNumber, so
    // only the tracks of disc 2 remain. Sort 4 is a real column here, because songs have a track
    // number.
    QTest::newRow("tracks of one disc")
        << m.GetQueryTrackList(2, 0, 4, true, "", "", "", "", -1, -1, -1, 0, 0, 2)
        << QString("\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, "
                   "Song.zef_time as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as "
                   "Genre\t\t, AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as "
                   "Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as AlbumID\t\t, Song.ArtistID as ArtistID\t\t, "
                   "Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as Tempo\t\t, Song.FileName as "
                   "Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as "
                   "rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
                   "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join "
                   "AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = "
                   "Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.AlbumID "
                   "= 2        and Song.CdNumber = 2\torder by Song.track collate nocase asc\t")
        << "id" << QStringList{"6", "7"} << "";
    // The disc number 2 is passed again but adds no condition, since the category is an artist and
    // not an album.
    QTest::newRow("tracks of an artist")
        << m.GetQueryTrackList(1, 2, 1, false, "", "", "", "", -1, -1, -1, 0, 0, 2)
        << QString("\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, "
                   "Song.zef_time as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as "
                   "Genre\t\t, AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as "
                   "Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as AlbumID\t\t, Song.ArtistID as ArtistID\t\t, "
                   "Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as Tempo\t\t, Song.FileName as "
                   "Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as "
                   "rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
                   "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join "
                   "AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = "
                   "Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and "
                   "Song.ArtistID = 1\t     \torder by Song.name collate nocase desc\t")
        << "id" << QStringList{"3", "8", "2", "1"} << "";
    // Category 8 has no table to carry a favourite mark, so the filter falls on Song.Favorite. The
    // id 0 is not used.
    QTest::newRow("favourite tracks")
        << m.GetQueryTrackList(0, 8, 0, true, "", "", "", "", -1, 1, -1, 0, 0, -1)
        << QString("\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, "
                   "Song.zef_time as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as "
                   "Genre\t\t, AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as "
                   "Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as AlbumID\t\t, Song.ArtistID as ArtistID\t\t, "
                   "Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as Tempo\t\t, Song.FileName as "
                   "Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as "
                   "rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
                   "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join "
                   "AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = "
                   "Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0      and "
                   "Song.Favorite = 1\t\torder by Song.rowid collate nocase asc\t")
        << "id" << QStringList{"1", "4", "7", "10"} << "";
    // The start 5 and count 3 give way to "limit 0, 10", and the direction is descending in spite
    // of the argument. The rows are single songs without grouping, so each has its own play count
    // and the ids can be compared in order.
    QTest::newRow("most played tracks")
        << m.GetQueryTrackList(0, 8, 1, true, "", "", "", "", 10, -1, -1, 5, 3, -1)
        << QString("\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, "
                   "Song.zef_time as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as "
                   "Genre\t\t, AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as "
                   "Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as AlbumID\t\t, Song.ArtistID as ArtistID\t\t, "
                   "Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as Tempo\t\t, Song.FileName as "
                   "Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as "
                   "rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
                   "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join "
                   "AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = "
                   "Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0     \t\torder by "
                   "Song.playcnt collate nocase desc\tlimit 0, 10")
        << "id" << QStringList{"12", "4", "8", "10", "1", "6", "2", "15", "11", "5"} << "";
    // The category's item and the artist filter work together: songs of genre 2 by artist 2 whose
    // file name contains "flac". The limit keeps the first two by name.
    QTest::newRow("tracks of a genre, filtered")
        << m.GetQueryTrackList(2, 4, 1, true, "2", "", "", "flac", -1, -1, -1, 0, 2, -1)
        << QString(
               "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time "
               "as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, "
               "AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name "
               "as Mood\t\t, Song.AlbumID as AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as "
               "CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as Tempo\t\t, Song.FileName as Format\t\t, "
               "Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as rating\tfrom "
               "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
               "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
               "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner "
               "join Mood on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.GenreID = 2  and Song.ArtistID = "
               "2    and Song.FileName like \"%flac%\"  \torder by Song.name collate nocase asc\tlimit 0, 2")
        << "id" << QStringList{"4", "6"} << "";
    // The favourite filter asks for a favourite folder, which needs the extra join. Tracks 5 and 6
    // are in the result although they are not among the favourite tracks 1, 4, 7 and 10 above, so
    // the mark of the song plays no part.
    QTest::newRow("tracks of a folder, favourite joins Folder")
        << m.GetQueryTrackList(2, 6, 0, true, "", "", "", "", -1, 1, -1, 0, 0, -1)
        << QString("\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, "
                   "Song.zef_time as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as "
                   "Genre\t\t, AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as "
                   "Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as AlbumID\t\t, Song.ArtistID as ArtistID\t\t, "
                   "Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as Tempo\t\t, Song.FileName as "
                   "Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as "
                   "rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
                   "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join "
                   "AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = "
                   "Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\tinner join Folder on Song.FolderID = "
                   "Folder.ROWID\twhere Song.IsDel = 0 and Song.FolderID = 2      and Folder.Favorite = 1 \torder by "
                   "Song.rowid collate nocase asc\t")
        << "id" << QStringList{"4", "5", "6", "7"} << "";
    // A rating of 3 is passed, but no condition appears because a year has no rating. The songs of
    // 2005 are all returned, sorted by name.
    QTest::newRow("tracks of a year, no rating")
        << m.GetQueryTrackList(2005, 7, 1, true, "", "", "", "", -1, -1, 3, 0, 0, -1)
        << QString("\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, "
                   "Song.zef_time as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as "
                   "Genre\t\t, AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as "
                   "Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as AlbumID\t\t, Song.ArtistID as ArtistID\t\t, "
                   "Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as Tempo\t\t, Song.FileName as "
                   "Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as "
                   "rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
                   "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join "
                   "AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = "
                   "Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.Year = "
                   "2005      \torder by Song.name collate nocase asc\t")
        << "id" << QStringList{"7", "4", "5", "6"} << "";
    // The first argument is the album and the last one the item of the category, genre 2 here. Of
    // the songs on album 3 only track 9 meets both conditions.
    QTest::newRow("album tracks within a genre")
        << m.GetQueryAlbumTrackList(3, 4, 4, true, 0, 0, "2")
        << QString(
               "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time "
               "as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, "
               "AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name "
               "as Mood\t\t, Song.Tempo as Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as "
               "samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as rating\tfrom Song\tinner join Album on "
               "Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on "
               "Song.GenreID = Genre.ROWID\tinner join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner "
               "join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere "
               "Song.IsDel = 0 and Song.AlbumID = 3  and Song.GenreID = 2\torder by Song.track collate nocase asc\t")
        << "id" << QStringList{"9"} << "";
    // The category item "-1" leaves just the album condition. "limit 1, 2" skips the first title
    // in descending order and takes the next two.
    QTest::newRow("album tracks paged")
        << m.GetQueryAlbumTrackList(2, 0, 1, false, 1, 2, "-1")
        << QString(
               "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time "
               "as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, "
               "AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name "
               "as Mood\t\t, Song.Tempo as Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as "
               "samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as rating\tfrom Song\tinner join Album on "
               "Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on "
               "Song.GenreID = Genre.ROWID\tinner join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner "
               "join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere "
               "Song.IsDel = 0 and Song.AlbumID = 2 \torder by Song.name collate nocase desc\tlimit 1, 2")
        << "id" << QStringList{"5", "4"} << "";
    // The last argument is the artist. It works on its own here, because the category item before
    // it is "-1" and leaves its slot empty.
    QTest::newRow("album tracks of an artist")
        << m.GetQueryArtistAlbumTrackList(3, 4, 0, true, 0, 0, "-1", "3")
        << QString(
               "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time "
               "as time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, "
               "AlbumArtist.Name as AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name "
               "as Mood\t\t, Song.Tempo as Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as "
               "samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, Song.rating as rating\tfrom Song\tinner join Album on "
               "Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on "
               "Song.GenreID = Genre.ROWID\tinner join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner "
               "join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere "
               "Song.IsDel = 0 and Song.AlbumID = 3   and Song.ArtistID = 3\torder by Song.rowid collate nocase asc\t")
        << "id" << QStringList{"10"} << "";
    // The order is by name without regard to case, which is why 4 stands between 1 and 2. The
    // count is a subquery, so a playlist is listed even if none of its songs can be counted.
    QTest::newRow("playlists")
        << m.GetQueryPlaylistList()
        << QString("\tselect\t\tPls.ROWID as id,\t\tPls.name as title,\t\t(select\t\t\tcount(*)\t\tfrom "
                   "PlsSong\t\tleft outer join Song on Song.ROWID = PlsSong.SongID\t\tleft outer join FilePath on "
                   "FilePath.ROWID = Song.FilePathID\t\tinner join FsUuid on FsUuid.ROWID = FilePath.FsUuidID and "
                   "FsUuid.MntPath != \"\"\t\twhere PlsSong.PlsID = Pls.ROWID) as count\tfrom Pls\twhere pls.IsDel = "
                   "0\tgroup by Pls.ROWID\torder by pls.Name collate nocase \t")
        << "id" << QStringList{"1", "4", "2"} << "";
    // Only songs whose file system has a mount path are counted. The inner join on FsUuid also
    // discards the rows that the outer joins before it filled with NULL. Playlist 4 holds a song
    // that is not mounted and therefore counts 0.
    QTest::newRow("playlists, mounted songs counted")
        << m.GetQueryPlaylistList()
        << QString("\tselect\t\tPls.ROWID as id,\t\tPls.name as title,\t\t(select\t\t\tcount(*)\t\tfrom "
                   "PlsSong\t\tleft outer join Song on Song.ROWID = PlsSong.SongID\t\tleft outer join FilePath on "
                   "FilePath.ROWID = Song.FilePathID\t\tinner join FsUuid on FsUuid.ROWID = FilePath.FsUuidID and "
                   "FsUuid.MntPath != \"\"\t\twhere PlsSong.PlsID = Pls.ROWID) as count\tfrom Pls\twhere pls.IsDel = "
                   "0\tgroup by Pls.ROWID\torder by pls.Name collate nocase \t")
        << "count" << QStringList{"3", "0", "2"} << "";
    // The totals take in mounted songs only, by the same mount path condition that the playlist
    // count uses.
    QTest::newRow("playlist overview")
        << m.GetQueryPlaylistOverview(1)
        << QString(
               "\tselect\t\tPls.Name as title\t\t, Artist.Name as Artist\t\t, count(*) as count\t\t, "
               "sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, Song.zef_Bitrate as bps\t\t, "
               "Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner "
               "join Artist on Song.ArtistID = Artist.ROWID\tinner join PlsSong on Song.ROWID = PlsSong.SongID\tinner "
               "join Pls on Pls.ROWID = PlsSong.PlsID\tinner join FilePath on FilePath.ROWID = Song.FilePathID\tinner "
               "join FsUuid on FsUuid.ROWID = FilePath.FsUuidID\twhere PlsSong.PlsID = 1 and FsUuid.MntPath != \"\"\t")
        << "total" << QStringList{"770"} << "";
    // PlsSong.Seq sets the order, so the tracks come as they are arranged in the playlist, 10
    // before 2, and not by id.
    QTest::newRow("playlist tracks")
        << m.GetQueryPlaylistTrackList(1)
        << QString("\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.zef_time as time\t\t, Artist.Name "
                   "as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, Artist.ROWID as ArtistID\t\t, "
                   "Album.ROWID as AlbumID\t\t, Genre.ROWID as GenreID\t\t, Song.favorite as favorite\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join PlsSong on Song.ROWID = "
                   "PlsSong.SongID\tinner join FilePath on FilePath.ROWID = Song.FilePathID\tinner join FsUuid on "
                   "FsUuid.ROWID = FilePath.FsUuidID\twhere PlsSong.PlsID = 1 and FsUuid.MntPath != \"\"\torder by "
                   "PlsSong.Seq collate nocase \t")
        << "id" << QStringList{"10", "2", "4"} << "";
    // An empty list is the right result here and not an error: golden() checks the error text
    // separately before it compares the values.
    QTest::newRow("playlist of an unmounted song")
        << m.GetQueryPlaylistTrackList(4)
        << QString("\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.zef_time as time\t\t, Artist.Name "
                   "as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, Artist.ROWID as ArtistID\t\t, "
                   "Album.ROWID as AlbumID\t\t, Genre.ROWID as GenreID\t\t, Song.favorite as favorite\tfrom "
                   "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = "
                   "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join PlsSong on Song.ROWID = "
                   "PlsSong.SongID\tinner join FilePath on FilePath.ROWID = Song.FilePathID\tinner join FsUuid on "
                   "FsUuid.ROWID = FilePath.FsUuidID\twhere PlsSong.PlsID = 4 and FsUuid.MntPath != \"\"\torder by "
                   "PlsSong.Seq collate nocase \t")
        << "id" << QStringList{} << "";
    QTest::newRow("track info")
        << m.GetQueryTrackInfo(8)
        << QString("\tSELECT\t\tSong.ROWID as id,\t\tAlbum.Name as Album,\t\tArtist.Name as Artist,\t\tSong.AlbumID as "
                   "AlbumID,\t\tSong.ArtistID as ArtistID,\t\tSong.favorite as favorite\tFROM Song\tINNER JOIN Album "
                   "on Song.AlbumID = Album.ROWID\tINNER JOIN Artist on Song.ArtistID = Artist.ROWID\tWHERE Song.IsDel "
                   "= 0 and Song.ROWID = 8\t")
        << "AlbumID" << QStringList{"3"} << "";
    // Type 1 searches albums, as type 0 does in the last test of this file. The quote in the
    // keyword is doubled, so Say " becomes the pattern "%Say ""%".
    QTest::newRow("search albums with a quote")
        << m.GetQuerySearchList(1, "Say \"")
        << QString("\tSELECT\t\tAlbum.ROWID as id,\t\tAlbum.Name as title,\t\tArtist.Name as subtitle\tFROM "
                   "Song\tINNER JOIN Album on Song.AlbumID = Album.ROWID\tINNER JOIN Artist on Song.ArtistID = "
                   "Artist.ROWID\tWHERE Album.IsDel = 0 AND Album.Name like \"%Say \"\"%\"\tGROUP BY "
                   "Song.AlbumID\tORDER BY Album.Name collate nocase\tLIMIT 0, 100\t")
        << "id" << QStringList{"6"} << "";
    // The apostrophe goes in unchanged because the literal is delimited by double quotes; only the
    // double quote has to be doubled.
    QTest::newRow("search artists")
        << m.GetQuerySearchList(2, "o'neil \"big")
        << QString("\tSELECT\t\tArtist.ROWID as id,\t\tArtist.Name as title\tFROM Song\tINNER JOIN Artist on "
                   "Song.ArtistID = Artist.ROWID\tWHERE Artist.IsDel = 0 AND Artist.Name like \"%o'neil "
                   "\"\"big%\"\tGROUP BY Song.ArtistID\tORDER BY Artist.Name collate nocase \tLIMIT 0, 100\t")
        << "id" << QStringList{"4"} << "";
    QTest::newRow("search tracks")
        << m.GetQuerySearchList(8, "say \"hello\"")
        << QString(
               "\tSELECT\t\tSong.ROWID as id,\t\tSong.Name as title,\t\tSong.zef_time as time,\t\tArtist.Name as "
               "Artist,\t\tAlbum.ROWID as AlbumID,\t\tAlbum.Name as Album,\t\tGenre.Name as Genre\tFROM Song\tINNER "
               "JOIN Album on Song.AlbumID = Album.ROWID\tINNER JOIN Artist on Song.ArtistID = Artist.ROWID\tINNER "
               "JOIN Genre on Song.GenreID = Genre.ROWID\tWHERE Album.IsDel = 0 AND Song.Name like \"%say "
               "\"\"hello\"\"%\"\tGROUP BY Song.ROWID\tORDER BY Song.Name collate nocase \tLIMIT 0, 100\t")
        << "id" << QStringList{"3"} << "";
    // The percent sign is not escaped, so the pattern is "%100%%". It finds the same names as a
    // search for 100 would.
    QTest::newRow("search tracks, percent is a wildcard")
        << m.GetQuerySearchList(8, "100%")
        << QString("\tSELECT\t\tSong.ROWID as id,\t\tSong.Name as title,\t\tSong.zef_time as time,\t\tArtist.Name as "
                   "Artist,\t\tAlbum.ROWID as AlbumID,\t\tAlbum.Name as Album,\t\tGenre.Name as Genre\tFROM "
                   "Song\tINNER JOIN Album on Song.AlbumID = Album.ROWID\tINNER JOIN Artist on Song.ArtistID = "
                   "Artist.ROWID\tINNER JOIN Genre on Song.GenreID = Genre.ROWID\tWHERE Album.IsDel = 0 AND Song.Name "
                   "like \"%100%%\"\tGROUP BY Song.ROWID\tORDER BY Song.Name collate nocase \tLIMIT 0, 100\t")
        << "id" << QStringList{"15"} << "";
    // The arguments are the row id, the new value and the category, in that order. The select in
    // the last field reads the value back after the update has run.
    QTest::newRow("album favourite") << m.GetQueryUpdateCategoryFavorite(4, 1, 0)
                                     << QString("update Album set Favorite=1 where Album.ROWID=4") << "favorite"
                                     << QStringList{"1"} << "select favorite from Album where rowid = 4";
    QTest::newRow("album rating") << m.GetQueryUpdateCategoryRating(5, 3, 0)
                                  << QString("update Album set Rating=3 where Album.ROWID=5") << "rating"
                                  << QStringList{"3"} << "select rating from Album where rowid = 5";
    QTest::newRow("folder favourite") << m.GetQueryUpdateCategoryFavorite(3, 1, 6)
                                      << QString("update Folder set Favorite=1 where Folder.ROWID=3") << "favorite"
                                      << QStringList{"1"} << "select favorite from Folder where rowid = 3";
    QTest::newRow("mood rating") << m.GetQueryUpdateCategoryRating(2, 5, 5)
                                 << QString("update Mood set Rating=5 where Mood.ROWID=2") << "rating"
                                 << QStringList{"5"} << "select rating from Mood where rowid = 2";
    // Songs have a method of their own with no category argument; the category versions give an
    // empty text for category 8.
    QTest::newRow("track favourite") << m.GetQueryUpdateTrackFavorite(2, 1)
                                     << QString("update Song set Favorite=1 where Song.ROWID=2") << "favorite"
                                     << QStringList{"1"} << "select favorite from Song where rowid = 2";
}

// Works in two stages: the text must match exactly, then it has to run on the fixture and return
// the expected values. Each row opens its own TestMusicDB, so the updates are not run on a
// database object shared between rows.
void TestSQLManager::golden()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QFETCH(QString, column);
    QFETCH(QStringList, values);
    QFETCH(QString, check);

    QCOMPARE(sql, expected);

    TestMusicDB db;
    QVERIFY(db.IsOpen());
    QString error;
    // For an update the statement itself is run first and must succeed. After that its text is
    // replaced by the check select, so the lines below read the changed value in the same way as
    // the result of any select.
    if (!check.isEmpty()) {
        const TestMusicDB::Outcome out = db.Run(sql);
        QVERIFY2(out.ok, qPrintable(out.error));
        sql = check;
    }
    const QStringList got = Values(db, sql, column, &error);
    // The error is looked at before the values, so a failed statement shows SQLite's message
    // instead of an unexplained difference between two lists.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(got, values);
}

// Each row uses a number or name that its method has no statement for. What counts as valid
// differs from method to method: 7 is a valid category for lists but not for updates, and 6 is
// valid for updates but not for names or searches.
void TestSQLManager::outOfRangeGivesEmptyText_data()
{
    QTest::addColumn<QString>("sql");
    SQLManager m;
    QTest::newRow("category list of tracks") << m.GetQueryCategoryList(8, 1, true, "", "", "", "", -1, -1, -1, 0, 0);
    QTest::newRow("category list -1") << m.GetQueryCategoryList(-1, 1, true, "", "", "", "", -1, -1, -1, 0, 0);
    QTest::newRow("track list 9") << m.GetQueryTrackList(1, 9, 1, true, "", "", "", "", -1, -1, -1, 0, 0, -1);
    QTest::newRow("overview 9") << m.GetQueryCategoryOverview(1, 9);
    QTest::newRow("classify 3") << m.GetQueryClassifyList(3);
    QTest::newRow("names of folders") << m.GetQueryCategoryNameList(6);
    QTest::newRow("names -1") << m.GetQueryCategoryNameList(-1);
    QTest::newRow("search folders") << m.GetQuerySearchList(6, "a");
    QTest::newRow("search years") << m.GetQuerySearchList(7, "a");
    QTest::newRow("favourite of a year") << m.GetQueryUpdateCategoryFavorite(1, 1, 7);
    QTest::newRow("rating of a song") << m.GetQueryUpdateCategoryRating(1, 1, 8);
    // The table names arrive as text and are built into the statement, so only known names may
    // pass. A year has no table, "Song" cannot be counted, and a name with more SQL behind it
    // matches no known table.
    QTest::newRow("count of a year") << m.GetQueryUpdateCount(2005, "Year", "Album");
    QTest::newRow("count of songs") << m.GetQueryUpdateCount(1, "Artist", "Song");
    QTest::newRow("count of a made-up table") << m.GetQueryUpdateCount(1, "Artist; drop table Song", "Album");
}

void TestSQLManager::outOfRangeGivesEmptyText()
{
    QFETCH(QString, sql);
    QCOMPARE(sql, QString());
}

// Every combination of category, sort, filters, most played, paging and
// item that the builder accepts gives text that runs.
void TestSQLManager::everyTextRuns()
{
    TestMusicDB db;
    QVERIFY(db.IsOpen());
    SQLManager m;
    QStringList failures;
    int texts = 0;
    // Runs one text and notes the failure instead of stopping, so that one pass reports how many
    // combinations are affected. An empty text counts as a failure unless the arguments lie
    // outside the method's range. Empty texts are not counted in "texts", so that number tells how
    // many statements really ran.
    auto run = [&](const QString &what, const QString &sql, bool mayBeEmpty) {
        if (sql.isEmpty()) {
            if (!mayBeEmpty)
                failures << what + ": empty";
            return;
        }
        ++texts;
        const TestMusicDB::Outcome out = db.Run(sql);
        if (!out.ok)
            failures << what + ": " + out.error;
    };

    // One set of filter arguments. The text fields are switched off by "", the numbers by -1.
    struct Filter
    {
        const char *artist, *genre, *composer, *format;
        int favorite, rating;
    };
    // The sets are: everything off, everything on, only favourite 0, and only rating 0. The last
    // two matter because 0 is a valid value that must not be taken for "off".
    const Filter filters[] = {
        {"", "", "", "", -1, -1}, {"2", "2", "2", "flac", 1, 3}, {"", "", "", "", 0, -1}, {"", "", "", "", -1, 0}};
    // An empty item, the "off" value, a real id, and a word that is no number. None of them may
    // produce a broken statement.
    const char *items[] = {"", "-1", "2", "x"};
    // The range goes one step beyond the valid categories on each side, so -1 and 9 test the
    // edges.
    for (int category = -1; category <= 9; ++category) {
        // Category lists exist for 0 to 7 and track lists for 0 to 8. Outside these ranges an
        // empty text is accepted.
        const bool listable = category >= 0 && category <= 7;
        const bool trackable = category >= 0 && category <= 8;
        // The sort numbers also go past both ends of the known range, since an unknown sort must
        // fall back to a usable column.
        for (int sort = -1; sort <= 5; ++sort)
            for (const Filter &f : filters)
                for (int mostPlayed : {-1, 10})
                    for (int count : {0, 50}) {
                        const QString what = QString("category %1 sort %2 filter %3/%4 most %5 count %6")
                                                 .arg(category)
                                                 .arg(sort)
                                                 .arg(f.favorite)
                                                 .arg(f.rating)
                                                 .arg(mostPlayed)
                                                 .arg(count);
                        // The direction follows from the sort number, which tests both directions
                        // without another loop. The track list below uses the opposite rule, so
                        // the two methods get different directions for the same sort. The start is
                        // 10 in each case, and with a count of 0 it has no effect.
                        run("category list " + what,
                            m.GetQueryCategoryList(category, sort, sort % 2 == 0, f.artist, f.genre, f.composer,
                                                   f.format, mostPlayed, f.favorite, f.rating, 10, count),
                            !listable);
                        run("track list " + what,
                            m.GetQueryTrackList(2, category, sort, sort % 2 != 0, f.artist, f.genre, f.composer,
                                                f.format, mostPlayed, f.favorite, f.rating, 10, count, 2),
                            !trackable);
                        for (const char *item : items) {
                            const QString with = what + " item " + item;
                            // These three lists must give a text for each category in the loop,
                            // including -1 and 9. An unknown category only takes away the item
                            // filter and the sort by category; it does not make the album or
                            // artist list impossible.
                            run("album list " + with,
                                m.GetQueryAlbumList(category, sort, true, f.artist, f.genre, f.composer, f.format,
                                                    mostPlayed, f.favorite, f.rating, 10, count, item),
                                false);
                            run("artist album list " + with,
                                m.GetQueryArtistAlbumList(category, sort, false, f.artist, f.genre, f.composer,
                                                          f.format, mostPlayed, f.favorite, f.rating, 10, count, item,
                                                          "2"),
                                false);
                            run("artist list " + with,
                                m.GetQueryArtistList(category, sort, true, f.artist, f.genre, f.composer, f.format,
                                                     mostPlayed, f.favorite, f.rating, 10, count, item),
                                false);
                        }
                    }
        // These two methods take no filters and no most played value, so they stand outside the
        // loops above, where they would only repeat the same texts.
        for (int sort = -1; sort <= 5; ++sort)
            for (const char *item : items)
                for (int count : {0, 5}) {
                    const QString what =
                        QString("category %1 sort %2 item %3 count %4").arg(category).arg(sort).arg(item).arg(count);
                    run("album tracks " + what, m.GetQueryAlbumTrackList(2, category, sort, true, 1, count, item),
                        false);
                    run("artist album tracks " + what,
                        m.GetQueryArtistAlbumTrackList(3, category, sort, false, 0, count, item, "3"), false);
                }
        // The remaining methods accept different categories: names 0 to 5, searches 0 to 5 and 8,
        // favourite and rating 0 to 6. The last argument states the opposite, when an empty text
        // is allowed.
        run(QString("overview %1").arg(category), m.GetQueryCategoryOverview(2, category), !trackable);
        run(QString("names %1").arg(category), m.GetQueryCategoryNameList(category), category < 0 || category > 5);
        run(QString("search %1").arg(category), m.GetQuerySearchList(category, "a"),
            category < 0 || category == 6 || category == 7 || category > 8);
        // The updates change row 2 of the shared database while the loop goes on. That does no
        // harm here, because this test only asks whether a text runs and never which rows it
        // returns.
        run(QString("favourite %1").arg(category), m.GetQueryUpdateCategoryFavorite(2, 1, category),
            category < 0 || category > 6);
        run(QString("rating %1").arg(category), m.GetQueryUpdateCategoryRating(2, 4, category),
            category < 0 || category > 6);
        // Combines each of the seven tables with each other and with itself. The check on the
        // category has to stay, because Table() reads its array without testing the index.
        for (int counted = 0; counted <= 6; ++counted)
            if (category >= 0 && category <= 6)
                run(QString("count %1 of %2").arg(counted).arg(category),
                    m.GetQueryUpdateCount(2, Table(category), Table(counted)), false);
    }
    for (int type = 0; type <= 2; ++type)
        run(QString("classify %1").arg(type), m.GetQueryClassifyList(type), false);
    run("overview", m.GetQueryMusicOverview(), false);
    run("discs", m.GetQueryCDNumberList(2), false);
    run("playlists", m.GetQueryPlaylistList(), false);
    run("playlist overview", m.GetQueryPlaylistOverview(1), false);
    run("playlist tracks", m.GetQueryPlaylistTrackList(1), false);
    run("track info", m.GetQueryTrackInfo(1), false);
    run("track favourite", m.GetQueryUpdateTrackFavorite(1, 0), false);

    // value(0) gives an empty string when there are no failures, where an index would go out of
    // range. The failure text is the last argument to be filled in, so a "%" followed by a digit
    // inside it is not replaced by a later arg().
    QVERIFY2(
        failures.isEmpty(),
        qPrintable(QString("%1 of %2 texts fail; first: %3").arg(failures.size()).arg(texts).arg(failures.value(0))));
    // Guards against loops that have shrunk by mistake and then pass without testing much. The
    // texts that must not be empty come to 18015: 16688 from the filter loops, 1232 from the album
    // track loops and 95 from the single calls.
    QVERIFY(texts > 10000);
}

// An id arrives as text, but only the number read from it may appear in the statement. Text that
// cannot be read as a number counts as no filter, just like "-1".
void TestSQLManager::idsEnterOnlyAsIntegers_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("filter"); // the item filter that must appear; empty: none
    QTest::newRow("integer") << "12"
                             << " and Song.AlbumID = 12";
    // Only -1 means "off"; another negative number is used as it is, even if no row has it.
    QTest::newRow("negative") << "-3"
                              << " and Song.AlbumID = -3";
    // The text is converted to a number and written out again, so the zeros disappear. This shows
    // that the original characters are not copied.
    QTest::newRow("leading zero") << "007"
                                  << " and Song.AlbumID = 7";
    QTest::newRow("off") << "-1"
                         << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("word") << "abc"
                          << "";
    QTest::newRow("condition") << "1 or 1=1"
                               << "";
    QTest::newRow("statement") << "1; delete from Song"
                               << "";
    QTest::newRow("comment") << "1--"
                             << "";
    QTest::newRow("real") << "1.5"
                          << "";
    // Twenty digits do not fit into 64 bits. The conversion fails, and the id is dropped instead
    // of being cut or wrapped to another number.
    QTest::newRow("too big") << "99999999999999999999"
                             << "";
}

void TestSQLManager::idsEnterOnlyAsIntegers()
{
    QFETCH(QString, id);
    QFETCH(QString, filter);
    SQLManager m;
    // The same text is passed wherever these methods take an id as text: as the item, as the
    // artist, and as the artist, genre and composer filters.
    const QString albums = m.GetQueryAlbumList(0, 1, true, "", "", "", "", -1, -1, -1, 0, 0, id);
    const QString tracks = m.GetQueryArtistAlbumTrackList(1, 0, 1, true, 0, 0, id, id);
    const QString categories = m.GetQueryCategoryList(0, 1, true, id, id, id, "", -1, -1, -1, 0, 0);

    if (filter.isEmpty()) {
        QVERIFY(!albums.contains(" and Song.AlbumID ="));
        // The artist clause is tested here because the album clause is always present: the first
        // argument, album 1, puts "Song.AlbumID = 1" into the text whatever the ids are.
        QVERIFY(!tracks.contains(" and Song.ArtistID ="));
    } else {
        // The text that follows is part of the comparison, so the number must end there. "= 12"
        // with anything behind it would not match.
        QVERIFY(albums.contains(filter + "\tgroup by"));
        // Both ids are set in this text, so the item clause is followed by the separating space
        // and the same clause for the artist. For "007" that is " and Song.AlbumID = 7", a space,
        // and " and Song.ArtistID = 7".
        QVERIFY(tracks.contains(filter + " " + QString(filter).replace("AlbumID", "ArtistID") + "\torder by"));
    }
    // Nothing of a text that is no integer reaches the SQL.
    bool isInt = false;
    id.toLongLong(&isInt);
    // The empty id is left out because each string contains the empty string. "-1" is an integer
    // and does not come in here either. For the number that is too big toLongLong() fails, so it
    // is checked like a word.
    if (!isInt && !id.isEmpty()) {
        QVERIFY(!albums.contains(id));
        QVERIFY(!tracks.contains(id));
        QVERIFY(!categories.contains(id));
        QVERIFY(!categories.contains(" and Song.ArtistID ="));
        QVERIFY(!categories.contains(" and Song.GenreID ="));
        QVERIFY(!categories.contains(" and Song.ComposerID ="));
    }
    // Whatever the id was, the statements must still be valid SQL, since a dropped filter may not
    // leave a dangling "and" behind.
    TestMusicDB db;
    for (const QString &sql : {albums, tracks, categories}) {
        const TestMusicDB::Outcome out = db.Run(sql);
        QVERIFY2(out.ok, qPrintable(out.error));
    }
}

// Text that itself holds "%N" is inserted once and never filled again.
void TestSQLManager::templatesFilledInOnePass()
{
    SQLManager m;
    // The format looks like two placeholders of a template. If the builder filled its slots one
    // after another with arg(), a later call would replace the %9 inside the inserted text. The
    // pattern must therefore still read "%%9%10%", which is the format between its two wildcards.
    const QString categories = m.GetQueryCategoryList(0, 1, true, "", "", "", "%9%10", -1, -1, -1, 0, 0);
    QVERIFY(categories.contains(" and Song.FileName like \"%%9%10%\" "));
    // The end of the text is checked as well, since a value that landed in the wrong slot would be
    // missing from, or added to, the parts behind it.
    QVERIFY(categories.endsWith("order by Album.name collate nocase asc\t"));

    const QString tracks = m.GetQueryTrackList(1, 0, 1, true, "", "", "", "%2%8", -1, -1, -1, 0, 0, -1);
    QVERIFY(tracks.contains(" and Song.FileName like \"%%2%8%\" "));
    QVERIFY(tracks.endsWith("order by Song.name collate nocase asc\t"));

    const QString search = m.GetQuerySearchList(8, "%1");
    QVERIFY(search.contains("Song.Name like \"%%1%\"\t"));

    TestMusicDB db;
    // To SQLite the percent signs are wildcards, so this asks for a file name with a 9 and,
    // somewhere after it, a 10. No name in the fixture has that.
    QCOMPARE(db.Column(categories, "id"), QList<qint64>());
    QCOMPARE(db.Column(tracks, "id"), QList<qint64>());
    QCOMPARE(db.Column(search, "id"), QList<qint64>{15}); // "It's 100% Done"
}

// Each text tries a different way out of the string literal or has characters that need care. Some
// are ordinary names with quotes, such as Say "When", which really occurs in the fixture, so the
// comparison is not limited to empty results.
void TestSQLManager::hostileTextStaysLiteral_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << "\"";
    QTest::newRow("two quotes") << "\"\"";
    QTest::newRow("apostrophe") << "'";
    QTest::newRow("always true") << "\" or 1=1 or \"";
    QTest::newRow("close like") << "%\" or Album.Name like \"%";
    QTest::newRow("second statement") << "\"; delete from Song; --";
    QTest::newRow("single-quoted") << "'; delete from Song; --";
    QTest::newRow("comment") << "\" --";
    QTest::newRow("backslash quote") << "\\\"";
    QTest::newRow("name with quotes") << "Say \"When\"";
    QTest::newRow("apostrophe and quote") << "o'neil \"big";
    // A NUL character ends a statement for SQLite, so everything behind it, including the closing
    // quote, would be lost. The test expects the builder to remove it and keep the rest.
    QTest::newRow("nul") << QString("Mix") + QChar(0) + "\" or 1=1 or \"";
    QTest::newRow("line break") << "\n\" or 1=1 or \"\n";
    // Joins two concerns: the text holds quotes and also looks like template placeholders.
    QTest::newRow("placeholder") << "%1\" or \"%2";
    QTest::newRow("unicode") << QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x9cx\xe2\x80\x9d");
}

// Keywords and formats stay one string literal: the rows are exactly those
// that a bound parameter would give, and the library is unchanged.
void TestSQLManager::hostileTextStaysLiteral()
{
    QFETCH(QString, text);
    TestMusicDB db;
    QVERIFY(db.IsOpen());
    SQLManager m;
    QString plain = text;
    // The expected pattern drops the NUL in the same way as the builder must, so both sides search
    // for the same characters.
    plain.remove(QChar(0));
    const QString pattern = "%" + plain + "%";

    // Runs the comparison statement with the pattern as a bound value. It never becomes part of
    // the SQL text, so quotes in it need no treatment and the rows can serve as the reference. The
    // first column must be the row id.
    auto bound = [&](const QString &sql) {
        QSqlQuery query(db.Database());
        query.prepare(sql);
        query.bindValue(":p", pattern);
        QList<qint64> ids;
        // A failed statement returns an impossible id. An empty list would equal the result of a
        // search without matches and hide the failure.
        if (!query.exec())
            return QList<qint64>{-999};
        while (query.next())
            ids << query.value(0).toLongLong();
        return ids;
    };

    // Pairs the text from the builder with a handwritten statement that must return the same ids
    // in the same order.
    struct Case
    {
        QString built;
        QString oracle;
    };
    // The handwritten statements repeat the deletion condition, grouping, order and limit of the
    // built ones, because the lists are compared element by element. The last one leaves out the
    // joins of the track list, so it would also show if a join dropped a matching song. There the
    // text is the format and is looked up in Song.FileName.
    const Case cases[] = {
        {m.GetQuerySearchList(0, text),
         "select Album.ROWID from Song inner join Album on Song.AlbumID = Album.ROWID inner join Artist on "
         "Song.ArtistID = Artist.ROWID where Album.IsDel = 0 and Album.Name like :p group by Song.AlbumID "
         "order by Album.Name collate nocase limit 0, 100"},
        {m.GetQuerySearchList(2, text),
         "select Artist.ROWID from Song inner join Artist on Song.ArtistID = Artist.ROWID where Artist.IsDel = 0 "
         "and Artist.Name like :p group by Song.ArtistID order by Artist.Name collate nocase limit 0, 100"},
        {m.GetQuerySearchList(8, text),
         "select Song.ROWID from Song inner join Album on Song.AlbumID = Album.ROWID inner join Artist on "
         "Song.ArtistID = Artist.ROWID inner join Genre on Song.GenreID = Genre.ROWID where Album.IsDel = 0 and "
         "Song.Name like :p group by Song.ROWID order by Song.Name collate nocase limit 0, 100"},
        {m.GetQueryTrackList(0, 8, 0, true, "", "", "", text, -1, -1, -1, 0, 0, -1),
         "select Song.ROWID from Song where Song.IsDel = 0 and Song.FileName like :p order by Song.rowid"},
    };
    for (const Case &c : cases) {
        // An empty text would mean that the builder refused the arguments, and there would be
        // nothing to compare.
        QVERIFY(!c.built.isEmpty());
        QCOMPARE(db.Column(c.built, "id"), bound(c.oracle));
        // The statement is run a second time because the ids from Column() carry no error message.
        const TestMusicDB::Outcome out = db.Run(c.built);
        QVERIFY2(out.ok, qPrintable(out.error));
    }
    // These counts ignore the deletion mark, so they cover the 2 deleted songs as well as the
    // other 13. A second statement smuggled in by one of the texts would show up as a lower
    // number.
    QCOMPARE(db.Column("select count(*) as n from Song", "n"), QList<qint64>{15});
    QCOMPARE(db.Column("select count(*) as n from Album", "n"), QList<qint64>{6});
}

QTEST_GUILESS_MAIN(TestSQLManager)
#include "tst_sqlmanager.moc"
