<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT-API-sleutel ontbreek</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Gemini-API-sleutel ontbreek</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Claude-API-sleutel ontbreek</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouter-API-sleutel ontbreek</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Ongeldige antwoord van %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Die model het geen teks teruggegee nie. Probeer &apos;n ander model.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Die model se inhoudfilter het hierdie teks geblokkeer. Probeer &apos;n ander model.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Kon %1 nie bereik nie. Gaan die netwerkverbinding na.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 het met fout %2 geantwoord.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 benodig toegang tot invoer</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Klik op &quot;Stel invoertoegang op&quot; en gee %1 toegang tot jou muis en sleutelbord.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Stel invoertoegang op</translation>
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
        <translation>Vensterbestuur</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Stelsel</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skermskoot</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skerm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Sleutelbord</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Muisknoppie</translation>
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
        <translation>Open lêer of toepassing</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Skep pasgemaak</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Kies aksie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Verstek</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiveer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Wysig “%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Skrap “%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1-kopie</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Skrap gebaar</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Skrap die gebaar &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dit kan nie ontdoen word nie.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Die lêer kon nie oopgemaak word nie</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n lêer kon nie oopgemaak word nie</numerusform>
            <numerusform>%n lêers kon nie oopgemaak word nie</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Kon nie &quot;%1&quot; oopmaak nie: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>slegs lêers op hierdie rekenaar word oopgemaak.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>daar is nie so &apos;n lêer nie.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>dit is &apos;n vouer.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>dit mag nie gelees word nie.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Alle toepassings</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Stel op vir</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Alle toepassings</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Opgestel</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Loop tans</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleer</translation>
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
        <translation>Kies toepassing</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Globaal</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Voeg by</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Toegekende aksies vir muisknoppies</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Stel terug na verstek</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Muis se spoorspoed</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Spoorspoed</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 is &apos;n lus van simboliese skakels wat nooit &apos;n lêer bereik nie; dit is gelaat soos dit was</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Kan nie die skakel %1 lees nie: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 is &apos;n vouer</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die bestaande lêer %1 is nie skryfbaar nie</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Kan nie &apos;n tydelike lêer vir %1 skep nie: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan nie %1 skryf nie: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Kan nie %1 vervang nie: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 is geskryf, maar sy vouer kan nie oopgemaak word om te sinkroniseer nie: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 is geskryf, maar sy vouer kan nie gesinkroniseer word nie: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Klik vir oorsig. Sleep om werkarea te wissel of die toepassingsrooster oop te maak.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Klik vir oorsig. Sleep op/af om deur vensters te blaai.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Sleep links of regs om horisontaal te rol.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Middelklik. Sleep op/af om deur vensters te blaai.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Regsklik. Sleep in enige rigting om te rol.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Skermskoot &amp; wysig. Sleep vir emoji, skandeer, vertaal of kopieer.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Sleep om die aktiewe venster aan &apos;n skermhelfte vas te heg.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Klik vir oorsig. Op / af: maksimeer / minimeer, links / regs: blaai deur vensters.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Oorsig</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skermskoot</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skerm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Sleutelbord</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Muiswiel</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Muisknoppie</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Pasgemaakte gebaar: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Voer opdrag uit</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Rol op...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Rol af...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Rol links...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Rol regs...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Draai vensterstapel op...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Draai vensterstapel af...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aksie</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Nie gespesifiseer nie</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Klik &apos;n muisknoppie of rol</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Begin opname</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Nuwe knoppie-toewysing</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Wysig knoppie-toewysing</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Muisknoppie</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Die muisknoppie is reeds toegeken.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Dit is nie toegelaat om &apos;n aksie aan die linkerknoppie sonder wysigersleutels toe te ken nie.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Herhaal wanneer gehou</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skep</translation>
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
        <translation>Wysig</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Oorskryf vir hierdie toepassing</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Ontdender knoppiekliks</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignoreer vinnige kliks binne &apos;n sekere tydperk.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Herstel tydhouer wanneer losgelaat</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linkerknoppie</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Regterknoppie</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Middelknoppie</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Knipbordgeskiedenis</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Geen knipbordgeskiedenis nie</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n lêer: %1</numerusform>
            <numerusform>%n lêers: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Knipbordbestuurder</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Skermskote</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Knipbord</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Kon nie die vouer %1 skep nie.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Die opstelling neem %1 MB, meer as die %2 MB wat &apos;n opstellingslêer mag hê.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Enkodering nie ondersteun nie, UTF-8 verwag</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Herlaai opstelling</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Wys opstelling in lêerbestuurder...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Kon nie die opstelling laai nie: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>&apos;n Kopie van die bestaande lêer kon nie by %1 bewaar word nie.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Kon nie die opstelling stoor nie: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Enkodering nie ondersteun nie, UTF-8 verwag, by reël %1, kolom %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 bly soos dit is totdat dit gelees kan word.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 bly soos dit is totdat dit gelees kan word. &apos;n Kopie van sy teks word in %2 bewaar.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Die opstellingslêer %1 het verander. Laai dit weer?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie nou nie</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Herlaai</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 kon nie gelees word nie en bly soos dit is: herstel dit en laai dan die opstelling weer.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Stop dit en keer dat dit weer begin: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Of laat hierdie muis uit /etc/logid.cfg (verwyder sy inskrywing uit “devices”) en herbegin dit: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Kies hierdie toestel in Input Remapper, druk Stop en skakel sy outolaai af</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Of stop sy diens en keer dat dit weer begin: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Stop dit en keer dat dit weer begin: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Of laat hierdie toestel uit: voeg in elke lêer van /etc/keyd &apos;n reël “-VENDOR:PRODUCT” met die toestel se ID&apos;s onder [ids] by, en voer dan uit: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Stop die kmonad-proses, en die diens of aantekeninskrywing wat dit begin</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Of wys die “input” van sy konfigurasie se defcfg-blok na &apos;n ander sleutelbord</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Stop die evsieve-opdrag, en die diens of skrip wat dit begin</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Of verwyder hierdie toestel se --input-pad (of sy “grab”-vlag) uit daardie opdrag</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Stop dit en keer dat dit weer begin: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Of laat hierdie toestel uit die DEVICE-passings in /etc/interception/udevmon.yaml en herbegin dit: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Stop dit: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Verwyder dit uit die programme wat jou werkskerm by aanteken begin</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Skakel in Solaar se reëlredigeerder die reëls af wat op hierdie muis inwerk, en sy omleidings van sleutels en knoppies</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Of sluit Solaar af en verwyder dit uit die programme wat jou werkskerm by aanteken begin</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 het onverwags afgesluit</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Die laaste omval was op %1. Om te help om dit reg te maak, klik op Wys verslag in lêerbestuurder en stuur die .zip-lêer na die %2-span.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Rapporteer &apos;n probleem</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Klik op Wys verslag in lêerbestuurder en stuur die .zip-lêer na die %1-span, met &apos;n paar woorde oor wat verkeerd geloop het.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Die verslag bevat die toepassing se eie log, sy instellings, omvalbesonderhede, jou rekenaar se model en stelselweergawe. Dit bevat geen skermskote, knipbord of getikte teks nie.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Wys verslag in lêerbestuurder</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie nou nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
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
        <translation>Stoor gebaar</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Pasgemaakte gebaar</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Stel rigtings en aksies op</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Besonderhede</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Nuwe gebaar</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Voer gebaarnaam in</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Gebaarnaam</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Beskryf wat hierdie gebaar doen (opsioneel)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrywing</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aksies</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Klik op &apos;n sel om &apos;n aksie toe te ken</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Wys aanwyser onmiddellik</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Wys die gebaaraanwyser onmiddellik met die druk in plaas van ná &apos;n kort vertraging.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; is nie een van %2 nie</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Getal %1 pas nie in %2 nie</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Tipe stem nie ooreen nie: %1 verwag by %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Sleutel %1 ontbreek by %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>%1 verwag maar null gevind by %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 by %2</translation>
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
        <translation>Verstekmuis</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Instellings vir nuwe muise</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Verstekmuis</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(instellings vir nuwe muise)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Verander hoe muise, raakpanele en sleutelborde werk</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>muis;raakpaneel;touchpad;sleutelbord;rol;gebare;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Skermskoot van area</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Skermskoot van hele skerm</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Skermskoot &amp; wysig</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skandeer teks &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertaal</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Knipbordbestuurder</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emoji-kieser</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Geen toestel gekies nie.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Raakpaneel</translation>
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
        <translation>Raakpaneel</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(aktief)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(van &apos;n ander program)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(deurgelaat)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Toestel</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Skakel outomaties oor na die aktiewe toestel</translation>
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
        <translation>Verslag gestoor</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Die verslag is as %1 gestoor en sy vouer is oopgemaak.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Die verslag is as %1 gestoor.</translation>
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
        <translation>Afstand moet &quot;auto&quot;, &apos;n getal of &apos;n string met waarde en eenheid wees</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Dupliseer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Dupliseer gebaar</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Gee die nuwe gebaar &apos;n naam. Jy kan sy aksies later wysig.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Voer gebaarnaam in</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Soekresultate</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geskiedenis</translation>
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
        <translation>Emoji-kieser</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Soek emoji volgens teks</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Voer uit</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Bywerkings kom met die pakket</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 word bygewerk met die pakket waaruit dit geïnstalleer is: gebruik jou stelsel se sagtewarebywerkings.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Die bywerkingsvoer se adres is nie &apos;n https-adres nie.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Bywerking beskikbaar</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Weergawe %1 van %2 is beskikbaar</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Maak aflaaibladsy oop</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Jy is op datum</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 is die nuutste weergawe.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Kon nie vir bywerkings kyk nie</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Laai af en installeer</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Aflaai het misluk</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Die afgelaaide pakket is nie die een wat die bywerkingsvoer noem nie (sy SHA-256 verskil). Niks is gehou nie.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Die pakket kon nie gestoor word nie</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pakket afgelaai</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Die pakket is gestoor as %1. Maak dit met jou sagteware-installeerder oop om dit te installeer.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Wys stelselbalk-ikoon</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Begin %1 weer om die instellings te wys.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Begin by aanmelding</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Laat gebeure van ander toepassings deur</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Tuisblad</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Foutverslag</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Funksieversoek</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Skenk</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Indien geaktiveer, sal %1 nie gebeure wat deur ander toepassings gestuur word, soos logiops, Solaar of input-remapper, wysig nie.</translation>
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
        <translation>Pasgemaak</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Ingebou</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Wysig</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliseer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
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
        <translation>Installeer bywerking</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Werk by</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Hoe om dit te stop</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Verstekmuis</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Sleutelbord</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Weergawe %1 van %2 is beskikbaar</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>&apos;n Nuwe weergawe van %1 is beskikbaar</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Werk asseblief %1 by na die nuutste weergawe</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Werk asseblief %1 by om met jou stelsel versoenbaar te bly</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 word deur %2 gehou: stop dit om die toestel met %3 te gebruik</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 word deur &apos;n ander program gehou, dus kan %2 dit nie gebruik nie</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Stop asseblief %1 om %2 te gebruik</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Die opstelling kon nie gelees word nie, dus gaan invoer onveranderd deur: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Die uitbreiding is aangeskakel. Dit tree in werking by jou volgende aanmelding.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Die opdrag %1 het nie geslaag nie. Voer dit in 'n terminaal uit om te sien waarom; dit tree in werking by jou volgende aanmelding.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 het sy GNOME Shell-uitbreiding nodig vir instellings per toepassing, vensterbestuur en skermskote. Skakel dit aan met die opdrag %2; dit tree in werking by jou volgende aanmelding.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Skakel aan</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>die prent is %1 × %2 pixels; prente tot %3 pixels per kant kan oopgemaak word.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>die prent is %1 × %2 pixels, meer as die %3 MiB geheue wat &apos;n oop prent mag gebruik.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>dit is nie &apos;n prent nie, of nie in &apos;n leesbare formaat nie.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>die prentdata is beskadig of onvolledig.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>die lêer kon nie gelees word nie.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>die lêer kon nie gelees word nie (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Voer in</translation>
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
        <translation>Spasie</translation>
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
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Sleutelkombinasie</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Druk sleutels...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Geen sleutelkombinasie nie</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Sleutelbord</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sleutelbordkortpaaie</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Ken aksies aan sleutelkombinasies toe</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Voeg sleutelbordkortpad by</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Wysig sleutelbordkortpad</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aksie</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Pasgemaakte gebaar</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sleutelbordkortpaaie</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Voeg sleutelbordkortpad by</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Ken toetsaanslag toe</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Taal verander</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Herbegin asseblief die toepassing sodat die taalverandering in werking tree.</translation>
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
        <translation>Stelseltaal</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Die logs kon nie uitgevoer word nie.</translation>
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
        <translation>Aktiveer gedetailleerde logging</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Hierdie opsie log alle invoergebeure, wat die SVE-gebruik kan verhoog terwyl %1 gebruik word, maar kan nuttig wees vir probleemoplossing.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Voer die logs van die laaste 5 minute uit.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>As jy &apos;n fout rapporteer, help dit om die logs aan te heg.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Voer logs uit</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Maak sy instellings oop</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Stop %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 neem dieselfde muise en sleutelborde as %2, en &apos;n toestel antwoord net een van hulle. Om %2 met &apos;n toestel te gebruik, doen een van die volgende:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Rol op %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Rol af %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Rol links %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Rol regs %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Draai vensterstapel op %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Draai vensterstapel af %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Voer uit: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Pasgemaakte gebaar: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Maak oop: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Toetsaanslag: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rol op</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rol af</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rol links</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rol regs</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklik</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Regsklik</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Middelklik</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Syknoppie (onder)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Syknoppie (bo)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Klik op knoppie #%1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Sleutel %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Verstek</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiveer</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Oorsig</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Een werkarea na links</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Een werkarea na regs</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Toepassingsvensters</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Toepassingsrooster</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Wys werkskerm</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Maak aflaaivouer oop</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Slim zoem</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoem in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoem uit</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Verhoog skermhelderheid</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Verlaag skermhelderheid</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Verhoog volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Verlaag volume</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Demp / ontdemp</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Speel / pouseer</translation>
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
        <translation>Vinnig vorentoe</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Spoel terug</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Verhoog sleutelbordhelderheid</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Verlaag sleutelbordhelderheid</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorentoe</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Skermskoot van area</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Skermskoot van hele skerm</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Skermskoot &amp; wysig</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Skermskoot van area en kopieer</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skandeer teks &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Vertaal</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emoji-kieser</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Knipbordbestuurder</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Werkskermnavigasie &amp; meer-gebaar</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Verstekgebaar vir middelknoppie</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Horisontale rolgebaar</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Verstekgebaar vir regterknoppie</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Vensterstapel-navigasiegebaar</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Verstekgebaar vir boonste syknoppie</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Venster-vashegtingsgebaar</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Vensterspilpunt-gebaar</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Draai vensterstapel op</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Draai vensterstapel af</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Heg venster aan boonste helfte vas</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Heg venster aan onderste helfte vas</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Heg venster aan linkerhelfte vas</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Heg venster aan regterhelfte vas</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maksimeer venster</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimeer venster</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Blaai deur vensters ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Blaai deur vensters →</translation>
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
        <translation>Geen wysigersleutels nie</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Nie toegelaat sonder wysiger nie</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Regsklik</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Middelklik</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Syknoppie (onder)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Syknoppie (bo)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Gebruik globale instelling</translation>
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
        <translation>Geen wysiger nie</translation>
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
        <translation>Wysigersleutels</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Ken aksies toe vir %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Ken aksies aan knoppiekombinasies toe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Linksklik-knoppie</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Regsklik-knoppie</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Middelklik-knoppie</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Linker onderste knoppie</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Linker boonste knoppie</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Klik om toe te ken</translation>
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
        <translation>Muis se rolopsies</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Stel terug na verstek</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Omgekeerde rol</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Sommige gebare, soos vee terug en vorentoe, kan ophou werk.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Gladde rol</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Rolmodus</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Die lêer “%1” bestaan nie.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Deaktiveer wyserversnelling</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Wyserversnelling (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Wyserspoed (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Herstel stelselverstekke</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Jy kan ook Ctrl+Shift+Super+Z druk om die stelselverstekke te herstel.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Klik om te kopieer</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Klik om te plak</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieer</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopieer het misluk</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skrap</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n lêer</numerusform>
            <numerusform>%n lêers</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Invoertoegang</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin moet /dev/input/event* lees en /dev/uinput skryf. Gee jou rekening daardie toegang deur &apos;n groep en &apos;n udev-reël (moet nooit die program as root laat loop nie):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Meld dan af en weer aan. Enige program in daardie groep kan elke getikte sleutel lees.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Maak oop in lêerbestuurder</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Uitvoer het misluk</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Kon nie instellings uitvoer nie: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Invoer het misluk</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Kon nie instellings invoer nie: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Voer instellings in</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Hierdie instellings voer die volgende opdragte uit of maak die volgende items oop wanneer jy hul knoppies, gebare of kortpaaie gebruik:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Voer in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Invoer suksesvol</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Instellings is ingevoer en toegepas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Voer instellings uit</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin moet /dev/input/event* lees en na /dev/uinput skryf. Die groep tervalin-input het daardie toegang: voeg jou rekening daarby (moet die program nooit as root laat loop nie):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Herken teks…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Die herkenner laai dalk sy teksmodel</translation>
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
        <translation>%1 is nie &apos;n gewone lêer nie</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 is groter as %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-beeld (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward moet true, false, &quot;backOnly&quot; of &quot;forwardOnly&quot; wees</translation>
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
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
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
        <translation>Ongeldige keusearea</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Kon nie beeld verwerk nie</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Kon nie beeld uitsny nie</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Teks herken en na knipbord gekopieer
&quot;%1&quot;</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Geen teks in die gekose area gevind nie</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Sleep om &apos;n teksblok te skep</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Sleep om &apos;n area vir OCR te kies</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Gestoor as “%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Kon nie stoor nie</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>“%1” kan nie as %2 gestoor word nie</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Hierdie stelsel kan nie %1-lêers skryf nie. Stoor eerder die gewysigde beeld as “%2” in dieselfde vouer? Die oorspronklike lêer bly soos dit is.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Stoor as PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gestoor</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Wysig skermskoot</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niks om te ontdoen nie</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niks om te herdoen nie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ontdoen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Herdoen</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Kon nie beeld verwerk nie</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Stoor die aantekeninge van “%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>As jy dit nie stoor nie, gaan dit verlore wanneer die redigeerder sluit.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerp</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Skermskote</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Geen skermskote nie</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Skermskoot geneem</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Wysig</translation>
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
        <translation>Af</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Regs</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Geen aksie</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Verander oriëntasie</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Verander spoed</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoem</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikaal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horisontaal</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Omgekeerde rol</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Sommige gebare, soos vee terug en vorentoe, kan ophou werk.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Rolmodus</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Rolversnelling (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineêr</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Versnel</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Rolspoed (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Stadig</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Vinnig</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Rol is gedeaktiveer volgens die huidige instellings.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Herstel stelselverstekke</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Kopieer instellings van vertikaal</translation>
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
        <translation>Wysigersleutels</translation>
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
        <translation>Egalig</translation>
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
        <translation>Instellings</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Begin by aanmelding</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Wys stelselbalk-ikoon</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Skermskootvouer</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Verander vouer...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Maak vouer oop</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Stel terug na verstekinstellings</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Rapporteer &apos;n probleem...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Verlaat %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Dit stel alle knoppietoewysings van enige muis, roltoewysings van enige raakpaneel, rolinstellings van enige muis en sleutelbordkortpaaie terug na hul verstekwaardes. Dit kan nie ongedaan gemaak word nie.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Stel terug</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Laat ander toepassings deur (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellings...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1-instellings</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wyser</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppies</translation>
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
        <translation>Maak %1-toepassing oop</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Besoek %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Rapporteer &apos;n probleem...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Verlaat</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Kyk vir bywerkings...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Bywerkings kom met die pakket...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellings...</translation>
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
        <translation>Portugees (Brasilië)</translation>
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
        <translation>Sweeds</translation>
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
        <translation>Russies</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Oekraïens</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tsjeggies</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabies</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreeus</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japannees</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinees (vereenvoudig)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinees (tradisioneel)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Viëtnamees</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesies</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Maak skakel oop</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Geen teks gevind nie</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Skakel gekopieer</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Teks gekopieer</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Probeer &apos;n ander area kies</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Klik op die skakel om dit in jou blaaier oop te maak</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>In knipbord gestoor — gereed om te plak</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Verfris</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Maak vouer oop</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Skrap alles</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Raakpaneelgebare</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Vee met 2 vingers terwyl jy %1 hou</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>2-vinger-gebaar bespeur: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Hoe om te gebruik:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Beweeg 2 vingers in enige rigting (op, af, links, regs)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Of klik op die rigtingknoppies hierbo om aksies toe te ken</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Klik op enige rigtingknoppie om sy aksie op te stel</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Toegekende aksies</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Hou die %1-sleutel en rol met 2 vingers op die raakpaneel</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiveer</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Geen teks gevind nie</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Vertaling het misluk</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Vertaal</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Vertaal tans…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Probeer &apos;n ander area kies</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Vertaal deur</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Vertaal via</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Outomaties</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Vertaalinstellings</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oorspronklik</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Kopieer vertaling</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Vertaal tans…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Wys minder</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Wys meer</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Stelsel</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Stelselvertaling is nie op hierdie rekenaar beskikbaar nie. Maak instellings oop om &apos;n verskaffer te kies.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>API-sleutel vir %1 ontbreek. Maak instellings oop om een by te voeg.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Voer &apos;n nuwe sleutel in om die gestoorde een te vervang</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Kry &apos;n sleutel by platform.openai.com/api-keys. Gestoor in jou sleutelring.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Kry &apos;n sleutel by aistudio.google.com/app/apikey. Gestoor in jou sleutelring.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Kry &apos;n sleutel by console.anthropic.com/settings/keys. Gestoor in jou sleutelring.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Kry &apos;n sleutel by openrouter.ai/keys. Gestoor in jou sleutelring.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Kopieer enige model-ID van openrouter.ai/models. Laat leeg om die verstek te gebruik wat in grys gewys word.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Laat leeg om die verstek te gebruik wat in grys gewys word. Verander om &apos;n nuwer of sterker model te probeer.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Die stelsel se eie vertaaldiens word gebruik. Geen API-sleutel nodig nie.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Hierdie stelsel het geen eie vertaaldiens nie. Kies &apos;n KI-verskaffer en voeg sy sleutel by.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Vertaalinstellings</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Kies &apos;n verskaffer vir vertaling</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Verskaffer</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Kies &apos;n verskaffer</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-sleutel</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gestoor</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Wys sleutel</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Model-ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Stel terug</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Gebruik die ingeboude verstekmodel</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Kon nie in die sleutelring stoor nie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Versteek sleutel</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Rolspoed</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>stel terug</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>gebruik globale instelling</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Aktiveer universele terug en vorentoe</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Skakel die terug- en vorentoe-syknoppies om na veegebare vir universele terug- en vorentoe-funksie.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>gebruik globale instelling</translation>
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
        <translation>Bywerking beskikbaar</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Weergawe %1 van %2 is beskikbaar</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>&apos;n Nuwe weergawe van %1 is beskikbaar</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installeer bywerking</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Bywerking vereis</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Werk asseblief %1 by na die nuutste weergawe</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Werk asseblief %1 by om met jou stelsel versoenbaar te bly</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Werk by</translation>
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
