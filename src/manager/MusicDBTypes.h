#ifndef MUSICDBTYPES_H
#define MUSICDBTYPES_H

// Music-database vocabularies shared by the pages, the managers and the SQL
// builder. The values are fixed: pages store them in settings and the device
// protocol carries some of them.

// Category index of the music-database pages; UtilQuillmer::GetCategoryName
// gives the device's table name of each.
enum CategoryType
{
    iCategory_Album = 0,
    iCategory_AlbumArtist,
    iCategory_Artist,
    iCategory_Composer,
    iCategory_Genre,
    iCategory_Mood,
    iCategory_Folder,
    iCategory_Year,
    iCategory_Track
};

// Where a play command puts its tracks (the "Where" of the command); -1 means
// the command carries no "Where".
enum PlayWhere
{
    iPlayWhere_Now = 0,
    iPlayWhere_Last,
    iPlayWhere_Next,
    iPlayWhere_Clear
};

// Filter kind of the classify form's top-20 menus.
enum ClassifyType
{
    iClassifyType_Artist = 0,
    iClassifyType_Genre,
    iClassifyType_Composer
};

#endif // MUSICDBTYPES_H
