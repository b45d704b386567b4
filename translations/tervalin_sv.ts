<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>API-nyckel för ChatGPT saknas</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>API-nyckel för Gemini saknas</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>API-nyckel för Claude saknas</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>API-nyckel för OpenRouter saknas</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Ogiltigt svar från %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Modellen returnerade ingen text. Prova en annan modell.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Modellens innehållsfilter blockerade den här texten. Prova en annan modell.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Det gick inte att nå %1. Kontrollera nätverksanslutningen.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 svarade med fel %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 behöver åtkomst till inmatning</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Klicka på ”Konfigurera inmatningsåtkomst” och ge %1 åtkomst till din mus och ditt tangentbord.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Konfigurera inmatningsåtkomst</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Smart gest</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Fönsterhantering</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skärmbild</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Mushjul</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Musknapp</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Tangenttryckning</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Öppna fil eller program</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Skapa egen</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Välj åtgärd</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Redigera ”%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Ta bort ”%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 kopia</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Ta bort gest</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Ta bort gesten ”%1”?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Detta kan inte ångras.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Filen kunde inte öppnas</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n fil kunde inte öppnas</numerusform>
            <numerusform>%n filer kunde inte öppnas</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Kunde inte öppna ”%1”: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>bara filer på den här datorn öppnas.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>filen finns inte.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>det är en mapp.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>den får inte läsas.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Alla program</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Konfigurera för</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Alla program</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Konfigurerade</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerade</translation>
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
        <translation>Välj program</translation>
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
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Tilldelade åtgärder för musknappar</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Musens spårningshastighet</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Spårningshastighet</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 är en slinga av symboliska länkar som aldrig når en fil; den lämnades som den var</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Kan inte läsa länken %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 är en mapp</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Den befintliga filen %1 är inte skrivbar</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Kan inte skapa en temporär fil för %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Kan inte ersätta %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 skrevs, men dess mapp kan inte öppnas för synkronisering: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 skrevs, men dess mapp kan inte synkroniseras: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Klicka för översikt. Dra för att byta arbetsyta eller öppna programrutnätet.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Klicka för översikt. Dra upp/ned för att växla mellan fönster.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Dra åt vänster eller höger för att rulla vågrätt.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Mittenklick. Dra upp/ned för att växla mellan fönster.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Högerklick. Dra åt valfritt håll för att rulla.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Skärmbild &amp; redigera. Dra för emoji, skanna, översätt eller kopiera.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Dra för att fästa det aktiva fönstret mot en skärmhalva.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Klicka för översikt. Upp / ned: maximera / minimera, vänster / höger: bläddra bland fönster.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skärmbild</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Mushjul</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Musknapp</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Egen gest: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Kör kommando</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Rulla uppåt...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Rulla nedåt...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Rulla åt vänster...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Rulla åt höger...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Rotera fönsterstapeln uppåt...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Rotera fönsterstapeln nedåt...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Inte angiven</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Klicka med en musknapp eller rulla</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Starta inspelning</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Ny knappmappning</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Redigera knappmappning</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Musknapp</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Musknappen är redan tilldelad.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Det går inte att tilldela vänsterknappen en åtgärd utan modifierartangenter.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Upprepa när den hålls</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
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
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Åsidosätt för det här programmet</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Avstudsa knappklick</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignorera snabba klick inom en viss tid.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Nollställ timern när knappen släpps</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Vänsterknapp</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Högerknapp</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Mittenknapp</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Urklippshistorik</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Ingen urklippshistorik</translation>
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
        <translation>Urklippshanterare</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Skärmbilder</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Urklipp</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Kunde inte skapa mappen %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Konfigurationen tar %1 MB, mer än de %2 MB som en konfigurationsfil får ha.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Kodning som inte stöds, UTF-8 förväntades</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Läs om konfigurationen</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Visa konfigurationen i filhanteraren...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Kunde inte läsa in konfigurationen: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>En kopia av den befintliga filen kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Kunde inte spara konfigurationen: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Kodning som inte stöds, UTF-8 förväntades, på rad %1, kolumn %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 lämnas som den är tills den kan läsas.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 lämnas som den är tills den kan läsas. En kopia av dess text finns i %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Konfigurationsfilen %1 har ändrats. Vill du läsa in den igen?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 kunde inte läsas och lämnas som den är: rätta den och läs sedan in konfigurationen igen.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Stoppa den och hindra den från att starta igen: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Eller utelämna musen från /etc/logid.cfg (ta bort dess post från ”devices”) och starta om den: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Välj den här enheten i Input Remapper, tryck på Stoppa och stäng av automatisk inläsning</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Eller stoppa dess tjänst och hindra den från att starta igen: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Stoppa den och hindra den från att starta igen: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Eller utelämna enheten: lägg i varje fil i /etc/keyd till en rad ”-VENDOR:PRODUCT” med enhetens id:n under [ids] och kör sedan: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Stoppa kmonad-processen och den tjänst eller inloggningspost som startar den</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Eller låt ”input” i konfigurationens defcfg-block peka på ett annat tangentbord</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Stoppa evsieve-kommandot och den tjänst eller det skript som startar det</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Eller ta bort enhetens --input-sökväg (eller dess ”grab”-flagga) från kommandot</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Stoppa den och hindra den från att starta igen: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Eller utelämna enheten från DEVICE-matchningarna i /etc/interception/udevmon.yaml och starta om den: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Stoppa den: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Ta bort den från programmen som skrivbordet startar vid inloggning</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Stäng av reglerna som verkar på den här musen i Solaars regelredigerare, och dess omdirigeringar av tangenter och knappar</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Eller avsluta Solaar och ta bort det från programmen som skrivbordet startar vid inloggning</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 avslutades oväntat</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Den senaste kraschen var %1. Hjälp till att åtgärda den: klicka på Visa rapport i filhanteraren och skicka .zip-filen till %2-teamet.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Rapportera ett problem</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Klicka på Visa rapport i filhanteraren och skicka .zip-filen till %1-teamet med några ord om vad som gick fel.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Rapporten innehåller programmets egen logg, dess inställningar, kraschdetaljer, din dators modell och systemversion. Den innehåller inga skärmbilder, urklipp eller inskriven text.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Visa rapport i filhanteraren</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Spara gest</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Egen gest</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Konfigurera riktningar och åtgärder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Ny gest</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Ange gestens namn</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Gestens namn</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Beskriv vad gesten gör (valfritt)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Klicka på en cell för att tilldela en åtgärd</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Visa indikatorn direkt</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Visa gestindikatorn direkt vid tryck i stället för efter en kort fördröjning.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>”%1” är inte ett av %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Talet %1 ryms inte i %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Typfel: förväntade %1 vid %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Nyckeln %1 saknas vid %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Förväntade %1 men hittade null vid %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 vid %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Ogiltig JSON: %1</translation>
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
        <translation>Inställningar för nya möss</translation>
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
        <translation>(inställningar för nya möss)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Ändra hur möss, styrplattor och tangentbord beter sig</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>mus;styrplatta;touchpad;tangentbord;rullning;gester;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Skärmbild av område</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Skärmbild av hela skärmen</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Skärmbild &amp; redigera</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skanna text &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Översätt</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Urklippshanterare</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojiväljare</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Ingen enhet vald.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Styrplatta</translation>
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
        <translation>Okänd</translation>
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
        <translation>Styrplatta</translation>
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
        <translation>(från ett annat program)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(släpps igenom)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Växla automatiskt till den aktiva enheten</translation>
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
        <translation>Rapport sparad</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Rapporten sparades som %1 och dess mapp öppnades.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Rapporten sparades som %1.</translation>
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
        <translation>Avståndet måste vara &quot;auto&quot;, ett tal eller en sträng med värde och enhet</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Duplicera gest</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Ge den nya gesten ett namn. Du kan redigera dess åtgärder efteråt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Ange gestens namn</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Alla emojier</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Emojiväljare</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Sök emoji efter text</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Uppdateringar kommer med paketet</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 uppdateras med paketet det installerades från: använd systemets programuppdateringar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Adressen till uppdateringsflödet är inte en https-adress.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 av %2 är tillgänglig</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Öppna nedladdningssidan</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Du är uppdaterad</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 är den senaste versionen.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Sökningen efter uppdateringar misslyckades</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Hämta och installera</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Hämtningen misslyckades</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Det hämtade paketet är inte det som uppdateringsflödet anger (dess SHA-256 skiljer sig). Inget sparades.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Paketet kunde inte sparas</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Paketet hämtat</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Paketet sparades som %1. Öppna det med din programvaruinstallerare för att installera det.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Visa ikon i systembrickan</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Starta %1 igen för att visa inställningarna.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Släpp igenom händelser från andra program</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Felrapport</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Funktionsönskemål</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donera</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Om aktiverat ändrar %1 inte händelser som skickas av andra program, till exempel logiops, Solaar eller input-remapper.</translation>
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
        <translation>Klick</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Inbyggd</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Så stoppar du det</translation>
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
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 av %2 är tillgänglig</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>En ny version av %1 finns tillgänglig</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Uppdatera %1 till den senaste versionen</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Uppdatera %1 för att förbli kompatibel med ditt system</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 hålls av %2: stoppa det för att använda enheten med %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 hålls av ett annat program, så %2 kan inte använda den</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Stoppa %1 för att använda %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Konfigurationen kunde inte läsas, så indata skickas vidare oförändrade: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Tillägget är påslaget. Det börjar gälla vid nästa inloggning.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Kommandot %1 lyckades inte. Kör det i en terminal för att se varför; det börjar gälla vid nästa inloggning.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 behöver sitt GNOME Shell-tillägg för inställningar per program, fönsterhantering och skärmbilder. Slå på det med kommandot %2; det börjar gälla vid nästa inloggning.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Slå på</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>bilden är %1 × %2 bildpunkter; bilder på upp till %3 bildpunkter per sida kan öppnas.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>bilden är %1 × %2 bildpunkter, mer än de %3 MiB minne en öppnad bild får ta.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>det är ingen bild, eller inte i ett format som kan läsas.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>bilddata är skadade eller ofullständiga.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>filen kunde inte läsas.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>filen kunde inte läsas (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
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
        <translation>Blanksteg</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backsteg</translation>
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
        <translation>Skift</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tangentkombination</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Tryck på tangenter...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Ingen tangentkombination</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tangentbordsgenvägar</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Tilldela åtgärder till tangentkombinationer</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Lägg till tangentbordsgenväg</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Redigera tangentbordsgenväg</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Egen gest</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tangentbordsgenvägar</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Lägg till tangentbordsgenväg</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Tilldela tangenttryckning</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Språket ändrat</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Starta om programmet för att språkändringen ska gälla.</translation>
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
        <translation>Systemspråk</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Loggarna kunde inte exporteras.</translation>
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
        <translation>Aktivera detaljerad loggning</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Det här alternativet loggar alla inmatningshändelser, vilket kan öka processoranvändningen när %1 används, men kan vara till hjälp vid felsökning.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Exportera loggarna för de senaste 5 minuterna.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Om du rapporterar ett fel är det bra att bifoga loggarna.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportera loggar</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Öppna dess inställningar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Stoppa %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 tar samma möss och tangentbord som %2, och en enhet svarar bara ett av dem. Gör något av följande för att använda %2 med en enhet:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Rulla upp %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Rulla ned %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Rulla vänster %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Rulla höger %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Rotera fönsterstapeln uppåt %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Rotera fönsterstapeln nedåt %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Kör: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Egen gest: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Öppna: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Tangenttryckning: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rulla upp</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rulla ned</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rulla vänster</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rulla höger</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Vänsterklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Högerklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittenklick</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Sidoknapp (nedre)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Sidoknapp (övre)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Klick med knapp %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tangent %1</translation>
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
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>En arbetsyta åt vänster</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>En arbetsyta åt höger</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Programfönster</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Programrutnät</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Visa skrivbordet</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Öppna mappen Hämtningar</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Smart zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Öka skärmens ljusstyrka</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Minska skärmens ljusstyrka</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Höj volymen</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Sänk volymen</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Tysta / slå på ljud</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Spela / pausa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Snabbspola framåt</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Spola tillbaka</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Öka tangentbordets ljusstyrka</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Minska tangentbordets ljusstyrka</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Skärmbild av område</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Skärmbild av hela skärmen</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Skärmbild &amp; redigera</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Skärmbild av område och kopiera</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skanna text &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Översätt</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojiväljare</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Urklippshanterare</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gest för skrivbordsnavigering &amp; mer</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Standardgest för mittenknapp</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gest för vågrät rullning</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Standardgest för högerknapp</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gest för navigering i fönsterstapel</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Standardgest för övre sidoknapp</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gest för att fästa fönster</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gest för fönsternav</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Rotera fönsterstapeln uppåt</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Rotera fönsterstapeln nedåt</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Fäst fönstret mot övre halvan</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Fäst fönstret mot nedre halvan</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Fäst fönstret mot vänstra halvan</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Fäst fönstret mot högra halvan</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximera fönster</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimera fönster</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Bläddra bland fönster ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Bläddra bland fönster →</translation>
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
        <translation>Inga modifierartangenter</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Inte tillåtet utan modifierare</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Vänsterklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Högerklick</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Mittenklick</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Sidoknapp (nedre)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Sidoknapp (övre)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Använd global inställning</translation>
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
        <translation>Skift</translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation>Ingen modifierare</translation>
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
        <translation>Skift</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Modifierartangenter</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Mappa åtgärder för %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Tilldela åtgärder till knappkombinationer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Vänsterklicksknapp</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Högerklicksknapp</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Mittenklicksknapp</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Vänster nedre knapp</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Vänster övre knapp</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Klicka för att tilldela</translation>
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
        <translation>Alternativ för musrullning</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Omvänd rullning</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Vissa gester, som att svepa bakåt och framåt, kan sluta fungera.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Mjuk rullning</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Rullningsläge</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Filen ”%1” finns inte.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Inaktivera pekaracceleration</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Pekaracceleration (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Pekarhastighet (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Återställ systemets standard</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Du kan också trycka Ctrl+Skift+Super+Z för att återställa systemets standard.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Klicka för att kopiera</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Klicka för att klistra in</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopieringen misslyckades</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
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
        <translation>Inmatningsåtkomst</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin behöver läsa /dev/input/event* och skriva /dev/uinput. Ge ditt konto den åtkomsten via en grupp och en udev-regel (kör aldrig programmet som root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Logga sedan ut och in igen. Alla program i den gruppen kan läsa varje tangent som skrivs.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Öppna i filhanteraren</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Kunde inte exportera inställningar: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importen misslyckades</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Kunde inte importera inställningar: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importera inställningar</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>De här inställningarna kör följande kommandon eller öppnar följande objekt när du använder deras knappar, gester eller genvägar:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importen lyckades</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Inställningarna har importerats och tillämpats.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportera inställningar</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin behöver läsa /dev/input/event* och skriva till /dev/uinput. Gruppen tervalin-input har den åtkomsten: lägg till ditt konto i den (kör aldrig programmet som root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Känner igen text…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Igenkännaren kanske läser in sin textmodell</translation>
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
        <translation>%1 är inte en vanlig fil</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 är större än %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-bild (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward måste vara true, false, &quot;backOnly&quot; eller &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Ogiltigt markeringsområde</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Kunde inte bearbeta bilden</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Kunde inte beskära bilden</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Text igenkänd och kopierad till urklipp
”%1”</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Ingen text hittades i det markerade området</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Dra för att skapa en textruta</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Dra för att markera ett område för OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Sparad som ”%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Kunde inte spara</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>”%1” kan inte sparas som %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Systemet kan inte skriva %1-filer. Spara den redigerade bilden som ”%2” i samma mapp i stället? Originalfilen förblir oförändrad.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Spara som PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sparad</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Redigera skärmbild</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Inget att ångra</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Inget att göra om</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Kunde inte bearbeta bilden</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Spara anteckningarna för ”%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Om du inte sparar dem går de förlorade när redigeraren stängs.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kasta</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Skärmbilder</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Inga skärmbilder</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Skärmbild tagen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Ingen åtgärd</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Ändra riktning</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Ändra hastighet</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Lodrät</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vågrät</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Omvänd rullning</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Vissa gester, som att svepa bakåt och framåt, kan sluta fungera.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Rullningsläge</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Rullningsacceleration (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linjär</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Accelererad</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Rullningshastighet (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Långsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snabb</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Rullning är inaktiverad enligt nuvarande inställningar.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Återställ systemets standard</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Kopiera inställningar från lodrät</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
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
        <translation>Modifierartangenter</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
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
        <translation>Jämn</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Per bildpunkt</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Visa ikon i systembrickan</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Mapp för skärmbilder</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Byt mapp...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Återställ standardinställningar</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Rapportera ett problem...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Avsluta %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Detta återställer alla knapptilldelningar för alla möss, rullningstilldelningar för alla styrplattor, rullningsinställningar för alla möss och kortkommandon till sina standardvärden. Åtgärden kan inte ångras.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Släpp igenom andra program (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Inställningar för %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Rullning</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knappar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Öppna %1-programmet</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Besök %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Rapportera ett problem...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Sök efter uppdateringar...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Uppdateringar kommer med paketet...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Engelska (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Engelska (Storbritannien)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugisiska (Brasilien)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugisiska (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainska</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tjeckiska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreiska</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanska</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Kinesiska (förenklad)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Kinesiska (traditionell)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesiska</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändska</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiska</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Öppna länk</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Ingen text hittades</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Länk kopierad</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Text kopierad</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Prova att markera ett annat område</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Klicka på länken för att öppna den i webbläsaren</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Sparat i urklipp — redo att klistra in</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Styrplattegester</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Svep med 2 fingrar medan du håller %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Upptäckt 2-fingergest: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Så här gör du:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Flytta 2 fingrar i valfri riktning (upp, ned, vänster, höger)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Eller klicka på riktningsknapparna ovan för att tilldela åtgärder</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Klicka på en riktningsknapp för att konfigurera dess åtgärd</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Tilldelade åtgärder</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Håll ned %1-tangenten och rulla med 2 fingrar på styrplattan</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Ingen text hittades</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Översättningen misslyckades</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Översatt</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Översätter…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Prova att markera ett annat område</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Översatt av</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Översätter via</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Översättningsinställningar</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Kopiera översättning</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Översätter…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Visa mindre</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Visa mer</translation>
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
        <translation>Systemöversättning finns inte på den här datorn. Öppna inställningarna för att välja en leverantör.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>API-nyckel saknas för %1. Öppna inställningarna för att lägga till en.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Ange en ny nyckel som ersätter den sparade</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Skaffa en nyckel på platform.openai.com/api-keys. Sparas i din nyckelring.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Skaffa en nyckel på aistudio.google.com/app/apikey. Sparas i din nyckelring.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Skaffa en nyckel på console.anthropic.com/settings/keys. Sparas i din nyckelring.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Skaffa en nyckel på openrouter.ai/keys. Sparas i din nyckelring.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Kopiera valfritt modell-ID från openrouter.ai/models. Lämna tomt för att använda standardvärdet i grått.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Lämna tomt för att använda standardvärdet i grått. Ändra för att prova en nyare eller starkare modell.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Systemets egen översättningstjänst används. Ingen API-nyckel krävs.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Systemet har ingen egen översättningstjänst. Välj en AI-leverantör och lägg till dess nyckel.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Översättningsinställningar</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Välj en leverantör för översättning</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Leverantör</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Välj en leverantör</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-nyckel</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sparad</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Visa nyckel</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Modell-ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Använd den inbyggda standardmodellen</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Kunde inte spara i nyckelringen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Dölj nyckel</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Rullningshastighet</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>återställ</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>använd global inställning</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Aktivera universell bakåt och framåt</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Gör om sidoknapparna bakåt och framåt till svepgester för universell bakåt- och framåtfunktion.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>använd global inställning</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Version %1 av %2 är tillgänglig</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>En ny version av %1 finns tillgänglig</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Uppdatera %1 till den senaste versionen</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Uppdatera %1 för att förbli kompatibel med ditt system</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
</context>
</TS>
