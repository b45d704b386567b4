<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Chybí klíč API pro ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Chybí klíč API pro Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Chybí klíč API pro Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Chybí klíč API pro OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Neplatná odpověď od %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Model nevrátil žádný text. Zkuste jiný model.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Filtr obsahu modelu zablokoval tento text. Zkuste jiný model.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Nelze se spojit s %1. Zkontrolujte připojení k síti.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 odpověděl chybou %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 potřebuje přístup ke vstupu</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Klikněte na „Nastavit přístup ke vstupu“ a dejte aplikaci %1 přístup k myši a klávesnici.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Nastavit přístup ke vstupu</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Chytré gesto</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Správa oken</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Kolečko myši</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Tlačítko myši</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Stisk kláves</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Otevřít soubor nebo aplikaci</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Vytvořit vlastní</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Vybrat akci</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Upravit „%1“</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Smazat „%1“</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 (kopie)</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Smazat gesto</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Smazat gesto „%1“?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tuto akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Soubor nelze otevřít</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Nelze otevřít %n soubor</numerusform>
            <numerusform>Nelze otevřít %n soubory</numerusform>
            <numerusform>Nelze otevřít %n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Nelze otevřít „%1“: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>otevírají se jen soubory v tomto počítači.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>takový soubor neexistuje.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>je to složka.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>nelze jej číst.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Všechny aplikace</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Nastavit pro</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Všechny aplikace</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Nastavené</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Spuštěné</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Nainstalované</translation>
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
        <translation>Vybrat aplikaci</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Globální</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Akce přiřazené tlačítkům myši</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Rychlost sledování myši</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Rychlost sledování</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 je smyčka symbolických odkazů, která nikdy nevede k souboru; byla ponechána beze změny</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Nelze přečíst odkaz %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 je složka</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Do existujícího souboru %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Nelze vytvořit dočasný soubor pro %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Nelze nahradit %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 byl zapsán, ale jeho složku nelze otevřít pro synchronizaci: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 byl zapsán, ale jeho složku nelze synchronizovat: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Kliknutí: přehled. Tažení: přepnout pracovní plochu nebo otevřít mřížku aplikací.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Kliknutí: přehled. Tažení nahoru/dolů: procházet okna.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Táhněte doleva nebo doprava pro vodorovné posouvání.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Prostřední kliknutí. Tažení nahoru/dolů: procházet okna.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Pravé kliknutí. Tažením libovolným směrem posouváte.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Snímek &amp; úpravy. Tažení: emodži, sken, překlad nebo kopie.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Tažením přichytíte aktivní okno k polovině obrazovky.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Kliknutí: přehled. Nahoru / dolů: maximalizovat / minimalizovat, doleva / doprava: procházet okna.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Kolečko myši</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Tlačítko myši</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Vlastní gesto: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Spustit příkaz</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Posunout nahoru...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Posunout dolů...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Posunout doleva...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Posunout doprava...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Otočit zásobník oken nahoru...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Otočit zásobník oken dolů...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Neurčeno</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Klikněte tlačítkem myši nebo posuňte kolečkem</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Spustit záznam</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Nové mapování tlačítka</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Upravit mapování tlačítka</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Tlačítko myši</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Toto tlačítko myši je již přiřazeno.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Přiřadit akci levému tlačítku bez modifikačních kláves není dovoleno.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Opakovat při držení</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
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
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Přepsat pro tuto aplikaci</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Potlačit zákmity tlačítek</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignorovat rychlá kliknutí v určitém časovém intervalu.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Vynulovat časovač po uvolnění</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Prostřední tlačítko</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historie schránky</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Žádná historie schránky</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n soubor: %1</numerusform>
            <numerusform>%n soubory: %1</numerusform>
            <numerusform>%n souborů: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Správce schránky</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Snímky obrazovky</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schránka</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Nelze vytvořit složku %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Konfigurace zabírá %1 MB, víc než %2 MB, které smí mít konfigurační soubor.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Nepodporované kódování, očekáváno UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Znovu načíst konfiguraci</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Zobrazit konfiguraci ve správci souborů...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Konfiguraci se nepodařilo načíst: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Kopii stávajícího souboru nelze uchovat v %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Konfiguraci se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Nepodporované kódování, očekáváno UTF-8, na řádku %1, ve sloupci %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 zůstane beze změny, dokud jej nepůjde přečíst.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 zůstane beze změny, dokud jej nepůjde přečíst. Kopie jeho textu je uložena v %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Konfigurační soubor %1 se změnil. Načíst jej znovu?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Načíst znovu</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 nelze přečíst, a proto zůstane beze změny: opravte jej a pak konfiguraci načtěte znovu.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Zastavte jej a zabraňte jeho opětovnému spuštění: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Nebo tuto myš vynechte z /etc/logid.cfg (odstraňte její položku z „devices“) a restartujte jej: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>V Input Remapper vyberte toto zařízení, stiskněte Zastavit a vypněte jeho automatické načítání</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Nebo zastavte jeho službu a zabraňte jejímu opětovnému spuštění: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Zastavte jej a zabraňte jeho opětovnému spuštění: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Nebo toto zařízení vynechte: do každého souboru v /etc/keyd přidejte pod [ids] řádek „-VENDOR:PRODUCT“ s identifikátory zařízení a pak spusťte: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Zastavte proces kmonad a službu nebo položku přihlášení, která jej spouští</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Nebo nasměrujte „input“ bloku defcfg jeho konfigurace na jinou klávesnici</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Zastavte příkaz evsieve a službu nebo skript, který jej spouští</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Nebo z toho příkazu odstraňte cestu --input tohoto zařízení (nebo jeho přepínač „grab“)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Zastavte jej a zabraňte jeho opětovnému spuštění: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Nebo toto zařízení vynechte ze shod DEVICE v /etc/interception/udevmon.yaml a restartujte jej: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Zastavte jej: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Odeberte jej z programů, které prostředí spouští při přihlášení</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>V editoru pravidel Solaar vypněte pravidla, která působí na tuto myš, a její přesměrování kláves a tlačítek</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Nebo ukončete Solaar a odeberte jej z programů, které prostředí spouští při přihlášení</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 neočekávaně skončil</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Poslední pád nastal %1. Pro pomoc s opravou klikněte na Zobrazit hlášení ve správci souborů a pošlete soubor .zip týmu %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Nahlásit problém</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Klikněte na Zobrazit hlášení ve správci souborů a pošlete soubor .zip týmu %1 s několika slovy o tom, co se pokazilo.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Hlášení obsahuje vlastní protokol aplikace, její nastavení, podrobnosti o pádu, model počítače a verzi systému. Neobsahuje snímky obrazovky, schránku ani psaný text.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Zobrazit hlášení ve správci souborů</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Uložit gesto</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Vlastní gesto</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Nastavit směry a akce</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Nové gesto</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Zadejte název gesta</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Název gesta</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Popište, co toto gesto dělá (volitelné)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Kliknutím na buňku přiřadíte akci</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Zobrazit indikátor okamžitě</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Zobrazit indikátor gesta hned po stisku místo po krátké prodlevě.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ není jedním z %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Číslo %1 se nevejde do %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Neshoda typu: očekáváno %1 v %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Chybí klíč %1 v %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Očekáváno %1, ale nalezeno null v %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Neplatný JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Výchozí myš</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Nastavení pro nové myši</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Výchozí myš</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(nastavení pro nové myši)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Změňte chování myší, touchpadů a klávesnic</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>myš;touchpad;klávesnice;posouvání;gesta;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Snímek oblasti</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Snímek celé obrazovky</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Snímek obrazovky &amp; úpravy</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skenovat text &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Přeložit</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Správce schránky</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Výběr emodži</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Není vybráno žádné zařízení.</translation>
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
        <translation>Myš</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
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
        <translation>(aktivní)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(jiného programu)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(propouštěno)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Automaticky přepnout na aktivní zařízení</translation>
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
        <translation>Hlášení uloženo</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Hlášení bylo uloženo jako %1 a jeho složka byla otevřena.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Hlášení bylo uloženo jako %1.</translation>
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
        <translation>Vzdálenost musí být &quot;auto&quot;, číslo nebo řetězec s hodnotou a jednotkou</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Duplikovat gesto</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Pojmenujte nové gesto. Jeho akce můžete upravit později.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Zadejte název gesta</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Výsledky hledání</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Všechna emodži</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Výběr emoji</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Hledat emodži podle textu</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Aktualizace přicházejí s balíčkem</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 se aktualizuje s balíčkem, ze kterého byl nainstalován: použijte aktualizace softwaru svého systému.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Adresa kanálu aktualizací není adresa https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Je dostupná aktualizace</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Je dostupná verze %1 aplikace %2</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Otevřít stránku stahování</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Máte nejnovější verzi</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 je nejnovější verze.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Kontrola aktualizací selhala</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Stáhnout a nainstalovat</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Stahování selhalo</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Stažený balíček není ten, který uvádí kanál aktualizací (jeho SHA-256 se liší). Nic nebylo ponecháno.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Balíček nelze uložit</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Balíček stažen</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Balíček byl uložen jako %1. Otevřete jej instalátorem softwaru a nainstalujte jej.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Zobrazit ikonu v oznamovací oblasti</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Pro zobrazení nastavení spusťte %1 znovu.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Spustit po přihlášení</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Nechat projít události jiných aplikací</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Domovská stránka</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Nahlásit chybu</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Navrhnout funkci</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Přispět</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Je-li zapnuto, %1 nebude měnit události odeslané jinými aplikacemi, například logiops, Solaar nebo input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknutí</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Vestavěné</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Nainstalovat aktualizaci</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Jak jej zastavit</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Výchozí myš</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Je dostupná verze %1 aplikace %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Je dostupná nová verze aplikace %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Aktualizujte %1 na nejnovější verzi</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Aktualizujte %1, aby zůstal kompatibilní se systémem</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 drží %2: zastavte jej, abyste mohli zařízení používat s %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 drží jiný program, proto jej %2 nemůže používat</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Zastavte %1, abyste mohli používat %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Konfiguraci nelze přečíst, proto vstup prochází beze změny: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Rozšíření je zapnuto. Projeví se při příštím přihlášení.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Příkaz %1 neuspěl. Spusťte ho v terminálu a uvidíte proč; projeví se při příštím přihlášení.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 potřebuje své rozšíření GNOME Shell pro nastavení podle aplikací, správu oken a snímky obrazovky. Zapněte ho příkazem %2; projeví se při příštím přihlášení.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnout</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>obrázek má %1 × %2 pixelů; otevřít lze obrázky do %3 pixelů na stranu.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>obrázek má %1 × %2 pixelů, více než %3 MiB paměti, které smí otevřený obrázek zabrat.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>nejde o obrázek nebo jeho formát nelze přečíst.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>data obrázku jsou poškozená nebo neúplná.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>soubor nelze přečíst (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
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
        <translation>Mezerník</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Stiskněte klávesy...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Žádná kombinace kláves</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Přiřadit akce kombinacím kláves</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Přidat klávesovou zkratku</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Upravit klávesovou zkratku</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Vlastní gesto</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Přidat klávesovou zkratku</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Přiřadit stisk kláves</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Jazyk změněn</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Restartujte aplikaci, aby se změna jazyka projevila.</translation>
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
        <translation>Jazyk systému</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Protokoly nelze exportovat.</translation>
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
        <translation>Zapnout podrobné protokolování</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Tato volba zaznamenává všechny vstupní události, což může zvýšit zátěž procesoru při používání %1, ale může pomoci při řešení problémů.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Exportovat protokoly za posledních 5 minut.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Pokud hlásíte chybu, pomůže přiložit protokoly.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportovat protokoly</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Otevřít jeho nastavení</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Zastavit %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 obsluhuje stejné myši a klávesnice jako %2 a zařízení odpovídá jen jednomu z nich. Chcete-li používat %2 se zařízením, udělejte jedno z následujícího:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Posunout nahoru %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Posunout dolů %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Posunout doleva %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Posunout doprava %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Otočit zásobník oken nahoru %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Otočit zásobník oken dolů %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Spustit: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Vlastní gesto: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Otevřít: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Stisk kláves: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Posunout doleva</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Posunout doprava</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Levé kliknutí</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Pravé kliknutí</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Prostřední kliknutí</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Boční tlačítko (dolní)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Boční tlačítko (horní)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Kliknutí tlačítkem č. %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Klávesa %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>O pracovní plochu doleva</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>O pracovní plochu doprava</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Okna aplikace</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Mřížka aplikací</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Otevřít složku stažených souborů</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Chytré přiblížení</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Zvýšit jas obrazovky</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Snížit jas obrazovky</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Zvýšit hlasitost</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Snížit hlasitost</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Ztlumit / zrušit ztlumení</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Přehrát / pozastavit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Rychle vpřed</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Přetočit zpět</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Zvýšit podsvícení klávesnice</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Snížit podsvícení klávesnice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Snímek oblasti</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Snímek celé obrazovky</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Snímek obrazovky &amp; úpravy</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Snímek oblasti a kopírovat</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skenovat text &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Přeložit</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Výběr emodži</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Správce schránky</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gesto Navigace po ploše &amp; další</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Výchozí gesto prostředního tlačítka</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gesto vodorovného posouvání</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Výchozí gesto pravého tlačítka</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gesto navigace zásobníkem oken</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Výchozí gesto horního bočního tlačítka</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gesto přichycení okna</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gesto Centrum oken</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Otočit zásobník oken nahoru</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Otočit zásobník oken dolů</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Přichytit okno k horní polovině</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Přichytit okno k dolní polovině</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Přichytit okno k levé polovině</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Přichytit okno k pravé polovině</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximalizovat okno</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimalizovat okno</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Procházet okna ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Procházet okna →</translation>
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
        <translation>Bez modifikačních kláves</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Bez modifikátoru nepovoleno</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Levé kliknutí</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravé kliknutí</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Prostřední kliknutí</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Boční tlačítko (dolní)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Boční tlačítko (horní)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Použít globální</translation>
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
        <translation>Bez modifikátoru</translation>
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
        <translation>Modifikační klávesy</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Mapovat akce pro %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Přiřadit akce kombinacím tlačítek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Levé dolní tlačítko</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Levé horní tlačítko</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Kliknutím přiřadíte</translation>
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
        <translation>Volby posouvání myší</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Obrácené posouvání</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Některá gesta, například přejetí zpět a vpřed, mohou přestat fungovat.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Plynulé posouvání</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Režim posouvání</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Soubor „%1“ neexistuje.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Vypnout zrychlení ukazatele</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Zrychlení ukazatele (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Rychlost ukazatele (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Vrátit systémové výchozí</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Systémové výchozí můžete vrátit také stiskem Ctrl+Shift+Super+Z.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Kliknutím zkopírujete</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Kliknutím vložíte</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Zkopírováno</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopírování selhalo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n soubor</numerusform>
            <numerusform>%n soubory</numerusform>
            <numerusform>%n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Přístup ke vstupu</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin potřebuje číst /dev/input/event* a zapisovat do /dev/uinput. Dejte svému účtu tento přístup pomocí skupiny a pravidla udev (nikdy program nespouštějte jako root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Pak se odhlaste a znovu přihlaste. Každý program z této skupiny může číst každou stisknutou klávesu.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Otevřít ve správci souborů</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export selhal</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Export nastavení se nezdařil: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import selhal</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Import nastavení se nezdařil: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importovat nastavení</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Tato nastavení spouštějí následující příkazy nebo otevírají následující položky, když použijete jejich tlačítka, gesta nebo zkratky:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import byl úspěšný</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Nastavení byla importována a použita.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportovat nastavení</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin potřebuje číst /dev/input/event* a zapisovat do /dev/uinput. Skupina tervalin-input má tento přístup: přidejte do ní svůj účet (nikdy nespouštějte program jako root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Rozpoznávání textu…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Rozpoznávač možná načítá svůj textový model</translation>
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
        <translation>%1 není běžný soubor</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 je větší než %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward musí být true, false, &quot;backOnly&quot; nebo &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Tloušťka:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Neplatná oblast výběru</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Obrázek se nepodařilo zpracovat</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Obrázek se nepodařilo oříznout</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Text rozpoznán a zkopírován do schránky
„%1“</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Ve vybrané oblasti nebyl nalezen text</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Tažením vytvořte textové pole</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Tažením vyberte oblast pro OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Uloženo jako „%1“</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>„%1“ nelze uložit jako %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Tento systém neumí zapisovat soubory %1. Uložit upravený obrázek místo toho jako „%2“ do stejné složky? Původní soubor zůstane beze změny.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Uložit jako PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Upravit snímek obrazovky</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Není co vrátit</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Není co opakovat</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Obrázek se nepodařilo zpracovat</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Uložit poznámky k „%1“?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Pokud je neuložíte, po zavření editoru budou ztraceny.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Snímky obrazovky</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Žádné snímky obrazovky</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Snímek obrazovky pořízen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doprava</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Žádná akce</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Změnit orientaci</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Změnit rychlost</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Přiblížení</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Svisle</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodorovně</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Obrácené posouvání</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Některá gesta, například přejetí zpět a vpřed, mohou přestat fungovat.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Režim posouvání</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Zrychlení posouvání (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineární</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Zrychlené</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Rychlost posouvání (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Posouvání je podle aktuálního nastavení vypnuto.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Vrátit systémové výchozí</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Kopírovat nastavení ze svislého</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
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
        <translation>Modifikační klávesy</translation>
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
        <translation>Rovnoměrně</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Po pixelech</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Spustit po přihlášení</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Zobrazit ikonu v oznamovací oblasti</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Složka snímků obrazovky</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Změnit složku...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Obnovit výchozí nastavení</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Nahlásit problém...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Ukončit %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Tímto se na výchozí hodnoty obnoví všechna přiřazení tlačítek všech myší, přiřazení posouvání všech touchpadů, nastavení posouvání všech myší a klávesové zkratky. Tuto akci nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Nechat projít jiné aplikace (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Nastavení %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Posouvání</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazatel</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tlačítka</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Otevřít aplikaci %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Navštívit %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Nahlásit problém...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Zkontrolovat aktualizace...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Aktualizace přicházejí s balíčkem...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Angličtina (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Angličtina (Spojené království)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francouzština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italština</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugalština (Brazílie)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugalština (Portugalsko)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nizozemština</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švédština</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dánština</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norština</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finština</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turečtina</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrajinština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Řečtina</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabština</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrejština</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindština</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonština</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejština</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Čínština (zjednodušená)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Čínština (tradiční)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamština</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thajština</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonéština</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Otevřít odkaz</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Text nenalezen</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Odkaz zkopírován</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Text zkopírován</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Zkuste vybrat jinou oblast</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Kliknutím na odkaz jej otevřete v prohlížeči</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Uloženo do schránky — připraveno k vložení</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Smazat vše</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gesta touchpadu</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Přejeďte 2 prsty a držte %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Rozpoznané gesto 2 prsty: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Jak používat:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Pohybujte 2 prsty libovolným směrem (nahoru, dolů, doleva, doprava)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Nebo klikněte na tlačítka směrů výše a přiřaďte akce</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Kliknutím na tlačítko směru nastavíte jeho akci</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Přiřazené akce</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Držte klávesu %1 a posouvejte 2 prsty na touchpadu</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Text nenalezen</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Překlad selhal</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Přeloženo</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Překládání…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Zkuste vybrat jinou oblast</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Přeložil</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Překlad přes</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Nastavení překladu</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Původní</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Kopírovat překlad</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Překládání…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Zobrazit méně</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Zobrazit více</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Systémový překlad není na tomto počítači dostupný. Otevřete nastavení a vyberte poskytovatele.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Chybí klíč API pro %1. Otevřete nastavení a přidejte jej.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Zadejte nový klíč, který nahradí uložený</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Klíč získáte na platform.openai.com/api-keys. Uloží se do vaší klíčenky.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Klíč získáte na aistudio.google.com/app/apikey. Uloží se do vaší klíčenky.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Klíč získáte na console.anthropic.com/settings/keys. Uloží se do vaší klíčenky.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Klíč získáte na openrouter.ai/keys. Uloží se do vaší klíčenky.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Zkopírujte libovolné ID modelu z openrouter.ai/models. Ponechte prázdné pro výchozí zobrazené šedě.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Ponechte prázdné pro výchozí zobrazené šedě. Změňte pro vyzkoušení novějšího či silnějšího modelu.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Používá se vlastní překladová služba systému. Klíč API není potřeba.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Tento systém nemá vlastní překladovou službu. Vyberte poskytovatele AI a přidejte jeho klíč.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Nastavení překladu</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Vyberte poskytovatele překladu</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Poskytovatel</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Vyberte poskytovatele</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Klíč API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Zobrazit klíč</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID modelu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Použít vestavěný výchozí model</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Do klíčenky nelze uložit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Skrýt klíč</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Rychlost posouvání</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>obnovit</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>použít globální</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Zapnout univerzální zpět a vpřed</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Převést boční tlačítka zpět a vpřed na gesta přejetí pro univerzální funkci zpět a vpřed.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>použít globální</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Je dostupná aktualizace</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Je dostupná verze %1 aplikace %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Je dostupná nová verze aplikace %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Nainstalovat aktualizaci</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Je nutná aktualizace</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Aktualizujte %1 na nejnovější verzi</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Aktualizujte %1, aby zůstal kompatibilní se systémem</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
</context>
</TS>
