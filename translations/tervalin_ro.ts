<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Lipsește cheia API ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Lipsește cheia API Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Lipsește cheia API Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Lipsește cheia API OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Răspuns nevalid de la %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Modelul nu a returnat niciun text. Încercați alt model.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Filtrul de conținut al modelului a blocat acest text. Încercați alt model.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>%1 nu poate fi contactat. Verificați conexiunea la rețea.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 a răspuns cu eroarea %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 are nevoie de acces la intrare</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Dați clic pe „Configurează accesul la intrare” și acordați lui %1 acces la maus și tastatură.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Configurează accesul la intrare</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Gest inteligent</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Gestionarea ferestrelor</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatură</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Rotița mausului</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Buton maus</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Combinație de taste</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Deschide fișier sau aplicație</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Creează personalizat</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Alege acțiunea</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Dezactivează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Editează „%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Șterge „%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copie %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Șterge gestul</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Ștergeți gestul „%1”?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Acțiunea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Fișierul nu a putut fi deschis</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n fișier nu a putut fi deschis</numerusform>
            <numerusform>%n fișiere nu au putut fi deschise</numerusform>
            <numerusform>%n de fișiere nu au putut fi deschise</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Nu s-a putut deschide „%1”: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>se deschid doar fișiere de pe acest computer.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>fișierul nu există.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>este un dosar.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>nu poate fi citit.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Toate aplicațiile</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Configurează pentru</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Toate aplicațiile</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurate</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>În execuție</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalate</translation>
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
        <translation>Alege aplicația</translation>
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
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Acțiuni atribuite butoanelor mausului</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restabilește implicitele</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Viteza de urmărire a mausului</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Viteza de urmărire</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 este o buclă de legături simbolice care nu ajunge niciodată la un fișier; a fost lăsată așa cum era</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Legătura %1 nu poate fi citită: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 este un dosar</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Fișierul existent %1 nu poate fi scris</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Nu se poate crea un fișier temporar pentru %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nu se poate scrie %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Nu se poate înlocui %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 a fost scris, dar dosarul său nu poate fi deschis pentru sincronizare: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 a fost scris, dar dosarul său nu poate fi sincronizat: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Clic: vedere de ansamblu. Tragere: schimbă spațiul de lucru sau deschide grila de aplicații.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Clic: vedere de ansamblu. Tragere sus/jos: parcurge ferestrele.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Trageți la stânga sau la dreapta pentru derulare orizontală.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Clic mijloc. Tragere sus/jos: parcurge ferestrele.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Clic dreapta. Trageți în orice direcție pentru derulare.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Captură &amp; editare. Tragere: emoji, scanare, traducere sau copiere.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Trageți pentru a alipi fereastra activă de o jumătate de ecran.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Clic: vedere de ansamblu. Sus / jos: maximizare / minimizare, stânga / dreapta: răsfoire ferestre.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Vedere de ansamblu</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captură de ecran</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatură</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Rotița mausului</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Buton maus</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gest personalizat: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Rulează o comandă</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Derulează în sus...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Derulează în jos...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Derulează la stânga...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Derulează la dreapta...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Rotește stiva de ferestre în sus...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Rotește stiva de ferestre în jos...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Nespecificat</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Dați clic cu un buton al mausului sau derulați</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Pornește înregistrarea</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Atribuire nouă de buton</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Editează atribuirea butonului</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Buton maus</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Butonul mausului este deja atribuit.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Nu este permisă atribuirea unei acțiuni butonului stâng fără taste modificatoare.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Repetă la menținere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Creează</translation>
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
        <translation>Editează</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Suprascrie pentru această aplicație</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Filtrează săriturile clicurilor</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignoră clicurile rapide dintr-un anumit interval de timp.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Resetează temporizatorul la eliberare</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Buton stânga</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Buton dreapta</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Buton mijloc</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Istoric clipboard</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Niciun istoric în clipboard</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n fișier: %1</numerusform>
            <numerusform>%n fișiere: %1</numerusform>
            <numerusform>%n de fișiere: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Manager de clipboard</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Capturi de ecran</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Dosarul %1 nu a putut fi creat.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Configurația ocupă %1 MB, mai mult decât cei %2 MB permiși unui fișier de configurație.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Codificare neacceptată, se aștepta UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Reîncarcă configurația</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Arată configurația în managerul de fișiere...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Încărcarea configurației a eșuat: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>O copie a fișierului existent nu a putut fi păstrată în %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Salvarea configurației a eșuat: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Codificare neacceptată, se aștepta UTF-8, la linia %1, coloana %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 rămâne neschimbat până când poate fi citit.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 rămâne neschimbat până când poate fi citit. O copie a textului său este păstrată în %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Fișierul de configurație %1 s-a modificat. Îl reîncărcați?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nu acum</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Reîncarcă</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 nu a putut fi citit și rămâne neschimbat: corectați-l, apoi reîncărcați configurația.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Opriți-l și împiedicați-l să pornească din nou: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Sau lăsați acest mouse în afara /etc/logid.cfg (eliminați intrarea sa din „devices”) și reporniți-l: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>În Input Remapper, alegeți acest dispozitiv, apăsați Stop și dezactivați încărcarea sa automată</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Sau opriți serviciul său și împiedicați-l să pornească din nou: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Opriți-l și împiedicați-l să pornească din nou: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Sau lăsați acest dispozitiv deoparte: în fiecare fișier din /etc/keyd, adăugați o linie „-VENDOR:PRODUCT” cu ID-urile dispozitivului sub [ids], apoi rulați: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Opriți procesul kmonad și serviciul sau intrarea de autentificare care îl pornește</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Sau îndreptați „input” din blocul defcfg al configurației sale spre altă tastatură</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Opriți comanda evsieve și serviciul sau scriptul care o pornește</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Sau eliminați din acea comandă calea --input a acestui dispozitiv (sau opțiunea sa „grab”)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Opriți-l și împiedicați-l să pornească din nou: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Sau lăsați acest dispozitiv în afara potrivirilor DEVICE din /etc/interception/udevmon.yaml și reporniți-l: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Opriți-l: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Eliminați-l din programele pe care desktopul le pornește la autentificare</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>În editorul de reguli Solaar, dezactivați regulile care acționează asupra acestui mouse și devierile sale de taste și butoane</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Sau închideți Solaar și eliminați-l din programele pe care desktopul le pornește la autentificare</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 s-a închis neașteptat</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Ultima defecțiune a avut loc la %1. Pentru a ajuta la remediere, dați clic pe Arată raportul în managerul de fișiere și trimiteți fișierul .zip echipei %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Raportează o problemă</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Dați clic pe Arată raportul în managerul de fișiere și trimiteți fișierul .zip echipei %1, cu câteva cuvinte despre ce nu a mers.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Raportul conține jurnalul propriu al aplicației, setările ei, detaliile defecțiunii, modelul calculatorului și versiunea sistemului. Nu conține capturi de ecran, clipboard sau text tastat.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Arată raportul în managerul de fișiere</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nu acum</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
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
        <translation>Salvează gestul</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Gest personalizat</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Configurează direcțiile și acțiunile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Gest nou</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Introduceți numele gestului</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Numele gestului</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Descrieți ce face acest gest (opțional)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acțiuni</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Dați clic pe o celulă pentru a atribui o acțiune</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Arată indicatorul imediat</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Arată indicatorul gestului imediat la apăsare, nu după o scurtă întârziere.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1” nu este unul dintre %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Numărul %1 nu încape în %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Nepotrivire de tip: se aștepta %1 la %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Lipsește cheia %1 la %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Se aștepta %1, dar s-a găsit null la %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 la %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON nevalid: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Maus implicit</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Setări pentru mausuri noi</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Maus implicit</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(setări pentru mausuri noi)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Schimbați modul în care se comportă mouse-urile, touchpad-urile și tastaturile</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>mouse;touchpad;tastatură;derulare;gesturi;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Captură a unei zone</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Captură a întregului ecran</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Captură de ecran &amp; editare</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Scanează text &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tradu</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Manager de clipboard</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Selector de emoji</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Niciun dispozitiv selectat.</translation>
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
        <translation>Necunoscut</translation>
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
        <translation>(activ)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(al altui program)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(ocolit)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Comută automat la dispozitivul activ</translation>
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
        <translation>Raport salvat</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Raportul a fost salvat ca %1 și dosarul său a fost deschis.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Raportul a fost salvat ca %1.</translation>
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
        <translation>Distanța trebuie să fie &quot;auto&quot;, un număr sau un șir cu valoare și unitate</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplică</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Duplică gestul</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Dați un nume noului gest. Îi puteți edita acțiunile ulterior.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Introduceți numele gestului</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Rezultatele căutării</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Toate emoji</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Selector de emoji</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Caută emoji după text</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Actualizările vin cu pachetul</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 se actualizează odată cu pachetul din care a fost instalat: folosiți actualizările de software ale sistemului.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Adresa fluxului de actualizări nu este o adresă https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versiunea %1 a %2 este disponibilă</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Deschide pagina de descărcare</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Sunteți la zi</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 este cea mai nouă versiune.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Verificarea actualizărilor a eșuat</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Descarcă și instalează</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Descărcarea a eșuat</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Pachetul descărcat nu este cel indicat de fluxul de actualizări (SHA-256 diferă). Nu s-a păstrat nimic.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Pachetul nu a putut fi salvat</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pachet descărcat</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Pachetul a fost salvat ca %1. Deschideți-l cu instalatorul de software pentru a-l instala.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Arată pictograma în tava de sistem</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Pentru a afișa setările, lansați din nou %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Pornește la autentificare</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Ocolește evenimentele altor aplicații</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Pagina principală</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Raportează o eroare</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Cere o funcție</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donează</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Dacă este activat, %1 nu va modifica evenimentele trimise de alte aplicații, cum ar fi logiops, Solaar sau input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Încorporat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mai mult</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplică</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Instalează actualizarea</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Cum se oprește</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Maus implicit</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatură</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versiunea %1 a %2 este disponibilă</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Este disponibilă o versiune nouă a %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Actualizați %1 la cea mai recentă versiune</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Actualizați %1 pentru a rămâne compatibil cu sistemul</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 este ocupat de %2: opriți-l pentru a folosi dispozitivul cu %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 este ocupat de alt program, deci %2 nu îl poate folosi</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Opriți %1 pentru a folosi %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Configurația nu a putut fi citită, așa că intrarea trece neschimbată: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Extensia este activată. Va intra în vigoare la următoarea autentificare.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Comanda %1 nu a reușit. Rulați-o într-un terminal pentru a vedea de ce; va intra în vigoare la următoarea autentificare.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 are nevoie de extensia sa GNOME Shell pentru setările pe aplicație, gestionarea ferestrelor și capturile de ecran. Activați-o cu comanda %2; va intra în vigoare la următoarea autentificare.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activează</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>imaginea are %1 × %2 pixeli; se pot deschide imagini de până la %3 pixeli pe latură.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>imaginea are %1 × %2 pixeli, mai mult decât cei %3 MiB de memorie pe care îi poate ocupa o imagine deschisă.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>nu este o imagine sau nu are un format care poate fi citit.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>datele imaginii sunt deteriorate sau incomplete.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>fișierul nu a putut fi citit.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>fișierul nu a putut fi citit (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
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
        <translation>Spațiu</translation>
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
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinație de taste</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Apăsați tastele...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Nicio combinație de taste</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatură</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scurtături de tastatură</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Atribuie acțiuni combinațiilor de taste</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Adaugă scurtătură de tastatură</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Editează scurtătura de tastatură</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Gest personalizat</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scurtături de tastatură</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Adaugă scurtătură de tastatură</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Atribuie apăsare de taste</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Limba a fost schimbată</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Reporniți aplicația pentru ca schimbarea limbii să aibă efect.</translation>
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
        <translation>Limba sistemului</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Jurnalele nu au putut fi exportate.</translation>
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
        <translation>Activează jurnalizarea detaliată</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Această opțiune înregistrează toate evenimentele de intrare, ceea ce poate crește utilizarea procesorului cât folosiți %1, dar poate ajuta la depanare.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Exportă jurnalele din ultimele 5 minute.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Dacă raportați o eroare, ar fi util să atașați jurnalele.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportă jurnalele</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Deschide setările sale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Oprește %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 folosește aceleași mausuri și tastaturi ca %2, iar un dispozitiv răspunde doar unuia dintre ele. Pentru a folosi %2 cu un dispozitiv, faceți una dintre următoarele:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Derulează în sus %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Derulează în jos %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Derulează la stânga %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Derulează la dreapta %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Rotește stiva de ferestre în sus %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Rotește stiva de ferestre în jos %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Rulează: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gest personalizat: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Deschide: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Apăsare de taste: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Derulează în sus</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Derulează în jos</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Derulează la stânga</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Derulează la dreapta</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic stânga</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic dreapta</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic mijloc</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Buton lateral (jos)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Buton lateral (sus)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Clic pe butonul nr. %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tasta %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Dezactivează</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vedere de ansamblu</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Un spațiu de lucru la stânga</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Un spațiu de lucru la dreapta</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Ferestrele aplicației</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Grila de aplicații</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Arată biroul</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Deschide dosarul de descărcări</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Zoom inteligent</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Crește luminozitatea ecranului</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Scade luminozitatea ecranului</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Crește volumul</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Scade volumul</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Oprește / pornește sunetul</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Redă / pauză</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Următorul</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anteriorul</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Derulare înainte</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Derulare înapoi</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Crește iluminarea tastaturii</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Scade iluminarea tastaturii</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Captură a unei zone</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Captură a întregului ecran</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Captură de ecran &amp; editare</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Captură a unei zone și copiere</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Scanează text &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tradu</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Selector de emoji</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Manager de clipboard</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gest Navigare pe birou &amp; altele</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Gest implicit pentru butonul mijloc</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gest de derulare orizontală</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Gest implicit pentru butonul dreapta</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gest de navigare în stiva de ferestre</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Gest implicit pentru butonul lateral de sus</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gest de alipire a ferestrei</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gest Centrul ferestrelor</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Rotește stiva de ferestre în sus</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Rotește stiva de ferestre în jos</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Alipește fereastra de jumătatea de sus</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Alipește fereastra de jumătatea de jos</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Alipește fereastra de jumătatea stângă</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Alipește fereastra de jumătatea dreaptă</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizează fereastra</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizează fereastra</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Răsfoiește ferestrele ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Răsfoiește ferestrele →</translation>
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
        <translation>Fără taste modificatoare</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Nepermis fără modificator</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic stânga</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic dreapta</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic mijloc</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Buton lateral (jos)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Buton lateral (sus)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Folosește setarea globală</translation>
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
        <translation>Fără modificator</translation>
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
        <translation>Taste modificatoare</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Atribuie acțiuni pentru %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Atribuie acțiuni combinațiilor de butoane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Butonul de clic stânga</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Butonul de clic dreapta</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Butonul de clic mijloc</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Butonul stânga jos</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Butonul stânga sus</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Clic pentru atribuire</translation>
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
        <translation>Opțiuni de derulare a mausului</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restabilește implicitele</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Derulare inversată</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Unele gesturi, cum ar fi glisarea înapoi și înainte, pot înceta să funcționeze.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Derulare lină</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Mod de derulare</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Fișierul „%1” nu există.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Dezactivează accelerarea indicatorului</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Accelerarea cursorului (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Viteza cursorului (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Revino la valorile sistemului</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Puteți apăsa și Ctrl+Shift+Super+Z pentru a reveni la valorile sistemului.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Clic pentru copiere</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Clic pentru lipire</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiat</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Copierea a eșuat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fișier</numerusform>
            <numerusform>%n fișiere</numerusform>
            <numerusform>%n de fișiere</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Acces la intrare</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin trebuie să citească /dev/input/event* și să scrie în /dev/uinput. Acordați acest acces contului dumneavoastră printr-un grup și o regulă udev (nu rulați niciodată programul ca root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Apoi ieșiți din sesiune și intrați din nou. Orice program din acel grup poate citi fiecare tastă apăsată.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Deschide în managerul de fișiere</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Exportarea a eșuat</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Exportul setărilor a eșuat: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Importarea a eșuat</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Importul setărilor a eșuat: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importă setările</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Aceste setări rulează următoarele comenzi sau deschid următoarele elemente când folosiți butoanele, gesturile sau scurtăturile lor:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importare reușită</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Setările au fost importate și aplicate.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportă setările</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin trebuie să citească /dev/input/event* și să scrie în /dev/uinput. Grupul tervalin-input are acest acces: adăugați-vă contul în el (nu rulați niciodată programul ca root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Se recunoaște textul…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Motorul de recunoaștere își încarcă probabil modelul de text</translation>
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
        <translation>%1 nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 depășește %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagine PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward trebuie să fie true, false, &quot;backOnly&quot; sau &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Grosime:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensiune:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Zonă de selecție nevalidă</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Procesarea imaginii a eșuat</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Decuparea imaginii a eșuat</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Text recunoscut și copiat în clipboard
„%1”</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Nu s-a găsit text în zona selectată</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Trageți pentru a crea o casetă de text</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Trageți pentru a selecta o zonă pentru OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Salvat ca „%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Salvarea a eșuat</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>„%1” nu poate fi salvat ca %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Acest sistem nu poate scrie fișiere %1. Salvați în schimb imaginea editată ca „%2” în același dosar? Fișierul original rămâne neschimbat.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Salvează ca PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvat</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Editează captura de ecran</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nimic de anulat</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nimic de refăcut</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Procesarea imaginii a eșuat</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Salvați adnotările pentru „%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Dacă nu le salvați, se pierd la închiderea editorului.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Renunță</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Capturi de ecran</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Nicio captură de ecran</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Captură de ecran realizată</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editează</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Jos</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Nicio acțiune</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Schimbă orientarea</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Schimbă viteza</translation>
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
        <translation>Orizontal</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Derulare inversată</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Unele gesturi, cum ar fi glisarea înapoi și înainte, pot înceta să funcționeze.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Mod de derulare</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Accelerarea derulării (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniar</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Accelerat</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Viteza derulării (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapid</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Derularea este dezactivată de setările curente.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Revino la valorile sistemului</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Copiază setările de la vertical</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanță</translation>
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
        <translation>Taste modificatoare</translation>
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
        <translation>Constant</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Pe pixeli</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Pornește la autentificare</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Pictogramă în tava de sistem</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Dosarul capturilor de ecran</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Schimbă dosarul...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Restabilește setările implicite</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Raportează o problemă...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Ieși din %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Aceasta va readuce la valorile implicite toate asocierile de butoane ale oricărui mouse, asocierile de derulare ale oricărui touchpad, setările de derulare ale oricărui mouse și scurtăturile de tastatură. Această acțiune nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Ocolește alte aplicații (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Setări %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Derulare</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Butoane</translation>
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
        <translation>Deschide aplicația %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Vizitează %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Raportează o problemă...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Caută actualizări...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Actualizările vin cu pachetul...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Engleză (SUA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Engleză (Regatul Unit)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiană</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugheză (Brazilia)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugheză (Portugalia)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandeză</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suedeză</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Daneză</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegiană</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandeză</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turcă</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraineană</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cehă</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greacă</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabă</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraică</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoneză</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreeană</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chineză (simplificată)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chineză (tradițională)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnameză</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandeză</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indoneziană</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Deschide legătura</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nu s-a găsit text</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Legătură copiată</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Text copiat</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Încercați să selectați altă zonă</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Dați clic pe legătură pentru a o deschide în navigator</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Salvat în clipboard — gata de lipit</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Șterge tot</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gesturi touchpad</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Glisați cu 2 degete ținând apăsat %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Gest cu 2 degete detectat: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Mod de folosire:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Mișcați 2 degete în orice direcție (sus, jos, stânga, dreapta)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Sau dați clic pe butoanele de direcție de mai sus pentru a atribui acțiuni</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Dați clic pe un buton de direcție pentru a-i configura acțiunea</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Acțiuni atribuite</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Țineți apăsată tasta %1 și derulați cu 2 degete pe touchpad</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Dezactivează</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Nu s-a găsit text</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Traducerea a eșuat</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Tradus</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Se traduce…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Încercați să selectați altă zonă</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Tradus de</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Se traduce prin</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Setări de traducere</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Copiază traducerea</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Se traduce…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Arată mai puțin</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Arată mai mult</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Traducerea sistemului nu este disponibilă pe acest calculator. Deschideți setările pentru a alege un furnizor.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Lipsește cheia API pentru %1. Deschideți setările pentru a adăuga una.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Introduceți o cheie nouă care să o înlocuiască pe cea stocată</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Obțineți o cheie la platform.openai.com/api-keys. Stocată în inelul de chei.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Obțineți o cheie la aistudio.google.com/app/apikey. Stocată în inelul de chei.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Obțineți o cheie la console.anthropic.com/settings/keys. Stocată în inelul de chei.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Obțineți o cheie la openrouter.ai/keys. Stocată în inelul de chei.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Copiați orice ID de model de pe openrouter.ai/models. Lăsați gol pentru valoarea implicită afișată cu gri.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Lăsați gol pentru valoarea implicită afișată cu gri. Schimbați pentru a încerca un model mai nou sau mai puternic.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Se folosește serviciul de traducere propriu al sistemului. Nu este necesară o cheie API.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Acest sistem nu are un serviciu de traducere propriu. Alegeți un furnizor de IA și adăugați-i cheia.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Setări de traducere</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Alegeți un furnizor de traducere</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Furnizor</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Alegeți un furnizor</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Cheie API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Arată cheia</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID model</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Folosește modelul implicit încorporat</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Nu s-a putut salva în inelul de chei</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Ascunde cheia</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Viteza de derulare</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>resetează</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>folosește setarea globală</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Activează înapoi și înainte universale</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Transformă butoanele laterale înapoi și înainte în gesturi de glisare pentru funcția universală înapoi și înainte.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>folosește setarea globală</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Mai târziu</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Versiunea %1 a %2 este disponibilă</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Este disponibilă o versiune nouă a %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalează actualizarea</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualizare necesară</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Actualizați %1 la cea mai recentă versiune</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Actualizați %1 pentru a rămâne compatibil cu sistemul</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizează</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Fereastră</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Fereastră</translation>
    </message>
</context>
</TS>
