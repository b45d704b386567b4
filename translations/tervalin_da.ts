<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT-API-nøgle mangler</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Gemini-API-nøgle mangler</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Claude-API-nøgle mangler</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouter-API-nøgle mangler</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Ugyldigt svar fra %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Modellen returnerede ingen tekst. Prøv en anden model.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Modellens indholdsfilter blokerede denne tekst. Prøv en anden model.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Kunne ikke nå %1. Kontrollér netværksforbindelsen.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 svarede med fejl %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 har brug for adgang til input</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Klik på “Opsæt inputadgang”, og giv %1 adgang til din mus og dit tastatur.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Opsæt inputadgang</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Smart bevægelse</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Vindueshåndtering</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skærmbillede</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medier</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Musehjul</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Museknap</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Tastetryk</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Åbn fil eller program</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Opret brugerdefineret</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Vælg handling</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivér</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Redigér “%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Slet “%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 kopi</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Slet bevægelse</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Slet bevægelsen “%1”?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dette kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Filen kunne ikke åbnes</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n fil kunne ikke åbnes</numerusform>
            <numerusform>%n filer kunne ikke åbnes</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Kunne ikke åbne &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>kun filer på denne computer åbnes.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>filen findes ikke.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>det er en mappe.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>den må ikke læses.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Alle programmer</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Konfigurér for</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Alle programmer</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Konfigurerede</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kørende</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerede</translation>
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
        <translation>Vælg program</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Globalt</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Tildelte handlinger for museknapper</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Nulstil til standard</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Musens sporingshastighed</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Sporingshastighed</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 er en løkke af symbolske links, der aldrig når en fil; den blev ladt som den var</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Kan ikke læse linket %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 er en mappe</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Den eksisterende fil %1 er skrivebeskyttet</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Kan ikke oprette en midlertidig fil til %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Kan ikke erstatte %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 blev skrevet, men mappen kan ikke åbnes for at synkronisere den: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 blev skrevet, men mappen kan ikke synkroniseres: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Klik for oversigt. Træk for at skifte arbejdsområde eller åbne programgitteret.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Klik for oversigt. Træk op/ned for at skifte mellem vinduer.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Træk til venstre eller højre for at rulle vandret.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Midterklik. Træk op/ned for at skifte mellem vinduer.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Højreklik. Træk i en vilkårlig retning for at rulle.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Skærmbillede &amp; redigér. Træk for emoji, scan, oversæt eller kopiér.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Træk for at fastgøre det aktive vindue til en skærmhalvdel.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Klik for oversigt. Op / ned: maksimér / minimér, venstre / højre: gennemse vinduer.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skærmbillede</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medier</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Musehjul</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Museknap</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Brugerdefineret bevægelse: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Kør kommando</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Rul op...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Rul ned...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Rul til venstre...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Rul til højre...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Drej vinduesstakken op...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Drej vinduesstakken ned...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Ikke angivet</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Klik med en museknap eller rul</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start optagelse</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Ny knaptildeling</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Redigér knaptildeling</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Museknap</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Museknappen er allerede tildelt.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Det er ikke tilladt at tildele venstre knap en handling uden ændringstaster.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Gentag ved hold</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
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
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Tilsidesæt for dette program</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Afprel knapklik</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignorér hurtige klik inden for et bestemt tidsrum.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Nulstil timer, når knappen slippes</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Venstre knap</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Højre knap</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Midterknap</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Udklipshistorik</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Ingen udklipshistorik</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n fil: %1</numerusform>
            <numerusform>%n filer: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Udklipsholderhåndtering</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Skærmbilleder</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Udklipsholder</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Mappen %1 kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Konfigurationen fylder %1 MB, mere end de %2 MB, en konfigurationsfil må fylde.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Ikke-understøttet kodning, UTF-8 forventet</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Genindlæs konfiguration</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Vis konfiguration i filhåndtering...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Konfigurationen kunne ikke indlæses: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>En kopi af den eksisterende fil kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Konfigurationen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Ikke-understøttet kodning, UTF-8 forventet, i linje %1, kolonne %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 forbliver uændret, indtil den kan læses.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 forbliver uændret, indtil den kan læses. En kopi af dens tekst er gemt i %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Konfigurationsfilen %1 er ændret. Vil du indlæse den igen?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Indlæs igen</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 kunne ikke læses og forbliver uændret: ret den, og indlæs derefter konfigurationen igen.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Stop den, og forhindr den i at starte igen: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Eller udelad denne mus fra /etc/logid.cfg (fjern dens post fra “devices”), og genstart den: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Vælg denne enhed i Input Remapper, tryk på Stop, og slå dens automatiske indlæsning fra</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Eller stop dens tjeneste, og forhindr den i at starte igen: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Stop den, og forhindr den i at starte igen: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Eller udelad denne enhed: tilføj i hver fil i /etc/keyd en linje “-VENDOR:PRODUCT” med enhedens id&apos;er under [ids], og kør derefter: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Stop kmonad-processen og den tjeneste eller det login-punkt, der starter den</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Eller lad “input” i konfigurationens defcfg-blok pege på et andet tastatur</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Stop evsieve-kommandoen og den tjeneste eller det script, der starter den</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Eller fjern denne enheds --input-sti (eller dens “grab”-flag) fra kommandoen</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Stop den, og forhindr den i at starte igen: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Eller udelad denne enhed fra DEVICE-matchene i /etc/interception/udevmon.yaml, og genstart den: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Stop den: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Fjern den fra de programmer, dit skrivebord starter ved login</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Slå i Solaars regeleditor de regler fra, der virker på denne mus, og dens omdirigeringer af taster og knapper</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Eller afslut Solaar, og fjern det fra de programmer, dit skrivebord starter ved login</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 afsluttede uventet</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Det seneste nedbrud var %1. Hjælp med at rette det: klik på Vis rapport i filhåndtering, og send .zip-filen til %2-holdet.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Rapportér et problem</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Klik på Vis rapport i filhåndtering, og send .zip-filen til %1-holdet med et par ord om, hvad der gik galt.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Rapporten indeholder programmets egen log, dets indstillinger, nedbrudsdetaljer, din computers model og systemversion. Den indeholder ingen skærmbilleder, udklip eller indtastet tekst.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Vis rapport i filhåndtering</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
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
        <translation>Gem bevægelse</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Brugerdefineret bevægelse</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Konfigurér retninger og handlinger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Ny bevægelse</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Indtast navn på bevægelsen</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Bevægelsens navn</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Beskriv, hvad bevægelsen gør (valgfrit)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Klik på en celle for at tildele en handling</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Vis indikator med det samme</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Vis bevægelsesindikatoren straks ved tryk i stedet for efter en kort forsinkelse.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>“%1” er ikke en af %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Tallet %1 kan ikke være i %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Forkert type: forventede %1 ved %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Manglende nøgle %1 ved %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Forventede %1, men fandt null ved %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 ved %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Ugyldig JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standardmus</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mus</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Indstillinger for nye mus</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standardmus</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(indstillinger for nye mus)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Ændr hvordan mus, touchpads og tastaturer opfører sig</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>mus;touchpad;tastatur;rulning;bevægelser;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Skærmbillede af område</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Skærmbillede af hele skærmen</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Skærmbillede &amp; redigér</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Scan tekst &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Oversæt</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Udklipsholder-håndtering</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojivælger</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Ingen enhed valgt.</translation>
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
        <translation>Mus</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Mus</translation>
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
        <translation>(fra et andet program)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(passerer)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Skift automatisk til den aktive enhed</translation>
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
        <translation>Rapport gemt</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Rapporten blev gemt som %1, og dens mappe blev åbnet.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Rapporten blev gemt som %1.</translation>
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
        <translation>Afstand skal være &quot;auto&quot;, et tal eller en streng med værdi og enhed</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Duplikér bevægelse</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Giv den nye bevægelse et navn. Du kan redigere dens handlinger bagefter.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Indtast navn på bevægelsen</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Søgeresultater</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Alle emojier</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Emojivælger</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Søg emoji efter tekst</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Opdateringer kommer med pakken</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 opdateres med den pakke, det blev installeret fra: brug systemets softwareopdateringer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Adressen på opdateringskilden er ikke en https-adresse.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 af %2 er tilgængelig</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Åbn downloadsiden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Du er opdateret</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 er den nyeste version.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Søgning efter opdateringer mislykkedes</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Hent og installér</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Hentning mislykkedes</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Den hentede pakke er ikke den, opdateringsfeedet angiver (dens SHA-256 afviger). Intet blev gemt.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Pakken kunne ikke gemmes</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pakke hentet</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Pakken blev gemt som %1. Åbn den med dit softwareinstallationsprogram for at installere den.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Vis ikon i statusfeltet</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Start %1 igen for at vise indstillingerne.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Start ved login</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Lad hændelser fra andre programmer passere</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Hjemmeside</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Fejlrapport</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Ønske om funktion</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donér</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Hvis aktiveret, ændrer %1 ikke hændelser sendt af andre programmer, såsom logiops, Solaar eller input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klik</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Indbygget</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Installér opdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Sådan stoppes det</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Standardmus</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 af %2 er tilgængelig</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>En ny version af %1 er tilgængelig</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Opdatér %1 til den nyeste version</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Opdatér %1 for at forblive kompatibel med dit system</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 holdes af %2: stop det for at bruge enheden med %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 holdes af et andet program, så %2 kan ikke bruge den</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Stop %1 for at bruge %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Konfigurationen kunne ikke læses, så input sendes videre uændret: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Udvidelsen er slået til. Det træder i kraft ved dit næste login.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Kommandoen %1 lykkedes ikke. Kør den i en terminal for at se hvorfor; det træder i kraft ved dit næste login.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 har brug for sin GNOME Shell-udvidelse til indstillinger pr. program, vindueshåndtering og skærmbilleder. Slå den til med kommandoen %2; det træder i kraft ved dit næste login.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Slå til</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>billedet er %1 × %2 pixels; billeder på op til %3 pixels pr. side kan åbnes.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>billedet er %1 × %2 pixels, mere end de %3 MiB hukommelse, et åbnet billede må bruge.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>det er ikke et billede, eller det er ikke i et format, der kan læses.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>billeddataene er beskadigede eller ufuldstændige.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>filen kunne ikke læses.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>filen kunne ikke læses (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellemrum</translation>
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
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tastekombination</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Tryk på taster...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Ingen tastekombination</translation>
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
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Tildel handlinger til tastekombinationer</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Tilføj tastaturgenvej</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Redigér tastaturgenvej</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handling</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Brugerdefineret bevægelse</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Tilføj tastaturgenvej</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Tildel tastetryk</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Sproget er ændret</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Genstart programmet, for at sprogskiftet træder i kraft.</translation>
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
        <translation>Systemsprog</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Loggene kunne ikke eksporteres.</translation>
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
        <translation>Aktivér detaljeret logning</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Denne indstilling logger alle inputhændelser, hvilket kan øge CPU-forbruget, mens %1 bruges, men kan være nyttigt ved fejlfinding.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Eksportér loggene fra de seneste 5 minutter.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Hvis du rapporterer en fejl, er det en hjælp at vedhæfte loggene.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Eksportér logge</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Åbn dets indstillinger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Stop %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 tager de samme mus og tastaturer som %2, og en enhed svarer kun den ene af dem. Gør et af følgende for at bruge %2 med en enhed:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Rul op %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Rul ned %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Rul til venstre %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Rul til højre %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Rotér vinduesstakken op %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Rotér vinduesstakken ned %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Kør: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Brugerdefineret bevægelse: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Åbn: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Tastetryk: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rul op</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rul ned</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rul til venstre</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rul til højre</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Venstreklik</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Højreklik</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Midterklik</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Sideknap (nederste)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Sideknap (øverste)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Klik med knap %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tast %1</translation>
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
        <translation>Deaktivér</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Et arbejdsområde til venstre</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Et arbejdsområde til højre</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Programvinduer</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Programgitter</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Vis skrivebord</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Åbn mappen Downloads</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Smart zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Øg skærmens lysstyrke</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Mindsk skærmens lysstyrke</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Skru op for lyden</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Skru ned for lyden</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Slå lyd fra / til</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Afspil / pause</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Spol frem</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Spol tilbage</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Øg tastaturets lysstyrke</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Mindsk tastaturets lysstyrke</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Frem</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Skærmbillede af område</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Skærmbillede af hele skærmen</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Skærmbillede &amp; redigér</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Skærmbillede af område og kopiér</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Scan tekst &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Oversæt</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojivælger</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Udklipsholder-håndtering</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Bevægelse for skrivebordsnavigation &amp; mere</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Standardbevægelse for midterknap</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Bevægelse for vandret rulning</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Standardbevægelse for højre knap</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Bevægelse for navigation i vinduesstak</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Standardbevægelse for øverste sideknap</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Bevægelse for fastgørelse af vindue</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Bevægelse for vindueshub</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Rotér vinduesstakken op</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Rotér vinduesstakken ned</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Fastgør vindue til øverste halvdel</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Fastgør vindue til nederste halvdel</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Fastgør vindue til venstre halvdel</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Fastgør vindue til højre halvdel</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maksimér vindue</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimér vindue</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Gennemse vinduer ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Gennemse vinduer →</translation>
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
        <translation>Ingen ændringstaster</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Ikke tilladt uden ændringstast</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Venstreklik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Højreklik</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Midterklik</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Sideknap (nederste)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Sideknap (øverste)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Brug global indstilling</translation>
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
        <translation>Ingen ændringstast</translation>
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
        <translation>Ændringstaster</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Tildel handlinger for %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Tildel handlinger til knapkombinationer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Venstreklik-knap</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Højreklik-knap</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Midterklik-knap</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Venstre nederste knap</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Venstre øverste knap</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Klik for at tildele</translation>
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
        <translation>Indstillinger for musens rulning</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Nulstil til standard</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Omvendt rulning</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Nogle bevægelser, såsom at stryge tilbage og frem, kan holde op med at virke.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Jævn rulning</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Rulletilstand</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Filen “%1” findes ikke.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Deaktivér markøracceleration</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Markøracceleration (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Markørhastighed (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Gendan systemets standarder</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Du kan også trykke på Ctrl+Shift+Super+Z for at gendanne systemets standarder.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Klik for at kopiere</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Klik for at indsætte</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopieret</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopiering mislykkedes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fil</numerusform>
            <numerusform>%n filer</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Inputadgang</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin skal kunne læse /dev/input/event* og skrive /dev/uinput. Giv din konto den adgang via en gruppe og en udev-regel (kør aldrig programmet som root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Log derefter ud og ind igen. Ethvert program i den gruppe kan læse hver indtastet tast.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Åbn i filhåndtering</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport mislykkedes</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Kunne ikke eksportere indstillinger: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import mislykkedes</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Kunne ikke importere indstillinger: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importér indstillinger</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Disse indstillinger kører følgende kommandoer eller åbner følgende elementer, når du bruger deres knapper, bevægelser eller genveje:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import lykkedes</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Indstillingerne er importeret og anvendt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Eksportér indstillinger</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin skal læse /dev/input/event* og skrive til /dev/uinput. Gruppen tervalin-input har den adgang: føj din konto til den (kør aldrig programmet som root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Genkender tekst…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Genkenderen er måske ved at indlæse sin tekstmodel</translation>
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
        <translation>%1 er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 er større end %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-billede (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward skal være true, false, &quot;backOnly&quot; eller &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Bredde:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Ugyldigt markeringsområde</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Billedet kunne ikke behandles</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Billedet kunne ikke beskæres</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Tekst genkendt og kopieret til udklipsholderen
“%1”</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Ingen tekst fundet i det markerede område</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Træk for at oprette et tekstfelt</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Træk for at markere et område til OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Gemt som “%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Kunne ikke gemme</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>“%1” kan ikke gemmes som %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Systemet kan ikke skrive %1-filer. Gem i stedet det redigerede billede som “%2” i samme mappe? Den oprindelige fil forbliver uændret.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Gem som PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Redigér skærmbillede</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Intet at fortryde</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Intet at gentage</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Billedet kunne ikke behandles</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Gem noterne til “%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Hvis du ikke gemmer dem, går de tabt, når editoren lukkes.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kassér</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Skærmbilleder</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Ingen skærmbilleder</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Skærmbillede taget</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Ingen handling</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Skift retning</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Skift hastighed</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodret</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vandret</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Omvendt rulning</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Nogle bevægelser, såsom at stryge tilbage og frem, kan holde op med at virke.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Rulletilstand</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Rulleacceleration (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineær</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Accelereret</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Rullehastighed (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsom</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hurtig</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Rulning er deaktiveret ifølge de nuværende indstillinger.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Gendan systemets standarder</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Kopiér indstillinger fra lodret</translation>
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
        <translation>Ændringstaster</translation>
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
        <translation>Jævn</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Efter pixels</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Start ved login</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Vis ikon i statusfeltet</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Mappe til skærmbilleder</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Skift mappe...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Nulstil til standardindstillinger</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Rapportér et problem...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Afslut %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Dette nulstiller alle knaptildelinger for enhver mus, rulletildelinger for enhver touchpad, rulleindstillinger for enhver mus og tastaturgenveje til deres standardværdier. Handlingen kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Lad andre programmer passere (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Indstillinger for %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Rulning</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Markør</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Åbn %1-programmet</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Besøg %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Rapportér et problem...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Søg efter opdateringer...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Opdateringer kommer med pakken...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Engelsk (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Engelsk (UK)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugisisk (Brasilien)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugisisk (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlandsk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norsk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainsk</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjekkisk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Græsk</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraisk</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Kinesisk (forenklet)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Kinesisk (traditionelt)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisk</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisk</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Åbn link</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Ingen tekst fundet</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopieret</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Tekst kopieret</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Prøv at markere et andet område</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Klik på linket for at åbne det i din browser</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Gemt i udklipsholderen — klar til at indsætte</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slet alle</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Touchpad-bevægelser</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Stryg med 2 fingre, mens du holder %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Registreret bevægelse med 2 fingre: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Sådan bruges det:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Bevæg 2 fingre i en vilkårlig retning (op, ned, venstre, højre)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Eller klik på retningsknapperne ovenfor for at tildele handlinger</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Klik på en retningsknap for at konfigurere dens handling</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Tildelte handlinger</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Hold %1-tasten nede, og rul med 2 fingre på touchpad&apos;en</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivér</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Ingen tekst fundet</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Oversættelse mislykkedes</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Oversat</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Oversætter…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Prøv at markere et andet område</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Oversat af</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Oversætter via</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Oversættelsesindstillinger</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Kopiér oversættelse</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Oversætter…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Vis mindre</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Vis mere</translation>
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
        <translation>Systemoversættelse er ikke tilgængelig på denne computer. Åbn indstillingerne for at vælge en udbyder.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>API-nøgle mangler for %1. Åbn indstillingerne for at tilføje en.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Indtast en ny nøgle, der erstatter den gemte</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Få en nøgle på platform.openai.com/api-keys. Gemmes i din nøglering.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Få en nøgle på aistudio.google.com/app/apikey. Gemmes i din nøglering.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Få en nøgle på console.anthropic.com/settings/keys. Gemmes i din nøglering.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Få en nøgle på openrouter.ai/keys. Gemmes i din nøglering.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Kopiér et vilkårligt model-ID fra openrouter.ai/models. Lad stå tomt for at bruge standarden vist med gråt.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Lad stå tomt for at bruge standarden vist med gråt. Skift for at prøve en nyere eller stærkere model.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Systemets egen oversættelsestjeneste bruges. Ingen API-nøgle krævet.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Systemet har ingen egen oversættelsestjeneste. Vælg en AI-udbyder, og tilføj dens nøgle.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Oversættelsesindstillinger</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Vælg en udbyder til oversættelse</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Udbyder</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Vælg en udbyder</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-nøgle</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Vis nøgle</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Model-ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Brug den indbyggede standardmodel</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Kunne ikke gemme i nøgleringen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Skjul nøgle</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Rullehastighed</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>nulstil</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>brug global indstilling</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Aktivér universel tilbage og frem</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Gør sideknapperne tilbage og frem til strygebevægelser for universel tilbage- og frem-funktion.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>brug global indstilling</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Opdatering tilgængelig</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 af %2 er tilgængelig</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>En ny version af %1 er tilgængelig</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installér opdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Opdatering påkrævet</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Opdatér %1 til den nyeste version</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Opdatér %1 for at forblive kompatibel med dit system</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdatér</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Vindue</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Vindue</translation>
    </message>
</context>
</TS>
