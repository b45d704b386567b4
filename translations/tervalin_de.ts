<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT-API-Schlüssel fehlt</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Gemini-API-Schlüssel fehlt</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Claude-API-Schlüssel fehlt</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouter-API-Schlüssel fehlt</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Ungültige Antwort von %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Das Modell hat keinen Text geliefert. Versuchen Sie ein anderes Modell.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Der Inhaltsfilter des Modells hat diesen Text blockiert. Versuchen Sie ein anderes Modell.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>%1 ist nicht erreichbar. Prüfe die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 hat mit Fehler %2 geantwortet.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 braucht Eingabezugriff</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Klicken Sie auf „Eingabezugriff einrichten“ und geben Sie %1 Zugriff auf Maus und Tastatur.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Eingabezugriff einrichten</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Smarte Geste</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Fensterverwaltung</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Maustaste</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Tastenanschlag</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Datei oder Anwendung öffnen</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Eigene erstellen</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Aktion auswählen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>„%1“ bearbeiten</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 Kopie</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Geste löschen</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Die Geste „%1“ löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n Datei konnte nicht geöffnet werden</numerusform>
            <numerusform>%n Dateien konnten nicht geöffnet werden</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>nur Dateien auf diesem Computer werden geöffnet.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>es ist ein Ordner.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>es darf nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Alle Anwendungen</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Einrichten für</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Alle Anwendungen</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Eingerichtet</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Laufend</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Anwendung auswählen</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Zugewiesene Aktionen der Maustasten</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Zeigergeschwindigkeit der Maus</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Zeigergeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 ist eine Schleife symbolischer Verknüpfungen, die nie eine Datei erreicht; sie wurde belassen</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Die Verknüpfung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die vorhandene Datei %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Für %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 wurde geschrieben, aber sein Ordner kann zum Synchronisieren nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 wurde geschrieben, aber sein Ordner kann nicht synchronisiert werden: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Klicken für die Übersicht. Ziehen, um Arbeitsflächen zu wechseln oder das Anwendungsraster zu öffnen.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Klicken für die Übersicht. Nach oben/unten ziehen, um durch Fenster zu blättern.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Nach links oder rechts ziehen, um waagrecht zu scrollen.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Mittelklick. Nach oben/unten ziehen, um durch Fenster zu blättern.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Rechtsklick. In beliebige Richtung ziehen, um zu scrollen.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Bildschirmfoto &amp; bearbeiten. Ziehen für Emoji, Texterkennung, Übersetzen oder Kopieren.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Ziehen, um das aktive Fenster an eine Bildschirmhälfte anzudocken.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Klick: Übersicht. Ziehen: oben / unten maximieren / minimieren, links / rechts Fenster wechseln.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Maustaste</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Eigene Geste: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Befehl ausführen</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Nach oben scrollen...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Nach unten scrollen...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Nach links scrollen...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Nach rechts scrollen...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Fensterstapel nach oben drehen...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Fensterstapel nach unten drehen...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Klicken Sie eine Maustaste oder scrollen Sie</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Neue Tastenbelegung</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Tastenbelegung bearbeiten</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Maustaste</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Die Maustaste ist bereits belegt.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Der linken Taste ohne Zusatztasten eine Aktion zuzuweisen ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Beim Halten wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Für diese Anwendung überschreiben</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Tastenprellen unterdrücken</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Schnelle Klicks innerhalb einer bestimmten Zeit ignorieren.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Zeitgeber beim Loslassen zurücksetzen</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Mittlere Taste</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Verlauf der Zwischenablage</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Kein Verlauf der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n Datei: %1</numerusform>
            <numerusform>%n Dateien: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Zwischenablage-Verwaltung</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Die Konfiguration umfasst %1 MB, mehr als die %2 MB, die eine Konfigurationsdatei haben darf.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Nicht unterstützte Kodierung, UTF-8 erwartet</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Konfiguration neu laden</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Konfiguration im Dateimanager zeigen...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Die Konfiguration konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Eine Kopie der vorhandenen Datei konnte nicht unter %1 behalten werden.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Die Konfiguration konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Nicht unterstützte Kodierung, UTF-8 erwartet, in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 bleibt unverändert, bis sie gelesen werden kann.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 bleibt unverändert, bis sie gelesen werden kann. Eine Kopie ihres Textes liegt in %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Die Konfigurationsdatei %1 hat sich geändert. Neu laden?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 konnte nicht gelesen werden und bleibt unverändert: Korrigieren Sie die Datei und laden Sie die Konfiguration dann neu.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Beenden Sie ihn und verhindern Sie, dass er wieder startet: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Oder lassen Sie diese Maus in /etc/logid.cfg aus (entfernen Sie ihren Eintrag unter „devices“) und starten Sie ihn neu: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Wählen Sie in Input Remapper dieses Gerät, drücken Sie „Stop“ und schalten Sie sein automatisches Laden aus</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Oder beenden Sie seinen Dienst und verhindern Sie, dass er wieder startet: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Beenden Sie ihn und verhindern Sie, dass er wieder startet: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Oder lassen Sie dieses Gerät aus: Fügen Sie in jeder Datei in /etc/keyd unter [ids] eine Zeile „-VENDOR:PRODUCT“ mit den Kennungen des Geräts hinzu und führen Sie dann aus: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Beenden Sie den kmonad-Prozess und den Dienst oder Anmeldeeintrag, der ihn startet</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Oder richten Sie „input“ im defcfg-Block seiner Konfiguration auf eine andere Tastatur</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Beenden Sie den evsieve-Befehl und den Dienst oder das Skript, das ihn startet</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Oder entfernen Sie den --input-Pfad dieses Geräts (oder sein „grab“) aus diesem Befehl</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Beenden Sie ihn und verhindern Sie, dass er wieder startet: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Oder lassen Sie dieses Gerät bei den DEVICE-Angaben in /etc/interception/udevmon.yaml aus und starten Sie ihn neu: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Beenden Sie ihn: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Entfernen Sie ihn aus den Programmen, die Ihre Arbeitsumgebung bei der Anmeldung startet</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Schalten Sie im Regeleditor von Solaar die Regeln aus, die auf diese Maus wirken, und seine Umleitungen von Tasten</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Oder beenden Sie Solaar und entfernen Sie es aus den Programmen, die Ihre Arbeitsumgebung bei der Anmeldung startet</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Der letzte Absturz war am %1. Um bei der Behebung zu helfen, klicken Sie auf „Bericht im Dateimanager zeigen“ und senden Sie die .zip-Datei an das %2-Team.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Klicken Sie auf „Bericht im Dateimanager zeigen“ und senden Sie die .zip-Datei an das %1-Team, mit ein paar Worten dazu, was schiefging.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Der Bericht enthält das eigene Protokoll der Anwendung, ihre Einstellungen, Absturzdetails, das Modell Ihres Computers und die Systemversion. Er enthält keine Bildschirmfotos, keine Zwischenablage und keinen getippten Text.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Bericht im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CustomDecodingError</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CustomGestureEditorView</name>
    <message>
        <source>Save Gesture</source>
        <translation>Geste speichern</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Eigene Geste</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Richtungen und Aktionen einrichten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Neue Geste</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Namen der Geste eingeben</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Name der Geste</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Beschreiben Sie, was diese Geste tut (optional)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Klicken Sie auf eine Zelle, um eine Aktion zuzuweisen</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Anzeige sofort zeigen</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Die Gestenanzeige sofort beim Drücken zeigen statt nach kurzer Verzögerung.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Die Zahl %1 passt nicht in %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Falscher Typ: %1 erwartet bei %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Schlüssel %1 fehlt bei %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>%1 erwartet, aber null gefunden bei %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Ungültiges JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standardmaus</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Einstellungen für neue Mäuse</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standardmaus</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(Einstellungen für neue Mäuse)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Ändern, wie sich Mäuse, Touchpads und Tastaturen verhalten</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>Maus;Touchpad;Tastatur;Scrollen;Gesten;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Bildschirmfoto eines Bereichs</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Bildschirmfoto des ganzen Bildschirms</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Bildschirmfoto &amp; bearbeiten</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Text &amp; QR scannen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Zwischenablage-Verwaltung</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emoji-Auswahl</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Kein Gerät ausgewählt.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(aktiv)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(von einem anderen Programm)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(durchgelassen)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Automatisch zum aktiven Gerät wechseln</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>Bericht gespeichert</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Der Bericht wurde als %1 gespeichert und sein Ordner geöffnet.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Der Bericht wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>Die Distanz muss „auto“ sein, eine Zahl oder ein Text aus Wert und Einheit</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Geste duplizieren</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Geben Sie der neuen Geste einen Namen. Ihre Aktionen können Sie danach bearbeiten.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Namen der Geste eingeben</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Alle Emoji</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Emoji-Auswahl</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Emoji nach Text suchen</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Aktualisierungen kommen mit dem Paket</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 wird mit dem Paket aktualisiert, aus dem es installiert wurde: Nutzen Sie die Software-Aktualisierungen Ihres Systems.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Die Adresse der Aktualisierungsquelle ist keine https-Adresse.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 von %2 ist verfügbar</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Sie sind auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 ist die neueste Version.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Herunterladen und installieren</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Das heruntergeladene Paket ist nicht das im Update-Feed genannte (seine SHA-256-Prüfsumme weicht ab). Nichts wurde behalten.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Das Paket konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Paket heruntergeladen</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Das Paket wurde als %1 gespeichert. Öffnen Sie es mit Ihrer Softwareverwaltung, um es zu installieren.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Symbol im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Um die Einstellungen zu zeigen, starten Sie %1 erneut.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Ereignisse anderer Anwendungen durchlassen</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Funktion vorschlagen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Wenn aktiviert, verändert %1 keine Ereignisse, die andere Anwendungen wie logiops, Solaar oder input-remapper senden.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Aktualisierung installieren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>So beenden Sie es</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standardmaus</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 von %2 ist verfügbar</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Eine neue Version von %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Bitte aktualisieren Sie %1 auf die neueste Version</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Bitte aktualisieren Sie %1, damit es mit Ihrem System kompatibel bleibt</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 wird von %2 belegt: Beenden Sie es, um das Gerät mit %3 zu nutzen</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 wird von einem anderen Programm belegt, daher kann %2 es nicht nutzen</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Bitte beenden Sie %1, um %2 zu nutzen</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Die Konfiguration konnte nicht gelesen werden, daher werden Eingaben unverändert weitergegeben: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Die Erweiterung ist eingeschaltet. Das wirkt ab der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Der Befehl %1 war nicht erfolgreich. Führen Sie ihn in einem Terminal aus, um den Grund zu sehen; das wirkt ab der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 braucht seine GNOME-Shell-Erweiterung für Einstellungen pro Anwendung, Fensterverwaltung und Bildschirmfotos. Schalten Sie sie mit dem Befehl %2 ein; das wirkt ab der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>das Bild hat %1 × %2 Pixel; Bilder bis %3 Pixel pro Seite können geöffnet werden.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>das Bild hat %1 × %2 Pixel, mehr als die %3 MiB Speicher, die ein geöffnetes Bild belegen darf.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>es ist kein Bild oder in keinem lesbaren Format.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>die Bilddaten sind beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>die Datei konnte nicht gelesen werden (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
</context>
<context>
    <name>KeyCombinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Tasten drücken...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Keine Tastenkombination</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Tastenkombinationen Aktionen zuweisen</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Tastenkürzel hinzufügen</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Tastenkürzel bearbeiten</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Eigene Geste</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Tastenkürzel hinzufügen</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Tastenanschlag zuweisen</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Bitte starten Sie die Anwendung neu, damit die neue Sprache wirksam wird.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Die Protokolle konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>Ausführliche Protokollierung aktivieren</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Damit werden alle Eingabeereignisse protokolliert, was die CPU-Last während der Nutzung von %1 erhöhen kann, aber bei der Fehlersuche hilft.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Die Protokolle der letzten 5 Minuten exportieren.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Wenn Sie einen Fehler melden, hilft es, die Protokolle anzuhängen.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Protokolle exportieren</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Seine Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 nutzt dieselben Mäuse und Tastaturen wie %2, und ein Gerät antwortet nur einem von beiden. Um %2 mit einem Gerät zu nutzen, tun Sie eines davon:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Nach oben scrollen %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Nach unten scrollen %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Nach links scrollen %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Nach rechts scrollen %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Fensterstapel nach oben drehen %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Fensterstapel nach unten drehen %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Ausführen: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Eigene Geste: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Öffnen: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Tastenanschlag: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten scrollen</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts scrollen</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Seitentaste (unten)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Seitentaste (oben)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Klick mit Taste %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Eine Arbeitsfläche nach links</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Eine Arbeitsfläche nach rechts</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Anwendungsfenster</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Anwendungsraster</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Schreibtisch anzeigen</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Download-Ordner öffnen</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Intelligenter Zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Bildschirmhelligkeit erhöhen</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Bildschirmhelligkeit verringern</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Lautstärke erhöhen</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Lautstärke verringern</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Stumm / Ton an</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Tastaturbeleuchtung erhöhen</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Tastaturbeleuchtung verringern</translation>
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
        <source>Take screenshot area</source>
        <translation>Bildschirmfoto eines Bereichs</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Bildschirmfoto des ganzen Bildschirms</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Bildschirmfoto &amp; bearbeiten</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Bildschirmfoto eines Bereichs kopieren</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Text &amp; QR scannen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emoji-Auswahl</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Zwischenablage-Verwaltung</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Geste für Arbeitsfläche &amp; mehr</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Standardgeste der mittleren Taste</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Geste für waagrechtes Scrollen</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Standardgeste der rechten Taste</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Geste für den Fensterstapel</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Standardgeste der oberen Seitentaste</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Geste zum Andocken von Fenstern</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Geste für die Fensterzentrale</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Fensterstapel nach oben drehen</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Fensterstapel nach unten drehen</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Fenster an obere Hälfte andocken</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Fenster an untere Hälfte andocken</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Fenster an linke Hälfte andocken</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Fenster an rechte Hälfte andocken</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Fenster durchblättern ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Fenster durchblättern →</translation>
    </message>
</context>
<context>
    <name>ModifierCombinationRow</name>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>No modifier keys</source>
        <translation>Keine Zusatztasten</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Ohne Zusatztaste nicht erlaubt</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Seitentaste (unten)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Seitentaste (oben)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Global übernehmen</translation>
    </message>
</context>
<context>
    <name>ModifierKeys</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation>Keine Zusatztaste</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Zusatztasten</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Aktionen für %1 belegen</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Tastenkombinationen Aktionen zuweisen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Linke Klicktaste</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Rechte Klicktaste</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Mittlere Klicktaste</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Linke untere Taste</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Linke obere Taste</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Zum Zuweisen klicken</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>MouseOptionView</name>
    <message>
        <source>Mouse Scrolling Options</source>
        <translation>Scroll-Optionen der Maus</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Umgekehrtes Scrollen</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Manche Gesten, etwa Wischen für Zurück und Vorwärts, funktionieren dann eventuell nicht mehr.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Weiches Scrollen</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Scroll-Modus</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Zeigerbeschleunigung ausschalten</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Zeigerbeschleunigung (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Zeigergeschwindigkeit (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Auf Systemstandard zurücksetzen</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Sie können auch Strg+Umschalt+Super+Z drücken, um auf den Systemstandard zurückzusetzen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Zum Kopieren klicken</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Zum Einfügen klicken</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Eingabezugriff</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin muss /dev/input/event* lesen und /dev/uinput schreiben können. Geben Sie Ihrem Konto diesen Zugriff über eine Gruppe und eine udev-Regel (führen Sie das Programm nie als root aus):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Melden Sie sich dann ab und wieder an. Jedes Programm dieser Gruppe kann jede getippte Taste lesen.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Die Einstellungen konnten nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Die Einstellungen konnten nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Diese Einstellungen führen die folgenden Befehle aus oder öffnen die folgenden Elemente, wenn Sie ihre Tasten, Gesten oder Tastenkürzel nutzen:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import erfolgreich</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Die Einstellungen wurden importiert und angewendet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin muss /dev/input/event* lesen und /dev/uinput schreiben. Die Gruppe tervalin-input hat diesen Zugriff: Fügen Sie Ihr Konto hinzu (starten Sie das Programm nie als root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Text wird erkannt…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Die Texterkennung lädt eventuell ihr Textmodell</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 ist größer als %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward muss true, false, &quot;backOnly&quot; oder &quot;forwardOnly&quot; sein</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Ungültiger Auswahlbereich</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Bild konnte nicht verarbeitet werden</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Bild konnte nicht zugeschnitten werden</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Text erkannt und in die Zwischenablage kopiert
„%1“</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Kein Text im ausgewählten Bereich gefunden</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Ziehen Sie, um ein Textfeld anzulegen</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Ziehen Sie, um einen Bereich für die Texterkennung auszuwählen</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Gespeichert als „%1“</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>„%1“ kann nicht als %2 gespeichert werden</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Dieses System kann keine %1-Dateien schreiben. Das bearbeitete Bild stattdessen als „%2“ im selben Ordner speichern? Die Originaldatei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Als PNG speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Bildschirmfoto bearbeiten</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Bild konnte nicht verarbeitet werden</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Die Anmerkungen von „%1“ speichern?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Wenn Sie sie nicht speichern, gehen sie beim Schließen des Editors verloren.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Keine Bildschirmfotos</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Bildschirmfoto aufgenommen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Ausrichtung ändern</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Geschwindigkeit ändern</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagrecht</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Umgekehrtes Scrollen</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Manche Gesten, etwa Wischen für Zurück und Vorwärts, funktionieren dann eventuell nicht mehr.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Scroll-Modus</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Scroll-Beschleunigung (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Beschleunigt</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Scroll-Geschwindigkeit (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Scrollen ist nach den aktuellen Einstellungen ausgeschaltet.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Auf Systemstandard zurücksetzen</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Einstellungen von senkrecht übernehmen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanz</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>0px</source>
        <translation>0px</translation>
    </message>
    <message>
        <source>128px</source>
        <translation>128px</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Zusatztasten</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Pixelweise</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Symbol im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Ordner für Bildschirmfotos</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Ordner ändern...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Auf Standardeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Problem melden...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Dies setzt alle Tastenbelegungen aller Mäuse, die Scroll-Belegungen aller Touchpads, die Scroll-Einstellungen aller Mäuse und die Tastenkürzel auf ihre Standardwerte zurück. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Andere Anwendungen durchlassen (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1-Einstellungen</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Scrollen</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Problem melden...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Aktualisierungen suchen...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Aktualisierungen kommen mit dem Paket...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Englisch (GB)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugiesisch (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Text kopiert</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Versuchen Sie, einen anderen Bereich auszuwählen</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Klicken Sie auf den Link, um ihn im Browser zu öffnen</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>In der Zwischenablage — bereit zum Einfügen</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Touchpad-Gesten</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Mit 2 Fingern wischen und dabei %1 halten</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Erkannte 2-Finger-Geste: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>So geht’s:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Bewegen Sie 2 Finger in eine Richtung (oben, unten, links, rechts)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Oder klicken Sie auf die Richtungstasten oben, um Aktionen zuzuweisen</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Klicken Sie auf eine Richtungstaste, um ihre Aktion einzurichten</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Zugewiesene Aktionen</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Halten Sie %1 und scrollen Sie mit 2 Fingern auf dem Touchpad</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Übersetzung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Übersetzt</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Wird übersetzt…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Versuchen Sie, einen anderen Bereich auszuwählen</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Übersetzt von</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Übersetzt über</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Übersetzungseinstellungen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Übersetzung kopieren</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Wird übersetzt…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger zeigen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr zeigen</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Eine Systemübersetzung ist auf diesem Computer nicht verfügbar. Öffnen Sie die Einstellungen, um einen Anbieter zu wählen.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>API-Schlüssel für %1 fehlt. Öffnen Sie die Einstellungen, um einen hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Neuen Schlüssel eingeben, um den gespeicherten zu ersetzen</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Einen Schlüssel gibt es unter platform.openai.com/api-keys. Gespeichert in Ihrem Schlüsselbund.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Einen Schlüssel gibt es unter aistudio.google.com/app/apikey. Gespeichert in Ihrem Schlüsselbund.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Einen Schlüssel gibt es unter console.anthropic.com/settings/keys. Gespeichert in Ihrem Schlüsselbund.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Einen Schlüssel gibt es unter openrouter.ai/keys. Gespeichert in Ihrem Schlüsselbund.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Kopieren Sie eine Modell-ID von openrouter.ai/models. Leer lassen für den grau gezeigten Standard.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Leer lassen für den grau gezeigten Standard. Überschreiben, um ein neueres oder stärkeres Modell zu versuchen.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Der eigene Übersetzungsdienst des Systems wird genutzt. Kein API-Schlüssel nötig.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Dieses System hat keinen eigenen Übersetzungsdienst. Wählen Sie einen KI-Anbieter und fügen Sie seinen Schlüssel hinzu.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Übersetzungseinstellungen</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Anbieter für Übersetzungen wählen</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Anbieter wählen</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Schlüssel zeigen</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Modell-ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Eingebautes Standardmodell nutzen</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Speichern im Schlüsselbund fehlgeschlagen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Schlüssel verbergen</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Scroll-Geschwindigkeit</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>global übernehmen</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Universelles Zurück und Vorwärts aktivieren</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Die Seitentasten für Zurück und Vorwärts in Wischgesten umwandeln, damit Zurück und Vorwärts überall funktionieren.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>global übernehmen</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 von %2 ist verfügbar</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Eine neue Version von %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Aktualisierung installieren</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aktualisierung erforderlich</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Bitte aktualisieren Sie %1 auf die neueste Version</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Bitte aktualisieren Sie %1, damit es mit Ihrem System kompatibel bleibt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
</context>
</TS>
