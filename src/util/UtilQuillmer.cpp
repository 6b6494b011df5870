/*
 * Turns numbers, page ids and labels into the texts and image paths the user interface shows, and
 * starts and stops the busy overlay of a widget. The table lookups go from the top and take the
 * first entry that fits. Menu and side menu texts are compared with translated keys, while
 * browser, service and input values are compared with the keys as written. StartLoading and
 * StopLoading keep no state here: the count lives in the Loading object among the target's
 * children, so each start needs its own stop.
 */
#include "util/UtilQuillmer.h"

#include "util/DeviceTypes.h"
#include "util/Loading.h"
#include "util/log.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Page ids (SideMenuId) that choose default images.
enum
{
    // GetServiceIcon and GetCoverArtIcon compare their pageId with these numbers, so they must
    // stay equal to the ids the callers pass.
    kPageMusicDB = 256,
    kPageAudioCD = 257,
    kPagePlaylist = 258,
    kPageBrowser = 259,
    kPageIService = 260,
    kPageInput = 261,
    kPageFmRadio = 262,
    kPageDabRadio = 263,
    kPageGroupPlay = 264,
    kPageSetup = 265
};

// One row of a lookup table: a text to find inside a longer one, and the image that belongs to it.
struct KeyPath
{
    const char *key;
    // Null marks a known entry without an image; only s_MenuIcons has such rows.
    const char *path;
};

// Candidates are compared in the QObject context so that the comparison does
// not depend on which window built the menu.
QString Tr(const char *text)
{
    // Translated at each call, not when the tables are built, so a change of language counts from
    // the next lookup on.
    return QCoreApplication::translate("QObject", text);
}

// First candidate whose translation the text contains; null when none does.
const KeyPath *FindTranslated(const KeyPath *table, int count, const QString &text)
{
    // The text must contain the key, not the other way round, and case counts: "Clear replaygain"
    // does not contain "Replaygain", so it passes that row and reaches its own.
    for (int i = 0; i < count; ++i)
        if (text.contains(Tr(table[i].key)))
            return &table[i];
    return nullptr;
}

// Like FindTranslated but with the keys untranslated, for values that stay the same in every
// program language.
const KeyPath *FindKey(const KeyPath *table, int count, const QString &value)
{
    // QLatin1String compares without building a QString for each row; the keys must therefore stay
    // within Latin-1.
    for (int i = 0; i < count; ++i)
        if (value.contains(QLatin1String(table[i].key)))
            return &table[i];
    return nullptr;
}

// Order matters: "contains" is tested top-down and the first match decides.
const KeyPath s_MenuIcons[] = {
    {QT_TRANSLATE_NOOP("QObject", "Make a folder"), ":/resource/browser-icon16-newfolder.png"},
    {QT_TRANSLATE_NOOP("QObject", "Add to playlist"), ":/resource/play-popup-icon16-addplaylist.png"},
    {QT_TRANSLATE_NOOP("QObject", "CD ripping"), ":/resource/audiocd-popup-icon16-cdrip.png"},
    {QT_TRANSLATE_NOOP("QObject", "Clear all"), ":/resource/playlist-icon16-clearall.png"},
    {QT_TRANSLATE_NOOP("QObject", "Convert audio format"), ":/resource/browser-icon16-convertaudio.png"},
    {QT_TRANSLATE_NOOP("QObject", "Copy"), ":/resource/browser-icon16-copy.png"},
    {QT_TRANSLATE_NOOP("QObject", "Delete"), ":/resource/playlist-icon16-delete.png"},
    {QT_TRANSLATE_NOOP("QObject", "Delete track from playlist"), nullptr},
    {QT_TRANSLATE_NOOP("QObject", "Edit tag"), ":/resource/browser-icon16-settag.png"},
    {QT_TRANSLATE_NOOP("QObject", "Eject CD"), ":/resource/audiocd-popup-icon16-eject.png"},
    {QT_TRANSLATE_NOOP("QObject", "Export track"), ":/resource/playlist-icon16-exportsong.png"},
    {QT_TRANSLATE_NOOP("QObject", "Replaygain"), ":/resource/play-popup-icon16-replaygain.png"},
    {QT_TRANSLATE_NOOP("QObject", "Clear replaygain"), ":/resource/play-popup-icon16-cleanreplaygain.png"},
    {QT_TRANSLATE_NOOP("QObject", "Tag edit"), ":/resource/browser-icon16-infoalbum.png"},
    {QT_TRANSLATE_NOOP("QObject", "Load count"), ":/resource/play-popup-icon16-loadalloff.png"},
    {QT_TRANSLATE_NOOP("QObject", "Move"), ":/resource/browser-icon16-move.png"},
    {QT_TRANSLATE_NOOP("QObject", "Play subdirectories"), nullptr},
    {QT_TRANSLATE_NOOP("QObject", "Overwrite"), nullptr},
    {QT_TRANSLATE_NOOP("QObject", "Play now"), ":/resource/browser-icon16-playnow.png"},
    {QT_TRANSLATE_NOOP("QObject", "Play last"), ":/resource/browser-icon16-playlast.png"},
    {QT_TRANSLATE_NOOP("QObject", "Play next"), ":/resource/browser-icon16-playnext.png"},
    {QT_TRANSLATE_NOOP("QObject", "Clear && Play"), ":/resource/browser-icon16-clearreplay.png"},
    {QT_TRANSLATE_NOOP("QObject", "Reload"), ":/resource/play-popup-icon16-reload.png"},
    {QT_TRANSLATE_NOOP("QObject", "Rename"), ":/resource/play-popup-icon16-nameedit.png"},
    {QT_TRANSLATE_NOOP("QObject", "Reservation recording list"), nullptr},
    {QT_TRANSLATE_NOOP("QObject", "Clear and seek all"), nullptr},
    {QT_TRANSLATE_NOOP("QObject", "Seek all"), nullptr},
    {QT_TRANSLATE_NOOP("QObject", "Search coverart"), ":/resource/play-popup-icon16-searchcoverart.png"},
    {QT_TRANSLATE_NOOP("QObject", "Select all"), ":/resource/play-popup-icon16-selectall.png"},
};

// In English no key here contains another, so the order matters only for longer texts or for a
// language in which the translations overlap.
const KeyPath s_SideMenuIcons[] = {
    {QT_TRANSLATE_NOOP("QObject", "Music DB"), ":/resource/submenu-icon40-musicdb.png"},
    {QT_TRANSLATE_NOOP("QObject", "Audio CD"), ":/resource/submenu-icon40-audiocd.png"},
    {QT_TRANSLATE_NOOP("QObject", "Playlist"), ":/resource/submenu-icon40-playlist.png"},
    {QT_TRANSLATE_NOOP("QObject", "Browser"), ":/resource/submenu-icon40-browser.png"},
    {QT_TRANSLATE_NOOP("QObject", "Internet service"), ":/resource/submenu-icon40-internetservice.png"},
    {QT_TRANSLATE_NOOP("QObject", "Input"), ":/resource/submenu-icon40-input.png"},
    {QT_TRANSLATE_NOOP("QObject", "FM radio"), ":/resource/submenu-icon40-fmradio.png"},
    {QT_TRANSLATE_NOOP("QObject", "DAB radio"), ":/resource/submenu-icon40-davradio.png"},
    {QT_TRANSLATE_NOOP("QObject", "Group play"), ":/resource/submenu-icon40-groupplay.png"},
    {QT_TRANSLATE_NOOP("QObject", "Setup"), ":/resource/submenu-icon40-setup.png"},
    {QT_TRANSLATE_NOOP("QObject", "Select device"), ":/resource/submenu-icon40-selectdevice.png"},
    {QT_TRANSLATE_NOOP("QObject", "Power on"), ":/resource/submenu-icon40-wolpoweron.png"},
    {QT_TRANSLATE_NOOP("QObject", "Power off"), ":/resource/submenu-icon40-poweroff.png"},
    {QT_TRANSLATE_NOOP("QObject", "App language"), ":/resource/submenu-icon40-language.png"},
    {QT_TRANSLATE_NOOP("QObject", "Update"), ":/resource/submenu-icon40-update.png"},
    {QT_TRANSLATE_NOOP("QObject", "About"), ":/resource/submenu-icon40-aboutveltoq.png"},
};

// Default images, searched case-sensitively in the item's text.
const KeyPath s_BrowserImages[] = {
    {"HDD1", ":/resource/browser-img160-hdd-n.png"},
    {"NET", ":/resource/browser-img160-net-n.png"},
    {"UPnP", ":/resource/browser-img160-upnp-n.png"},
};

// A value with neither key gets the title cover in GetCoverArtIcon.
const KeyPath s_IServiceImages[] = {
    {"rec_list", ":/resource/internets-icon40-reservedrecordlist.png"},
    {"search", ":/resource/internets-icon40-search.png"},
};

// A key need only occur in the value, so "COAXIAL 2" gets the same image as "COAXIAL".
const KeyPath s_InputImages[] = {
    {"AES", ":/resource/input-img160-aesebu-n.png"},      {"COAXIAL", ":/resource/input-img160-coaxial-n.png"},
    {"TOSLINK", ":/resource/input-img160-toslink-n.png"}, {"ANALOG IN", ":/resource/input-img160-analogin-n.png"},
    {"AUX IN", ":/resource/input-img160-auxin-n.png"},    {"PHONO IN", ":/resource/input-img160-ponoin-n.png"},
    {"DAC", ":/resource/input-img160-usbdac-h.png"},      {"Bluetooth", ":/resource/input-img160-bluetooth-h.png"},
};

// A known label and how it is compared; TranslateSetupLabel uses text both as the pattern and as
// the key of the translation.
struct SetupLabel
{
    const char *text;
    // When false the whole label must be equal. That keeps "Network Info" from being caught by the
    // earlier "Network", and "Audio Format" by "Audio".
    bool contains;
};

// The device's English setup labels; "contains" ones match inside a longer label.
const SetupLabel s_SetupLabels[] = {
    {QT_TRANSLATE_NOOP("QObject", "Music DB"), false},
    {QT_TRANSLATE_NOOP("QObject", "CD Ripping"), false},
    {QT_TRANSLATE_NOOP("QObject", "Audio"), false},
    {QT_TRANSLATE_NOOP("QObject", "Network"), false},
    {QT_TRANSLATE_NOOP("QObject", "Network Service"), false},
    {QT_TRANSLATE_NOOP("QObject", "Internet Service"), false},
    {QT_TRANSLATE_NOOP("QObject", "System"), false},
    {QT_TRANSLATE_NOOP("QObject", "Time"), false},
    {QT_TRANSLATE_NOOP("QObject", "Firmware"), false},
    {QT_TRANSLATE_NOOP("QObject", "License"), false},
    {QT_TRANSLATE_NOOP("QObject", "Storage"), false},
    {QT_TRANSLATE_NOOP("QObject", "Music DB Scan Status"), false},
    {QT_TRANSLATE_NOOP("QObject", "Rescan Resource"), false},
    {QT_TRANSLATE_NOOP("QObject", "Music DB Initialization"), false},
    {QT_TRANSLATE_NOOP("QObject", "Bit Rate"), false},
    {QT_TRANSLATE_NOOP("QObject", "Quality"), false},
    {QT_TRANSLATE_NOOP("QObject", "Audio Rip Format"), false},
    {QT_TRANSLATE_NOOP("QObject", "Auto Rip"), false},
    {QT_TRANSLATE_NOOP("QObject", "Max Volume"), false},
    {QT_TRANSLATE_NOOP("QObject", "Equalizer"), false},
    {QT_TRANSLATE_NOOP("QObject", "USB/HDMI Audio Out"), false},
    {QT_TRANSLATE_NOOP("QObject", "DSD Signal Type"), false},
    {QT_TRANSLATE_NOOP("QObject", "Analog In Volume"), false},
    {QT_TRANSLATE_NOOP("QObject", "Analog Out Volume"), false},
    {QT_TRANSLATE_NOOP("QObject", "Analog Out"), false},
    {QT_TRANSLATE_NOOP("QObject", "Recording Sample Rate"), false},
    {QT_TRANSLATE_NOOP("QObject", "Digital Out Volume"), false},
    {QT_TRANSLATE_NOOP("QObject", "Digital Out"), false},
    {QT_TRANSLATE_NOOP("QObject", "AES/EBU"), false},
    {QT_TRANSLATE_NOOP("QObject", "SPDIF"), false},
    {QT_TRANSLATE_NOOP("QObject", "Speaker Out"), false},
    {QT_TRANSLATE_NOOP("QObject", "Gapless Play"), false},
    {QT_TRANSLATE_NOOP("QObject", "Replaygain"), false},
    {QT_TRANSLATE_NOOP("QObject", "Limit Sample Rate in Audio Convert"), false},
    {QT_TRANSLATE_NOOP("QObject", "Power On Volume"), false},
    {QT_TRANSLATE_NOOP("QObject", "Network"), false},
    {QT_TRANSLATE_NOOP("QObject", "Wired Setup"), false},
    {QT_TRANSLATE_NOOP("QObject", "Wireless Setup"), false},
    {QT_TRANSLATE_NOOP("QObject", "Network Info"), false},
    {QT_TRANSLATE_NOOP("QObject", "Wireless Info"), false},
    {QT_TRANSLATE_NOOP("QObject", "Wake On LAN"), false},
    {QT_TRANSLATE_NOOP("QObject", "Samba Server"), true},
    {QT_TRANSLATE_NOOP("QObject", "Host Name"), false},
    {QT_TRANSLATE_NOOP("QObject", "Workgroup"), false},
    {QT_TRANSLATE_NOOP("QObject", "UPnP Server"), true},
    {QT_TRANSLATE_NOOP("QObject", "Ftp Server"), true},
    {QT_TRANSLATE_NOOP("QObject", "Password"), false},
    {QT_TRANSLATE_NOOP("QObject", "Shareplay(Airplay)"), true},
    {QT_TRANSLATE_NOOP("QObject", "Qobuz Service"), false},
    {QT_TRANSLATE_NOOP("QObject", "TIDAL Service"), false},
    {QT_TRANSLATE_NOOP("QObject", "Deezer Service"), false},
    {QT_TRANSLATE_NOOP("QObject", "Napster Service"), false},
    {QT_TRANSLATE_NOOP("QObject", "HighResAudio Service"), false},
    {QT_TRANSLATE_NOOP("QObject", "Amazon Music"), false},
    {QT_TRANSLATE_NOOP("QObject", "User Name"), false},
    {QT_TRANSLATE_NOOP("QObject", "Audio Format"), false},
    {QT_TRANSLATE_NOOP("QObject", "Stream Quality"), false},
    {QT_TRANSLATE_NOOP("QObject", "OSD Language"), false},
    {QT_TRANSLATE_NOOP("QObject", "FM broadcast band"), false},
    {QT_TRANSLATE_NOOP("QObject", "Use RDS When Seek All"), false},
    {QT_TRANSLATE_NOOP("QObject", "Auto Play"), false},
    {QT_TRANSLATE_NOOP("QObject", "Resume Play"), false},
    {QT_TRANSLATE_NOOP("QObject", "Factory Reset"), false},
    {QT_TRANSLATE_NOOP("QObject", "HDD Sleep"), false},
    {QT_TRANSLATE_NOOP("QObject", "Format Storage"), false},
    {QT_TRANSLATE_NOOP("QObject", "File System Fix"), false},
    {QT_TRANSLATE_NOOP("QObject", "Alarm"), false},
    {QT_TRANSLATE_NOOP("QObject", "Auto Shutdown"), false},
    {QT_TRANSLATE_NOOP("QObject", "ERP Regulation"), false},
    {QT_TRANSLATE_NOOP("QObject", "Time Format"), false},
    {QT_TRANSLATE_NOOP("QObject", "Time Set (Internet)"), false},
    {QT_TRANSLATE_NOOP("QObject", "Time Set (Manually)"), false},
    {QT_TRANSLATE_NOOP("QObject", "Update manually"), false},
    {QT_TRANSLATE_NOOP("QObject", "Update automatically"), false},
    {QT_TRANSLATE_NOOP("QObject", "Check now for new firmware"), false},
    {QT_TRANSLATE_NOOP("QObject", "Gracenote(Cd)"), false},
    {QT_TRANSLATE_NOOP("QObject", "Gracenote(Cover)"), false},
    {QT_TRANSLATE_NOOP("QObject", "Gracenote(Finger)"), false},
    {QT_TRANSLATE_NOOP("QObject", "Gracenote(Pls)"), false},
};
// Stops the build when a row is added or removed until the number is changed too. The second
// "Network" changes no result, since the first one already answers for that label.
static_assert(sizeof(s_SetupLabels) / sizeof(s_SetupLabels[0]) == 79, "the known labels, \"Network\" twice");

// Takes the length from the array's type, so the lookups cannot be given a wrong count; a plain
// pointer does not compile here.
template <typename T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

// Divides by 1000 and keeps at most six significant digits without trailing zeros: "44100" gives
// 44.1, "192000" gives 192 and "1234567" gives 1234.57. From a quotient of 1000000 on, the 'g'
// format changes to an exponent. Only whole numbers are read, so "44.1" counts as 0 as well.
QString FormatThousands(const QString &text, const char *unit)
{
    // Text that is no number counts as 0.
    return QString::number(text.toLongLong() / 1000.0, 'g', 6) + QLatin1String(unit);
}

} // namespace

// Gives mm:ss below one hour and hh:mm:ss from there on, each part padded to two digits; a
// negative time gives a null string.
QString UtilQuillmer::TimeToString(int seconds)
{
    if (seconds < 0)
        return QString();
    // Hours are taken modulo 24: 90000 seconds are 25 hours and give "01:00:00".
    const int h = (seconds / 3600) % 24;
    const int m = (seconds / 60) % 60;
    const int s = seconds % 60;
    // 3599 is the last value in the short form, "59:59"; 3600 gives "01:00:00", and 75 gives
    // "01:15".
    if (seconds <= 3599)
        return QString("%1:%2").arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0'));
    return QString("%1:%2:%3").arg(h, 2, 10, QChar('0')).arg(m, 2, 10, QChar('0')).arg(s, 2, 10, QChar('0'));
}

// One division by 1000 leads to the "M", so text counts in thousands: "1411" gives "1.411M".
QString UtilQuillmer::FormatBitrate(QString text)
{
    return FormatThousands(text, "M");
}

// Here text counts in single units: "96000" gives "96K".
QString UtilQuillmer::FormatSampleRate(QString text)
{
    return FormatThousands(text, "K");
}

// Cuts after the last dot, so "a.tar.gz" gives "gz" and "name." an empty string. Folders are not
// split off first, so a bare file name is expected.
QString UtilQuillmer::GetFileSuffix(QString text)
{
    const int dot = text.lastIndexOf('.');
    // Without a dot the whole text comes back, not an empty string, so a result does not prove
    // that there was a suffix.
    return dot < 0 ? text : text.mid(dot + 1);
}

// Fixed English names, not passed through translation. This differs from GetCategoryTitle at the
// end of the range: 8 and unknown numbers give "Song" here.
QString UtilQuillmer::GetCategoryName(int category)
{
    switch (category) {
    case 0:
        return "Album";
    case 1:
        return "AlbumArtist";
    case 2:
        return "Artist";
    case 3:
        return "Composer";
    case 4:
        return "Genre";
    case 5:
        return "Mood";
    case 6:
        return "Folder";
    case 7:
        return "Year";
    default:
        return "Song";
    }
}

// Agrees with GetCategoryName for 0 to 7, but 8 gives "Track" and any other number falls back to
// "Album".
QString UtilQuillmer::GetCategoryTitle(int category)
{
    switch (category) {
    case 1:
        return "AlbumArtist";
    case 2:
        return "Artist";
    case 3:
        return "Composer";
    case 4:
        return "Genre";
    case 5:
        return "Mood";
    case 6:
        return "Folder";
    case 7:
        return "Year";
    case 8:
        return "Track";
    // Also answers for 0, which has no case of its own.
    default:
        return "Album";
    }
}

// Returns a resource path, not an icon, and only for the internet service page.
QString UtilQuillmer::GetServiceIcon(int pageId, int serviceType)
{
    if (pageId != kPageIService)
        return QString();
    switch (serviceType) {
    case iIServiceType_Qobuz:
        return ":/resource/internets-img160-qobuz-n.png";
    case iIServiceType_Radios:
        return ":/resource/internets-img160-airable-n.png";
    case iIServiceType_Podcasts:
        return ":/resource/internets-img160-podcast-n.png";
    case iIServiceType_Tidal:
        return ":/resource/internets-img160-tidal-n.png";
    case iIServiceType_Napster:
        return ":/resource/internets-img160-napster-n.png";
    case iIServiceType_Deezer:
        return ":/resource/internets-img160-deezer-n.png";
    case iIServiceType_HighResAudio:
        return ":/resource/internets-img160-highresaudio-n.png";
    case iIServiceType_AmazonMusic:
        return ":/resource/internets-img160-amazonmusic-n.png";
    // An unknown service gives the same null string as a wrong page, so a caller cannot tell the
    // two apart.
    default:
        return QString();
    }
}

// The page decides first; value is looked at only for the browser, internet service and input
// pages, and the other pages ignore it.
QString UtilQuillmer::GetCoverArtIcon(int pageId, QString value)
{
    const KeyPath *hit = nullptr;
    switch (pageId) {
    case kPageAudioCD:
        return ":/resource/playlist-img160-albumart-h.png";
    case kPageBrowser:
        hit = FindKey(s_BrowserImages, Count(s_BrowserImages), value);
        // Whatever matches no key is shown as a folder. Case counts, so "HDD1" gets the drive
        // image and "hdd1" the folder.
        return hit ? QString(hit->path) : QString(":/resource/browser-img160-folder-n.png");
    case kPageIService:
        hit = FindKey(s_IServiceImages, Count(s_IServiceImages), value);
        if (hit)
            return hit->path;
        // Leaves a trace of a value that no key covers before the general cover is used.
        LogDebug("value [%s]", value.toUtf8().constData());
        return ":/resource/internets-icon40-titlecover.png";
    case kPageInput:
        hit = FindKey(s_InputImages, Count(s_InputImages), value);
        // There is no general input image, so an unknown input gives a null string and the caller
        // has to cope with having no picture.
        return hit ? QString(hit->path) : QString();
    // Both radio pages share one channel image, whatever the value is.
    case kPageFmRadio:
    case kPageDabRadio:
        return ":/resource/radio-img160-channelicon-n.png";
    case kPageGroupPlay:
        return ":/resource/groupp-img160-n.png";
    // These pages have no default image; they are named beside default but get the same null
    // string.
    case kPageMusicDB:
    case kPagePlaylist:
    case kPageSetup:
    default:
        return QString();
    }
}

// menuText must be in the language now in use, because the keys are translated before they are
// compared. A text with additions still finds its icon, as the key need only occur in it.
QIcon UtilQuillmer::GetMenuIcon(QString menuText)
{
    const KeyPath *hit = FindTranslated(s_MenuIcons, Count(s_MenuIcons), menuText);
    // Two cases end in an empty QIcon: no row matched, or the matching row has a null path.
    // MenuFill still adds the entry, with its text alone.
    return (hit && hit->path) ? QIcon(hit->path) : QIcon();
}

// Returns the path and leaves loading the image to the caller, unlike GetMenuIcon.
QString UtilQuillmer::GetSideMenuIcon(QString sideMenuText)
{
    const KeyPath *hit = FindTranslated(s_SideMenuIcons, Count(s_SideMenuIcons), sideMenuText);
    // Only a missing row needs a test, since every row of the side menu table has a path.
    return hit ? QString(hit->path) : QString();
}

// Replaces a known English label by its translation in the current language. For a "contains" row
// the answer is the translation of the known text alone: "Samba Server 2" gives what "Samba
// Server" gives.
QString UtilQuillmer::TranslateSetupLabel(QString label)
{
    for (const SetupLabel &known : s_SetupLabels) {
        const QLatin1String text(known.text);
        if (known.contains ? label.contains(text) : label == text)
            return Tr(known.text);
    }
    // A label that no row knows comes back unchanged, so it appears as it was received.
    return label;
}

// Finds or makes the target's overlay and counts one more start on it. Two starts return the same
// pointer with a count of 2, and the spinner goes only after two calls of StopLoading.
Loading *UtilQuillmer::StartLoading(QWidget *target)
{
    // The null returned here can be handed to StopLoading, which ignores it, so callers need no
    // test of their own.
    if (!target)
        return nullptr;
    // Nested requests on one target share its overlay, so none is left behind.
    Loading *loading = target->findChild<Loading *>(QString(), Qt::FindDirectChildrenOnly);
    // The search covers direct children only; an overlay on a widget deeper inside the target is
    // left alone and gets no share in this count.
    if (!loading)
        loading = new Loading(target);
    loading->Acquire();
    return loading;
}

// Takes back one start. The Loading object itself stays a child of the target after the last one,
// so the next StartLoading finds it and only the spinner is made anew. The pointer must not be
// used once the target is destroyed, since the overlay goes with it.
void UtilQuillmer::StopLoading(Loading *loading)
{
    if (loading)
        loading->Release();
}
