/*
 * Builds the SQL text that is sent to the device and runs none of it. A query method picks a
 * template, collects the values in placeholder order and gives both to Fill; a template without
 * placeholders is returned as it is. Filters are whole clauses that begin with " and ", so an
 * unwanted filter is an empty string that still takes its slot. Numbers are printed from integers,
 * and free text goes through StringContent. Methods that check their category return an empty
 * string when it is out of range, so callers have to expect one.
 */
#include "manager/SQLManager.h"
#include "util/UtilQuillmer.h"

#include <QStringList>

namespace {

// SQL templates as the device expects them. "%N" marks a placeholder.

const char *const kCategoryList[] = {
    "\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, Album.favorite as "
    "favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\t\t, Album.Name as Album\t\t, "
    "AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner join Album "
    "on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join "
    "Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\twhere Album.IsDel = 0\t%1 "
    "%2 %3 %4 %5 %6\tgroup by Album.rowid\torder by %7.%8 collate nocase %9\t%10",
    "\tselect\t\tAlbumArtist.ROWID as id\t\t, AlbumArtist.Name as title\t\t, AlbumArtist.favorite as favorite\t\t, "
    "AlbumArtist.rating as rating\t\t, count(AlbumArtist.ROWID) as count\t\t, Album.Name as Album\t\t, "
    "AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner join Album "
    "on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join "
    "Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\twhere AlbumArtist.IsDel = "
    "0\t%1 %2 %3 %4 %5 %6\tgroup by AlbumArtist.rowid\torder by %7.%8 collate nocase %9\t%10",
    "\tselect\t\tArtist.ROWID as id\t\t, Artist.Name as title\t\t, Artist.favorite as favorite\t\t, Artist.rating as "
    "rating\t\t, count(Artist.ROWID) as count\t\t, Album.Name as Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, "
    "Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner "
    "join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = "
    "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\twhere Artist.IsDel = 0\t%1 %2 %3 %4 %5 %6\tgroup by "
    "Artist.rowid\torder by %7.%8 collate nocase %9\t%10",
    "\tselect\t\tComposer.ROWID as id\t\t, Composer.Name as title\t\t, Composer.favorite as favorite\t\t, "
    "Composer.rating as rating\t\t, count(Composer.ROWID) as count\t\t, Album.Name as Album\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner join Album on Song.AlbumID = "
    "Album.ROWID\tinner join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID "
    "= Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join Composer on Song.ComposerID = "
    "Composer.ROWID\twhere Composer.IsDel = 0\t%1 %2 %3 %4 %5 %6\tgroup by Composer.rowid\torder by %7.%8 collate "
    "nocase %9\t%10",
    "\tselect\t\tGenre.ROWID as id\t\t, Genre.Name as title\t\t, Genre.favorite as favorite\t\t, Genre.rating as "
    "rating\t\t, count(Genre.ROWID) as count\t\t, Album.Name as Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, "
    "Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner "
    "join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = "
    "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\twhere Genre.IsDel = 0\t%1 %2 %3 %4 %5 %6\tgroup by "
    "Genre.rowid\torder by %7.%8 collate nocase %9\t%10",
    "\tselect\t\tMood.ROWID as id\t\t, Mood.Name as title\t\t, Mood.favorite as favorite\t\t, Mood.rating as "
    "rating\t\t, count(Mood.ROWID) as count\t\t, Album.Name as Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, "
    "Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner "
    "join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = "
    "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join Mood on Song.MoodID = Mood.ROWID\twhere "
    "Mood.IsDel = 0\t%1 %2 %3 %4 %5 %6\tgroup by Mood.rowid\torder by %7.%8 collate nocase %9\t%10",
    "\tselect\t\tFolder.ROWID as id\t\t, Folder.Name as title\t\t, Folder.favorite as favorite\t\t, Folder.rating as "
    "rating\t\t, count(Folder.ROWID) as count\t\t, Album.Name as Album\t\t, AlbumArtist.Name as AlbumArtist\t\t, "
    "Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner "
    "join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Artist on Song.ArtistID = "
    "Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join Folder on Song.FolderID = "
    "Folder.ROWID\twhere Folder.IsDel = 0\t%1 %2 %3 %4 %5 %6\tgroup by Folder.rowid\torder by %7.%8 collate nocase "
    "%9\t%10",
    "\tselect\t\tSong.Year as id\t\t, Song.Year as title\t\t, count(*) as count\t\t, Album.Name as Album\t\t, "
    "AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\tfrom Song\tinner join Album "
    "on Song.AlbumID = Album.ROWID\tinner join AlbumArtist on Song.AlbumArtistID = AlbumArtist.ROWID\tinner join "
    "Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\twhere Song.IsDel = 0\t%1 "
    "%2 %3 %4 %5 %6\tgroup by Song.Year\torder by %7.%8 collate nocase %9\t%10",
};

// Slots 1 to 7 take the filters, 8 and 9 the order table and column, 10 the direction and 11 the
// limit. Grouping by album turns the joined song rows into one row per album, so count is the
// number of the album's songs that pass the filters. Album and Artist are the joined tables; a
// clause that names another item table needs WithJoin first.
const char *const kAlbumList =
    "\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, Album.favorite as "
    "favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\tfrom Song\tinner join Album on "
    "Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere Album.IsDel = 0\t%1 %2 %3 %4 "
    "%5 %6 %7\tgroup by Album.rowid\torder by %8.%9 collate nocase %10\t%11";

// The query of kAlbumList with one more filter slot. Slot 8 takes the artist clause, which moves
// order table, column, direction and limit to 9 through 12, so the value list needs exactly one
// more entry.
const char *const kArtistAlbumList =
    "\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, Album.favorite as "
    "favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\tfrom Song\tinner join Album on "
    "Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere Album.IsDel = 0\t%1 %2 %3 %4 "
    "%5 %6 %7 %8\tgroup by Album.rowid\torder by %9.%10 collate nocase %11\t%12";

// Song is joined with Artist alone, so a favourite or rating filter on Album, for example, has no
// table to refer to until ItemList adds the join. The eleven slots mean the same as in kAlbumList,
// which lets one function fill both.
const char *const kArtistList =
    "\tselect\t\tArtist.ROWID as id\t\t, Artist.Name as title\t\t, Artist.favorite as favorite\t\t, Artist.rating as "
    "rating\t\t, count(Artist.ROWID) as count\tfrom Song\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere "
    "Artist.IsDel = 0\t%1 %2 %3 %4 %5 %6 %7\tgroup by Artist.rowid\torder by %8.%9 collate nocase %10\t%11";

// Each inner select groups the songs with IsDel = 0 by one column, and the count around it counts
// the groups. Songs with album ids 4, 4 and 9 give Album = 2, while the last column counts the
// songs themselves. The outer "from song" with "limit 1" just supplies one row to hold the
// subqueries; without the limit the same totals would come back once per song.
const char *const kMusicOverview =
    "\tselect\t\t(select count(*) from (select * from Song where Song.IsDel = 0 group by song.AlbumID)) as Album\t\t, "
    "(select count(*) from (select * from Song where Song.IsDel = 0 group by song.AlbumArtistID)) as AlbumArtist\t\t, "
    "(select count(*) from (select * from Song where Song.IsDel = 0 group by song.ArtistID)) as Artist\t\t, (select "
    "count(*) from (select * from Song where Song.IsDel = 0 group by song.ComposerID)) as Composer\t\t, (select "
    "count(*) from (select * from Song where Song.IsDel = 0 group by song.GenreID)) as Genre\t\t, (select count(*) "
    "from (select * from Song where Song.IsDel = 0 group by song.MoodID)) as Mood\t\t, (select count(*) from (select * "
    "from Song where Song.IsDel = 0 group by song.FolderID)) as Folder\t\t, (select count(*) from (select * from Song "
    "where Song.IsDel = 0 group by song.Year)) as Year\t\t, (select count(song.ROWID) from Song where Song.IsDel = 0) "
    "as Song\tfrom song\tlimit 1;";

// Indexed by category, in the order of kCategoryList, with a ninth entry for all songs that has no
// placeholder. There is no group by, so the aggregates fold the matching songs into one row, and
// that row comes back with count 0 and a null total when nothing matches. The Year entry has no
// favorite or rating column, because a year has no table of its own.
const char *const kCategoryOverview[] = {
    "\tselect\t\tAlbum.Name as title\t\t, Artist.Name as Artist\t\t, Album.favorite as favorite \t, Album.rating as "
    "rating \t, count(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, "
    "Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on Song.AlbumID = "
    "Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere Song.IsDel = 0 and Song.AlbumID = %1\t",
    "\tselect\t\tAlbumArtist.Name as title\t\t, Artist.Name as Artist\t\t, AlbumArtist.favorite as favorite \t, "
    "AlbumArtist.rating as rating \t, count(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as "
    "extension\t\t, Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on "
    "Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\twhere Song.IsDel = 0 and Song.AlbumArtistID = %1\t",
    "\tselect\t\tArtist.Name as title\t\t, Artist.Name as Artist\t\t, Artist.favorite as favorite \t, Artist.rating as "
    "rating \t, count(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, "
    "Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on Song.AlbumID = "
    "Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere Song.IsDel = 0 and Song.ArtistID = %1\t",
    "\tselect\t\tComposer.Name as title\t\t, Artist.Name as Artist\t\t, Composer.favorite as favorite \t, "
    "Composer.rating as rating \t, count(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as "
    "extension\t\t, Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on "
    "Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Composer on "
    "Song.ComposerID = Composer.ROWID\twhere Song.IsDel = 0 and Song.ComposerID = %1\t",
    "\tselect\t\tGenre.Name as title\t\t, Artist.Name as Artist\t\t, Genre.favorite as favorite \t, Genre.rating as "
    "rating \t, count(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, "
    "Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on Song.AlbumID = "
    "Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = "
    "Genre.ROWID\twhere Song.IsDel = 0 and Song.GenreID = %1\t",
    "\tselect\t\tMood.Name as title\t\t, Artist.Name as Artist\t\t, Mood.favorite as favorite \t, Mood.rating as "
    "rating \t, count(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, "
    "Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on Song.AlbumID = "
    "Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Mood on Song.MoodID = "
    "Mood.ROWID\twhere Song.IsDel = 0 and Song.MoodID = %1\t",
    "\tselect\t\tFolder.Name as title\t\t, Artist.Name as Artist\t\t, Folder.favorite as favorite \t, Folder.rating as "
    "rating \t, count(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, "
    "Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on Song.AlbumID = "
    "Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Folder on Song.FolderID = "
    "Folder.ROWID\twhere Song.IsDel = 0 and Song.FolderID = %1\t",
    "\tselect\t\tSong.Year as title\t\t, Artist.Name as Artist\t\t, count(*) as count\t\t, sum(song.zef_time) as "
    "total\t\t, Song.FileName as extension\t\t, Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom "
    "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere "
    "Song.IsDel = 0 and Song.Year = %1\t",
    "\tselect\t\tcount(*) as count\t\t, sum(song.zef_time) as total\t\t, Song.FileName as extension\t\t, "
    "Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom Song\tinner join Album on Song.AlbumID = "
    "Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\twhere Song.IsDel = 0\t",
};

// Slot 1 is a table name, used alone and as the stem of an id column: Genre gives Song.GenreID,
// Genre.Name and Genre.ROWID. Slot 2 caps the rows, and as the order is by falling song count, the
// cap keeps the groups with the most songs.
const char *const kClassifyList = "SELECT \tSong.%1ID AS id, %1.Name AS name, count(*) AS cnt FROM Song INNER JOIN %1 "
                                  "on Song.%1ID = %1.ROWID GROUP BY Song.%1ID ORDER BY cnt DESC LIMIT 0, %2";

// Six entries, Album to Mood, indexed by category. The range check in GetQueryCategoryNameList has
// to end at the same place.
const char *const kCategoryNameList[] = {
    "\tselect\t\tAlbum.Name as Album\tfrom Album\twhere Album.IsDel = 0\t",
    "\tselect\t\tAlbumArtist.Name as AlbumArtist\tfrom AlbumArtist\twhere AlbumArtist.IsDel = 0\t",
    "\tselect\t\tArtist.Name as Artist\tfrom Artist\twhere Artist.IsDel = 0\t",
    "\tselect\t\tComposer.Name as Composer\tfrom Composer\twhere Composer.IsDel = 0\t",
    "\tselect\t\tGenre.Name as Genre\tfrom Genre\twhere Genre.IsDel = 0\t",
    "\tselect\t\tMood.Name as Mood\tfrom Mood\twhere Mood.IsDel = 0\t",
};

// Groups one album's songs by CdNumber, so each disc number found has a row and count is the
// number of songs on it. The left outer joins keep songs whose artist, genre or album artist row
// is missing. The condition on AlbumArtist.ROWID sits in the join and not in the where clause: a
// song with album artist 1 still counts and just gets a null AlbumArtist.
const char *const kCDNumberList =
    "\tselect\t\tAlbum.ROWID as id\t\t, Album.Name as title\t\t, Artist.Name as subtitle\t\t, Album.favorite as "
    "favorite\t\t, Album.rating as rating\t\t, count(Album.ROWID) as count\t\t, Album.Name as Album\t\t, "
    "AlbumArtist.Name as AlbumArtist\t\t, Artist.Name as Artist\t\t, Genre.Name as Genre\t\t, Song.CdNumber as "
    "CdNumber\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tleft outer join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID and AlbumArtist.ROWID <> 1\tleft outer join Artist on Song.ArtistID = "
    "Artist.ROWID\tleft outer join Genre on Song.GenreID = Genre.ROWID\twhere Song.AlbumID=%1 and Song.IsDel=0\tgroup "
    "by\t\tAlbum.rowid,\t\tAlbum.Name,\t\tSong.CdNumber\torder by\t\tSong.CdNumber\t";

// Counts how many different items of table %3 occur among the songs of item %1 of table %2.
// DISTINCT first reduces the songs to pairs of ids: artist 5 with songs on albums 7, 7 and 9
// leaves (7, 5) and (9, 5), so count is 2. An item without songs gives no row at all, since the
// outer query groups.
const char *const kUpdateCount =
    "\tSELECT\t\t%2ID as id,\t\tcount(*) as count\tFROM\t(SELECT\t\tDISTINCT\t\tSong.%3ID,\t\tSong.%2ID as %2ID\tFROM "
    "Song\tINNER JOIN %2 ON Song.%2ID = %2.ROWID\tWHERE %2.IsDel = 0 and Song.%2ID = %1\tORDER BY Song.%2ID)\tGROUP BY "
    "%2ID\t";

// Indexed by category, Album to Year and then all songs. The slots differ: Album has eleven, with
// the disc filter in slot 8; the next seven have ten and no disc filter; the last has nine, as it
// takes no item id. GetQueryTrackList builds its values to match, so a slot added to an entry
// needs the same change there.
const char *const kTrackList[] = {
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.AlbumID = %1 %2 %3 %4 %5 %6 %7 %8\torder by Song.%9 "
    "collate nocase %10\t%11",
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.AlbumArtistID = %1 %2 %3 %4 %5 %6 %7\torder by Song.%8 "
    "collate nocase %9\t%10",
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.ArtistID = %1\t%2 %3 %4 %5 %6 %7\torder by Song.%8 "
    "collate nocase %9\t%10",
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.ComposerID = %1 %2 %3 %4 %5 %6 %7\torder by Song.%8 "
    "collate nocase %9\t%10",
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.GenreID = %1 %2 %3 %4 %5 %6 %7\torder by Song.%8 "
    "collate nocase %9\t%10",
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.MoodID = %1 %2 %3 %4 %5 %6 %7\torder by Song.%8 "
    "collate nocase %9\t%10",
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.FolderID = %1 %2 %3 %4 %5 %6 %7\torder by Song.%8 "
    "collate nocase %9\t%10",
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.Year = %1 %2 %3 %4 %5 %6 %7\torder by Song.%8 collate "
    "nocase %9\t%10",
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.AlbumID as "
    "AlbumID\t\t, Song.ArtistID as ArtistID\t\t, Song.CdNumber as CdNumber\t\t, Song.Track as Track\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 %1 %2 %3 %4 %5\t%6\torder by Song.%7 collate nocase %8\t%9",
};

// Slot 1 is the album and slot 2 an optional item clause, so an album reached from genre 12 can
// list just its songs of that genre. Slots 3 to 5 are the column, the direction and the limit.
const char *const kAlbumTrackList =
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.AlbumID = %1 %2\torder by Song.%3 collate nocase "
    "%4\t%5";

// Puts an artist clause in slot 3, which moves column, direction and limit to slots 4 to 6. The
// clauses add up: a song has to match the album, the item and the artist.
const char *const kArtistAlbumTrackList =
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.favorite as favorite\t\t, Song.zef_time as "
    "time\t\t, Artist.Name as Artist\t\t, Album.Name as Album\t\t, Genre.Name as Genre\t\t, AlbumArtist.Name as "
    "AlbumArtist\t\t, Composer.Name as Composer\t\t, Song.Year as Year\t\t, Mood.Name as Mood\t\t, Song.Tempo as "
    "Tempo\t\t, Song.FileName as Format\t\t, Song.zef_Samplerate as samplerate\t\t, Song.zef_Bitrate as Bitrate\t\t, "
    "Song.rating as rating\tfrom Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on "
    "Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = Genre.ROWID\tinner join AlbumArtist on "
    "Song.AlbumArtistID = AlbumArtist.ROWID\tinner join Composer on Song.ComposerID = Composer.ROWID\tinner join Mood "
    "on Song.MoodID = Mood.ROWID\twhere Song.IsDel = 0 and Song.AlbumID = %1 %2 %3\torder by Song.%4 collate nocase "
    "%5\t%6";

// The count comes from a subquery for each playlist, so a playlist without songs is still listed,
// with 0. The inner join on FsUuid drops entries whose song or path row is missing, despite the
// outer joins before it, and entries with an empty MntPath. The count can therefore be lower than
// the number of PlsSong rows.
const char *const kPlaylistList =
    "\tselect\t\tPls.ROWID as id,\t\tPls.name as title,\t\t(select\t\t\tcount(*)\t\tfrom PlsSong\t\tleft outer join "
    "Song on Song.ROWID = PlsSong.SongID\t\tleft outer join FilePath on FilePath.ROWID = Song.FilePathID\t\tinner join "
    "FsUuid on FsUuid.ROWID = FilePath.FsUuidID and FsUuid.MntPath != \"\"\t\twhere PlsSong.PlsID = Pls.ROWID) as "
    "count\tfrom Pls\twhere pls.IsDel = 0\tgroup by Pls.ROWID\torder by pls.Name collate nocase \t";

// The MntPath condition is the one from kPlaylistList; if it changed in one of them, the count in
// the list and the count in the summary would drift apart. As there is no group by, a playlist
// without matching songs still gives one row, with count 0 and a null total.
const char *const kPlaylistOverview =
    "\tselect\t\tPls.Name as title\t\t, Artist.Name as Artist\t\t, count(*) as count\t\t, sum(song.zef_time) as "
    "total\t\t, Song.FileName as extension\t\t, Song.zef_Bitrate as bps\t\t, Song.zef_Samplerate as samplerate\tfrom "
    "Song\tinner join Album on Song.AlbumID = Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner "
    "join PlsSong on Song.ROWID = PlsSong.SongID\tinner join Pls on Pls.ROWID = PlsSong.PlsID\tinner join FilePath on "
    "FilePath.ROWID = Song.FilePathID\tinner join FsUuid on FsUuid.ROWID = FilePath.FsUuidID\twhere PlsSong.PlsID = %1 "
    "and FsUuid.MntPath != \"\"\t";

// Rows follow PlsSong.Seq, and the caller can't choose another order. Each PlsSong row gives its
// own result row, so a song entered twice is listed twice. The MntPath condition is repeated to
// leave out the same songs as the counts do.
const char *const kPlaylistTrackList =
    "\tselect\t\tSong.ROWID as id\t\t, Song.Name as title\t\t, Song.zef_time as time\t\t, Artist.Name as Artist\t\t, "
    "Album.Name as Album\t\t, Genre.Name as Genre\t\t, Artist.ROWID as ArtistID\t\t, Album.ROWID as AlbumID\t\t, "
    "Genre.ROWID as GenreID\t\t, Song.favorite as favorite\tfrom Song\tinner join Album on Song.AlbumID = "
    "Album.ROWID\tinner join Artist on Song.ArtistID = Artist.ROWID\tinner join Genre on Song.GenreID = "
    "Genre.ROWID\tinner join PlsSong on Song.ROWID = PlsSong.SongID\tinner join FilePath on FilePath.ROWID = "
    "Song.FilePathID\tinner join FsUuid on FsUuid.ROWID = FilePath.FsUuidID\twhere PlsSong.PlsID = %1 and "
    "FsUuid.MntPath != \"\"\torder by PlsSong.Seq collate nocase \t";

// ROWID is unique, so at most one row comes back. There is none if the song's IsDel isn't 0 or if
// its album or artist row is missing.
const char *const kTrackInfo =
    "\tSELECT\t\tSong.ROWID as id,\t\tAlbum.Name as Album,\t\tArtist.Name as Artist,\t\tSong.AlbumID as "
    "AlbumID,\t\tSong.ArtistID as ArtistID,\t\tSong.favorite as favorite\tFROM Song\tINNER JOIN Album on Song.AlbumID "
    "= Album.ROWID\tINNER JOIN Artist on Song.ArtistID = Artist.ROWID\tWHERE Song.IsDel = 0 and Song.ROWID = %1\t";

// The keyword blue turns the condition into like "%blue%", a match anywhere in the album's name.
// Grouping by AlbumID lists an album once, however many songs it has.
const char *const kSearchAlbum =
    "\tSELECT\t\tAlbum.ROWID as id,\t\tAlbum.Name as title,\t\tArtist.Name as subtitle\tFROM Song\tINNER JOIN Album on "
    "Song.AlbumID = Album.ROWID\tINNER JOIN Artist on Song.ArtistID = Artist.ROWID\tWHERE Album.IsDel = 0 AND "
    "Album.Name like \"%%1%\"\tGROUP BY Song.AlbumID\tORDER BY Album.Name collate nocase\tLIMIT 0, %2\t";

// Starts from Song and not from Artist, so an artist without songs isn't found. The group by then
// brings the song rows back to one per artist.
const char *const kSearchArtist =
    "\tSELECT\t\tArtist.ROWID as id,\t\tArtist.Name as title\tFROM Song\tINNER JOIN Artist on Song.ArtistID = "
    "Artist.ROWID\tWHERE Artist.IsDel = 0 AND Artist.Name like \"%%1%\"\tGROUP BY Song.ArtistID\tORDER BY Artist.Name "
    "collate nocase \tLIMIT 0, %2\t";

// The inner joins leave out a song whose album, artist or genre row is missing. The cap in slot 2
// applies after the sort, so with too many matches the first names in the alphabet are the ones
// kept.
const char *const kSearchTrack =
    "\tSELECT\t\tSong.ROWID as id,\t\tSong.Name as title,\t\tSong.zef_time as time,\t\tArtist.Name as "
    "Artist,\t\tAlbum.ROWID as AlbumID,\t\tAlbum.Name as Album,\t\tGenre.Name as Genre\tFROM Song\tINNER JOIN Album on "
    "Song.AlbumID = Album.ROWID\tINNER JOIN Artist on Song.ArtistID = Artist.ROWID\tINNER JOIN Genre on Song.GenreID = "
    "Genre.ROWID\tWHERE Album.IsDel = 0 AND Song.Name like \"%%1%\"\tGROUP BY Song.ROWID\tORDER BY Song.Name collate "
    "nocase \tLIMIT 0, %2\t";

// The device's table name of a category.
QString TableName(int category)
{
    // Callers use the result as an SQL identifier and as the stem of Song's id columns, and
    // IsItemTable compares it with regard to case.
    return UtilQuillmer::GetCategoryName(category);
}

// Tables that hold the items of a category (Year is a column of Song).
bool IsItemTable(const QString &table)
{
    // Built once, on the first call. Song isn't listed: the templates that can get a join select
    // from it already, and joining it a second time would make its columns ambiguous.
    static const QStringList tables = {"Album", "AlbumArtist", "Artist", "Composer", "Genre", "Mood", "Folder"};
    return tables.contains(table);
}

// Fills every "%N" (N read as one or two digits, as QString::arg reads
// them) with values[N - 1] in one pass: inserted text is never scanned
// again, so a value holding "%2" stays as it is.
QString Fill(const QString &tpl, const QStringList &values)
{
    QString out;
    out.reserve(tpl.size() + 256);
    const int n = tpl.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = tpl.at(i);
        // A percent sign opens a placeholder only when a digit follows. That lets the like
        // patterns keep their own percent signs: in "%%1%" the first and the last are copied and
        // the middle one is slot 1.
        if (c == QLatin1Char('%') && i + 1 < n && tpl.at(i + 1).isDigit()) {
            int one = tpl.at(i + 1).digitValue();
            // Two digits are tried before one. With eleven values "%10" is slot 10; with five
            // values 10 is past the end, so it is read as slot 1 followed by a literal 0. A value
            // list that is too short therefore gives wrong SQL and no error.
            int two = (i + 2 < n && tpl.at(i + 2).isDigit()) ? one * 10 + tpl.at(i + 2).digitValue() : -1;
            // The lower bound rejects "%00" and also -1, the mark for a missing second digit.
            if (two >= 1 && two <= values.size()) {
                out += values.at(two - 1);
                // Moves to the second digit; the loop's own increment then steps past it.
                i += 2;
                continue;
            }
            if (one >= 1 && one <= values.size()) {
                out += values.at(one - 1);
                i += 1;
                continue;
            }
        }
        // A percent sign whose number has no value ends up here too. It stays in the output, and
        // its digits follow as ordinary text.
        out += c;
    }
    return out;
}

QString Number(qint64 value)
{
    // QString::number doesn't follow the locale, so no group separators can get into the SQL.
    return QString::number(value);
}

// Ids arrive as text from device replies and pages; only an integer may
// enter the SQL text.
bool ParseId(const QString &text, qint64 &id)
{
    bool ok = false;
    // The whole text has to be a decimal integer: "12abc" sets ok to false and id to 0. Callers
    // print the parsed value with Number and don't insert the text they were given.
    id = text.toLongLong(&ok, 10);
    return ok;
}

// Content of a double-quoted SQL string literal: a doubled quote stands for
// one quote. NUL would end the statement on the device, so it is dropped.
QString StringContent(QString text)
{
    text.remove(QChar(0));
    // The text 12" mix becomes 12"" mix, which SQL reads back as the original. Without the
    // doubling the literal would end at that quote and the rest would be read as SQL.
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return text;
}

// An empty or non-numeric id drops the clause, which widens the result and raises no error. Unlike
// in ItemFilter, "-1" is no special case here and becomes a real condition. The id 42 with GenreID
// gives " and Song.GenreID = 42"; the leading " and " lets the clause follow the template's where
// condition directly.
QString IdFilter(const char *column, const QString &id)
{
    qint64 value = 0;
    if (id.isEmpty() || !ParseId(id, value))
        return QString();
    return QString(" and Song.%1 = ").arg(column) + Number(value);
}

QString FormatFilter(const QString &format)
{
    if (format.isEmpty())
        return QString();
    // The format flac gives like "%flac%", which is tested against the whole file name and not
    // just its ending.
    return Fill(" and Song.FileName like \"%%1%\"", {StringContent(format)});
}

QString FavoriteFilter(const QString &table, int favorite)
{
    // A negative value means no filter, while 0 is a real one that asks for Favorite = 0. The
    // clause names the table, so the query it goes into has to join that table.
    if (favorite < 0)
        return QString();
    return Fill(" and %1.Favorite = %2", {table, Number(favorite)});
}

QString RatingFilter(const QString &table, int rating, bool atLeast)
{
    if (rating < 0)
        return QString();
    // The category and track lists ask for at least this rating, ItemList for exactly this one.
    // For Album and 3 that is " and Album.Rating >= 3" against " and Album.Rating = 3". A rating
    // of 0 still filters.
    return Fill(atLeast ? " and %1.Rating >= %2" : " and %1.Rating = %2", {table, Number(rating)});
}

// Songs of one item of a category. Year items are years, and a song item is
// matched by its own row.
QString ItemFilter(int category, const QString &itemID)
{
    qint64 value = 0;
    // "-1" stands for no item, just like empty text, and text that isn't a number is treated the
    // same way: the list is then not narrowed at all.
    if (itemID.isEmpty() || itemID == QLatin1String("-1") || !ParseId(itemID, value))
        return QString();
    const QString table = TableName(category);
    // Has to come before the general form, because Song holds the year itself and not an id. Item
    // 1999 gives Song.Year = 1999, where the general form would name a column ending in ID.
    if (category == iCategory_Year)
        return " and Song.Year = " + Number(value);
    if (table == QLatin1String("Song"))
        return " and Song.ROWID = " + Number(value);
    // With the table Genre and item 12 this is " and Song.GenreID = 12". The condition is on a
    // column of Song, so it needs no further join.
    return Fill(" and Song.%1ID = %2", {table, Number(value)});
}

// A second item filter for lists that are narrowed by an item and an artist together. It drops the
// clause for the same inputs as ItemFilter, but its column is fixed.
QString ArtistItemFilter(const QString &artistItemID)
{
    qint64 value = 0;
    if (artistItemID.isEmpty() || artistItemID == QLatin1String("-1") || !ParseId(artistItemID, value))
        return QString();
    return " and Song.ArtistID = " + Number(value);
}

// The offset comes first in this form: offset 100 and count 50 give "limit 100, 50", which skips
// 100 rows and returns up to 50.
QString Limit(int offset, int count)
{
    return Fill("limit %1, %2", {Number(offset), Number(count)});
}

// Values outside 0 to 3, negative ones included, give track. The result goes into the order by
// clause as it is, so it has to be one of these fixed names and no text from outside.
QString SortColumn(int sortType)
{
    switch (sortType) {
    case 0:
        return "rowid";
    case 1:
        return "name";
    case 2:
        return "favorite";
    case 3:
        return "rating";
    default:
        return "track";
    }
}

// Item tables have no track column; their default order is the import order.
QString ItemSortColumn(int sortType, const QString &orderTable)
{
    QString column = SortColumn(sortType);
    // The comparison ignores case, because the table is written both "song" and "Song" by the
    // callers. Sort type 7 gives rowid for the album table and stays track for song.
    if (column == QLatin1String("track") && orderTable.compare(QLatin1String("song"), Qt::CaseInsensitive) != 0)
        column = "rowid";
    return column;
}

// Adds the join of an item table that a filter or the order names but the
// template does not join.
QString WithJoin(const QString &tpl, const QString &table)
{
    QString sql = tpl;
    // The join has to stand before the main condition, which these templates mark with a tab,
    // "where" and a space. If that spacing changed, the search would fail and the template would
    // come back without the join. The join text is already filled in, so it adds no placeholder to
    // the template.
    const int where = sql.indexOf(QLatin1String("\twhere "));
    if (where >= 0)
        sql.insert(where, Fill("\tinner join %1 on Song.%1ID = %1.ROWID", {table}));
    return sql;
}

// Album list, artist-album list and artist list share one algorithm.
QString ItemList(const char *tpl, const QString &listTable, const QStringList &joined, int category, int sortType,
                 bool ascending, const QString &artistID, const QString &genreID, const QString &composerID,
                 const QString &format, int mostPlayed, int favorite, int rating, int offset, int count,
                 const QString &itemID, const QString *artistItemID)
{
    const QString table = TableName(category);
    // A year is a plain column of Song, so there is no favorite or rating of its own to test and
    // both filters stay empty.
    const bool hasTable = category != iCategory_Year;
    const QString fav = hasTable ? FavoriteFilter(table, favorite) : QString();
    const QString rat = hasTable ? RatingFilter(table, rating, false) : QString();

    // The order is the templates' slot order, %1 to %7. An unwanted filter stays in the list as an
    // empty string; leaving it out would move each value behind it into the wrong slot.
    QStringList values = {IdFilter("ArtistID", artistID),
                          IdFilter("GenreID", genreID),
                          IdFilter("ComposerID", composerID),
                          FormatFilter(format),
                          fav,
                          rat,
                          ItemFilter(category, itemID)};
    // A null pointer says that the template has no eighth filter slot. A pointer to an empty
    // string is something else: it adds an empty value and so keeps the slots in step.
    if (artistItemID)
        values << ArtistItemFilter(*artistItemID);

    QString orderTable = table;
    QString direction = ascending ? "asc" : "desc";
    QString limit;
    // With a page size the rows are sorted by the listed table, without one by the category's
    // table. An album list reached from Genre is therefore sorted by a Genre column when it is
    // read whole and by an album column when it is paged. A count of 0 or less means no limit, and
    // offset is then ignored.
    if (count > 0) {
        limit = Limit(offset, count);
        orderTable = listTable;
    }
    QString column;
    // A value from 0 up takes over order, direction and page: 30 gives order by song.playcnt, desc
    // and limit 0, 30, whatever sortType, ascending, offset and count say. Even 0 counts, with a
    // limit that lets no row through, so a caller passes a negative value to turn this off.
    if (mostPlayed >= 0) {
        orderTable = "song";
        column = "playcnt";
        direction = "desc";
        limit = Limit(0, mostPlayed);
    }
    // For a year read without a page size, orderTable still holds the category's name, which is no
    // table in the query. If the most-played step has set it to song, it stays that way.
    if (!hasTable && orderTable == table)
        orderTable = listTable;
    // Has to wait until orderTable is final, because ItemSortColumn chooses between track and
    // rowid by that table.
    if (column.isEmpty())
        column = ItemSortColumn(sortType, orderTable);

    QString sql = QString::fromUtf8(tpl);
    // The join goes in just when the query uses the table. Genre with favorite 1 needs it for
    // Genre.Favorite, and a list without a page size needs it for its order; a paged list without
    // those filters doesn't. A table that the template already joins must not be added again,
    // since its name would then be ambiguous.
    if (IsItemTable(table) && !joined.contains(table) && (!fav.isEmpty() || !rat.isEmpty() || orderTable == table))
        sql = WithJoin(sql, table);
    // These four always close the list. After seven filters they are slots 8 to 11, after eight
    // they are 9 to 12.
    values << orderTable << column << direction << limit;
    return Fill(sql, values);
}

} // namespace

SQLManager::SQLManager(QObject *parent)
    : QObject(parent)
{
}

QString SQLManager::GetSortColumn(int sortType) const
{
    return SortColumn(sortType);
}

QString SQLManager::GetSortDirection(bool ascending) const
{
    return ascending ? "asc" : "desc";
}

QString SQLManager::GetQueryCategoryList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                         QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                         int offset, int count) const
{
    // category is used below as the index into kCategoryList, whose last entry is Year, so the
    // check also keeps the index inside the array.
    if (category < iCategory_Album || category > iCategory_Year)
        return QString();
    const QString table = TableName(category);
    const bool hasTable = category != iCategory_Year;

    // Slots 1 to 6. There is no item clause, as the query lists the category's items themselves.
    // The favourite and rating filters need no added join here, because each template they can
    // apply to joins its own category's table.
    QStringList values = {IdFilter("ArtistID", artistID),
                          IdFilter("GenreID", genreID),
                          IdFilter("ComposerID", composerID),
                          FormatFilter(format),
                          hasTable ? FavoriteFilter(table, favorite) : QString(),
                          hasTable ? RatingFilter(table, rating, true) : QString()};

    QString orderTable = table;
    QString column;
    QString direction = GetSortDirection(ascending);
    QString limit;
    // Unlike in ItemList, a page size leaves the order table alone, since the category's table is
    // the one being listed.
    if (count > 0)
        limit = Limit(offset, count);
    if (mostPlayed >= 0) {
        orderTable = "song";
        column = "playcnt";
        direction = "desc";
        limit = Limit(0, mostPlayed);
    }
    // Comes after the most-played step, so a year list is sorted by Song.Year in each case, while
    // direction and limit stay as set above. Setting the column here also means that
    // ItemSortColumn isn't asked about a year.
    if (category == iCategory_Year) {
        orderTable = "Song";
        column = "Year";
    }
    if (column.isEmpty())
        column = ItemSortColumn(sortType, orderTable);

    // Slots 7 to 10. Albums by name, ascending, with offset 0 and count 50, end in order by
    // Album.name collate nocase asc and limit 0, 50.
    values << orderTable << column << direction << limit;
    return Fill(kCategoryList[category], values);
}

QString SQLManager::GetQueryAlbumList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                      QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                      int offset, int count, QString itemID) const
{
    // The table list has to name the tables that kAlbumList really joins. With one missing,
    // ItemList could join that table twice; with one too many, a filter could name a table the
    // query doesn't have.
    return ItemList(kAlbumList, "album", {"Album", "Artist"}, category, sortType, ascending, artistID, genreID,
                    composerID, format, mostPlayed, favorite, rating, offset, count, itemID, nullptr);
}

QString SQLManager::GetQueryArtistAlbumList(int category, int sortType, bool ascending, QString artistID,
                                            QString genreID, QString composerID, QString format, int mostPlayed,
                                            int favorite, int rating, int offset, int count, QString itemID,
                                            QString artistItemID) const
{
    // The address is passed even when artistItemID is empty, because kArtistAlbumList has the
    // eighth filter slot in either case.
    return ItemList(kArtistAlbumList, "album", {"Album", "Artist"}, category, sortType, ascending, artistID, genreID,
                    composerID, format, mostPlayed, favorite, rating, offset, count, itemID, &artistItemID);
}

QString SQLManager::GetQueryArtistList(int category, int sortType, bool ascending, QString artistID, QString genreID,
                                       QString composerID, QString format, int mostPlayed, int favorite, int rating,
                                       int offset, int count, QString itemID) const
{
    // Artist is the one table this template joins. For the Album category with rating 4, ItemList
    // therefore puts an inner join of Album before the where clause.
    return ItemList(kArtistList, "artist", {"Artist"}, category, sortType, ascending, artistID, genreID, composerID,
                    format, mostPlayed, favorite, rating, offset, count, itemID, nullptr);
}

QString SQLManager::GetQueryMusicOverview() const
{
    return QString::fromUtf8(kMusicOverview);
}

QString SQLManager::GetQueryCategoryOverview(int id, int category) const
{
    // The range goes on to the entry for all songs, which the category list doesn't have. That
    // entry has no slot, so id is ignored for it; for Year, id is the year itself.
    if (category < iCategory_Album || category > iCategory_Track)
        return QString();
    return Fill(kCategoryOverview[category], {Number(id)});
}

QString SQLManager::GetQueryClassifyList(int classifyType) const
{
    QString table;
    // Classify types are a set of constants apart from the categories, so they are mapped to table
    // names here and not by TableName. A type without a case gives an empty query.
    switch (classifyType) {
    case iClassifyType_Artist:
        table = "Artist";
        break;
    case iClassifyType_Genre:
        table = "Genre";
        break;
    case iClassifyType_Composer:
        table = "Composer";
        break;
    default:
        return QString();
    }
    return Fill(kClassifyList, {table, QString::number(kClassifyRows)});
}

QString SQLManager::GetQueryCategoryNameList(int category) const
{
    // Mood is the last entry of kCategoryNameList, so the categories after it get an empty query
    // and not a read past the array.
    if (category < iCategory_Album || category > iCategory_Mood)
        return QString();
    return QString::fromUtf8(kCategoryNameList[category]);
}

QString SQLManager::GetQueryCDNumberList(int albumID) const
{
    return Fill(kCDNumberList, {Number(albumID)});
}

QString SQLManager::GetQueryUpdateCount(int id, QString table, QString countedTable) const
{
    // Table names become identifiers: only the item tables may go in.
    if (!IsItemTable(table) || !IsItemTable(countedTable))
        return QString();
    // The order of the names matters: id 5 with Artist and Album counts the different albums of
    // artist 5, while the names swapped count the artists on album 5.
    return Fill(kUpdateCount, {Number(id), table, countedTable});
}

QString SQLManager::GetQueryTrackList(int id, int category, int sortType, bool ascending, QString artistID,
                                      QString genreID, QString composerID, QString format, int mostPlayed, int favorite,
                                      int rating, int offset, int count, int cdNumber) const
{
    // The same range as the category overview: kTrackList, too, has an entry for all songs after
    // Year.
    if (category < iCategory_Album || category > iCategory_Track)
        return QString();
    const QString table = TableName(category);
    const bool hasTable = category != iCategory_Year;
    const QString fav = hasTable ? FavoriteFilter(table, favorite) : QString();
    const QString rat = hasTable ? RatingFilter(table, rating, true) : QString();

    // Used without ItemSortColumn, because the track templates sort by Song, which does have a
    // track column.
    QString column = GetSortColumn(sortType);
    QString direction = GetSortDirection(ascending);
    QString limit;
    if (count > 0)
        limit = Limit(offset, count);
    // As in the lists of items, 0 or more replaces order, direction and page. The table needs no
    // change here, since the templates have Song written into their order by.
    if (mostPlayed >= 0) {
        column = "playcnt";
        direction = "desc";
        limit = Limit(0, mostPlayed);
    }

    QStringList values;
    // The template for all songs begins with the filters, so an id here would move each later
    // value one slot on.
    if (category != iCategory_Track)
        values << Number(id);
    values << IdFilter("ArtistID", artistID) << IdFilter("GenreID", genreID) << IdFilter("ComposerID", composerID)
           << FormatFilter(format) << fav << rat;
    // The Album template is the one with a slot for the disc. A cdNumber of 0 or less means all
    // discs and still adds an empty value, while the other categories must add none. For album 5
    // and disc 2, slot 1 is 5 and slot 8 is " and Song.CdNumber = 2".
    if (category == iCategory_Album)
        values << (cdNumber > 0 ? " and Song.CdNumber = " + Number(cdNumber) : QString());
    // These land in slots 9 to 11 for Album, 7 to 9 for all songs and 8 to 10 for the rest,
    // depending on how many values went in before.
    values << column << direction << limit;

    // The track templates join every item table but Folder.
    QString sql = QString::fromUtf8(kTrackList[category]);
    // A filter is the one thing that needs the table here, as it names Folder.Favorite or
    // Folder.Rating. The folder's id is compared through Song.FolderID, and the order is by Song.
    if (category == iCategory_Folder && (!fav.isEmpty() || !rat.isEmpty()))
        sql = WithJoin(sql, table);
    return Fill(sql, values);
}

QString SQLManager::GetQueryAlbumTrackList(int albumID, int category, int sortType, bool ascending, int offset,
                                           int count, QString itemID) const
{
    // category picks no template here; it tells ItemFilter which column of Song to compare. With
    // itemID empty or "-1" the whole album is listed.
    return Fill(kAlbumTrackList, {Number(albumID), ItemFilter(category, itemID), GetSortColumn(sortType),
                                  GetSortDirection(ascending), count > 0 ? Limit(offset, count) : QString()});
}

QString SQLManager::GetQueryArtistAlbumTrackList(int albumID, int category, int sortType, bool ascending, int offset,
                                                 int count, QString itemID, QString artistItemID) const
{
    // The item clause goes before the artist clause, as in the template. Genre 12 and artist 5
    // give " and Song.GenreID = 12" and " and Song.ArtistID = 5".
    return Fill(kArtistAlbumTrackList,
                {Number(albumID), ItemFilter(category, itemID), ArtistItemFilter(artistItemID), GetSortColumn(sortType),
                 GetSortDirection(ascending), count > 0 ? Limit(offset, count) : QString()});
}

QString SQLManager::GetQueryPlaylistList() const
{
    return QString::fromUtf8(kPlaylistList);
}

QString SQLManager::GetQueryPlaylistOverview(int playlistID) const
{
    return Fill(kPlaylistOverview, {Number(playlistID)});
}

QString SQLManager::GetQueryPlaylistTrackList(int playlistID) const
{
    return Fill(kPlaylistTrackList, {Number(playlistID)});
}

QString SQLManager::GetQueryTrackInfo(int songID) const
{
    return Fill(kTrackInfo, {Number(songID)});
}

QString SQLManager::GetQuerySearchList(int category, QString keyword) const
{
    // The null never reaches Fill: each case sets a template, and the default returns.
    const char *tpl = nullptr;
    switch (category) {
    case iCategory_Album:
    case iCategory_AlbumArtist:
    case iCategory_Composer:
    case iCategory_Genre:
    case iCategory_Mood:
        // The categories grouped here share the album search, so the keyword is matched against
        // album names and the rows are albums, whichever of them was asked for.
        tpl = kSearchAlbum;
        break;
    case iCategory_Artist:
        tpl = kSearchArtist;
        break;
    case iCategory_Track:
        tpl = kSearchTrack;
        break;
    default:
        return QString();
    }
    // The keyword lands inside a quoted pattern, so its quotes are doubled first. An empty keyword
    // leaves "%%", which matches each name that isn't null, up to the cap of kSearchRows.
    return Fill(tpl, {StringContent(keyword), QString::number(kSearchRows)});
}

QString SQLManager::GetQueryUpdateCategoryFavorite(int id, int favorite, int category) const
{
    // Ends at Folder because the statement needs a table with a row to update, which a year
    // doesn't have. A song's flag is set by GetQueryUpdateTrackFavorite.
    if (category < iCategory_Album || category > iCategory_Folder)
        return QString();
    // Genre, id 3 and favorite 1 give update Genre set Favorite=1 where Genre.ROWID=3. The new
    // value comes before the id, the reverse of the parameter order.
    return Fill("update %1 set Favorite=%2 where %1.ROWID=%3", {TableName(category), Number(favorite), Number(id)});
}

QString SQLManager::GetQueryUpdateCategoryRating(int id, int rating, int category) const
{
    if (category < iCategory_Album || category > iCategory_Folder)
        return QString();
    // The rating is slot 2 and the id slot 3. Swapped, they would still make valid SQL, but it
    // would change another row.
    return Fill("update %1 set Rating=%2 where %1.ROWID=%3", {TableName(category), Number(rating), Number(id)});
}

QString SQLManager::GetQueryUpdateTrackFavorite(int songID, int favorite) const
{
    // The table is fixed, so there are two slots, the flag first and then the song, again the
    // reverse of the parameters.
    return Fill("update Song set Favorite=%1 where Song.ROWID=%2", {Number(favorite), Number(songID)});
}
