#ifndef SIDEMENUID_H
#define SIDEMENUID_H

// The side-menu entries; the same numbers tell the views which page they serve.
enum SideMenuId
{
    iSideMenu_MusicDB = 0x100,
    iSideMenu_AudioCD,
    iSideMenu_Playlist,
    iSideMenu_Browser,
    iSideMenu_IService,
    iSideMenu_Input,
    iSideMenu_FmRadio,
    iSideMenu_DabRadio,
    iSideMenu_GroupPlay,
    iSideMenu_Setup,
    iSideMenu_SelectDevice,
    iSideMenu_PowerOn,
    iSideMenu_PowerOff,
    iSideMenu_Language,
    iSideMenu_Update,
    iSideMenu_About,
    iSideMenu_Max
};

#endif // SIDEMENUID_H
