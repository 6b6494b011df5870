<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>AddQobuzPlaylist</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
</context>
<context>
    <name>AddRadioDialog</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Freqency</source>
        <translation>Freqency</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
</context>
<context>
    <name>AddShareDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Workgroup</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>AnalogInVolumeDialog</name>
    <message>
        <source>Analog in</source>
        <translation>Analog in</translation>
    </message>
    <message>
        <source>Aux in</source>
        <translation>Aux in</translation>
    </message>
    <message>
        <source>Phono in</source>
        <translation>Phono in</translation>
    </message>
    <message>
        <source>Analog In Volume</source>
        <translation>Analog In Volume</translation>
    </message>
</context>
<context>
    <name>AudioCDWindow</name>
    <message>
        <source>CD ripping</source>
        <translation>CD ripping</translation>
    </message>
    <message>
        <source>Track info</source>
        <translation>Track info</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Change meta info</source>
        <translation>Change meta info</translation>
    </message>
    <message>
        <source>Eject CD</source>
        <translation>Eject CD</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
</context>
<context>
    <name>BrowserDialog</name>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
</context>
<context>
    <name>BrowserWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select coverart</source>
        <translation>Select coverart</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Make a folder</source>
        <translation>Make a folder</translation>
    </message>
    <message>
        <source>Copy here</source>
        <translation>Copy here</translation>
    </message>
    <message>
        <source>Move here</source>
        <translation>Move here</translation>
    </message>
    <message>
        <source>Add share</source>
        <translation>Add share</translation>
    </message>
    <message>
        <source>Play subdirectories</source>
        <translation>Play subdirectories</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Play now</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Play last</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Play next</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Clear &amp;&amp; Play</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>Replaygain</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>Clear replaygain</translation>
    </message>
    <message>
        <source>Convert audio format</source>
        <translation>Convert audio format</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>Search coverart</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Remove from Music DB</source>
        <translation>Remove from Music DB</translation>
    </message>
    <message>
        <source>Scan Music DB</source>
        <translation>Scan Music DB</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation>Edit tag</translation>
    </message>
    <message>
        <source>Modify share</source>
        <translation>Modify share</translation>
    </message>
    <message>
        <source>Delete share</source>
        <translation>Delete share</translation>
    </message>
    <message>
        <source>Select target storage</source>
        <translation>Select target storage</translation>
    </message>
    <message>
        <source>Do you want to move the selected files to this folder?</source>
        <translation>Do you want to move the selected files to this folder?</translation>
    </message>
    <message>
        <source>Do you want to copy the selected files to this folder?</source>
        <translation>Do you want to copy the selected files to this folder?</translation>
    </message>
    <message>
        <source>Tag info</source>
        <translation>Tag info</translation>
    </message>
</context>
<context>
    <name>CDRipInfo</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>album</source>
        <translation>album</translation>
    </message>
    <message>
        <source>album artist</source>
        <translation>album artist</translation>
    </message>
    <message>
        <source>cd year</source>
        <translation>cd year</translation>
    </message>
    <message>
        <source>cd number</source>
        <translation>cd number</translation>
    </message>
    <message>
        <source>cd total</source>
        <translation>cd total</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>cover art</translation>
    </message>
</context>
<context>
    <name>CDRipInfoDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>ChangeMetaInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConfirmCoverArtDialog</name>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
</context>
<context>
    <name>CustomEQDialog</name>
    <message>
        <source>Custom EQ</source>
        <translation>Custom EQ</translation>
    </message>
</context>
<context>
    <name>DABRadioWindow</name>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>Clear and seek all</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>Seek all</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB radio</translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <source>Select device</source>
        <translation>Select device</translation>
    </message>
    <message>
        <source>The information of %1 could not be read.</source>
        <translation>The information of %1 could not be read.</translation>
    </message>
    <message>
        <source>Update to the latest firmware (current version: %1)</source>
        <translation>Update to the latest firmware (current version: %1)</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>No devices found</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Power on</translation>
    </message>
</context>
<context>
    <name>EditTagDialog</name>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>FMRadioWindow</name>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>Clear and seek all</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>Seek all</translation>
    </message>
    <message>
        <source>Add new station</source>
        <translation>Add new station</translation>
    </message>
    <message>
        <source>Reservation recording list</source>
        <translation>Reservation recording list</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>Setup reservation recording</translation>
    </message>
    <message>
        <source>My radio</source>
        <translation>My radio</translation>
    </message>
    <message>
        <source>Please select only one item</source>
        <translation>Please select only one item</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>FM radio</translation>
    </message>
</context>
<context>
    <name>FormClassify</name>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Audio format</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Most played</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>FormCoverArt</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
</context>
<context>
    <name>FormDialog2</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
</context>
<context>
    <name>FormPlay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Play all</source>
        <translation>Play all</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>Shuffle play</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
</context>
<context>
    <name>FormSort</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Item size</source>
        <translation>Item size</translation>
    </message>
</context>
<context>
    <name>FormTitle</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>IServiceWindow</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>Internet service</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Recommend</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Play now</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Play last</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Play next</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Clear &amp;&amp; Play</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Add playlist</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Add to favorite</source>
        <translation>Add to favorite</translation>
    </message>
    <message>
        <source>Delete to favorite</source>
        <translation>Delete to favorite</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Delete playlist</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>Setup reservation recording</translation>
    </message>
</context>
<context>
    <name>IconCoverArt</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>IconService</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>IconTracks</name>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
</context>
<context>
    <name>InfoBrowser</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>InfoHome</name>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Album Artist</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>InfoService</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>InfoTracks</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>InputFavoriteDialog</name>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
</context>
<context>
    <name>InputNameDialog</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>InputTagDialog</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>LimitCountDialog</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>ListBrowser</name>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
</context>
<context>
    <name>ListDevice</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ListDeviceEditor</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ListSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ListTracks</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velto Q ARC PC</source>
        <translation>Velto Q ARC PC</translation>
    </message>
    <message>
        <source>Now play</source>
        <translation>Now play</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Select device</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Power on</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Music DB</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>Audio CD</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>Internet service</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>FM radio</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB radio</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>App language</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Please insert a CD</source>
        <translation>Please insert a CD</translation>
    </message>
    <message>
        <source>Change will take effect when you restart Velto Q Arc.</source>
        <translation>Change will take effect when you restart Velto Q Arc.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>MaxVolumeDialog</name>
    <message>
        <source>Max Volume</source>
        <translation>Max Volume</translation>
    </message>
    <message>
        <source>Current Volume</source>
        <translation>Current Volume</translation>
    </message>
</context>
<context>
    <name>MusicDBWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Top 25</source>
        <translation>Top 25</translation>
    </message>
    <message>
        <source>Top 50</source>
        <translation>Top 50</translation>
    </message>
    <message>
        <source>Top 100</source>
        <translation>Top 100</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Music DB</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Mood</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Track info</source>
        <translation>Track info</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Play now</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Play last</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Play next</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Clear &amp;&amp; Play</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>Replaygain</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>Clear replaygain</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Tag edit</source>
        <translation>Tag edit</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>Search coverart</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>Go to album</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>Go to artist</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Load count</source>
        <translation>Load count</translation>
    </message>
    <message>
        <source>Show columns</source>
        <translation>Show columns</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Sorted by imported date</source>
        <translation>Sorted by imported date</translation>
    </message>
    <message>
        <source>Sorted by alphabet</source>
        <translation>Sorted by alphabet</translation>
    </message>
    <message>
        <source>Sorted by favorite</source>
        <translation>Sorted by favorite</translation>
    </message>
    <message>
        <source>Sorted by rating</source>
        <translation>Sorted by rating</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Repeat mode</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
</context>
<context>
    <name>PlaylistWindow</name>
    <message>
        <source>Auto Play</source>
        <translation>Auto Play</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Clear &amp;&amp; Play</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Play now</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Play next</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Play last</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Make a new playlist</source>
        <translation>Make a new playlist</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>Delete track from playlist</source>
        <translation>Delete track from playlist</translation>
    </message>
    <message>
        <source>Select only one item</source>
        <translation>Select only one item</translation>
    </message>
    <message>
        <source>Can&apos;t delete Auto Play</source>
        <translation>Can&apos;t delete Auto Play</translation>
    </message>
    <message>
        <source>No select</source>
        <translation>No select</translation>
    </message>
    <message>
        <source>Can&apos;t rename Auto Play</source>
        <translation>Can&apos;t rename Auto Play</translation>
    </message>
    <message>
        <source>Delete to favorite</source>
        <translation>Delete to favorite</translation>
    </message>
    <message>
        <source>Add to favorite</source>
        <translation>Add to favorite</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>Go to album</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>Go to artist</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Music DB</translation>
    </message>
</context>
<context>
    <name>PowerOffDialog</name>
    <message>
        <source>Power off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>Do you want to power off?</source>
        <translation>Do you want to power off?</translation>
    </message>
    <message>
        <source>Wake on lan</source>
        <translation>Wake on lan</translation>
    </message>
</context>
<context>
    <name>PowerOnVolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Power On Volume</source>
        <translation>Power On Volume</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProgressFmDialog</name>
    <message>
        <source>Seeking...</source>
        <translation>Seeking...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>QUILLMER</source>
        <translation>QUILLMER</translation>
    </message>
    <message>
        <source>invalid data</source>
        <translation>invalid data</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>invalid command id</source>
        <translation>invalid command id</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>Only the first %1 rows are shown.</translation>
    </message>
    <message>
        <source>Make a folder</source>
        <translation>Make a folder</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>CD ripping</source>
        <translation>CD ripping</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Convert audio format</source>
        <translation>Convert audio format</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete track from playlist</source>
        <translation>Delete track from playlist</translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation>Edit tag</translation>
    </message>
    <message>
        <source>Eject CD</source>
        <translation>Eject CD</translation>
    </message>
    <message>
        <source>Export track</source>
        <translation>Export track</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>Replaygain</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>Clear replaygain</translation>
    </message>
    <message>
        <source>Tag edit</source>
        <translation>Tag edit</translation>
    </message>
    <message>
        <source>Load count</source>
        <translation>Load count</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Play subdirectories</source>
        <translation>Play subdirectories</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Play now</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Play last</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Play next</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Clear &amp;&amp; Play</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Reservation recording list</source>
        <translation>Reservation recording list</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>Clear and seek all</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>Seek all</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>Search coverart</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Music DB</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>Audio CD</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>Internet service</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>FM radio</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB radio</translation>
    </message>
    <message>
        <source>Group play</source>
        <translation>Group play</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Select device</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Power on</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>App language</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>CD Ripping</source>
        <translation>CD Ripping</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>Network Service</translation>
    </message>
    <message>
        <source>Internet Service</source>
        <translation>Internet Service</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>License</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Music DB Scan Status</source>
        <translation>Music DB Scan Status</translation>
    </message>
    <message>
        <source>Rescan Resource</source>
        <translation>Rescan Resource</translation>
    </message>
    <message>
        <source>Music DB Initialization</source>
        <translation>Music DB Initialization</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bit Rate</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Audio Rip Format</source>
        <translation>Audio Rip Format</translation>
    </message>
    <message>
        <source>Auto Rip</source>
        <translation>Auto Rip</translation>
    </message>
    <message>
        <source>Max Volume</source>
        <translation>Max Volume</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>USB/HDMI Audio Out</source>
        <translation>USB/HDMI Audio Out</translation>
    </message>
    <message>
        <source>DSD Signal Type</source>
        <translation>DSD Signal Type</translation>
    </message>
    <message>
        <source>Analog In Volume</source>
        <translation>Analog In Volume</translation>
    </message>
    <message>
        <source>Analog Out Volume</source>
        <translation>Analog Out Volume</translation>
    </message>
    <message>
        <source>Analog Out</source>
        <translation>Analog Out</translation>
    </message>
    <message>
        <source>Recording Sample Rate</source>
        <translation>Recording Sample Rate</translation>
    </message>
    <message>
        <source>Digital Out Volume</source>
        <translation>Digital Out Volume</translation>
    </message>
    <message>
        <source>Digital Out</source>
        <translation>Digital Out</translation>
    </message>
    <message>
        <source>AES/EBU</source>
        <translation>AES/EBU</translation>
    </message>
    <message>
        <source>SPDIF</source>
        <translation>SPDIF</translation>
    </message>
    <message>
        <source>Speaker Out</source>
        <translation>Speaker Out</translation>
    </message>
    <message>
        <source>Gapless Play</source>
        <translation>Gapless Play</translation>
    </message>
    <message>
        <source>Limit Sample Rate in Audio Convert</source>
        <translation>Limit Sample Rate in Audio Convert</translation>
    </message>
    <message>
        <source>Power On Volume</source>
        <translation>Power On Volume</translation>
    </message>
    <message>
        <source>Wired Setup</source>
        <translation>Wired Setup</translation>
    </message>
    <message>
        <source>Wireless Setup</source>
        <translation>Wireless Setup</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Network Info</translation>
    </message>
    <message>
        <source>Wireless Info</source>
        <translation>Wireless Info</translation>
    </message>
    <message>
        <source>Wake On LAN</source>
        <translation>Wake On LAN</translation>
    </message>
    <message>
        <source>Samba Server</source>
        <translation>Samba Server</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Host Name</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Workgroup</translation>
    </message>
    <message>
        <source>UPnP Server</source>
        <translation>UPnP Server</translation>
    </message>
    <message>
        <source>Ftp Server</source>
        <translation>Ftp Server</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Shareplay(Airplay)</source>
        <translation>Shareplay(Airplay)</translation>
    </message>
    <message>
        <source>Qobuz Service</source>
        <translation>Qobuz Service</translation>
    </message>
    <message>
        <source>TIDAL Service</source>
        <translation>TIDAL Service</translation>
    </message>
    <message>
        <source>Deezer Service</source>
        <translation>Deezer Service</translation>
    </message>
    <message>
        <source>Napster Service</source>
        <translation>Napster Service</translation>
    </message>
    <message>
        <source>HighResAudio Service</source>
        <translation>HighResAudio Service</translation>
    </message>
    <message>
        <source>Amazon Music</source>
        <translation>Amazon Music</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Audio Format</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Stream Quality</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>OSD Language</translation>
    </message>
    <message>
        <source>FM broadcast band</source>
        <translation>FM broadcast band</translation>
    </message>
    <message>
        <source>Use RDS When Seek All</source>
        <translation>Use RDS When Seek All</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Auto Play</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Resume Play</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>HDD Sleep</source>
        <translation>HDD Sleep</translation>
    </message>
    <message>
        <source>Format Storage</source>
        <translation>Format Storage</translation>
    </message>
    <message>
        <source>File System Fix</source>
        <translation>File System Fix</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>Auto Shutdown</translation>
    </message>
    <message>
        <source>ERP Regulation</source>
        <translation>ERP Regulation</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Time Format</translation>
    </message>
    <message>
        <source>Time Set (Internet)</source>
        <translation>Time Set (Internet)</translation>
    </message>
    <message>
        <source>Time Set (Manually)</source>
        <translation>Time Set (Manually)</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Update manually</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Update automatically</translation>
    </message>
    <message>
        <source>Check now for new firmware</source>
        <translation>Check now for new firmware</translation>
    </message>
    <message>
        <source>Gracenote(Cd)</source>
        <translation>Gracenote(Cd)</translation>
    </message>
    <message>
        <source>Gracenote(Cover)</source>
        <translation>Gracenote(Cover)</translation>
    </message>
    <message>
        <source>Gracenote(Finger)</source>
        <translation>Gracenote(Finger)</translation>
    </message>
    <message>
        <source>Gracenote(Pls)</source>
        <translation>Gracenote(Pls)</translation>
    </message>
    <message>
        <source>The device&apos;s answer is too large</source>
        <translation>The device&apos;s answer is too large</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>QueueArtist</name>
    <message>
        <source>coming soon~ artist!</source>
        <translation>coming soon~ artist!</translation>
    </message>
</context>
<context>
    <name>QueueLyrics</name>
    <message>
        <source>coming soon~ lyrics!</source>
        <translation>coming soon~ lyrics!</translation>
    </message>
</context>
<context>
    <name>QueuePlaceholder</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QueueTrack</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>Setup reservation recording</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Add to playlist</translation>
    </message>
    <message>
        <source>Remove favorite</source>
        <translation>Remove favorite</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>Go to album</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>Go to artist</translation>
    </message>
    <message>
        <source>Delete from play queue</source>
        <translation>Delete from play queue</translation>
    </message>
</context>
<context>
    <name>QueuelistWindow</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Play Queue</source>
        <translation>Play Queue</translation>
    </message>
    <message>
        <source>Make a new playlist</source>
        <translation>Make a new playlist</translation>
    </message>
    <message>
        <source>New playlist is made</source>
        <translation>New playlist is made</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Music DB</translation>
    </message>
</context>
<context>
    <name>ResizeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>SearchCategory</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SearchCoverArtDialog</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Coverart source</source>
        <translation>Coverart source</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Bing</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>Amazon</source>
        <translation>Amazon</translation>
    </message>
    <message>
        <source>Gracenote</source>
        <translation>Gracenote</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Please enter a search term of at least 2 characters</source>
        <translation>Please enter a search term of at least 2 characters</translation>
    </message>
</context>
<context>
    <name>SearchCoverArtResultDialog</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Please enter a search term of at least 2 characters</source>
        <translation>Please enter a search term of at least 2 characters</translation>
    </message>
</context>
<context>
    <name>SearchHistoryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>SearchTrack</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Search results for &quot;%1&quot;</source>
        <translation>Search results for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>Go to album</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Music DB</translation>
    </message>
</context>
<context>
    <name>SelectFormatDialog</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>Format Type</translation>
    </message>
    <message>
        <source>CAF (Core Audio Format)</source>
        <translation>CAF (Core Audio Format)</translation>
    </message>
    <message>
        <source>WAV (Waveform Audio)</source>
        <translation>WAV (Waveform Audio)</translation>
    </message>
    <message>
        <source>AIFF (Audio Interchange File Format)</source>
        <translation>AIFF (Audio Interchange File Format)</translation>
    </message>
    <message>
        <source>FLAC (Free Lossless Audio Codec)</source>
        <translation>FLAC (Free Lossless Audio Codec)</translation>
    </message>
    <message>
        <source>M4A (Apple Lossless Audio Codec)</source>
        <translation>M4A (Apple Lossless Audio Codec)</translation>
    </message>
    <message>
        <source>MP3 (MPEG Audio Layer III)</source>
        <translation>MP3 (MPEG Audio Layer III)</translation>
    </message>
    <message>
        <source>OGG (Vorbis Audio Format)</source>
        <translation>OGG (Vorbis Audio Format)</translation>
    </message>
    <message>
        <source>WMA (Windows Media Audio)</source>
        <translation>WMA (Windows Media Audio)</translation>
    </message>
</context>
<context>
    <name>SelectNetworkInterfaceDialog</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>SetCategoryColumnDialog</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Album artist</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Track count</translation>
    </message>
    <message>
        <source>Album gain</source>
        <translation>Album gain</translation>
    </message>
</context>
<context>
    <name>SetTrackColumnDialog</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Album artist</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Mood</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation>Samplerate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>ReplayGain</source>
        <translation>ReplayGain</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
</context>
<context>
    <name>SetupLoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>SetupReservationRecordingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Select Date</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Select Time</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Recording Time</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
</context>
<context>
    <name>TableTracks</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Album Artist</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Mood</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>SampleRate</source>
        <translation>SampleRate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Album Gain</source>
        <translation>Album Gain</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>Replaygain</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
</context>
<context>
    <name>TimeManualDialog</name>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Time Set (Manually)</source>
        <translation>Time Set (Manually)</translation>
    </message>
</context>
<context>
    <name>TopWindow</name>
    <message>
        <source>Velto Q ARC</source>
        <translation>Velto Q ARC</translation>
    </message>
    <message>
        <source>Please enter a search term of at least 2 characters</source>
        <translation>Please enter a search term of at least 2 characters</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TrackInfo</name>
    <message>
        <source>title</source>
        <translation>title</translation>
    </message>
    <message>
        <source>album</source>
        <translation>album</translation>
    </message>
    <message>
        <source>album artist</source>
        <translation>album artist</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>artist</translation>
    </message>
    <message>
        <source>composer</source>
        <translation>composer</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>genre</translation>
    </message>
    <message>
        <source>mood</source>
        <translation>mood</translation>
    </message>
    <message>
        <source>tempo</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>year</source>
        <translation>year</translation>
    </message>
    <message>
        <source>track</source>
        <translation>track</translation>
    </message>
    <message>
        <source>path</source>
        <translation>path</translation>
    </message>
    <message>
        <source>bitrate</source>
        <translation>bitrate</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duration</translation>
    </message>
    <message>
        <source>sample rate</source>
        <translation>sample rate</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>cd year</source>
        <translation>cd year</translation>
    </message>
    <message>
        <source>cd number</source>
        <translation>cd number</translation>
    </message>
    <message>
        <source>cd total</source>
        <translation>cd total</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>TrackInfoDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Current version  : </source>
        <translation>Current version  : </translation>
    </message>
    <message>
        <source>The version to update :</source>
        <translation>The version to update :</translation>
    </message>
    <message>
        <source>File name to update : </source>
        <translation>File name to update : </translation>
    </message>
    <message>
        <source>File size to update :</source>
        <translation>File size to update :</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>&lt; Error Message &gt;</source>
        <translation>&lt; Error Message &gt;</translation>
    </message>
    <message>
        <source>Please wait while the new version runs.</source>
        <translation>Please wait while the new version runs.</translation>
    </message>
</context>
<context>
    <name>VolumeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>WebLogin</name>
    <message>
        <source>The web login is not installed</source>
        <translation>The web login is not installed</translation>
    </message>
</context>
<context>
    <name>WiredLanSetupDialog</name>
    <message>
        <source>Wired Setup</source>
        <translation>Wired Setup</translation>
    </message>
</context>
</TS>
