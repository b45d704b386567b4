<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Chiave API di ChatGPT mancante</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Chiave API di Gemini mancante</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Chiave API di Claude mancante</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Chiave API di OpenRouter mancante</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Risposta non valida da %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Il modello non ha restituito testo. Prova un altro modello.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Il filtro dei contenuti del modello ha bloccato questo testo. Prova un altro modello.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Impossibile raggiungere %1. Controlla la connessione di rete.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 ha risposto con l’errore %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 richiede l&apos;accesso all&apos;input</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Fai clic su «Configura accesso all&apos;input» e concedi a %1 l&apos;accesso a mouse e tastiera.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Configura accesso all&apos;input</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Gesto intelligente</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Gestione finestre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Rotellina del mouse</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Pulsante del mouse</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Sequenza di tasti</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Apri file o applicazione</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Crea personalizzato</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Seleziona azione</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Modifica «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Elimina «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copia di %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Elimina gesto</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Eliminare il gesto «%1»?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Impossibile aprire %n file</numerusform>
            <numerusform>Impossibile aprire %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Impossibile aprire &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>si aprono solo i file di questo computer.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>il file non esiste.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>è una cartella.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>non può essere letto.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Tutte le applicazioni</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Configura per</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Tutte le applicazioni</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurate</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installate</translation>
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
        <translation>Scegli applicazione</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Azioni assegnate ai pulsanti del mouse</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Velocità di tracciamento del mouse</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Velocità di tracciamento</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 è un ciclo di collegamenti simbolici che non raggiunge mai un file; è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Impossibile leggere il collegamento %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Il file esistente %1 non è scrivibile</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Impossibile creare un file temporaneo per %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 scritto, ma impossibile aprire la sua cartella per sincronizzarla: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 scritto, ma impossibile sincronizzare la sua cartella: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Clic: panoramica. Trascina: cambia spazio di lavoro o apri la griglia delle applicazioni.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Clic: panoramica. Trascina su/giù: scorri tra le finestre.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Trascina a sinistra o a destra per scorrere in orizzontale.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Clic centrale. Trascina su/giù: scorri tra le finestre.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Clic destro. Trascina in qualsiasi direzione per scorrere.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Schermata &amp; modifica. Trascina: emoji, scansione, traduzione o copia.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Trascina per agganciare la finestra attiva a metà schermo.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Clic: panoramica. Su / giù: massimizza / minimizza, sinistra / destra: sfoglia le finestre.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Rotellina del mouse</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Pulsante del mouse</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gesto personalizzato: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Esegui comando</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Scorri in alto...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Scorri in basso...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Scorri a sinistra...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Scorri a destra...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Ruota la pila di finestre in alto...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Ruota la pila di finestre in basso...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Non specificato</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Fai clic con un pulsante del mouse o scorri</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Nuova mappatura pulsante</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Modifica mappatura pulsante</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Pulsante del mouse</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Il pulsante del mouse è già assegnato.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Non è consentito assegnare un&apos;azione al pulsante sinistro senza tasti modificatori.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Ripeti tenendo premuto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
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
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Sostituisci per questa app</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Antirimbalzo dei clic</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignora i clic ravvicinati entro un certo intervallo di tempo.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Azzera il timer al rilascio</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Pulsante sinistro</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Pulsante destro</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Pulsante centrale</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Cronologia appunti</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Nessuna cronologia appunti</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n file: %1</numerusform>
            <numerusform>%n file: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Gestore degli appunti</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>La configurazione occupa %1 MB, più dei %2 MB consentiti per un file di configurazione.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Codifica non supportata, previsto UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Ricarica configurazione</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Mostra configurazione nel gestore di file...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Caricamento della configurazione non riuscito: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Impossibile conservare una copia del file esistente in %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Salvataggio della configurazione non riuscito: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Codifica non supportata, previsto UTF-8, alla riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 viene lasciato com&apos;è finché non può essere letto.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 viene lasciato com&apos;è finché non può essere letto. Una copia del suo testo è conservata in %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Il file di configurazione %1 è cambiato. Ricaricarlo?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>Impossibile leggere %1, che viene lasciato com&apos;è: correggilo, poi ricarica la configurazione.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Fermalo e impedisci che riparta: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Oppure escludi questo mouse da /etc/logid.cfg (rimuovi la sua voce da «devices») e riavvialo: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>In Input Remapper, scegli questo dispositivo, premi Stop e disattiva il suo caricamento automatico</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Oppure ferma il suo servizio e impedisci che riparta: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Fermalo e impedisci che riparta: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Oppure escludi questo dispositivo: in ogni file di /etc/keyd aggiungi una riga «-VENDOR:PRODUCT» con gli ID del dispositivo sotto [ids], poi esegui: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Ferma il processo kmonad e il servizio o la voce di accesso che lo avvia</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Oppure fai puntare l&apos;«input» del blocco defcfg della sua configurazione a un&apos;altra tastiera</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Ferma il comando evsieve e il servizio o lo script che lo avvia</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Oppure rimuovi da quel comando il percorso --input di questo dispositivo (o la sua opzione «grab»)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Fermalo e impedisci che riparta: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Oppure escludi questo dispositivo dalle corrispondenze DEVICE in /etc/interception/udevmon.yaml e riavvialo: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Fermalo: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Rimuovilo dai programmi che il desktop avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Nell&apos;editor delle regole di Solaar, disattiva le regole che agiscono su questo mouse e le sue deviazioni di tasti e pulsanti</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Oppure chiudi Solaar e rimuovilo dai programmi che il desktop avvia all&apos;accesso</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 si è chiuso inaspettatamente</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>L&apos;ultimo arresto anomalo è avvenuto il %1. Per aiutare a risolverlo, fai clic su Mostra rapporto nel gestore di file e invia il file .zip al team di %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Fai clic su Mostra rapporto nel gestore di file e invia il file .zip al team di %1, con qualche parola su cosa è andato storto.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Il rapporto contiene il registro dell&apos;applicazione, le sue impostazioni, i dettagli dell&apos;arresto, il modello del computer e la versione del sistema. Non contiene schermate, appunti né testo digitato.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Mostra rapporto nel gestore di file</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Salva gesto</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Gesto personalizzato</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Configura direzioni e azioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Nuovo gesto</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Inserisci il nome del gesto</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Nome del gesto</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Descrivi cosa fa questo gesto (facoltativo)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Fai clic su una cella per assegnare un&apos;azione</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Mostra subito l&apos;indicatore</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Mostra l&apos;indicatore del gesto subito alla pressione anziché dopo un breve ritardo.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» non è tra %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Il numero %1 non rientra in %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Tipo non corrispondente: atteso %1 in %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Chiave %1 mancante in %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Atteso %1 ma trovato null in %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON non valido: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Mouse predefinito</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Impostazioni per i nuovi mouse</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Mouse predefinito</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(impostazioni per i nuovi mouse)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Cambia il comportamento di mouse, touchpad e tastiere</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>mouse;touchpad;tastiera;scorrimento;gesti;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Schermata di un&apos;area</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Schermata di tutto lo schermo</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Schermata &amp; modifica</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Scansiona testo &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestore degli appunti</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Selettore di emoji</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Nessun dispositivo selezionato.</translation>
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
        <translation>Mouse</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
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
        <translation>(attivo)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(di un altro programma)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(ignorato)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Passa automaticamente al dispositivo attivo</translation>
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
        <translation>Rapporto salvato</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Il rapporto è stato salvato come %1 e la sua cartella è stata aperta.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Il rapporto è stato salvato come %1.</translation>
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
        <translation>La distanza deve essere &quot;auto&quot;, un numero o una stringa con valore e unità</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Duplica gesto</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Dai un nome al nuovo gesto. Potrai modificarne le azioni in seguito.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Inserisci il nome del gesto</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Tutte le emoji</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Selettore emoji</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Cerca emoji per testo</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Gli aggiornamenti arrivano con il pacchetto</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 si aggiorna con il pacchetto da cui è stato installato: usa gli aggiornamenti software del sistema.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>L&apos;indirizzo del feed degli aggiornamenti non è un indirizzo https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>È disponibile la versione %1 di %2</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Sei aggiornato</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 è la versione più recente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Scarica e installa</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Il pacchetto scaricato non è quello indicato dal feed degli aggiornamenti (il suo SHA-256 è diverso). Non è stato conservato nulla.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Impossibile salvare il pacchetto</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pacchetto scaricato</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Il pacchetto è stato salvato come %1. Aprilo con il tuo installatore di software per installarlo.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Mostra icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Per mostrare le impostazioni, avvia di nuovo %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Ignora gli eventi di altre applicazioni</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Richiedi una funzione</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Fai una donazione</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Se attivo, %1 non modificherà gli eventi inviati da altre applicazioni, come logiops, Solaar o input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrato</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Come fermarlo</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Mouse predefinito</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>È disponibile la versione %1 di %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>È disponibile una nuova versione di %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Aggiorna %1 all&apos;ultima versione</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Aggiorna %1 per restare compatibile con il sistema</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 è occupato da %2: fermalo per usare il dispositivo con %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 è occupato da un altro programma, quindi %2 non può usarlo</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Ferma %1 per usare %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Impossibile leggere la configurazione, quindi l&apos;input passa invariato: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>L'estensione è attiva. Avrà effetto al prossimo accesso.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Il comando %1 non è riuscito. Eseguilo in un terminale per vedere il motivo; avrà effetto al prossimo accesso.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 ha bisogno della sua estensione di GNOME Shell per le impostazioni per applicazione, la gestione delle finestre e le schermate. Attivala con il comando %2; avrà effetto al prossimo accesso.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>l&apos;immagine è di %1 × %2 pixel; si possono aprire immagini fino a %3 pixel per lato.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>l&apos;immagine è di %1 × %2 pixel, più dei %3 MiB di memoria che un&apos;immagine aperta può occupare.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>non è un&apos;immagine, o non è in un formato leggibile.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>i dati dell&apos;immagine sono danneggiati o incompleti.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>impossibile leggere il file.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>impossibile leggere il file (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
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
        <translation>Ins</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
</context>
<context>
    <name>KeyCombinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Premi i tasti...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Nessuna combinazione di tasti</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Assegna azioni a combinazioni di tasti</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Aggiungi scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Modifica scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Gesto personalizzato</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Aggiungi scorciatoia da tastiera</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Assegna sequenza di tasti</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Lingua cambiata</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Riavvia l&apos;applicazione per applicare il cambio di lingua.</translation>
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
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Impossibile esportare i registri.</translation>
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
        <translation>Attiva registrazione dettagliata</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Questa opzione registra tutti gli eventi di input, il che può aumentare l&apos;uso della CPU mentre usi %1, ma può essere utile per la risoluzione dei problemi.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Esporta i registri degli ultimi 5 minuti.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Se stai segnalando un bug, è utile allegare i registri.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Esporta registri</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Apri le sue impostazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Ferma %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 gestisce gli stessi mouse e tastiere di %2, e un dispositivo risponde solo a uno dei due. Per usare %2 con un dispositivo, fai una di queste cose:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Scorri su %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Scorri giù %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Scorri a sinistra %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Scorri a destra %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Ruota pila di finestre su %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Ruota pila di finestre giù %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Esegui: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gesto personalizzato: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Apri: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Tasti: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Scorri su</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Scorri giù</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Pulsante laterale (giù)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Pulsante laterale (su)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Clic pulsante n. %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tasto %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Spazio di lavoro a sinistra</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Spazio di lavoro a destra</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Finestre dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Griglia delle applicazioni</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostra desktop</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Apri cartella Scaricati</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Zoom intelligente</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Aumenta luminosità schermo</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Riduci luminosità schermo</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Alza volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Muto / riattiva audio</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Riproduci / pausa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avanti veloce</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Riavvolgi</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Aumenta luminosità tastiera</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Riduci luminosità tastiera</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Schermata di un&apos;area</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Schermata di tutto lo schermo</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Schermata &amp; modifica</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Schermata di un&apos;area e copia</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Scansiona testo &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Selettore di emoji</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestore degli appunti</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gesto Navigazione desktop &amp; altro</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Gesto predefinito pulsante centrale</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gesto di scorrimento orizzontale</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Gesto predefinito pulsante destro</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gesto di navigazione della pila di finestre</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Gesto predefinito pulsante laterale superiore</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gesto di aggancio finestra</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gesto Centro finestre</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Ruota pila di finestre su</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Ruota pila di finestre giù</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Aggancia finestra alla metà superiore</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Aggancia finestra alla metà inferiore</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Aggancia finestra alla metà sinistra</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Aggancia finestra alla metà destra</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Massimizza finestra</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizza finestra</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Sfoglia finestre ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Sfoglia finestre →</translation>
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
        <translation>Nessun tasto modificatore</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Non consentito senza modificatore</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic sinistro</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic centrale</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Pulsante laterale (giù)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Pulsante laterale (su)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Usa impostazione globale</translation>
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
        <translation>Maiusc</translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation>Nessun modificatore</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Tasti modificatori</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Mappa azioni per %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Assegna azioni a combinazioni di pulsanti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Pulsante clic sinistro</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Pulsante clic destro</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Pulsante clic centrale</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Pulsante sinistro inferiore</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Pulsante sinistro superiore</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Fai clic per assegnare</translation>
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
        <translation>Opzioni di scorrimento del mouse</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Scorrimento invertito</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Alcuni gesti, come lo scorrimento avanti e indietro, potrebbero smettere di funzionare.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Scorrimento fluido</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Modalità di scorrimento</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Il file «%1» non esiste.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Disattiva accelerazione del puntatore</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Accelerazione del puntatore (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Velocità del puntatore (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Ripristina valori di sistema</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Puoi anche premere Ctrl+Maiusc+Super+Z per ripristinare i valori di sistema.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Fai clic per copiare</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Fai clic per incollare</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Accesso all&apos;input</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin deve leggere /dev/input/event* e scrivere /dev/uinput. Concedi questo accesso al tuo account tramite un gruppo e una regola udev (non eseguire mai il programma come root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Poi esci e rientra nella sessione. Qualsiasi programma di quel gruppo può leggere ogni tasto digitato.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Apri nel gestore di file</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Esportazione delle impostazioni non riuscita: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Importazione delle impostazioni non riuscita: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Queste impostazioni eseguono i seguenti comandi o aprono i seguenti elementi quando usi i relativi pulsanti, gesti o scorciatoie:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importazione riuscita</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Le impostazioni sono state importate e applicate.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin deve leggere /dev/input/event* e scrivere su /dev/uinput. Il gruppo tervalin-input ha questo accesso: aggiungi il tuo account (non eseguire mai il programma come root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Riconoscimento del testo…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Il riconoscitore potrebbe star caricando il suo modello di testo</translation>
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
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 supera %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward deve essere true, false, &quot;backOnly&quot; o &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Spessore:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Area di selezione non valida</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Elaborazione dell&apos;immagine non riuscita</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Ritaglio dell&apos;immagine non riuscito</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Testo riconosciuto e copiato negli appunti
«%1»</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Nessun testo trovato nell&apos;area selezionata</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Trascina per creare una casella di testo</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Trascina per selezionare un&apos;area per l&apos;OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Salvato come «%1»</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>Impossibile salvare «%1» come %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Questo sistema non può scrivere file %1. Salvare invece l&apos;immagine modificata come «%2» nella stessa cartella? Il file originale resta invariato.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Salva come PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Modifica schermata</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niente da ripetere</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Elaborazione dell&apos;immagine non riuscita</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Salvare le annotazioni di «%1»?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Se non le salvi, andranno perse alla chiusura dell&apos;editor.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Schermate</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Nessuna schermata</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Schermata acquisita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Nessuna azione</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Cambia orientamento</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Cambia velocità</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Scorrimento invertito</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Alcuni gesti, come lo scorrimento avanti e indietro, potrebbero smettere di funzionare.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Modalità di scorrimento</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Accelerazione dello scorrimento (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Accelerato</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Velocità di scorrimento (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Lo scorrimento è disattivato dalle impostazioni attuali.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Ripristina valori di sistema</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Copia impostazioni dal verticale</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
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
        <translation>Tasti modificatori</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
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
        <translation>Costante</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Mostra icona di notifica</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Cartella delle schermate</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Cambia cartella...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Segnala un problema...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Verranno ripristinati ai valori predefiniti tutte le associazioni dei pulsanti di ogni mouse, le associazioni di scorrimento di ogni touchpad, le impostazioni di scorrimento di ogni mouse e le scorciatoie da tastiera. Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Ignora altre app (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Impostazioni di %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Apri l&apos;app %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Segnala un problema...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Controlla aggiornamenti...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Gli aggiornamenti arrivano con il pacchetto...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Inglese (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Inglese (Regno Unito)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portoghese (Brasile)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portoghese (Portogallo)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Cinese (semplificato)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Cinese (tradizionale)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Apri collegamento</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nessun testo trovato</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Collegamento copiato</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Testo copiato</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Prova a selezionare un&apos;altra area</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Fai clic sul collegamento per aprirlo nel browser</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Salvato negli appunti — pronto da incollare</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gesti del touchpad</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Scorri con 2 dita tenendo premuto %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Gesto a 2 dita rilevato: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Come si usa:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Muovi 2 dita in qualsiasi direzione (su, giù, sinistra, destra)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Oppure fai clic sui pulsanti di direzione sopra per assegnare azioni</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Fai clic su un pulsante di direzione per configurarne l&apos;azione</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Azioni assegnate</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Tieni premuto il tasto %1 e usa 2 dita per scorrere sul touchpad</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Nessun testo trovato</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Traduzione non riuscita</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Tradotto</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzione in corso…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Prova a selezionare un&apos;altra area</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Tradotto da</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduzione tramite</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Impostazioni di traduzione</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Copia traduzione</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzione in corso…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>La traduzione di sistema non è disponibile su questo computer. Apri le impostazioni per scegliere un fornitore.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Chiave API mancante per %1. Apri le impostazioni per aggiungerne una.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Inserisci una nuova chiave per sostituire quella salvata</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Ottieni una chiave su platform.openai.com/api-keys. Salvata nel tuo portachiavi.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Ottieni una chiave su aistudio.google.com/app/apikey. Salvata nel tuo portachiavi.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Ottieni una chiave su console.anthropic.com/settings/keys. Salvata nel tuo portachiavi.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Ottieni una chiave su openrouter.ai/keys. Salvata nel tuo portachiavi.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Copia un ID modello da openrouter.ai/models. Lascia vuoto per usare il predefinito mostrato in grigio.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Lascia vuoto per usare il predefinito mostrato in grigio. Cambialo per provare un modello più nuovo o potente.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Viene usato il servizio di traduzione del sistema. Nessuna chiave API necessaria.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Questo sistema non ha un proprio servizio di traduzione. Scegli un fornitore di IA e aggiungi la sua chiave.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Impostazioni di traduzione</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Scegli un fornitore per la traduzione</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Scegli un fornitore</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Chiave API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Mostra chiave</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID modello</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Usa il modello predefinito integrato</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Impossibile salvare nel portachiavi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Nascondi chiave</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Velocità di scorrimento</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>ripristina</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>usa impostazione globale</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Attiva avanti e indietro universali</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Converti i pulsanti laterali avanti e indietro in gesti di scorrimento per avere avanti e indietro universali.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>usa impostazione globale</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>È disponibile la versione %1 di %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>È disponibile una nuova versione di %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Aggiorna %1 all&apos;ultima versione</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Aggiorna %1 per restare compatibile con il sistema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
</context>
</TS>
