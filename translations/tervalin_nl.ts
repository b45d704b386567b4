<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT-API-sleutel ontbreekt</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Gemini-API-sleutel ontbreekt</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Claude-API-sleutel ontbreekt</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouter-API-sleutel ontbreekt</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Ongeldig antwoord van %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Het model gaf geen tekst terug. Probeer een ander model.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Het inhoudsfilter van het model heeft deze tekst geblokkeerd. Probeer een ander model.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Kan %1 niet bereiken. Controleer de netwerkverbinding.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 antwoordde met fout %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 heeft toegang tot invoer nodig</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Klik op ‘Invoertoegang instellen’ en geef %1 toegang tot uw muis en toetsenbord.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Invoertoegang instellen</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Slim gebaar</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Vensterbeheer</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafdruk</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Beeldscherm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Muisknop</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Toetsaanslag</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Bestand of toepassing openen</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Eigen maken</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Actie kiezen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>‘%1’ bewerken</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>‘%1’ verwijderen</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 (kopie)</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Gebaar verwijderen</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Het gebaar ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Het bestand kon niet worden geopend</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n bestand kon niet worden geopend</numerusform>
            <numerusform>%n bestanden konden niet worden geopend</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Kon &quot;%1&quot; niet openen: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>alleen bestanden op deze computer worden geopend.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>het is een map.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>het mag niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Alle toepassingen</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Instellen voor</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Alle toepassingen</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Ingesteld</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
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
        <translation>Toepassing kiezen</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Toegewezen acties voor muisknoppen</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Volgsnelheid van muis</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Volgsnelheid</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 is een lus van symbolische koppelingen die nooit een bestand bereikt; deze is gelaten zoals hij was</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Kan de koppeling %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 is een map</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Het bestaande bestand %1 is niet schrijfbaar</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Kan geen tijdelijk bestand maken voor %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Kan %1 niet vervangen: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 is geschreven, maar de map kan niet worden geopend om te synchroniseren: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 is geschreven, maar de map kan niet worden gesynchroniseerd: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Klik voor overzicht. Sleep om van werkblad te wisselen of het toepassingenraster te openen.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Klik voor overzicht. Sleep omhoog/omlaag om door vensters te bladeren.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Sleep naar links of rechts om horizontaal te scrollen.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Middelklik. Sleep omhoog/omlaag om door vensters te bladeren.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Rechtsklik. Sleep in elke richting om te scrollen.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Schermafdruk &amp; bewerken. Sleep voor emoji, scan, vertaling of kopie.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Sleep om het actieve venster naar een schermhelft vast te klikken.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Klik voor overzicht. Omhoog / omlaag: maximaliseren / minimaliseren, links / rechts: vensters doorbladeren.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermafdruk</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Beeldscherm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Muisknop</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Eigen gebaar: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Opdracht uitvoeren</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Omhoog scrollen...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Omlaag scrollen...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Naar links scrollen...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Naar rechts scrollen...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Vensterstapel omhoog draaien...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Vensterstapel omlaag draaien...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Niet opgegeven</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Klik op een muisknop of scrol</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Nieuwe knoptoewijzing</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Knoptoewijzing bewerken</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Muisknop</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Deze muisknop is al toegewezen.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Een actie toewijzen aan de linkerknop zonder modificatietoetsen is niet toegestaan.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Herhalen bij vasthouden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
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
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Overschrijven voor deze toepassing</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Klikdender onderdrukken</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Snelle klikken binnen een bepaalde tijd negeren.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Timer herstarten bij loslaten</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linkerknop</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechterknop</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Middelste knop</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Klembordgeschiedenis</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Geen klembordgeschiedenis</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n bestand: %1</numerusform>
            <numerusform>%n bestanden: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Klembordbeheer</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Schermafdrukken</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Kan de map %1 niet aanmaken.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>De configuratie neemt %1 MB in beslag, meer dan de %2 MB die een configuratiebestand mag hebben.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Niet-ondersteunde codering, UTF-8 verwacht</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Configuratie herladen</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Configuratie tonen in bestandsbeheerder...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Laden van configuratie mislukt: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Er kon geen kopie van het bestaande bestand worden bewaard in %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Opslaan van configuratie mislukt: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Niet-ondersteunde codering, UTF-8 verwacht, op regel %1, kolom %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 blijft ongewijzigd totdat het kan worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 blijft ongewijzigd totdat het kan worden gelezen. Een kopie van de tekst wordt bewaard in %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Het configuratiebestand %1 is gewijzigd. Opnieuw laden?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 kon niet worden gelezen en blijft ongewijzigd: herstel het en laad daarna de configuratie opnieuw.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Stop het en voorkom dat het opnieuw start: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Of laat deze muis weg uit /etc/logid.cfg (verwijder de vermelding uit ‘devices’) en herstart het: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Kies in Input Remapper dit apparaat, druk op Stoppen en zet het automatisch laden uit</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Of stop de dienst en voorkom dat die opnieuw start: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Stop het en voorkom dat het opnieuw start: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Of laat dit apparaat weg: voeg in elk bestand van /etc/keyd onder [ids] een regel ‘-VENDOR:PRODUCT’ met de id&apos;s van het apparaat toe en voer dan uit: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Stop het kmonad-proces en de dienst of het aanmeldingsitem dat het start</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Of laat de ‘input’ van het defcfg-blok in de configuratie naar een ander toetsenbord wijzen</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Stop de evsieve-opdracht en de dienst of het script dat die start</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Of verwijder het --input-pad van dit apparaat (of de ‘grab’-optie) uit die opdracht</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Stop het en voorkom dat het opnieuw start: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Of laat dit apparaat weg uit de DEVICE-overeenkomsten in /etc/interception/udevmon.yaml en herstart het: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Stop het: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Verwijder het uit de programma&apos;s die uw bureaublad bij het aanmelden start</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Zet in de regeleditor van Solaar de regels uit die op deze muis werken, en de omleidingen van toetsen en knoppen</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Of sluit Solaar af en verwijder het uit de programma&apos;s die uw bureaublad bij het aanmelden start</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 is onverwacht gestopt</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>De laatste crash was op %1. Help het op te lossen: klik op Rapport tonen in bestandsbeheerder en stuur het .zip-bestand naar het %2-team.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Klik op Rapport tonen in bestandsbeheerder en stuur het .zip-bestand naar het %1-team, met een paar woorden over wat er misging.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Het rapport bevat het eigen logboek van de app, de instellingen, crashgegevens, het model van uw computer en de systeemversie. Het bevat geen schermafdrukken, klembord of getypte tekst.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Rapport tonen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Gebaar opslaan</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Eigen gebaar</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Richtingen en acties instellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Nieuw gebaar</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Voer een naam voor het gebaar in</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Naam van gebaar</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Beschrijf wat dit gebaar doet (optioneel)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Klik op een cel om een actie toe te wijzen</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Indicator direct tonen</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>De gebaarindicator direct bij indrukken tonen in plaats van na een korte vertraging.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>‘%1’ is niet een van %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Getal %1 past niet in %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Type komt niet overeen: %1 verwacht bij %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Sleutel %1 ontbreekt bij %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>%1 verwacht maar null gevonden bij %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bij %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Ongeldige JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standaardmuis</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Instellingen voor nieuwe muizen</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standaardmuis</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(instellingen voor nieuwe muizen)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Verander hoe muizen, touchpads en toetsenborden werken</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>muis;touchpad;toetsenbord;scrollen;gebaren;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Schermafdruk van gebied</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Schermafdruk van hele scherm</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Schermafdruk &amp; bewerken</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Tekst &amp; QR scannen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Klembordbeheer</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojikiezer</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Geen apparaat geselecteerd.</translation>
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
        <translation>Muis</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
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
        <translation>(actief)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(van een ander programma)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(doorgelaten)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Automatisch naar het actieve apparaat wisselen</translation>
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
        <translation>Rapport opgeslagen</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Het rapport is opgeslagen als %1 en de map is geopend.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Het rapport is opgeslagen als %1.</translation>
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
        <translation>Afstand moet &quot;auto&quot;, een getal of een tekenreeks met waarde en eenheid zijn</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Gebaar dupliceren</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Geef het nieuwe gebaar een naam. U kunt de acties daarna bewerken.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Voer een naam voor het gebaar in</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Alle emoji</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Emojikiezer</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Emoji zoeken op tekst</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Updates komen met het pakket</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 wordt bijgewerkt met het pakket waaruit het is geïnstalleerd: gebruik de software-updates van uw systeem.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Het adres van de updatefeed is geen https-adres.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versie %1 van %2 is beschikbaar</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>U bent bijgewerkt</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 is de nieuwste versie.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controleren op updates mislukt</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Downloaden en installeren</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Het gedownloade pakket is niet het pakket dat de updatefeed noemt (de SHA-256 verschilt). Er is niets bewaard.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Het pakket kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pakket gedownload</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Het pakket is opgeslagen als %1. Open het met uw software-installatieprogramma om het te installeren.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Pictogram in systeemvak tonen</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Start %1 opnieuw om de instellingen te tonen.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Gebeurtenissen van andere toepassingen doorlaten</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Bug melden</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Functie aanvragen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doneren</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Indien ingeschakeld wijzigt %1 geen gebeurtenissen die andere toepassingen sturen, zoals logiops, Solaar of input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Ingebouwd</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Update installeren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Hoe te stoppen</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standaardmuis</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versie %1 van %2 is beschikbaar</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Er is een nieuwe versie van %1 beschikbaar</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Werk %1 bij naar de nieuwste versie</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Werk %1 bij om compatibel te blijven met uw systeem</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 wordt bezet door %2: stop het om het apparaat met %3 te gebruiken</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 wordt bezet door een ander programma, dus %2 kan het niet gebruiken</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Stop %1 om %2 te gebruiken</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>De configuratie kon niet worden gelezen, dus invoer wordt ongewijzigd doorgegeven: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>De uitbreiding is ingeschakeld. Dit werkt vanaf uw volgende aanmelding.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>De opdracht %1 is niet gelukt. Voer deze uit in een terminal om te zien waarom; dit werkt vanaf uw volgende aanmelding.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 heeft zijn GNOME Shell-uitbreiding nodig voor instellingen per toepassing, vensterbeheer en schermafdrukken. Schakel deze in met de opdracht %2; dit werkt vanaf uw volgende aanmelding.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>de afbeelding is %1 × %2 pixels; afbeeldingen tot %3 pixels per zijde kunnen worden geopend.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>de afbeelding is %1 × %2 pixels, meer dan de %3 MiB geheugen die een geopende afbeelding mag innemen.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>het is geen afbeelding, of niet in een leesbare indeling.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>de afbeeldingsgegevens zijn beschadigd of onvolledig.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>het bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>het bestand kon niet worden gelezen (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
</context>
<context>
    <name>KeyCombinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Toetscombinatie</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Druk op toetsen...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Geen toetscombinatie</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Acties toewijzen aan toetscombinaties</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Sneltoets toevoegen</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Sneltoets bewerken</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Eigen gebaar</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Sneltoets toevoegen</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Toetsaanslag toewijzen</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Taal gewijzigd</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Herstart de app om de taalwijziging toe te passen.</translation>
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
        <translation>Systeemtaal</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>De logboeken konden niet worden geëxporteerd.</translation>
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
        <translation>Uitgebreide logboeken inschakelen</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Deze optie legt alle invoergebeurtenissen vast, wat het CPU-gebruik tijdens het gebruik van %1 kan verhogen, maar nuttig kan zijn bij het oplossen van problemen.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>De logboeken van de laatste 5 minuten exporteren.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Als u een bug meldt, is het handig de logboeken bij te voegen.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Logboeken exporteren</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>De instellingen ervan openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 stoppen</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 gebruikt dezelfde muizen en toetsenborden als %2, en een apparaat reageert maar op één van beide. Doe een van het volgende om %2 met een apparaat te gebruiken:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Omhoog scrollen %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Omlaag scrollen %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Naar links scrollen %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Naar rechts scrollen %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Vensterstapel omhoog draaien %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Vensterstapel omlaag draaien %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Uitvoeren: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Eigen gebaar: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Openen: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Toetsaanslag: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Omhoog scrollen</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Omlaag scrollen</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Naar links scrollen</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Naar rechts scrollen</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linkerklik</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechterklik</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Middelklik</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Zijknop (onder)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Zijknop (boven)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Klik met knop %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Toets %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Eén werkblad naar links</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Eén werkblad naar rechts</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Toepassingsvensters</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Toepassingenraster</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Bureaublad tonen</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Map Downloads openen</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Slim zoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Schermhelderheid verhogen</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Schermhelderheid verlagen</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Volume verhogen</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Volume verlagen</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Dempen / dempen opheffen</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Afspelen / pauzeren</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Vooruitspoelen</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Terugspoelen</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Toetsenbordverlichting verhogen</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Toetsenbordverlichting verlagen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Schermafdruk van gebied</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Schermafdruk van hele scherm</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Schermafdruk &amp; bewerken</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Schermafdruk van gebied en kopiëren</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Tekst &amp; QR scannen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojikiezer</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Klembordbeheer</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gebaar Bureaubladnavigatie &amp; meer</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Standaardgebaar middelste knop</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gebaar horizontaal scrollen</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Standaardgebaar rechterknop</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gebaar vensterstapelnavigatie</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Standaardgebaar bovenste zijknop</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gebaar venster vastklikken</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gebaar Vensterhub</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Vensterstapel omhoog draaien</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Vensterstapel omlaag draaien</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Venster aan bovenste helft vastklikken</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Venster aan onderste helft vastklikken</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Venster aan linkerhelft vastklikken</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Venster aan rechterhelft vastklikken</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Venster maximaliseren</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Venster minimaliseren</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Vensters doorbladeren ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Vensters doorbladeren →</translation>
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
        <translation>Geen modificatietoetsen</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Niet toegestaan zonder modificatietoets</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linkerklik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechterklik</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Middelklik</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Zijknop (onder)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Zijknop (boven)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Algemene instelling gebruiken</translation>
    </message>
</context>
<context>
    <name>ModifierKeys</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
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
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation>Geen modificatietoets</translation>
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
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Modificatietoetsen</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Acties toewijzen voor %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Acties toewijzen aan knopcombinaties</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Linkerklikknop</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Rechterklikknop</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Middelklikknop</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Linker onderknop</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Linker bovenknop</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Klik om toe te wijzen</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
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
        <translation>Scrolopties van muis</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Omgekeerd scrollen</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Sommige gebaren, zoals vegen voor terug en vooruit, werken mogelijk niet meer.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Vloeiend scrollen</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Scrolmodus</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Het bestand ‘%1’ bestaat niet.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Aanwijzerversnelling uitschakelen</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Aanwijzerversnelling (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Aanwijzersnelheid (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Systeemstandaarden herstellen</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>U kunt ook op Ctrl+Shift+Super+Z drukken om de systeemstandaarden te herstellen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Klik om te kopiëren</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Klik om te plakken</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n bestand</numerusform>
            <numerusform>%n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Invoertoegang</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin moet /dev/input/event* lezen en naar /dev/uinput schrijven. Geef uw account die toegang via een groep en een udev-regel (voer het programma nooit uit als root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Meld u daarna af en weer aan. Elk programma in die groep kan elke getypte toets lezen.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Openen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Exporteren van instellingen mislukt: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Importeren van instellingen mislukt: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Instellingen importeren</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Deze instellingen voeren de volgende opdrachten uit of openen de volgende items wanneer u hun knoppen, gebaren of sneltoetsen gebruikt:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importeren gelukt</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>De instellingen zijn geïmporteerd en toegepast.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Instellingen exporteren</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin moet /dev/input/event* lezen en naar /dev/uinput schrijven. De groep tervalin-input heeft die toegang: voeg uw account eraan toe (voer het programma nooit als root uit):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Tekst herkennen…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>De herkenner laadt mogelijk zijn tekstmodel</translation>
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
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 is groter dan %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward moet true, false, &quot;backOnly&quot; of &quot;forwardOnly&quot; zijn</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Dikte:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Ongeldig selectiegebied</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Verwerken van afbeelding mislukt</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Bijsnijden van afbeelding mislukt</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Tekst herkend en naar klembord gekopieerd
‘%1’</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Geen tekst gevonden in het geselecteerde gebied</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Sleep om een tekstvak te maken</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Sleep om een gebied voor OCR te selecteren</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Opgeslagen als ‘%1’</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>‘%1’ kan niet worden opgeslagen als %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Dit systeem kan geen %1-bestanden schrijven. De bewerkte afbeelding in plaats daarvan als ‘%2’ in dezelfde map opslaan? Het originele bestand blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Opslaan als PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Schermafdruk bewerken</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niets om ongedaan te maken</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niets om opnieuw te doen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Verwerken van afbeelding mislukt</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>De aantekeningen van ‘%1’ opslaan?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Als u ze niet opslaat, gaan ze verloren bij het sluiten van de editor.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Schermafdrukken</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Geen schermafdrukken</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Schermafdruk gemaakt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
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
        <translation>Geen actie</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Richting wijzigen</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Snelheid wijzigen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Omgekeerd scrollen</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Sommige gebaren, zoals vegen voor terug en vooruit, werken mogelijk niet meer.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Scrolmodus</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Scrollversnelling (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineair</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Versneld</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Scrollsnelheid (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Scrollen is uitgeschakeld door de huidige instellingen.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Systeemstandaarden herstellen</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Instellingen van verticaal kopiëren</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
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
        <translation>0 px</translation>
    </message>
    <message>
        <source>128px</source>
        <translation>128 px</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Modificatietoetsen</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Gelijkmatig</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Per pixel</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Pictogram in systeemvak</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Map voor schermafdrukken</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Map wijzigen...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Standaardinstellingen herstellen</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Probleem melden...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 afsluiten</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Hiermee worden alle knoptoewijzingen van elke muis, scrolltoewijzingen van elke touchpad, scrollinstellingen van elke muis en sneltoetsen teruggezet naar hun standaardwaarden. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Andere apps doorlaten (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Instellingen van %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Aanwijzer</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>%1-app openen</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 bezoeken</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Probleem melden...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Updates komen met het pakket...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Engels (VS)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Engels (VK)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugees (Brazilië)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugees (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Deens</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noors</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjechisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinees (vereenvoudigd)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinees (traditioneel)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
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
        <translation>Koppeling openen</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Geen tekst gevonden</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Koppeling gekopieerd</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Tekst gekopieerd</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Probeer een ander gebied te selecteren</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Klik op de koppeling om deze in uw browser te openen</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Op klembord opgeslagen — klaar om te plakken</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Touchpadgebaren</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Veeg met 2 vingers terwijl u %1 ingedrukt houdt</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Gebaar met 2 vingers gedetecteerd: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Beweeg 2 vingers in een willekeurige richting (omhoog, omlaag, links, rechts)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Of klik op de richtingknoppen hierboven om acties toe te wijzen</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Klik op een richtingknop om de actie ervan in te stellen</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Toegewezen acties</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Houd de %1-toets ingedrukt en scrol met 2 vingers op de touchpad</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Geen tekst gevonden</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Vertalen mislukt</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Vertaald</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Vertalen…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Probeer een ander gebied te selecteren</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Vertaald door</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Vertalen via</translation>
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
        <translation>Vertaalinstellingen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Vertaling kopiëren</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Vertalen…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Minder tonen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Meer tonen</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Systeemvertaling is niet beschikbaar op deze computer. Open de instellingen om een aanbieder te kiezen.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>API-sleutel voor %1 ontbreekt. Open de instellingen om er een toe te voegen.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Voer een nieuwe sleutel in om de opgeslagen sleutel te vervangen</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Vraag een sleutel aan op platform.openai.com/api-keys. Opgeslagen in uw sleutelbos.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Vraag een sleutel aan op aistudio.google.com/app/apikey. Opgeslagen in uw sleutelbos.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Vraag een sleutel aan op console.anthropic.com/settings/keys. Opgeslagen in uw sleutelbos.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Vraag een sleutel aan op openrouter.ai/keys. Opgeslagen in uw sleutelbos.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Kopieer een model-ID van openrouter.ai/models. Laat leeg om de grijs getoonde standaard te gebruiken.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Laat leeg om de grijs getoonde standaard te gebruiken. Wijzig om een nieuwer of sterker model te proberen.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>De eigen vertaaldienst van het systeem wordt gebruikt. Geen API-sleutel nodig.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Dit systeem heeft geen eigen vertaaldienst. Kies een AI-aanbieder en voeg de sleutel toe.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Vertaalinstellingen</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Kies een aanbieder voor vertaling</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Aanbieder</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Kies een aanbieder</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-sleutel</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Sleutel tonen</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Model-ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Het ingebouwde standaardmodel gebruiken</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Kon niet opslaan in de sleutelbos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Sleutel verbergen</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Scrolsnelheid</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>herstellen</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>algemene instelling gebruiken</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Universeel terug en vooruit inschakelen</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>De zijknoppen voor terug en vooruit omzetten in veeggebaren voor universeel terug en vooruit.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>algemene instelling gebruiken</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versie %1 van %2 is beschikbaar</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Er is een nieuwe versie van %1 beschikbaar</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installeren</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Werk %1 bij naar de nieuwste versie</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Werk %1 bij om compatibel te blijven met uw systeem</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
</context>
</TS>
