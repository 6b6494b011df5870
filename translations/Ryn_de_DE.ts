<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>AddQobuzPlaylist</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>AddRadioDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Freqency</source>
        <translation>Frequenz</translation>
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
        <translation>Arbeitsgruppe</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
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
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
</context>
<context>
    <name>AnalogInVolumeDialog</name>
    <message>
        <source>Analog in</source>
        <translation>Analogeingang</translation>
    </message>
    <message>
        <source>Aux in</source>
        <translation>Aux-Eingang</translation>
    </message>
    <message>
        <source>Phono in</source>
        <translation>Phono-Eingang</translation>
    </message>
    <message>
        <source>Analog In Volume</source>
        <translation>Lautstärke Analogeingang</translation>
    </message>
</context>
<context>
    <name>AudioCDWindow</name>
    <message>
        <source>CD ripping</source>
        <translation>CD rippen</translation>
    </message>
    <message>
        <source>Track info</source>
        <translation>Titelinfo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Change meta info</source>
        <translation>Metadaten ändern</translation>
    </message>
    <message>
        <source>Eject CD</source>
        <translation>CD auswerfen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Auswahl aufheben</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select coverart</source>
        <translation>Cover auswählen</translation>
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
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Make a folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Copy here</source>
        <translation>Hierher kopieren</translation>
    </message>
    <message>
        <source>Move here</source>
        <translation>Hierher verschieben</translation>
    </message>
    <message>
        <source>Add share</source>
        <translation>Freigabe hinzufügen</translation>
    </message>
    <message>
        <source>Play subdirectories</source>
        <translation>Unterordner abspielen</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Als Letztes abspielen</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Als Nächstes abspielen</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Leeren &amp;&amp; abspielen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>ReplayGain</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>ReplayGain entfernen</translation>
    </message>
    <message>
        <source>Convert audio format</source>
        <translation>Audioformat konvertieren</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>Cover suchen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Remove from Music DB</source>
        <translation>Aus der Musik-DB entfernen</translation>
    </message>
    <message>
        <source>Scan Music DB</source>
        <translation>Musik-DB scannen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation>Tag bearbeiten</translation>
    </message>
    <message>
        <source>Modify share</source>
        <translation>Freigabe ändern</translation>
    </message>
    <message>
        <source>Delete share</source>
        <translation>Freigabe löschen</translation>
    </message>
    <message>
        <source>Select target storage</source>
        <translation>Zielspeicher auswählen</translation>
    </message>
    <message>
        <source>Do you want to move the selected files to this folder?</source>
        <translation>Möchten Sie die ausgewählten Dateien in diesen Ordner verschieben?</translation>
    </message>
    <message>
        <source>Do you want to copy the selected files to this folder?</source>
        <translation>Möchten Sie die ausgewählten Dateien in diesen Ordner kopieren?</translation>
    </message>
    <message>
        <source>Tag info</source>
        <translation>Tag-Info</translation>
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
        <translation>Format</translation>
    </message>
    <message>
        <source>album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>album artist</source>
        <translation>Albumkünstler</translation>
    </message>
    <message>
        <source>cd year</source>
        <translation>CD-Jahr</translation>
    </message>
    <message>
        <source>cd number</source>
        <translation>CD-Nummer</translation>
    </message>
    <message>
        <source>cd total</source>
        <translation>CDs gesamt</translation>
    </message>
    <message>
        <source>cover art</source>
        <translation>Cover</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfirmCoverArtDialog</name>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
</context>
<context>
    <name>CustomEQDialog</name>
    <message>
        <source>Custom EQ</source>
        <translation>Benutzerdefinierter EQ</translation>
    </message>
</context>
<context>
    <name>DABRadioWindow</name>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>Leeren und alle Sender suchen</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>Alle Sender suchen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB-Radio</translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>The information of %1 could not be read.</source>
        <translation>Die Informationen von %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Update to the latest firmware (current version: %1)</source>
        <translation>Bitte aktualisieren Sie auf die neueste Firmware (aktuelle Version: %1)</translation>
    </message>
    <message>
        <source>No devices found</source>
        <translation>Keine Geräte gefunden</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Einschalten</translation>
    </message>
</context>
<context>
    <name>EditTagDialog</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>FMRadioWindow</name>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>Leeren und alle Sender suchen</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>Alle Sender suchen</translation>
    </message>
    <message>
        <source>Add new station</source>
        <translation>Neuen Sender hinzufügen</translation>
    </message>
    <message>
        <source>Reservation recording list</source>
        <translation>Geplante Aufnahmen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>Aufnahme planen</translation>
    </message>
    <message>
        <source>My radio</source>
        <translation>Mein Radio</translation>
    </message>
    <message>
        <source>Please select only one item</source>
        <translation>Bitte wählen Sie nur ein Element aus</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>UKW-Radio</translation>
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
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Audioformat</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Meistgespielt</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>FormDialog2</name>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>FormPlay</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Play all</source>
        <translation>Alle abspielen</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>FormSort</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sortierreihenfolge</translation>
    </message>
    <message>
        <source>Item size</source>
        <translation>Elementgröße</translation>
    </message>
</context>
<context>
    <name>FormTitle</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>IServiceWindow</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>Internetdienste</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>Empfehlungen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriten</translation>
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
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Als Letztes abspielen</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Als Nächstes abspielen</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Leeren &amp;&amp; abspielen</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Add to favorite</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Delete to favorite</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Wiedergabeliste löschen</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>Aufnahme planen</translation>
    </message>
</context>
<context>
    <name>IconCoverArt</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>IconService</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>IconTracks</name>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>InfoBrowser</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Albumkünstler</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>InfoService</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>InfoTracks</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>InputFavoriteDialog</name>
    <message>
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>InputNameDialog</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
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
        <translation>Eingabe</translation>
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
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LimitCountDialog</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
</context>
<context>
    <name>ListBrowser</name>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>ListDevice</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ListDeviceEditor</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ListSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ListTracks</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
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
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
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
        <translation>Aktuelle Wiedergabe</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Musik-DB</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>Audio-CD</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>Internetdienste</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>UKW-Radio</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB-Radio</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>App-Sprache</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Please insert a CD</source>
        <translation>Bitte legen Sie eine CD ein</translation>
    </message>
    <message>
        <source>Change will take effect when you restart Velto Q Arc.</source>
        <translation>Die Änderung wird nach einem Neustart von Velto Q Arc wirksam.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>MaxVolumeDialog</name>
    <message>
        <source>Max Volume</source>
        <translation>Maximale Lautstärke</translation>
    </message>
    <message>
        <source>Current Volume</source>
        <translation>Aktuelle Lautstärke</translation>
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
        <translation>Titel</translation>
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
        <translation>Musik-DB</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Track info</source>
        <translation>Titelinfo</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Als Letztes abspielen</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Als Nächstes abspielen</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Leeren &amp;&amp; abspielen</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>ReplayGain</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>ReplayGain entfernen</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Tag edit</source>
        <translation>Tag-Bearbeitung</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>Cover suchen</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>Zum Album</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>Zum Künstler</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Load count</source>
        <translation>Ladeanzahl</translation>
    </message>
    <message>
        <source>Show columns</source>
        <translation>Spalten anzeigen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Sorted by imported date</source>
        <translation>Nach Importdatum</translation>
    </message>
    <message>
        <source>Sorted by alphabet</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Sorted by favorite</source>
        <translation>Nach Favoriten</translation>
    </message>
    <message>
        <source>Sorted by rating</source>
        <translation>Nach Bewertung</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
</context>
<context>
    <name>PlayWindow</name>
    <message>
        <source>Previous</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Wiedergabe oder Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Repeat mode</source>
        <translation>Wiederholmodus</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>PlaylistWindow</name>
    <message>
        <source>Auto Play</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Leeren &amp;&amp; abspielen</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Als Nächstes abspielen</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Als Letztes abspielen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Make a new playlist</source>
        <translation>Neue Wiedergabeliste erstellen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Delete track from playlist</source>
        <translation>Titel aus Wiedergabeliste löschen</translation>
    </message>
    <message>
        <source>Select only one item</source>
        <translation>Nur ein Element auswählen</translation>
    </message>
    <message>
        <source>Can&apos;t delete Auto Play</source>
        <translation>Autoplay kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>No select</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Can&apos;t rename Auto Play</source>
        <translation>Autoplay kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Delete to favorite</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorite</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>Zum Album</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>Zum Künstler</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Musik-DB</translation>
    </message>
</context>
<context>
    <name>PowerOffDialog</name>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Do you want to power off?</source>
        <translation>Möchten Sie das Gerät ausschalten?</translation>
    </message>
    <message>
        <source>Wake on lan</source>
        <translation>Wake-on-LAN</translation>
    </message>
</context>
<context>
    <name>PowerOnVolumeDialog</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Power On Volume</source>
        <translation>Einschaltlautstärke</translation>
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
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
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
        <translation>Suche läuft...</translation>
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
        <translation>Ungültige Daten</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>invalid command id</source>
        <translation>Ungültige Befehls-ID</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Only the first %1 rows are shown.</source>
        <translation>Nur die ersten %1 Zeilen werden gezeigt.</translation>
    </message>
    <message>
        <source>Make a folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>CD ripping</source>
        <translation>CD rippen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Convert audio format</source>
        <translation>Audioformat konvertieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete track from playlist</source>
        <translation>Titel aus Wiedergabeliste löschen</translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation>Tag bearbeiten</translation>
    </message>
    <message>
        <source>Eject CD</source>
        <translation>CD auswerfen</translation>
    </message>
    <message>
        <source>Export track</source>
        <translation>Titel exportieren</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>ReplayGain</translation>
    </message>
    <message>
        <source>Clear replaygain</source>
        <translation>ReplayGain entfernen</translation>
    </message>
    <message>
        <source>Tag edit</source>
        <translation>Tag-Bearbeitung</translation>
    </message>
    <message>
        <source>Load count</source>
        <translation>Ladeanzahl</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Play subdirectories</source>
        <translation>Unterordner abspielen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message>
        <source>Play last</source>
        <translation>Als Letztes abspielen</translation>
    </message>
    <message>
        <source>Play next</source>
        <translation>Als Nächstes abspielen</translation>
    </message>
    <message>
        <source>Clear &amp;&amp; Play</source>
        <translation>Leeren &amp;&amp; abspielen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reservation recording list</source>
        <translation>Geplante Aufnahmen</translation>
    </message>
    <message>
        <source>Clear and seek all</source>
        <translation>Leeren und alle Sender suchen</translation>
    </message>
    <message>
        <source>Seek all</source>
        <translation>Alle Sender suchen</translation>
    </message>
    <message>
        <source>Search coverart</source>
        <translation>Cover suchen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Musik-DB</translation>
    </message>
    <message>
        <source>Audio CD</source>
        <translation>Audio-CD</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Internet service</source>
        <translation>Internetdienste</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>UKW-Radio</translation>
    </message>
    <message>
        <source>DAB radio</source>
        <translation>DAB-Radio</translation>
    </message>
    <message>
        <source>Group play</source>
        <translation>Gruppenwiedergabe</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>App-Sprache</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>CD Ripping</source>
        <translation>CD-Rippen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>Netzwerkdienste</translation>
    </message>
    <message>
        <source>Internet Service</source>
        <translation>Internetdienste</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Music DB Scan Status</source>
        <translation>Musik-DB-Scanstatus</translation>
    </message>
    <message>
        <source>Rescan Resource</source>
        <translation>Quellen neu scannen</translation>
    </message>
    <message>
        <source>Music DB Initialization</source>
        <translation>Musik-DB initialisieren</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Audio Rip Format</source>
        <translation>Rip-Audioformat</translation>
    </message>
    <message>
        <source>Auto Rip</source>
        <translation>Automatisch rippen</translation>
    </message>
    <message>
        <source>Max Volume</source>
        <translation>Maximale Lautstärke</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>USB/HDMI Audio Out</source>
        <translation>USB/HDMI-Audioausgang</translation>
    </message>
    <message>
        <source>DSD Signal Type</source>
        <translation>DSD-Signaltyp</translation>
    </message>
    <message>
        <source>Analog In Volume</source>
        <translation>Lautstärke Analogeingang</translation>
    </message>
    <message>
        <source>Analog Out Volume</source>
        <translation>Lautstärke Analogausgang</translation>
    </message>
    <message>
        <source>Analog Out</source>
        <translation>Analogausgang</translation>
    </message>
    <message>
        <source>Recording Sample Rate</source>
        <translation>Aufnahme-Abtastrate</translation>
    </message>
    <message>
        <source>Digital Out Volume</source>
        <translation>Lautstärke Digitalausgang</translation>
    </message>
    <message>
        <source>Digital Out</source>
        <translation>Digitalausgang</translation>
    </message>
    <message>
        <source>AES/EBU</source>
        <translation>AES/EBU</translation>
    </message>
    <message>
        <source>SPDIF</source>
        <translation>S/PDIF</translation>
    </message>
    <message>
        <source>Speaker Out</source>
        <translation>Lautsprecherausgang</translation>
    </message>
    <message>
        <source>Gapless Play</source>
        <translation>Lückenlose Wiedergabe</translation>
    </message>
    <message>
        <source>Limit Sample Rate in Audio Convert</source>
        <translation>Abtastrate beim Konvertieren begrenzen</translation>
    </message>
    <message>
        <source>Power On Volume</source>
        <translation>Einschaltlautstärke</translation>
    </message>
    <message>
        <source>Wired Setup</source>
        <translation>LAN-Einstellungen</translation>
    </message>
    <message>
        <source>Wireless Setup</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Netzwerkinfo</translation>
    </message>
    <message>
        <source>Wireless Info</source>
        <translation>WLAN-Info</translation>
    </message>
    <message>
        <source>Wake On LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Samba Server</source>
        <translation>Samba-Server</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Workgroup</source>
        <translation>Arbeitsgruppe</translation>
    </message>
    <message>
        <source>UPnP Server</source>
        <translation>UPnP-Server</translation>
    </message>
    <message>
        <source>Ftp Server</source>
        <translation>FTP-Server</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Shareplay(Airplay)</source>
        <translation>Shareplay (AirPlay)</translation>
    </message>
    <message>
        <source>Qobuz Service</source>
        <translation>Qobuz-Dienst</translation>
    </message>
    <message>
        <source>TIDAL Service</source>
        <translation>TIDAL-Dienst</translation>
    </message>
    <message>
        <source>Deezer Service</source>
        <translation>Deezer-Dienst</translation>
    </message>
    <message>
        <source>Napster Service</source>
        <translation>Napster-Dienst</translation>
    </message>
    <message>
        <source>HighResAudio Service</source>
        <translation>HighResAudio-Dienst</translation>
    </message>
    <message>
        <source>Amazon Music</source>
        <translation>Amazon Music</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Audioformat</translation>
    </message>
    <message>
        <source>Stream Quality</source>
        <translation>Streamingqualität</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>OSD-Sprache</translation>
    </message>
    <message>
        <source>FM broadcast band</source>
        <translation>UKW-Frequenzband</translation>
    </message>
    <message>
        <source>Use RDS When Seek All</source>
        <translation>RDS beim Sendersuchlauf verwenden</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>HDD Sleep</source>
        <translation>HDD-Ruhezustand</translation>
    </message>
    <message>
        <source>Format Storage</source>
        <translation>Speicher formatieren</translation>
    </message>
    <message>
        <source>File System Fix</source>
        <translation>Dateisystem reparieren</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>Automatisch ausschalten</translation>
    </message>
    <message>
        <source>ERP Regulation</source>
        <translation>ErP-Verordnung</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Time Set (Internet)</source>
        <translation>Uhrzeit einstellen (Internet)</translation>
    </message>
    <message>
        <source>Time Set (Manually)</source>
        <translation>Uhrzeit einstellen (manuell)</translation>
    </message>
    <message>
        <source>Update manually</source>
        <translation>Manuell aktualisieren</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Check now for new firmware</source>
        <translation>Jetzt nach neuer Firmware suchen</translation>
    </message>
    <message>
        <source>Gracenote(Cd)</source>
        <translation>Gracenote (CD)</translation>
    </message>
    <message>
        <source>Gracenote(Cover)</source>
        <translation>Gracenote (Cover)</translation>
    </message>
    <message>
        <source>Gracenote(Finger)</source>
        <translation>Gracenote (Fingerprint)</translation>
    </message>
    <message>
        <source>Gracenote(Pls)</source>
        <translation>Gracenote (Playlist)</translation>
    </message>
    <message>
        <source>The device&apos;s answer is too large</source>
        <translation>Die Antwort des Geräts ist zu groß</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>QueueArtist</name>
    <message>
        <source>coming soon~ artist!</source>
        <translation>Künstlerinfos folgen bald!</translation>
    </message>
</context>
<context>
    <name>QueueLyrics</name>
    <message>
        <source>coming soon~ lyrics!</source>
        <translation>Liedtexte folgen bald!</translation>
    </message>
</context>
<context>
    <name>QueuePlaceholder</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>QueueTrack</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Setup reservation recording</source>
        <translation>Aufnahme planen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Remove favorite</source>
        <translation>Favorit entfernen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>Zum Album</translation>
    </message>
    <message>
        <source>Go to artist</source>
        <translation>Zum Künstler</translation>
    </message>
    <message>
        <source>Delete from play queue</source>
        <translation>Aus der Warteschlange löschen</translation>
    </message>
</context>
<context>
    <name>QueuelistWindow</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Play Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Make a new playlist</source>
        <translation>Neue Wiedergabeliste erstellen</translation>
    </message>
    <message>
        <source>New playlist is made</source>
        <translation>Neue Wiedergabeliste wurde erstellt</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Musik-DB</translation>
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
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>SearchCoverArtDialog</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Coverart source</source>
        <translation>Cover-Quelle</translation>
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
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Please enter a search term of at least 2 characters</source>
        <translation>Bitte geben Sie einen Suchbegriff mit mindestens 2 Zeichen ein</translation>
    </message>
</context>
<context>
    <name>SearchCoverArtResultDialog</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Please enter a search term of at least 2 characters</source>
        <translation>Bitte geben Sie einen Suchbegriff mit mindestens 2 Zeichen ein</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>SearchWindow</name>
    <message>
        <source>Search results for &quot;%1&quot;</source>
        <translation>Suchergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Go to album</source>
        <translation>Zum Album</translation>
    </message>
    <message>
        <source>Music DB</source>
        <translation>Musik-DB</translation>
    </message>
</context>
<context>
    <name>SelectFormatDialog</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Format Type</source>
        <translation>Formattyp</translation>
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
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>SetCategoryColumnDialog</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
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
        <translation>Albumkünstler</translation>
    </message>
    <message>
        <source>Track count</source>
        <translation>Anzahl Titel</translation>
    </message>
    <message>
        <source>Album gain</source>
        <translation>Album-Gain</translation>
    </message>
</context>
<context>
    <name>SetTrackColumnDialog</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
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
        <translation>Albumkünstler</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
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
        <translation>Abtastrate</translation>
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
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>SetupLoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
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
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Datum auswählen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Uhrzeit auswählen</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Aufnahmedauer</translation>
    </message>
</context>
<context>
    <name>SetupWindow</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Titel</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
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
        <translation>Albumkünstler</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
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
        <translation>Abtastrate</translation>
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
        <translation>Album-Gain</translation>
    </message>
    <message>
        <source>Replaygain</source>
        <translation>ReplayGain</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TimeManualDialog</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Time Set (Manually)</source>
        <translation>Uhrzeit einstellen (manuell)</translation>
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
        <translation>Bitte geben Sie einen Suchbegriff mit mindestens 2 Zeichen ein</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>TrackInfo</name>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>album artist</source>
        <translation>Albumkünstler</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>cd year</source>
        <translation>CD-Jahr</translation>
    </message>
    <message>
        <source>cd number</source>
        <translation>CD-Nummer</translation>
    </message>
    <message>
        <source>cd total</source>
        <translation>CDs gesamt</translation>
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
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Current version  : </source>
        <translation>Aktuelle Version  : </translation>
    </message>
    <message>
        <source>The version to update :</source>
        <translation>Neue Version :</translation>
    </message>
    <message>
        <source>File name to update : </source>
        <translation>Dateiname des Updates : </translation>
    </message>
    <message>
        <source>File size to update :</source>
        <translation>Dateigröße des Updates :</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>&lt; Error Message &gt;</source>
        <translation>&lt; Fehlermeldung &gt;</translation>
    </message>
    <message>
        <source>Please wait while the new version runs.</source>
        <translation>Bitte warten Sie, bis die neue Version läuft.</translation>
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
        <translation>Die Web-Anmeldung ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>WiredLanSetupDialog</name>
    <message>
        <source>Wired Setup</source>
        <translation>LAN-Einstellungen</translation>
    </message>
</context>
</TS>
