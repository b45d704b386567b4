<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Falta la clau d&apos;API de ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Falta la clau d&apos;API de Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Falta la clau d&apos;API de Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Falta la clau d&apos;API d&apos;OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Resposta no vàlida de %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>El model no ha retornat cap text. Proveu un altre model.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>El filtre de contingut del model ha bloquejat aquest text. Proveu un altre model.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>No s&apos;ha pogut contactar amb %1. Comproveu la connexió de xarxa.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 ha respost amb l’error %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 necessita accés a l&apos;entrada</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Feu clic a «Configura l&apos;accés a l&apos;entrada» i doneu a %1 accés al ratolí i al teclat.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Configura l&apos;accés a l&apos;entrada</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Gest intel·ligent</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Gestió de finestres</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimèdia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclat</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Roda del ratolí</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Botó del ratolí</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Seqüència de tecles</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Obre un fitxer o una aplicació</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Crea&apos;n un de personalitzat</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Selecciona una acció</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Per defecte</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactiva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Edita «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Suprimeix «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Còpia de %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Suprimeix el gest</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Voleu suprimir el gest «%1»?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Això no es pot desfer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>No s&apos;ha pogut obrir el fitxer</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>No s&apos;ha pogut obrir %n fitxer</numerusform>
            <numerusform>No s&apos;han pogut obrir %n fitxers</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>No s&apos;ha pogut obrir «%1»: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>només s&apos;obren fitxers d&apos;aquest ordinador.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>aquest fitxer no existeix.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>és una carpeta.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>no es pot llegir.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Totes les aplicacions</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Configura per a</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Totes les aplicacions</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurades</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En execució</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instal·lades</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Trieu una aplicació</translation>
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
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Accions assignades als botons del ratolí</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restableix els valors per defecte</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Velocitat de seguiment del ratolí</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Velocitat de seguiment</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 és un bucle d&apos;enllaços simbòlics que mai arriba a un fitxer; s&apos;ha deixat tal com era</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>No es pot llegir l&apos;enllaç %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 és una carpeta</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>El fitxer existent %1 no es pot escriure</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>No es pot crear un fitxer temporal per a %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No es pot escriure %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>No es pot substituir %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>S&apos;ha escrit %1, però no es pot obrir la seva carpeta per sincronitzar-la: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>S&apos;ha escrit %1, però no es pot sincronitzar la seva carpeta: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Clic: vista general. Arrossegueu: canvia d&apos;espai de treball o obre la graella d&apos;aplicacions.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Clic: vista general. Arrossegueu amunt/avall: recorre les finestres.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Arrossegueu a l&apos;esquerra o a la dreta per desplaçar-vos horitzontalment.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Clic del mig. Arrossegueu amunt/avall: recorre les finestres.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Clic dret. Arrossegueu en qualsevol direcció per desplaçar-vos.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Captura &amp; edició. Arrossegueu: emoji, escaneig, traducció o còpia.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Arrossegueu per ajustar la finestra activa a una meitat de la pantalla.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Clic: vista general. Amunt / avall: maximitza / minimitza, esquerra / dreta: navega per les finestres.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimèdia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclat</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Roda del ratolí</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Botó del ratolí</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gest personalitzat: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Executa una ordre</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Desplaça amunt...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Desplaça avall...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Desplaça a l&apos;esquerra...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Desplaça a la dreta...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Gira la pila de finestres amunt...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Gira la pila de finestres avall...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acció</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Sense especificar</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Feu clic amb un botó del ratolí o desplaceu-vos</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Comença l&apos;enregistrament</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Assignació de botó nova</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Edita l&apos;assignació de botó</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Botó del ratolí</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Aquest botó del ratolí ja està assignat.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>No es permet assignar una acció al botó esquerre sense tecles modificadores.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Repeteix en mantenir premut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Substitueix per a aquesta aplicació</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Filtra els rebots dels clics</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignora els clics ràpids dins d&apos;un període de temps.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Reinicia el temporitzador en deixar anar</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Botó esquerre</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botó dret</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Botó del mig</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del porta-retalls</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>No hi ha historial del porta-retalls</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n fitxer: %1</numerusform>
            <numerusform>%n fitxers: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Gestor del porta-retalls</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Captures de pantalla</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Porta-retalls</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>No s&apos;ha pogut crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>La configuració ocupa %1 MB, més dels %2 MB que pot tenir un fitxer de configuració.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Codificació no admesa; s&apos;esperava UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Torna a carregar la configuració</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Mostra la configuració al gestor de fitxers...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>No s&apos;ha pogut carregar la configuració: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>No s&apos;ha pogut conservar una còpia del fitxer existent a %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>No s&apos;ha pogut desar la configuració: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Codificació no admesa; s&apos;esperava UTF-8, a la línia %1, columna %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 es deixa tal com és fins que es pugui llegir.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 es deixa tal com és fins que es pugui llegir. Se&apos;n conserva una còpia del text a %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>El fitxer de configuració %1 ha canviat. El voleu tornar a carregar?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ara no</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Torna a carregar</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>No s&apos;ha pogut llegir %1 i es deixa tal com és: corregiu-lo i torneu a carregar la configuració.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Atureu-lo i eviteu que es torni a iniciar: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>O deixeu aquest ratolí fora de /etc/logid.cfg (suprimiu-ne l&apos;entrada de «devices») i reinicieu-lo: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>A l&apos;Input Remapper, trieu aquest dispositiu, premeu Atura i desactiveu-ne la càrrega automàtica</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>O atureu el seu servei i eviteu que es torni a iniciar: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Atureu-lo i eviteu que es torni a iniciar: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>O deixeu fora aquest dispositiu: a cada fitxer de /etc/keyd, afegiu una línia «-VENDOR:PRODUCT» amb els identificadors del dispositiu sota [ids] i executeu: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Atureu el procés kmonad i el servei o l&apos;entrada d&apos;inici de sessió que l&apos;inicia</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>O feu que l&apos;«input» del bloc defcfg de la seva configuració apunti a un altre teclat</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Atureu l&apos;ordre evsieve i el servei o l&apos;script que la inicia</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>O traieu d&apos;aquesta ordre el camí --input d&apos;aquest dispositiu (o la seva opció «grab»)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Atureu-lo i eviteu que es torni a iniciar: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>O deixeu aquest dispositiu fora de les coincidències DEVICE de /etc/interception/udevmon.yaml i reinicieu-lo: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Atureu-lo: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Traieu-lo dels programes que l&apos;escriptori inicia en iniciar la sessió</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>A l&apos;editor de regles del Solaar, desactiveu les regles que actuen sobre aquest ratolí i les seves desviacions de tecles i botons</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>O sortiu del Solaar i traieu-lo dels programes que l&apos;escriptori inicia en iniciar la sessió</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 s&apos;ha tancat inesperadament</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>L&apos;última fallada va ser el %1. Per ajudar a corregir-la, feu clic a Mostra l&apos;informe al gestor de fitxers i envieu el fitxer .zip a l&apos;equip de %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Informa d&apos;un problema</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Feu clic a Mostra l&apos;informe al gestor de fitxers i envieu el fitxer .zip a l&apos;equip de %1, amb unes paraules sobre què ha anat malament.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>L&apos;informe conté el registre de l&apos;aplicació, els seus paràmetres, els detalls de la fallada, el model de l&apos;ordinador i la versió del sistema. No conté captures de pantalla, porta-retalls ni text escrit.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Mostra l&apos;informe al gestor de fitxers</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ara no</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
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
        <translation>Desa el gest</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Gest personalitzat</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Configura les direccions i les accions</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalls</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Gest nou</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Introduïu el nom del gest</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Nom del gest</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Descriviu què fa aquest gest (opcional)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Accions</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Feu clic a una cel·la per assignar una acció</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Mostra l&apos;indicador a l&apos;instant</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Mostra l&apos;indicador del gest en prémer, en lloc de després d&apos;un breu retard.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» no és cap de %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>El nombre %1 no cap a %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Tipus incorrecte: s&apos;esperava %1 a %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Falta la clau %1 a %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>S&apos;esperava %1 però s&apos;ha trobat null a %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON no vàlid: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Ratolí per defecte</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratolí</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Paràmetres per a ratolins nous</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Ratolí per defecte</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(paràmetres per a ratolins nous)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Canvieu com es comporten els ratolins, els ratolins tàctils i els teclats</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>ratolí;ratolí tàctil;touchpad;teclat;desplaçament;gestos;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Captura d&apos;una àrea</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Captura de tota la pantalla</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Captura de pantalla &amp; edició</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Escaneja text &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tradueix</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestor del porta-retalls</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Selector d&apos;emojis</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>No s&apos;ha seleccionat cap dispositiu.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Ratolí tàctil</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratolí</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Desconegut</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Ratolí</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Ratolí tàctil</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(actiu)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(d&apos;un altre programa)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(omès)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Dispositiu</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Canvia automàticament al dispositiu actiu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>S&apos;ha desat l&apos;informe</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>L&apos;informe s&apos;ha desat com a %1 i se n&apos;ha obert la carpeta.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>L&apos;informe s&apos;ha desat com a %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>La distància ha de ser &quot;auto&quot;, un nombre o una cadena amb valor i unitat</translation>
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
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Duplica el gest</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Doneu un nom al gest nou. Podreu editar-ne les accions després.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Introduïu el nom del gest</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Resultats de la cerca</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Tots els emojis</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Selector d&apos;emojis</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Cerca emojis per text</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exporta</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Les actualitzacions arriben amb el paquet</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 s&apos;actualitza amb el paquet des del qual es va instal·lar: utilitzeu les actualitzacions de programari del sistema.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>L&apos;adreça del canal d&apos;actualitzacions no és una adreça https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Hi ha una actualització</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Hi ha disponible la versió %1 de %2</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Obre la pàgina de baixada</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Més tard</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Esteu al dia</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 és la versió més recent.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Ha fallat la comprovació d&apos;actualitzacions</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Baixa i instal·la</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>La baixada ha fallat</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>El paquet baixat no és el que indica el canal d&apos;actualitzacions (el seu SHA-256 és diferent). No s&apos;ha conservat res.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>No s&apos;ha pogut desar el paquet</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Paquet baixat</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>El paquet s&apos;ha desat com a %1. Obriu-lo amb l&apos;instal·lador de programari per instal·lar-lo.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Mostra la icona a la safata</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Per mostrar els paràmetres, torneu a iniciar %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Inicia en iniciar la sessió</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Omet els esdeveniments d&apos;altres aplicacions</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Pàgina web</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Informa d&apos;un error</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Demana una funció</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Fes un donatiu</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Si s&apos;activa, %1 no modificarà els esdeveniments enviats per altres aplicacions, com ara logiops, Solaar o input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalitzat</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Més</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Instal·la l&apos;actualització</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Com aturar-lo</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Ratolí per defecte</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclat</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Hi ha disponible la versió %1 de %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Hi ha disponible una versió nova de %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Actualitzeu %1 a la versió més recent</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Actualitzeu %1 per mantenir la compatibilitat amb el sistema</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%2 té ocupat %1: atureu-lo per utilitzar el dispositiu amb %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>Un altre programa té ocupat %1, per això %2 no el pot utilitzar</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Atureu %1 per utilitzar %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>No s&apos;ha pogut llegir la configuració, de manera que l&apos;entrada passa sense canvis: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>L'extensió s'ha activat. Tindrà efecte en el pròxim inici de sessió.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>L'ordre %1 no ha funcionat. Executeu-la en un terminal per veure'n el motiu; tindrà efecte en el pròxim inici de sessió.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 necessita la seva extensió de GNOME Shell per als paràmetres per aplicació, la gestió de finestres i les captures de pantalla. Activeu-la amb l'ordre %2; tindrà efecte en el pròxim inici de sessió.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activa</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>la imatge fa %1 × %2 píxels; només es poden obrir imatges de fins a %3 píxels de costat.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>la imatge fa %1 × %2 píxels, més que els %3 MiB de memòria que pot ocupar una imatge oberta.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>no és una imatge o no té un format que es pugui llegir.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>les dades de la imatge són malmeses o incompletes.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>no s&apos;ha pogut llegir el fitxer.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>no s&apos;ha pogut llegir el fitxer (%1).</translation>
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
        <translation>Retorn</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espai</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retrocés</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Súper</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Maj</translation>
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
        <translation>Inser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inici</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pàg</translation>
    </message>
</context>
<context>
    <name>KeyCombinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinació de tecles</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Premeu les tecles...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Cap combinació de tecles</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclat</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Dreceres de teclat</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Assigna accions a combinacions de tecles</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Afegeix una drecera de teclat</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Edita la drecera de teclat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acció</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Gest personalitzat</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Dreceres de teclat</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Afegeix una drecera de teclat</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Assigna una pulsació de tecles</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Idioma canviat</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Reinicieu l&apos;aplicació perquè el canvi d&apos;idioma tingui efecte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>No s&apos;han pogut exportar els registres.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>Activa el registre detallat</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Aquesta opció registra tots els esdeveniments d&apos;entrada, cosa que pot augmentar l&apos;ús de la CPU mentre feu servir %1, però pot ser útil per resoldre problemes.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Exporta els registres dels últims 5 minuts.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Si informeu d&apos;un error, és útil adjuntar-hi els registres.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exporta els registres</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Obre&apos;n els paràmetres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Atura %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 fa servir els mateixos ratolins i teclats que %2, i un dispositiu només respon a un dels dos. Per utilitzar %2 amb un dispositiu, feu una d&apos;aquestes accions:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Desplaça amunt %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Desplaça avall %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Desplaça a l&apos;esquerra %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Desplaça a la dreta %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Gira la pila de finestres amunt %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Gira la pila de finestres avall %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Executa: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gest personalitzat: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Obre: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Pulsació: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Desplaça amunt</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desplaça avall</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Desplaça a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplaça a la dreta</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic esquerre</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic dret</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic del mig</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Botó lateral (inferior)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Botó lateral (superior)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Clic del botó núm. %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Per defecte</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactiva</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Un espai de treball a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Un espai de treball a la dreta</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Finestres de l&apos;aplicació</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Graella d&apos;aplicacions</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostra l&apos;escriptori</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Obre la carpeta de baixades</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Zoom intel·ligent</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Amplia</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Redueix</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Augmenta la brillantor de la pantalla</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Disminueix la brillantor de la pantalla</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Apuja el volum</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Abaixa el volum</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Silencia / activa el so</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Reprodueix / pausa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Següent</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avança ràpid</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Rebobina</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Augmenta la brillantor del teclat</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Disminueix la brillantor del teclat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Endavant</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Captura d&apos;una àrea</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Captura de tota la pantalla</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Captura de pantalla &amp; edició</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Captura d&apos;una àrea i copia</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Escaneja text &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tradueix</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Selector d&apos;emojis</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestor del porta-retalls</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gest Navegació per l&apos;escriptori &amp; més</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Gest per defecte del botó del mig</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gest de desplaçament horitzontal</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Gest per defecte del botó dret</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gest de navegació per la pila de finestres</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Gest per defecte del botó lateral superior</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gest d&apos;ajust de finestres</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gest Centre de finestres</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Gira la pila de finestres amunt</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Gira la pila de finestres avall</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Ajusta la finestra a la meitat superior</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Ajusta la finestra a la meitat inferior</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Ajusta la finestra a la meitat esquerra</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Ajusta la finestra a la meitat dreta</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximitza la finestra</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimitza la finestra</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Navega per les finestres ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Navega per les finestres →</translation>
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
        <translation>Sense tecles modificadores</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>No permès sense modificador</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic esquerre</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic dret</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic del mig</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Botó lateral (inferior)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Botó lateral (superior)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Usa el paràmetre global</translation>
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
        <translation>Súper</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation>Sense modificador</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Súper</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Tecles modificadores</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Assigna accions per a %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Assigna accions a combinacions de botons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Botó de clic esquerre</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Botó de clic dret</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Botó de clic del mig</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Botó esquerre inferior</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Botó esquerre superior</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Feu clic per assignar</translation>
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
        <translation>Opcions de desplaçament del ratolí</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restableix els valors per defecte</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Desplaçament invertit</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Alguns gestos, com lliscar enrere i endavant, poden deixar de funcionar.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Desplaçament suau</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Mode de desplaçament</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>El fitxer «%1» no existeix.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Desactiva l&apos;acceleració del punter</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Acceleració del punter (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Velocitat del punter (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Restaura els valors del sistema</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>També podeu prémer Ctrl+Maj+Súper+Z per restaurar els valors del sistema.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Feu clic per copiar</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Feu clic per enganxar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Ha fallat la còpia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fitxer</numerusform>
            <numerusform>%n fitxers</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Accés a l&apos;entrada</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin necessita llegir /dev/input/event* i escriure a /dev/uinput. Doneu aquest accés al vostre compte mitjançant un grup i una regla udev (no executeu mai el programa com a root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Després tanqueu la sessió i torneu a entrar. Qualsevol programa d&apos;aquest grup pot llegir totes les tecles premudes.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Obre al gestor de fitxers</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ha fallat l&apos;exportació</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>No s&apos;ha pogut exportar la configuració: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Ha fallat la importació</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>No s&apos;ha pogut importar la configuració: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importa la configuració</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Aquests paràmetres executen les ordres següents o obren els elements següents quan feu servir els seus botons, gestos o dreceres:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importació correcta</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>S&apos;han importat i aplicat els paràmetres.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporta la configuració</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>El Tervalin ha de llegir /dev/input/event* i escriure a /dev/uinput. El grup tervalin-input té aquest accés: afegiu-hi el vostre compte (no executeu mai el programa com a root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>S&apos;està reconeixent el text…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Potser el reconeixedor està carregant el model de text</translation>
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
        <translation>%1 no és un fitxer normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 supera els %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward ha de ser true, false, &quot;backOnly&quot; o &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Gruix:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Mida:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>L&apos;àrea de selecció no és vàlida</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>No s&apos;ha pogut processar la imatge</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>No s&apos;ha pogut retallar la imatge</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Text reconegut i copiat al porta-retalls
«%1»</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>No s&apos;ha trobat text a l&apos;àrea seleccionada</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Arrossegueu per crear un quadre de text</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Arrossegueu per seleccionar una àrea per a l&apos;OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Desat com a «%1»</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>No s&apos;ha pogut desar</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>«%1» no es pot desar com a %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Aquest sistema no pot escriure fitxers %1. Voleu desar la imatge editada com a «%2» a la mateixa carpeta? El fitxer original es manté igual.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Desa com a PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Desat</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Edita la captura de pantalla</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>No hi ha res a desfer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>No hi ha res a refer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfés</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refés</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>No s&apos;ha pogut processar la imatge</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Voleu desar les anotacions de «%1»?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Si no les deseu, es perdran en tancar l&apos;editor.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descarta</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Captures de pantalla</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>No hi ha captures de pantalla</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>S&apos;ha fet la captura de pantalla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Amunt</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Avall</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreta</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Cap acció</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Canvia l&apos;orientació</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Canvia la velocitat</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horitzontal</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Desplaçament invertit</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Alguns gestos, com lliscar enrere i endavant, poden deixar de funcionar.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Mode de desplaçament</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Acceleració del desplaçament (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Accelerat</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Velocitat del desplaçament (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Ràpid</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>El desplaçament està desactivat pels paràmetres actuals.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Restaura els valors del sistema</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Copia els paràmetres del vertical</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distància</translation>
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
        <translation>Tecles modificadores</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Súper</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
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
        <translation>Constant</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Per píxels</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Paràmetres</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Inicia en iniciar la sessió</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Mostra la icona a la safata</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Carpeta de captures</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Canvia la carpeta...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Obre la carpeta</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Restableix els paràmetres per defecte</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Informa d&apos;un problema...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Surt de %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Això restablirà als valors per defecte totes les assignacions de botons de qualsevol ratolí, les assignacions de desplaçament de qualsevol ratolí tàctil, la configuració de desplaçament de qualsevol ratolí i les dreceres de teclat. Aquesta acció no es pot desfer.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restableix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Omet altres aplicacions (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paràmetres...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Paràmetres de %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Desplaçament</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Punter</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botons</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Obre l&apos;aplicació %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Informa d&apos;un problema...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Comprova si hi ha actualitzacions...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Les actualitzacions arriben amb el paquet...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paràmetres...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Anglès (EUA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Anglès (Regne Unit)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanyol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francès</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemany</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italià</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portuguès (Brasil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portuguès (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandès</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonès</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suec</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danès</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruec</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finès</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rus</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraïnès</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Txec</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Àrab</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreu</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonès</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreà</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Xinès (simplificat)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Xinès (tradicional)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tai</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesi</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Obre l&apos;enllaç</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>No s&apos;ha trobat text</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enllaç copiat</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Text copiat</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Proveu de seleccionar una altra àrea</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Feu clic a l&apos;enllaç per obrir-lo al navegador</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Desat al porta-retalls — a punt per enganxar</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Obre la carpeta</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Suprimeix-ho tot</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gestos del ratolí tàctil</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Llisqueu 2 dits mentre manteniu %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Gest de 2 dits detectat: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Com s&apos;utilitza:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Moveu 2 dits en qualsevol direcció (amunt, avall, esquerra, dreta)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>O feu clic als botons de direcció de dalt per assignar accions</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Feu clic a un botó de direcció per configurar-ne l&apos;acció</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Accions assignades</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Manteniu premuda la tecla %1 i desplaceu-vos amb 2 dits al ratolí tàctil</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactiva</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>No s&apos;ha trobat text</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Ha fallat la traducció</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Traduït</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>S&apos;està traduint…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Proveu de seleccionar una altra àrea</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduït per</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduint amb</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automàtic</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Paràmetres de traducció</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Copia la traducció</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>S&apos;està traduint…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra&apos;n menys</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra&apos;n més</translation>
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
        <translation>La traducció del sistema no està disponible en aquest ordinador. Obriu els paràmetres per triar un proveïdor.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Falta la clau d&apos;API per a %1. Obriu els paràmetres per afegir-ne una.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Introduïu una clau nova per substituir la desada</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Obteniu una clau a platform.openai.com/api-keys. Es desa a l&apos;anell de claus.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Obteniu una clau a aistudio.google.com/app/apikey. Es desa a l&apos;anell de claus.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Obteniu una clau a console.anthropic.com/settings/keys. Es desa a l&apos;anell de claus.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Obteniu una clau a openrouter.ai/keys. Es desa a l&apos;anell de claus.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Copieu qualsevol ID de model d&apos;openrouter.ai/models. Deixeu-ho en blanc per usar el valor per defecte en gris.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Deixeu-ho en blanc per usar el valor per defecte en gris. Canvieu-lo per provar un model més nou o potent.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>S&apos;utilitza el servei de traducció del sistema. No cal cap clau d&apos;API.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Aquest sistema no té servei de traducció propi. Trieu un proveïdor d&apos;IA i afegiu-ne la clau.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Paràmetres de traducció</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Trieu un proveïdor de traducció</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveïdor</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Trieu un proveïdor</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clau d&apos;API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Desat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Mostra la clau</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID del model</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restableix</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Usa el model per defecte integrat</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>No s&apos;ha pogut desar a l&apos;anell de claus</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Amaga la clau</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Velocitat de desplaçament</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>restableix</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>usa el paràmetre global</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Activa enrere i endavant universals</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Converteix els botons laterals enrere i endavant en gestos de lliscar per tenir enrere i endavant universals.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>usa el paràmetre global</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Més tard</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Hi ha una actualització</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Hi ha disponible la versió %1 de %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Hi ha disponible una versió nova de %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instal·la l&apos;actualització</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Cal actualitzar</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Actualitzeu %1 a la versió més recent</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Actualitzeu %1 per mantenir la compatibilitat amb el sistema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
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
