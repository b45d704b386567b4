<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="no">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT-API-nøkkel mangler</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Gemini-API-nøkkel mangler</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Claude-API-nøkkel mangler</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouter-API-nøkkel mangler</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Ugyldig svar fra %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Modellen returnerte ingen tekst. Prøv en annen modell.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Modellens innholdsfilter blokkerte denne teksten. Prøv en annen modell.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Fikk ikke kontakt med %1. Kontroller nettverkstilkoblingen.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 svarte med feil %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 trenger tilgang til inndata</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Klikk på «Sett opp inndatatilgang» og gi %1 tilgang til musen og tastaturet ditt.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Sett opp inndatatilgang</translation>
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
        <translation>Vindusbehandling</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skjermbilde</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skjerm</translation>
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
        <translation>Museknapp</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Tastetrykk</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Åpne fil eller program</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Lag egendefinert</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Velg handling</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Rediger «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Slett «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 kopi</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Slett gest</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Slette gesten «%1»?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dette kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Filen kunne ikke åpnes</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n fil kunne ikke åpnes</numerusform>
            <numerusform>%n filer kunne ikke åpnes</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Kunne ikke åpne «%1»: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>bare filer på denne datamaskinen åpnes.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>filen finnes ikke.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>det er en mappe.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>den kan ikke leses.</translation>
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
        <translation>Konfigurer for</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Alle programmer</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Konfigurerte</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kjører</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerte</translation>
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
        <translation>Velg program</translation>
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
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Tildelte handlinger for museknapper</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Tilbakestill til standard</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Musens sporingshastighet</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Sporingshastighet</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 er en løkke av symbolske lenker som aldri når en fil; den ble latt være som den var</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Kan ikke lese lenken %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 er en mappe</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Den eksisterende filen %1 er skrivebeskyttet</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Kan ikke opprette en midlertidig fil for %1: %2</translation>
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
        <translation>%1 ble skrevet, men mappen kan ikke åpnes for synkronisering: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 ble skrevet, men mappen kan ikke synkroniseres: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Klikk for oversikt. Dra for å bytte arbeidsområde eller åpne programrutenettet.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Klikk for oversikt. Dra opp/ned for å bla gjennom vinduer.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Dra mot venstre eller høyre for å rulle vannrett.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Midtklikk. Dra opp/ned for å bla gjennom vinduer.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Høyreklikk. Dra i hvilken som helst retning for å rulle.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Skjermbilde &amp; rediger. Dra for emoji, skann, oversett eller kopier.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Dra for å feste det aktive vinduet til en skjermhalvdel.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Klikk for oversikt. Opp / ned: maksimer / minimer, venstre / høyre: bla gjennom vinduer.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Oversikt</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Skjermbilde</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skjerm</translation>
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
        <translation>Museknapp</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Egendefinert gest: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Kjør kommando</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Rull opp...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Rull ned...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Rull til venstre...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Rull til høyre...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Roter vindusstabelen opp...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Roter vindusstabelen ned...</translation>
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
        <translation>Ikke angitt</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Klikk med en museknapp eller rull</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start opptak</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Ny knappetilordning</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Rediger knappetilordning</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Museknapp</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Museknappen er allerede tildelt.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Det er ikke tillatt å tildele venstre knapp en handling uten modifikatortaster.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Gjenta når den holdes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opprett</translation>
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
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Overstyr for dette programmet</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Filtrer prell i knappeklikk</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignorer raske klikk innenfor et visst tidsrom.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Nullstill tidtaker når knappen slippes</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Venstre knapp</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Høyre knapp</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Midtknapp</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Utklippshistorikk</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Ingen utklippshistorikk</translation>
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
        <translation>Utklippstavlebehandler</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Skjermbilder</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Utklippstavle</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Kunne ikke opprette mappen %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Konfigurasjonen tar %1 MB, mer enn de %2 MB en konfigurasjonsfil kan ha.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Koding støttes ikke, forventet UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Last inn konfigurasjonen på nytt</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Vis konfigurasjonen i filbehandleren...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Kunne ikke laste inn konfigurasjonen: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>En kopi av den eksisterende filen kunne ikke beholdes i %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Kunne ikke lagre konfigurasjonen: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Koding støttes ikke, forventet UTF-8, på linje %1, kolonne %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 blir stående som den er til den kan leses.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 blir stående som den er til den kan leses. En kopi av teksten er tatt vare på i %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Konfigurasjonsfilen %1 er endret. Vil du laste den inn på nytt?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 kunne ikke leses og blir stående som den er: rett den, og last deretter inn konfigurasjonen på nytt.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Stopp den og hindre at den starter igjen: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Eller utelat denne musen fra /etc/logid.cfg (fjern oppføringen fra «devices») og start den på nytt: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Velg denne enheten i Input Remapper, trykk Stopp og slå av automatisk innlasting</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Eller stopp tjenesten og hindre at den starter igjen: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Stopp den og hindre at den starter igjen: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Eller utelat denne enheten: legg i hver fil i /etc/keyd til en linje «-VENDOR:PRODUCT» med enhetens ID-er under [ids], og kjør deretter: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Stopp kmonad-prosessen og tjenesten eller innloggingsoppføringen som starter den</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Eller la «input» i konfigurasjonens defcfg-blokk peke på et annet tastatur</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Stopp evsieve-kommandoen og tjenesten eller skriptet som starter den</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Eller fjern denne enhetens --input-sti (eller «grab»-flagget) fra kommandoen</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Stopp den og hindre at den starter igjen: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Eller utelat denne enheten fra DEVICE-treffene i /etc/interception/udevmon.yaml og start den på nytt: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Stopp den: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Fjern den fra programmene skrivebordet starter ved innlogging</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Slå av reglene som virker på denne musen i Solaars regelredigering, og omdirigeringene av taster og knapper</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Eller avslutt Solaar og fjern det fra programmene skrivebordet starter ved innlogging</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 avsluttet uventet</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Forrige krasj var %1. Hjelp til å rette den: klikk på Vis rapport i filbehandleren og send .zip-filen til %2-teamet.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Rapporter et problem</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Klikk på Vis rapport i filbehandleren og send .zip-filen til %1-teamet, med noen ord om hva som gikk galt.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Rapporten inneholder programmets egen logg, innstillingene, krasjdetaljer, datamaskinens modell og systemversjon. Den inneholder ingen skjermbilder, utklipp eller skrevet tekst.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Vis rapport i filbehandleren</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nå</translation>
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
        <translation>Lagre gest</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Egendefinert gest</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Konfigurer retninger og handlinger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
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
        <translation>Skriv inn navn på gesten</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Navn på gest</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Beskriv hva gesten gjør (valgfritt)</translation>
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
        <translation>Klikk på en celle for å tildele en handling</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Vis indikatoren umiddelbart</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Vis gestindikatoren med en gang ved trykk i stedet for etter en kort forsinkelse.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» er ikke en av %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Tallet %1 får ikke plass i %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Typefeil: forventet %1 ved %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Mangler nøkkelen %1 ved %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Forventet %1, men fant null ved %2</translation>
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
        <translation>Innstillinger for nye mus</translation>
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
        <translation>(innstillinger for nye mus)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Endre hvordan mus, pekeplater og tastaturer oppfører seg</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>mus;pekeplate;touchpad;tastatur;rulling;gester;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Skjermbilde av område</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Skjermbilde av hele skjermen</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Skjermbilde &amp; rediger</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skann tekst &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Oversett</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Utklippsbehandler</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojivelger</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Ingen enhet valgt.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Pekeplate</translation>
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
        <translation>Ukjent</translation>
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
        <translation>Pekeplate</translation>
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
        <translation>(fra et annet program)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(slippes gjennom)</translation>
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
        <translation>Bytt automatisk til den aktive enheten</translation>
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
        <translation>Rapport lagret</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Rapporten ble lagret som %1, og mappen ble åpnet.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Rapporten ble lagret som %1.</translation>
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
        <translation>Avstand må være &quot;auto&quot;, et tall eller en streng med verdi og enhet</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Dupliser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Dupliser gest</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Gi den nye gesten et navn. Du kan redigere handlingene etterpå.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Skriv inn navn på gesten</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Søkeresultater</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historikk</translation>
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
        <translation>Emojivelger</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Søk etter emoji med tekst</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Oppdateringer kommer med pakken</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 oppdateres med pakken det ble installert fra: bruk systemets programvareoppdateringer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Adressen til oppdateringsstrømmen er ikke en https-adresse.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versjon %1 av %2 er tilgjengelig</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Åpne nedlastingssiden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Du er oppdatert</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 er den nyeste versjonen.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Kunne ikke se etter oppdateringer</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Last ned og installer</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Nedlastingen mislyktes</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Den nedlastede pakken er ikke den oppdateringsstrømmen oppgir (SHA-256 er forskjellig). Ingenting ble beholdt.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Kunne ikke lagre pakken</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pakken er lastet ned</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Pakken ble lagret som %1. Åpne den med programvareinstallasjonen for å installere den.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Vis ikon i systemkurven</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Start %1 på nytt for å vise innstillingene.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Start ved innlogging</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Slipp gjennom hendelser fra andre programmer</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Hjemmeside</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Feilrapport</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Ønsk en funksjon</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doner</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Hvis aktivert, endrer ikke %1 hendelser sendt av andre programmer, som logiops, Solaar eller input-remapper.</translation>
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
        <translation>Klikk</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Innebygd</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Installer oppdatering</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Slik stopper du det</translation>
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
        <translation>Versjon %1 av %2 er tilgjengelig</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>En ny versjon av %1 er tilgjengelig</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Oppdater %1 til nyeste versjon</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Oppdater %1 for å forbli kompatibel med systemet ditt</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 holdes av %2: stopp det for å bruke enheten med %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 holdes av et annet program, så %2 kan ikke bruke den</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Stopp %1 for å bruke %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Konfigurasjonen kunne ikke leses, så inndata sendes videre uendret: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Utvidelsen er slått på. Det trer i kraft ved neste pålogging.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Kommandoen %1 lyktes ikke. Kjør den i en terminal for å se hvorfor; det trer i kraft ved neste pålogging.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 trenger GNOME Shell-utvidelsen sin for innstillinger per program, vindusbehandling og skjermbilder. Slå den på med kommandoen %2; det trer i kraft ved neste pålogging.</translation>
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
        <translation>bildet er %1 × %2 piksler; bilder på opptil %3 piksler per side kan åpnes.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>bildet er %1 × %2 piksler, mer enn de %3 MiB minne et åpnet bilde kan bruke.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>det er ikke et bilde, eller ikke i et format som kan leses.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>bildedataene er skadet eller ufullstendige.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>filen kunne ikke leses.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>filen kunne ikke leses (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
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
        <translation>Mellomrom</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tastekombinasjon</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Trykk på taster...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Ingen tastekombinasjon</translation>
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
        <translation>Tastatursnarveier</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Tildel handlinger til tastekombinasjoner</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Legg til tastatursnarvei</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Rediger tastatursnarvei</translation>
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
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Egendefinert gest</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastatursnarveier</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Legg til tastatursnarvei</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Tildel tastetrykk</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Språket er endret</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Start programmet på nytt for at språkendringen skal tre i kraft.</translation>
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
        <translation>Aktiver detaljert logging</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Dette valget logger alle inndatahendelser, noe som kan øke CPU-bruken mens %1 brukes, men kan være nyttig ved feilsøking.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Eksporter loggene for de siste 5 minuttene.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Hvis du rapporterer en feil, er det nyttig å legge ved loggene.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Eksporter logger</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Åpne innstillingene for det</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Stopp %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 tar de samme musene og tastaturene som %2, og en enhet svarer bare én av dem. Gjør ett av følgende for å bruke %2 med en enhet:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Rull opp %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Rull ned %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Rull til venstre %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Rull til høyre %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Roter vindusstabelen opp %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Roter vindusstabelen ned %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Kjør: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Egendefinert gest: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Åpne: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Tastetrykk: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rull opp</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rull ned</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rull til venstre</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rull til høyre</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Venstreklikk</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Høyreklikk</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Midtklikk</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Sideknapp (nedre)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Sideknapp (øvre)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Klikk med knapp %1</translation>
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
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Oversikt</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Ett arbeidsområde til venstre</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Ett arbeidsområde til høyre</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Programvinduer</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Programrutenett</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Vis skrivebordet</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Åpne nedlastingsmappen</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Smart zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Øk skjermens lysstyrke</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Senk skjermens lysstyrke</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Øk volumet</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Senk volumet</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Demp / opphev demping</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Spill av / pause</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Spol fremover</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Spol tilbake</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Øk tastaturets lysstyrke</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Senk tastaturets lysstyrke</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Fremover</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Skjermbilde av område</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Skjermbilde av hele skjermen</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Skjermbilde &amp; rediger</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Skjermbilde av område og kopier</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skann tekst &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Oversett</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojivelger</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Utklippsbehandler</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gest for skrivebordsnavigering &amp; mer</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Standardgest for midtknapp</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gest for vannrett rulling</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Standardgest for høyre knapp</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gest for navigering i vindusstabel</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Standardgest for øvre sideknapp</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gest for å feste vindu</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gest for vindussenter</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Roter vindusstabelen opp</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Roter vindusstabelen ned</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Fest vinduet til øvre halvdel</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Fest vinduet til nedre halvdel</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Fest vinduet til venstre halvdel</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Fest vinduet til høyre halvdel</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maksimer vindu</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimer vindu</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Bla gjennom vinduer ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Bla gjennom vinduer →</translation>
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
        <translation>Ingen modifikatortaster</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Ikke tillatt uten modifikator</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Venstreklikk</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Høyreklikk</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Midtklikk</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Sideknapp (nedre)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Sideknapp (øvre)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Bruk global innstilling</translation>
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
        <translation>Ingen modifikator</translation>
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
        <translation>Modifikatortaster</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Tilordne handlinger for %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Tildel handlinger til knappekombinasjoner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Venstreklikk-knapp</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Høyreklikk-knapp</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Midtklikk-knapp</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Venstre nedre knapp</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Venstre øvre knapp</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Klikk for å tildele</translation>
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
        <translation>Alternativer for muserulling</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Tilbakestill til standard</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Omvendt rulling</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Noen gester, som å sveipe tilbake og fremover, kan slutte å virke.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Jevn rulling</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Rullemodus</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Filen «%1» finnes ikke.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Deaktiver pekerakselerasjon</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Pekerakselerasjon (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Pekerhastighet (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Gjenopprett systemstandarder</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Du kan også trykke Ctrl+Shift+Super+Z for å gjenopprette systemstandardene.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Klikk for å kopiere</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Klikk for å lime inn</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopiering mislyktes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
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
        <translation>Inndatatilgang</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin må lese /dev/input/event* og skrive /dev/uinput. Gi kontoen din den tilgangen via en gruppe og en udev-regel (kjør aldri programmet som root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Logg deretter ut og inn igjen. Alle programmer i den gruppen kan lese hver tast som skrives.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Åpne i filbehandleren</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport mislyktes</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Kunne ikke eksportere innstillinger: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import mislyktes</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Kunne ikke importere innstillinger: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importer innstillinger</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Disse innstillingene kjører følgende kommandoer eller åpner følgende elementer når du bruker knappene, gestene eller snarveiene deres:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importen var vellykket</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Innstillingene er importert og tatt i bruk.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Eksporter innstillinger</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin må lese /dev/input/event* og skrive til /dev/uinput. Gruppen tervalin-input har den tilgangen: legg kontoen din til i den (kjør aldri programmet som root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Gjenkjenner tekst…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Gjenkjenneren laster kanskje inn tekstmodellen sin</translation>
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
        <translation>%1 er ikke en vanlig fil</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 er større enn %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-bilde (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward må være true, false, &quot;backOnly&quot; eller &quot;forwardOnly&quot;</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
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
        <translation>Ugyldig markeringsområde</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Kunne ikke behandle bildet</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Kunne ikke beskjære bildet</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Tekst gjenkjent og kopiert til utklippstavlen
«%1»</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Fant ingen tekst i det markerte området</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Dra for å lage en tekstboks</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Dra for å markere et område for OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Lagret som «%1»</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Kunne ikke lagre</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>«%1» kan ikke lagres som %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Systemet kan ikke skrive %1-filer. Lagre det redigerte bildet som «%2» i samme mappe i stedet? Originalfilen forblir uendret.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Lagre som PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Lagret</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Rediger skjermbilde</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Ingenting å angre</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Ingenting å gjøre om</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Kunne ikke behandle bildet</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Lagre merknadene for «%1»?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Hvis du ikke lagrer dem, går de tapt når redigeringsprogrammet lukkes.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Skjermbilder</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Ingen skjermbilder</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Skjermbilde tatt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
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
        <translation>Høyre</translation>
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
        <translation>Endre retning</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Endre hastighet</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Loddrett</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vannrett</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Omvendt rulling</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Noen gester, som å sveipe tilbake og fremover, kan slutte å virke.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Rullemodus</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Rulleakselerasjon (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineær</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Akselerert</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Rullehastighet (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsom</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rask</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Rulling er deaktivert av gjeldende innstillinger.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Gjenopprett systemstandarder</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Kopier innstillinger fra loddrett</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstand</translation>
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
        <translation>Modifikatortaster</translation>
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
        <translation>Jevn</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Etter piksler</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Start ved innlogging</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Vis ikon i systemkurven</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Mappe for skjermbilder</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Bytt mappe...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Tilbakestill til standardinnstillinger</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Rapporter et problem...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Avslutt %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Dette tilbakestiller alle knappetilordninger for alle mus, rulletilordninger for alle pekeplater, rulleinnstillinger for alle mus og hurtigtaster til standardverdiene. Handlingen kan ikke angres.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Slipp gjennom andre programmer (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Innstillinger for %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Rulling</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Peker</translation>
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
        <translation>Åpne %1-programmet</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Besøk %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Rapporter et problem...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Se etter oppdateringer...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Oppdateringer kommer med pakken...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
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
        <translation>Engelsk (Storbritannia)</translation>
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
        <translation>Portugisisk (Brasil)</translation>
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
        <translation>Tsjekkisk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Gresk</translation>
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
        <translation>Kinesisk (tradisjonell)</translation>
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
        <translation>Åpne lenke</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Fant ingen tekst</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Lenke kopiert</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Tekst kopiert</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Prøv å markere et annet område</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Klikk på lenken for å åpne den i nettleseren</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Lagret i utklippstavlen — klar til innliming</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Slett alle</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Pekeplategester</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Sveip med 2 fingre mens du holder %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Oppdaget gest med 2 fingre: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Slik bruker du det:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Beveg 2 fingre i hvilken som helst retning (opp, ned, venstre, høyre)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Eller klikk på retningsknappene over for å tildele handlinger</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Klikk på en retningsknapp for å konfigurere handlingen</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Tildelte handlinger</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Hold %1-tasten og rull med 2 fingre på pekeplaten</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Fant ingen tekst</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Oversettelse mislyktes</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Oversatt</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Oversetter…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Prøv å markere et annet område</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Oversatt av</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Oversetter via</translation>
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
        <translation>Oversettelsesinnstillinger</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Kopier oversettelse</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Oversetter…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Vis mindre</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Vis mer</translation>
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
        <translation>Systemoversettelse er ikke tilgjengelig på denne datamaskinen. Åpne innstillingene for å velge en leverandør.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>API-nøkkel mangler for %1. Åpne innstillingene for å legge til en.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Skriv inn en ny nøkkel som erstatter den lagrede</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Skaff en nøkkel på platform.openai.com/api-keys. Lagres i nøkkelringen din.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Skaff en nøkkel på aistudio.google.com/app/apikey. Lagres i nøkkelringen din.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Skaff en nøkkel på console.anthropic.com/settings/keys. Lagres i nøkkelringen din.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Skaff en nøkkel på openrouter.ai/keys. Lagres i nøkkelringen din.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Kopier en hvilken som helst modell-ID fra openrouter.ai/models. La stå tomt for å bruke standarden vist i grått.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>La stå tomt for å bruke standarden vist i grått. Endre for å prøve en nyere eller sterkere modell.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Systemets egen oversettelsestjeneste brukes. Ingen API-nøkkel trengs.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Systemet har ingen egen oversettelsestjeneste. Velg en KI-leverandør og legg til nøkkelen.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Oversettelsesinnstillinger</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Velg en leverandør for oversettelse</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Leverandør</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Velg en leverandør</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-nøkkel</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Lagret</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Vis nøkkel</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Modell-ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Bruk den innebygde standardmodellen</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Kunne ikke lagre i nøkkelringen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Skjul nøkkel</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Rullehastighet</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>tilbakestill</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>bruk global innstilling</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Aktiver universell tilbake og fremover</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Gjør sideknappene tilbake og fremover om til sveipegester for universell tilbake- og fremover-funksjon.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>bruk global innstilling</translation>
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
        <translation>Oppdatering tilgjengelig</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versjon %1 av %2 er tilgjengelig</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>En ny versjon av %1 er tilgjengelig</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer oppdatering</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Oppdatering kreves</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Oppdater %1 til nyeste versjon</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Oppdater %1 for å forbli kompatibel med systemet ditt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Vindu</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Vindu</translation>
    </message>
</context>
</TS>
