/*
 * Logs which named flags or codes a numeric type holds, one line per matching table row. A dump
 * method pairs a static table with one of two loops: one prints the rows that share a bit with the
 * type, the other the rows equal to it. Both loops are macros that pick up the calling method's
 * tag and type parameters by name. Lines come out in table order, and a type that matches no row
 * leaves nothing in the log.
 */
#include "util/UtilQuillmer.h"
#include "util/DeviceTypes.h"
#include "util/log.h"

namespace {
// One table row. The tables fill it by position, so the field order here must match their braces.
struct TypeName
{
    // A mask in the tables read with RYN_DUMP_BITS, a complete code in those read with
    // RYN_DUMP_VALUE.
    int value;
    // Used as the format of LogDebug with the tag as its sole argument, so a row needs exactly one
    // %s and no other conversion.
    const char *line;
};
} // namespace

// Prints a row when its value shares at least one bit with type, so one call may print several
// lines and type 0 prints none. A row with value 0 could never match here, and a row of several
// bits matches on just one of them. The expansion ends in its own semicolon, so the uses carry
// none.
#define RYN_DUMP_BITS(table)                                                                                           \
    for (const TypeName &t : table)                                                                                    \
        if (t.value & type)                                                                                            \
            LogDebug(t.line, tag.toUtf8().constData());
// Prints a row only when its value equals type, so a row with value 0 can match, unlike in
// RYN_DUMP_BITS. The loop does not stop at a hit: two rows with the same value would both be
// printed.
#define RYN_DUMP_VALUE(table)                                                                                          \
    for (const TypeName &t : table)                                                                                    \
        if (t.value == type)                                                                                           \
            LogDebug(t.line, tag.toUtf8().constData());

// Row order sets the log order: a type with both the Sub and the Dir mask prints Sub first. A mask
// added to the enumeration shows up in the dump only once it has a row here.
static const TypeName s_Browser[] = {
    {iFolderType_Mask_Play_Top, "[%s] iFolderType_Mask_Play_Top"},
    {iFolderType_Mask_Play_Option, "[%s] iFolderType_Mask_Play_Option"},
    {iFolderType_Mask_Play_Check, "[%s] iFolderType_Mask_Play_Check"},
    {iFolderType_Mask_Play_Select, "[%s] iFolderType_Mask_Play_Select"},
    {iFolderType_Mask_Check, "[%s] iFolderType_Mask_Check"},
    {iFolderType_Mask_FileMgr, "[%s] iFolderType_Mask_FileMgr"},
    {iFolderType_Mask_ReadOnly, "[%s] iFolderType_Mask_ReadOnly"},
    {iFolderType_Mask_Sub, "[%s] iFolderType_Mask_Sub"},
    {iFolderType_Mask_Dev, "[%s] iFolderType_Mask_Dev"},
    {iFolderType_Mask_Hdd, "[%s] iFolderType_Mask_Hdd"},
    {iFolderType_Mask_Usb, "[%s] iFolderType_Mask_Usb"},
    {iFolderType_Mask_Cd, "[%s] iFolderType_Mask_Cd"},
    {iFolderType_Mask_Net, "[%s] iFolderType_Mask_Net"},
    {iFolderType_Mask_Upnp, "[%s] iFolderType_Mask_Upnp"},
    {iFolderType_Mask_Root, "[%s] iFolderType_Mask_Root"},
    {iFolderType_Mask_Dir, "[%s] iFolderType_Mask_Dir"},
    {iFolderType_Mask_Song, "[%s] iFolderType_Mask_Song"},
    {iFolderType_Mask_Pls, "[%s] iFolderType_Mask_Pls"},
    {iFolderType_Mask_Cue, "[%s] iFolderType_Mask_Cue"},
    {iFolderType_Mask_IRadio, "[%s] iFolderType_Mask_IRadio"},
    {iFolderType_Mask_IsoFile, "[%s] iFolderType_Mask_IsoFile"},
    {iFolderType_Mask_IsoRoot, "[%s] iFolderType_Mask_IsoRoot"},
    {iFolderType_Mask_Image, "[%s] iFolderType_Mask_Image"},
    {iFolderType_Mask_File, "[%s] iFolderType_Mask_File"},
    {iFolderType_Mask_Scan, "[%s] iFolderType_Mask_Scan"},
    {iFolderType_Mask_Media, "[%s] iFolderType_Mask_Media"},
    {iFolderType_Mask_FilePath, "[%s] iFolderType_Mask_FilePath"},
};

// Tests bit by bit because a folder type can combine masks; bits that have no row are skipped
// without a message.
void UtilQuillmer::DebugTypeForBrowser(QString tag, int type)
{
    RYN_DUMP_BITS(s_Browser)
}

// Rows hold whole service codes, not masks.
static const TypeName s_IService[] = {
    {iIServiceType_Qobuz, "[%s] iIServiceType_Qobuz"},
    {iIServiceType_Radios, "[%s] iIServiceType_Radios"},
    {iIServiceType_Podcasts, "[%s] iIServiceType_Podcasts"},
    {iIServiceType_Tidal, "[%s] iIServiceType_Tidal"},
    {iIServiceType_Napster, "[%s] iIServiceType_Napster"},
    {iIServiceType_Deezer, "[%s] iIServiceType_Deezer"},
    {iIServiceType_HighResAudio, "[%s] iIServiceType_HighResAudio"},
    {iIServiceType_AmazonMusic, "[%s] iIServiceType_AmazonMusic"},
};

// Compares for equality, since plain codes can share bits: if codes ran 1, 2, 3, a bit test on 3
// would print the rows of 1 and 2 as well.
void UtilQuillmer::DebugTypeForIService(QString tag, int type)
{
    RYN_DUMP_VALUE(s_IService)
}

// The Menu masks have rows of their own beside the plain Artist, Album, Track and Playlist ones,
// so the log tells the two groups apart.
static const TypeName s_Qobuz[] = {
    {iQobuzType_Mask_Artist, "[%s] iQobuzType_Mask_Artist"},
    {iQobuzType_Mask_Album, "[%s] iQobuzType_Mask_Album"},
    {iQobuzType_Mask_Track, "[%s] iQobuzType_Mask_Track"},
    {iQobuzType_Mask_Playlist, "[%s] iQobuzType_Mask_Playlist"},
    {iQobuzType_Mask_Search, "[%s] iQobuzType_Mask_Search"},
    {iQobuzType_Mask_Recommend, "[%s] iQobuzType_Mask_Recommend"},
    {iQobuzType_Mask_Favorite, "[%s] iQobuzType_Mask_Favorite"},
    {iQobuzType_Mask_UserPlaylist, "[%s] iQobuzType_Mask_UserPlaylist"},
    {iQobuzType_Mask_Menu_Album, "[%s] iQobuzType_Mask_Menu_Album"},
    {iQobuzType_Mask_Menu_Playlist, "[%s] iQobuzType_Mask_Menu_Playlist"},
    {iQobuzType_Mask_Menu_Genre, "[%s] iQobuzType_Mask_Menu_Genre"},
    {iQobuzType_Mask_Menu_Artist, "[%s] iQobuzType_Mask_Menu_Artist"},
    {iQobuzType_Mask_Menu_Track, "[%s] iQobuzType_Mask_Menu_Track"},
};

// One type may print an item kind together with further masks such as Search or Favorite, each on
// its own line under the same tag.
void UtilQuillmer::DebugTypeForQobuz(QString tag, int type)
{
    RYN_DUMP_BITS(s_Qobuz)
}

// These masks are separate from the Qobuz ones; a type must be dumped with the table of its own
// family, or the names printed are meaningless.
static const TypeName s_Airable[] = {
    {iAirableType_Mask_Dir, "[%s] iAirableType_Mask_Dir"},
    {iAirableType_Mask_Sub, "[%s] iAirableType_Mask_Sub"},
    {iAirableType_Mask_Track, "[%s] iAirableType_Mask_Track"},
    {iAirableType_Mask_Program, "[%s] iAirableType_Mask_Program"},
    {iAirableType_Mask_Radio, "[%s] iAirableType_Mask_Radio"},
    {iAirableType_Mask_Feed, "[%s] iAirableType_Mask_Feed"},
    {iAirableType_Mask_Play, "[%s] iAirableType_Mask_Play"},
    {iAirableType_Mask_Art, "[%s] iAirableType_Mask_Art"},
    {iAirableType_Mask_Logout, "[%s] iAirableType_Mask_Logout"},
    {iAirableType_Mask_Record, "[%s] iAirableType_Mask_Record"},
};

// Prints one line per mask found in type, in the order of s_Airable.
void UtilQuillmer::DebugTypeForAirable(QString tag, int type)
{
    RYN_DUMP_BITS(s_Airable)
}

// Holds what kind of setup entry it is as well as modifiers such as Disable or HideValue, which is
// why several rows may match one type.
static const TypeName s_Setup[] = {
    {iAppSetupType_Mask_Enum, "[%s] iAppSetupType_Mask_Enum"},
    {iAppSetupType_Mask_Select, "[%s] iAppSetupType_Mask_Select"},
    {iAppSetupType_Mask_List, "[%s] iAppSetupType_Mask_List"},
    {iAppSetupType_Mask_Exec, "[%s] iAppSetupType_Mask_Exec"},
    {iAppSetupType_Mask_FormSelect, "[%s] iAppSetupType_Mask_FormSelect"},
    {iAppSetupType_Mask_App, "[%s] iAppSetupType_Mask_App"},
    {iAppSetupType_Mask_Sub, "[%s] iAppSetupType_Mask_Sub"},
    {iAppSetupType_Mask_PlayDisable, "[%s] iAppSetupType_Mask_PlayDisable"},
    {iAppSetupType_Mask_Disable, "[%s] iAppSetupType_Mask_Disable"},
    {iAppSetupType_Mask_HideValue, "[%s] iAppSetupType_Mask_HideValue"},
    {iAppSetupType_Mask_Browser, "[%s] iAppSetupType_Mask_Browser"},
    {iAppSetupType_Mask_Event, "[%s] iAppSetupType_Mask_Event"},
};

// Covers the setup entry's masks only; input and button codes have their own tables and methods
// below.
void UtilQuillmer::DebugTypeForSetup(QString tag, int type)
{
    RYN_DUMP_BITS(s_Setup)
}

// Two rows stand on each source line; they are still searched left to right, then downwards.
static const TypeName s_SetupInput[] = {
    {iSetupInput_Disp, "[%s] iSetupInput_Disp"},         {iSetupInput_Label, "[%s] iSetupInput_Label"},
    {iSetupInput_Hidden, "[%s] iSetupInput_Hidden"},     {iSetupInput_Slider, "[%s] iSetupInput_Slider"},
    {iSetupInput_List, "[%s] iSetupInput_List"},         {iSetupInput_IP, "[%s] iSetupInput_IP"},
    {iSetupInput_Password, "[%s] iSetupInput_Password"}, {iSetupInput_Text, "[%s] iSetupInput_Text"},
    {iSetupInput_Time, "[%s] iSetupInput_Time"},         {iSetupInput_Switch, "[%s] iSetupInput_Switch"},
    {iSetupInput_CurrDate, "[%s] iSetupInput_CurrDate"}, {iSetupInput_CurrTime, "[%s] iSetupInput_CurrTime"},
};

// Takes a single input code, not a combination: two codes or-ed together would print nothing, or
// the name of an unrelated code.
void UtilQuillmer::DebugTypeForSetupInput(QString tag, int type)
{
    RYN_DUMP_VALUE(s_SetupInput)
}

// None has a row too, so a button without an action can still be seen in the log.
static const TypeName s_SetupBtn[] = {
    {iSetupBtnAction_None, "[%s] iSetupBtnAction_None"},     {iSetupBtnAction_Request, "[%s] iSetupBtnAction_Request"},
    {iSetupBtnAction_Event, "[%s] iSetupBtnAction_Event"},   {iSetupBtnAction_OpenWeb, "[%s] iSetupBtnAction_OpenWeb"},
    {iSetupBtnAction_Cancel, "[%s] iSetupBtnAction_Cancel"},
};

// Needs the equality loop for None as well: were its value 0, a bit test could never print it.
void UtilQuillmer::DebugTypeForSetupBtn(QString tag, int type)
{
    RYN_DUMP_VALUE(s_SetupBtn)
}

// Names and values are those of Qt's QNetworkInterface flags, written here as literals, so the two
// must stay in step.
static const TypeName s_UDP[] = {
    {0x1, "[%s] IsUp"},       {0x2, "[%s] IsRunning"},       {0x4, "[%s] CanBroadcast"},
    {0x8, "[%s] IsLoopBack"}, {0x10, "[%s] IsPointToPoint"}, {0x20, "[%s] CanMulticast"},
};

// Flags add up: type 0x27 is 0x20 + 0x4 + 0x2 + 0x1 and prints IsUp, IsRunning, CanBroadcast and
// CanMulticast.
void UtilQuillmer::DebugTypeForUDP(QString tag, int type)
{
    RYN_DUMP_BITS(s_UDP)
}
