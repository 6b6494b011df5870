#ifndef MENUIDS_H
#define MENUIDS_H

// Menu ids shared by the list pages. A page builds its menus as a
// QMap<int,QString> (id to text translated in the page's own context), so the
// entries show in ascending id order; the chosen id comes back to the page's
// SlotTopMenuAction / SlotOptionMenuAction. Each page offers its own subset.
// The numbers are fixed: several pages and views share them.

// Header menus (FormPlay::SetMenu).
enum TopMenuId
{
    iTopMenu_Reload = 0,
    iTopMenu_LoadCount = 1, // "%1 - %2": "Load count", the count or "All"
    iTopMenu_SelectAll = 2,
    iTopMenu_ClearAll = 3,
    iTopMenu_PlaySubDir = 4, // "%1 - %2": "Play subdirectories", "on" / "off"
    iTopMenu_PlayClear = 5,  // "Clear && Play"
    iTopMenu_PlayNow = 6,
    iTopMenu_PlayNext = 7,
    iTopMenu_PlayLast = 8,
    iTopMenu_ConvertFormat = 9,
    iTopMenu_ChangeMetaInfo = 10,
    iTopMenu_CDRipping = 11,
    iTopMenu_EjectCD = 12,
    iTopMenu_MakePlaylist = 13,
    iTopMenu_AddToPlaylist = 14,
    iTopMenu_DeleteFromPlaylist = 15,
    iTopMenu_AddToFavorite = 17,
    iTopMenu_AddPlaylist = 19,
    iTopMenu_ClearSeekAll = 21,
    iTopMenu_SeekAll = 22,
    iTopMenu_AddNewStation = 23,
    iTopMenu_Edit = 24,
    iTopMenu_ReservationList = 25,
    iTopMenu_SetupReservation = 26,
    iTopMenu_Rename = 27,
    iTopMenu_Delete = 28,
    iTopMenu_Overwrite = 29, // "%1 - %2": "Overwrite", "on" / "off"
    iTopMenu_MakeFolder = 30,
    iTopMenu_Move = 31,
    iTopMenu_Copy = 32,
    iTopMenu_MoveHere = 33, // browser target pickers
    iTopMenu_CopyHere = 34,
    iTopMenu_AddShare = 35,
    iTopMenu_SearchCoverArt = 36,
    iTopMenu_ShowColumns = 37,
    iTopMenu_GainSet = 38,  // "Replaygain"
    iTopMenu_GainClear = 39 // "Clear replaygain"
};

// Row ("option") menus of the views.
enum OptionMenuId
{
    iOptionMenu_PlaySubDir = 0, // "%1 - %2": "Play subdirectories", "on" / "off"
    iOptionMenu_PlayNow = 1,
    iOptionMenu_PlayLast = 2,
    iOptionMenu_PlayNext = 3,
    iOptionMenu_PlayClear = 4, // "Clear && Play"
    iOptionMenu_GainSet = 5,   // "Replaygain"
    iOptionMenu_GainClear = 6, // "Clear replaygain"
    iOptionMenu_ScanMusicDB = 7,
    iOptionMenu_RemoveMusicDB = 8,
    iOptionMenu_ConvertFormat = 9,
    iOptionMenu_AddToPlaylist = 12,
    iOptionMenu_DeleteFromPlaylist = 13,
    iOptionMenu_Rename = 15,
    iOptionMenu_Delete = 16,
    iOptionMenu_Overwrite = 17, // "%1 - %2": "Overwrite", "on" / "off"
    iOptionMenu_Move = 18,
    iOptionMenu_Copy = 19,
    iOptionMenu_TagEdit = 22,
    iOptionMenu_SearchCoverArt = 23,
    iOptionMenu_ModifyShare = 24, // browser: network shares
    iOptionMenu_DeleteShare = 25,
    iOptionMenu_SetupReservation = 28,
    iOptionMenu_AddToFavorite = 29, // or its opposite, by the row's state
    iOptionMenu_GoToAlbum = 30,
    iOptionMenu_GoToArtist = 31,
    iOptionMenu_DeleteFromQueue = 33,
    iOptionMenu_Edit = 34
};

#endif // MENUIDS_H
