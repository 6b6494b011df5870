/*
 * Gives names to the integer codes carried by device items. The enums with Mask in their value
 * names hold one bit per name, so one code can combine several and is tested with &. The others
 * number their values in sequence and are compared whole with ==. The numbers are shared with the
 * device, so renumbering a value would make its codes match the wrong name.
 */
#ifndef DEVICETYPES_H
#define DEVICETYPES_H

// Type codes the device puts on its browser, service and setup items.

enum FolderType
{
    // Bits combine: 0x10001 is Mask_Song with Mask_Play_Top, and code & 0x10000 finds the song bit
    // whatever else is set. The highest, 0x4000000, is bit 26, so any combination fits a signed
    // 32-bit int.
    iFolderType_Mask_Play_Top = 0x1,
    iFolderType_Mask_Play_Option = 0x2,
    iFolderType_Mask_Play_Check = 0x4,
    iFolderType_Mask_Play_Select = 0x8,
    iFolderType_Mask_Check = 0x10,
    iFolderType_Mask_FileMgr = 0x20,
    iFolderType_Mask_ReadOnly = 0x40,
    iFolderType_Mask_Sub = 0x80,
    iFolderType_Mask_Dev = 0x100,
    iFolderType_Mask_Hdd = 0x200,
    iFolderType_Mask_Usb = 0x400,
    iFolderType_Mask_Cd = 0x800,
    iFolderType_Mask_Net = 0x1000,
    iFolderType_Mask_Upnp = 0x2000,
    iFolderType_Mask_Root = 0x4000,
    iFolderType_Mask_Dir = 0x8000,
    iFolderType_Mask_Song = 0x10000,
    iFolderType_Mask_Pls = 0x20000,
    iFolderType_Mask_Cue = 0x40000,
    iFolderType_Mask_IRadio = 0x80000,
    iFolderType_Mask_IsoFile = 0x100000,
    iFolderType_Mask_IsoRoot = 0x200000,
    iFolderType_Mask_Image = 0x400000,
    iFolderType_Mask_File = 0x800000,
    iFolderType_Mask_Scan = 0x1000000,
    iFolderType_Mask_Media = 0x2000000,
    iFolderType_Mask_FilePath = 0x4000000,
};

// Plain numbers: 0x3 is Podcasts, not Qobuz together with Radios. Zero names no service.
enum IServiceType
{
    iIServiceType_Qobuz = 0x1,
    iIServiceType_Radios = 0x2,
    iIServiceType_Podcasts = 0x3,
    iIServiceType_Tidal = 0x4,
    iIServiceType_Napster = 0x5,
    iIServiceType_Deezer = 0x6,
    iIServiceType_HighResAudio = 0x7,
    iIServiceType_AmazonMusic = 0x8,
};

// Bits with meanings of their own: 0x8 is Playlist here but Program in AirableType, so a code can
// be read only once its enum is known.
enum QobuzType
{
    iQobuzType_Mask_Artist = 0x1,
    iQobuzType_Mask_Album = 0x2,
    iQobuzType_Mask_Track = 0x4,
    iQobuzType_Mask_Playlist = 0x8,
    iQobuzType_Mask_Search = 0x10,
    iQobuzType_Mask_Recommend = 0x20,
    iQobuzType_Mask_Favorite = 0x40,
    iQobuzType_Mask_UserPlaylist = 0x80,
    iQobuzType_Mask_Menu_Album = 0x100,
    iQobuzType_Mask_Menu_Playlist = 0x200,
    iQobuzType_Mask_Menu_Genre = 0x400,
    iQobuzType_Mask_Menu_Artist = 0x800,
    iQobuzType_Mask_Menu_Track = 0x1000,
};

// Dir is 0x1 here and 0x8000 in FolderType; the masks of the two are not interchangeable.
enum AirableType
{
    iAirableType_Mask_Dir = 0x1,
    iAirableType_Mask_Sub = 0x2,
    iAirableType_Mask_Track = 0x4,
    iAirableType_Mask_Program = 0x8,
    iAirableType_Mask_Radio = 0x10,
    iAirableType_Mask_Feed = 0x20,
    iAirableType_Mask_Play = 0x40,
    iAirableType_Mask_Art = 0x80,
    iAirableType_Mask_Logout = 0x100,
    iAirableType_Mask_Record = 0x200,
};

// Flags again: 0x102 is Select with Disable.
enum AppSetupType
{
    iAppSetupType_Mask_Enum = 0x1,
    iAppSetupType_Mask_Select = 0x2,
    iAppSetupType_Mask_List = 0x4,
    iAppSetupType_Mask_Exec = 0x8,
    iAppSetupType_Mask_FormSelect = 0x10,
    iAppSetupType_Mask_App = 0x20,
    iAppSetupType_Mask_Sub = 0x40,
    iAppSetupType_Mask_PlayDisable = 0x80,
    iAppSetupType_Mask_Disable = 0x100,
    iAppSetupType_Mask_HideValue = 0x200,
    iAppSetupType_Mask_Browser = 0x400,
    iAppSetupType_Mask_Event = 0x800,
};

// One kind per value, 1 to 12; a bit test would take Hidden (0x3) for Disp and Label.
enum SetupInputType
{
    iSetupInput_Disp = 0x1,
    iSetupInput_Label = 0x2,
    iSetupInput_Hidden = 0x3,
    iSetupInput_Slider = 0x4,
    iSetupInput_List = 0x5,
    iSetupInput_IP = 0x6,
    iSetupInput_Password = 0x7,
    iSetupInput_Text = 0x8,
    iSetupInput_Time = 0x9,
    iSetupInput_Switch = 0xa,
    iSetupInput_CurrDate = 0xb,
    iSetupInput_CurrTime = 0xc,
};

// The one enum here that names zero, as no action.
enum SetupBtnActionType
{
    iSetupBtnAction_None = 0x0,
    iSetupBtnAction_Request = 0x1,
    iSetupBtnAction_Event = 0x2,
    iSetupBtnAction_OpenWeb = 0x3,
    iSetupBtnAction_Cancel = 0x4,
};

#endif // DEVICETYPES_H
