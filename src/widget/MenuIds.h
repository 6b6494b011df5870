#ifndef MENUIDS_H
#define MENUIDS_H

// Ids of the header menus of the list pages (music database, playlist,
// browser, Internet service, audio CD and radio pages): one numbering shared
// by all of them. A page offers the subset it needs; its SlotTopMenuAction
// switches on the id.
enum TopMenuId
{
    iTopMenu_Reload = 0,
    iTopMenu_LoadCount = 1,
    iTopMenu_SelectAll = 2,
    iTopMenu_ClearAll = 3,
    iTopMenu_PlaySubDir = 4,
    iTopMenu_ClearAndPlay = 5,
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
    iTopMenu_ClearAndSeekAll = 21,
    iTopMenu_SeekAll = 22,
    iTopMenu_AddNewStation = 23,
    iTopMenu_Edit = 24,
    iTopMenu_ReservationRecordList = 25,
    iTopMenu_SetupReservationRecord = 26,
    iTopMenu_Rename = 27,
    iTopMenu_Delete = 28,
    iTopMenu_Overwrite = 29,
    iTopMenu_MakeFolder = 30,
    iTopMenu_Move = 31,
    iTopMenu_Copy = 32,
    iTopMenu_CopyHere = 34,
    iTopMenu_AddShare = 35,
    iTopMenu_SearchCoverArt = 36,
    iTopMenu_ShowColumns = 37,
    iTopMenu_Replaygain = 38,
    iTopMenu_ClearReplaygain = 39,
    iTopMenu_Max
};

// Ids of the row ("option") menus, shared by the pages and their views.
enum OptionMenuId
{
    iOptionMenu_PlaySubDir = 0,
    iOptionMenu_PlayNow = 1,
    iOptionMenu_PlayLast = 2,
    iOptionMenu_PlayNext = 3,
    iOptionMenu_ClearAndPlay = 4,
    iOptionMenu_Replaygain = 5,
    iOptionMenu_ClearReplaygain = 6,
    iOptionMenu_ScanMusicDB = 7,
    iOptionMenu_RemoveFromMusicDB = 8,
    iOptionMenu_ConvertFormat = 9,
    iOptionMenu_AddToPlaylist = 12,
    iOptionMenu_DeleteFromPlaylist = 13,
    iOptionMenu_Rename = 15,
    iOptionMenu_Delete = 16,
    iOptionMenu_Overwrite = 17,
    iOptionMenu_Move = 18,
    iOptionMenu_Copy = 19,
    iOptionMenu_TagEdit = 22,
    iOptionMenu_SearchCoverArt = 23,
    iOptionMenu_SetupReservationRecord = 28,
    iOptionMenu_AddToFavorite = 29,
    iOptionMenu_GoToAlbum = 30,
    iOptionMenu_GoToArtist = 31,
    iOptionMenu_DeleteFromQueue = 33,
    iOptionMenu_Edit = 34,
    iOptionMenu_Max
};

#endif // MENUIDS_H
