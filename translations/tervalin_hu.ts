<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Hiányzik a ChatGPT API-kulcs</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Hiányzik a Gemini API-kulcs</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Hiányzik a Claude API-kulcs</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Hiányzik az OpenRouter API-kulcs</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Érvénytelen válasz ettől: %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>A modell nem adott vissza szöveget. Próbáljon másik modellt.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>A modell tartalomszűrője letiltotta ezt a szöveget. Próbáljon másik modellt.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>A(z) %1 nem érhető el. Ellenőrizze a hálózati kapcsolatot.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>A(z) %1 %2 hibával válaszolt.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>A(z) %1 hozzáférést kér a bemenethez</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Kattintson a „Bemeneti hozzáférés beállítása” gombra, és adjon a(z) %1 számára hozzáférést az egérhez és a billentyűzethez.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Bemeneti hozzáférés beállítása</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Okos gesztus</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Ablakkezelés</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Képernyőkép</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Kijelző</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Egérgörgő</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Egérgomb</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Billentyűleütés</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Fájl vagy alkalmazás megnyitása</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Egyéni létrehozása</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Művelet kiválasztása</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Letiltás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Szerkesztés: „%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Törlés: „%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 másolata</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Gesztus törlése</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Törli a(z) „%1” gesztust?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Ez nem vonható vissza.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>A fájlt nem sikerült megnyitni</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n fájlt nem sikerült megnyitni</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>A(z) „%1” nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>csak a számítógépen lévő fájlok nyithatók meg.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>nincs ilyen fájl.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>ez egy mappa.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>nem olvasható.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Minden alkalmazás</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Beállítás ehhez</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Minden alkalmazás</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Beállított</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Futó</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Telepített</translation>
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
        <translation>Alkalmazás kiválasztása</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Globális</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Egérgombokhoz rendelt műveletek</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Egér követési sebessége</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Követési sebesség</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 szimbolikus linkek hurka, amely sosem ér el fájlhoz; változatlanul maradt</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Nem olvasható a link: %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 egy mappa</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>A meglévő fájl nem írható: %1</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Nem hozható létre ideiglenes fájl ehhez: %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nem írható: %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Nem cserélhető: %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 kiírva, de a mappája nem nyitható meg a szinkronizáláshoz: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 kiírva, de a mappája nem szinkronizálható: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Kattintás: áttekintés. Húzás: munkaterület váltása vagy az alkalmazásrács megnyitása.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Kattintás: áttekintés. Húzás fel/le: ablakok közti váltás.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Húzza balra vagy jobbra a vízszintes görgetéshez.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Középső kattintás. Húzás fel/le: ablakok közti váltás.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Jobb kattintás. Görgetés bármely irányba húzással.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Képernyőkép &amp; szerkesztés. Húzás: emoji, szkennelés, fordítás, másolás.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Húzással igazítsa az aktív ablakot a képernyő egyik felére.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Kattintás: áttekintés. Fel / le: maximalizálás / minimalizálás, balra / jobbra: ablakok böngészése.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Áttekintés</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Képernyőkép</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Kijelző</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Egérgörgő</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Egérgomb</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Egyéni gesztus: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Parancs futtatása</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Görgetés fel...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Görgetés le...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Görgetés balra...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Görgetés jobbra...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Ablakköteg forgatása felfelé...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Ablakköteg forgatása lefelé...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Nincs megadva</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Kattintson egy egérgombbal vagy görgessen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Rögzítés indítása</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Új gombhozzárendelés</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Gombhozzárendelés szerkesztése</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Egérgomb</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Ez az egérgomb már hozzá van rendelve.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>A bal gombhoz módosító billentyűk nélkül nem rendelhető művelet.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Ismétlés nyomva tartáskor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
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
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Felülírás ennél az alkalmazásnál</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Gombpergés szűrése</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Adott időn belüli gyors kattintások figyelmen kívül hagyása.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Időzítő nullázása felengedéskor</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Bal gomb</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Jobb gomb</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Középső gomb</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Vágólap előzményei</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Nincsenek vágólap-előzmények</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n fájl: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Vágólapkezelő</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Képernyőképek</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Vágólap</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Nem hozható létre a mappa: %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>A beállítások %1 MB-ot foglalnak, többet, mint a beállításfájl számára megengedett %2 MB.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Nem támogatott kódolás, UTF-8 az elvárt</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Beállítások újratöltése</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Beállítások megjelenítése a fájlkezelőben...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>A beállítások betöltése sikertelen: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>A meglévő fájl másolata nem őrizhető meg itt: %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>A beállítások mentése sikertelen: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Nem támogatott kódolás, UTF-8 az elvárt, a(z) %1. sor %2. oszlopában</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>A(z) %1 változatlan marad, amíg be nem olvasható.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>A(z) %1 változatlan marad, amíg be nem olvasható. Szövegének másolata itt található: %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>A(z) %1 beállításfájl megváltozott. Újra betölti?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Most nem</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Újratöltés</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>A(z) %1 nem olvasható, ezért változatlan marad: javítsa ki, majd töltse be újra a beállításokat.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Állítsa le, és akadályozza meg az újraindulását: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Vagy hagyja ki ezt az egeret az /etc/logid.cfg fájlból (törölje a bejegyzését a „devices” részből), és indítsa újra: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Az Input Remapperben válassza ki ezt az eszközt, nyomja meg a Leállítás gombot, és kapcsolja ki az automatikus betöltését</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Vagy állítsa le a szolgáltatását, és akadályozza meg az újraindulását: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Állítsa le, és akadályozza meg az újraindulását: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Vagy hagyja ki ezt az eszközt: az /etc/keyd minden fájljában adjon hozzá az [ids] alá egy „-VENDOR:PRODUCT” sort az eszköz azonosítóival, majd futtassa: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Állítsa le a kmonad folyamatot, és a szolgáltatást vagy bejelentkezési elemet, amely elindítja</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Vagy irányítsa a konfigurációja defcfg blokkjának „input” értékét egy másik billentyűzetre</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Állítsa le az evsieve parancsot, és a szolgáltatást vagy parancsfájlt, amely elindítja</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Vagy törölje az eszköz --input útvonalát (vagy „grab” kapcsolóját) abból a parancsból</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Állítsa le, és akadályozza meg az újraindulását: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Vagy hagyja ki ezt az eszközt az /etc/interception/udevmon.yaml DEVICE egyezéseiből, és indítsa újra: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Állítsa le: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Távolítsa el a bejelentkezéskor induló programok közül</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>A Solaar szabályszerkesztőjében kapcsolja ki az erre az egérre ható szabályokat, valamint billentyűinek és gombjainak átirányításait</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Vagy lépjen ki a Solaarból, és távolítsa el a bejelentkezéskor induló programok közül</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>A(z) %1 váratlanul kilépett</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Az utolsó összeomlás ideje: %1. A javításhoz kattintson a Jelentés megjelenítése a fájlkezelőben gombra, és küldje el a .zip fájlt a(z) %2 csapatának.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Probléma jelentése</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Kattintson a Jelentés megjelenítése a fájlkezelőben gombra, és küldje el a .zip fájlt a(z) %1 csapatának pár szóval arról, mi romlott el.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>A jelentés tartalmazza az alkalmazás saját naplóját, beállításait, az összeomlás részleteit, a számítógép típusát és a rendszer verzióját. Nem tartalmaz képernyőképet, vágólapot vagy begépelt szöveget.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Jelentés megjelenítése a fájlkezelőben</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Most nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Gesztus mentése</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Egyéni gesztus</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Irányok és műveletek beállítása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Új gesztus</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Adja meg a gesztus nevét</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Gesztus neve</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Írja le, mit csinál ez a gesztus (nem kötelező)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Műveletek</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Kattintson egy cellára a művelet hozzárendeléséhez</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Jelző azonnali megjelenítése</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>A gesztusjelző megjelenítése azonnal lenyomáskor, rövid késleltetés helyett.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1” nem eleme ennek: %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>A(z) %1 szám nem fér el ebben: %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Típuseltérés: várt %1, hely: %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Hiányzó kulcs: %1, hely: %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Várt %1, de null található, hely: %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1, hely: %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Érvénytelen JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Alapértelmezett egér</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Egér</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Új egerek beállításai</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Alapértelmezett egér</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(új egerek beállításai)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Az egerek, érintőtáblák és billentyűzetek viselkedésének módosítása</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>egér;érintőtábla;touchpad;billentyűzet;görgetés;gesztusok;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Terület képernyőképe</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Teljes képernyő képe</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Képernyőkép &amp; szerkesztés</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Szöveg &amp; QR beolvasása</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Fordítás</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Vágólapkezelő</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojiválasztó</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Nincs kiválasztott eszköz.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Érintőtábla</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Egér</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Egér</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Érintőtábla</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(aktív)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(másik programé)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(átengedve)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Automatikus váltás az aktív eszközre</translation>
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
        <translation>Jelentés mentve</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>A jelentés mentve ezzel a névvel: %1, és a mappája megnyílt.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>A jelentés mentve ezzel a névvel: %1.</translation>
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
        <translation>A távolság &quot;auto&quot;, szám, vagy értéket és mértékegységet megadó karakterlánc lehet</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Kettőzés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Gesztus kettőzése</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Adjon nevet az új gesztusnak. A műveleteit később szerkesztheti.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Adja meg a gesztus nevét</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Keresési eredmények</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Minden emoji</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Emojiválasztó</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Emoji keresése szöveggel</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>A frissítések a csomaggal érkeznek</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>A(z) %1 a telepítéshez használt csomaggal frissül: használja a rendszer szoftverfrissítéseit.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>A frissítési hírcsatorna címe nem https-cím.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Elérhető: %2 %1 verzió</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Letöltési oldal megnyitása</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Később</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Naprakész</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>A(z) %1 %2 a legújabb verzió.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>A frissítések keresése sikertelen</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Letöltés és telepítés</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>A letöltés sikertelen</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>A letöltött csomag nem az, amelyet a frissítési hírcsatorna megad (az SHA-256 eltér). Semmi sem maradt meg.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>A csomag nem menthető</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>A csomag letöltve</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>A csomag mentve ezen a néven: %1. Nyissa meg a szoftvertelepítővel a telepítéshez.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Tálcaikon megjelenítése</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>A beállítások megjelenítéséhez indítsa el újra: %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Indítás bejelentkezéskor</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Más alkalmazások eseményeinek átengedése</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Honlap</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Hibajelentés</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Funkciókérés</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Adományozás</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Ha be van kapcsolva, a(z) %1 nem módosítja más alkalmazások, például a logiops, Solaar vagy input-remapper által küldött eseményeket.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kattintás</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Beépített</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Kettőzés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Frissítés telepítése</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Hogyan állítható le</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Alapértelmezett egér</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Elérhető: %2 %1 verzió</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Elérhető a(z) %1 új verziója</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Frissítse a(z) %1 alkalmazást a legújabb verzióra</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Frissítse a(z) %1 alkalmazást a rendszerrel való kompatibilitás érdekében</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>A(z) %1 eszközt a(z) %2 foglalja: állítsa le, hogy a(z) %3 használhassa</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>A(z) %1 eszközt egy másik program foglalja, így a(z) %2 nem tudja használni</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Állítsa le ezt: %1, hogy használhassa ezt: %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>A beállítások nem olvashatók, ezért a bevitel változatlanul halad át: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>A kiterjesztés be van kapcsolva. A következő bejelentkezéskor lép életbe.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>A(z) %1 parancs nem sikerült. Futtassa egy terminálban, hogy lássa, miért; a következő bejelentkezéskor lép életbe.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>A(z) %1 programnak szüksége van a GNOME Shell-kiterjesztésére az alkalmazásonkénti beállításokhoz, az ablakkezeléshez és a képernyőképekhez. Kapcsolja be a(z) %2 paranccsal; a következő bejelentkezéskor lép életbe.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bekapcsolás</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>a kép %1 × %2 képpont; legfeljebb %3 képpont oldalhosszú képek nyithatók meg.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>a kép %1 × %2 képpont, több, mint az a %3 MiB memória, amelyet egy megnyitott kép elfoglalhat.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>ez nem kép, vagy nem olvasható formátumú.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>a kép adatai sérültek vagy hiányosak.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>a fájl nem olvasható.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>a fájl nem olvasható (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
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
        <translation>Szóköz</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Billentyűkombináció</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Nyomja le a billentyűket...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Nincs billentyűkombináció</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Gyorsbillentyűk</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Műveletek hozzárendelése billentyűkombinációkhoz</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Gyorsbillentyű hozzáadása</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Gyorsbillentyű szerkesztése</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Egyéni gesztus</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Gyorsbillentyűk</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Gyorsbillentyű hozzáadása</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Billentyűleütés hozzárendelése</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Nyelv módosítva</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Indítsa újra az alkalmazást a nyelvváltás érvénybe lépéséhez.</translation>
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
        <translation>Rendszer nyelve</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>A naplókat nem sikerült exportálni.</translation>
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
        <translation>Részletes naplózás bekapcsolása</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Ez a beállítás minden bemeneti eseményt naplóz, ami a(z) %1 használata közben növelheti a processzorhasználatot, de hibakereséskor hasznos lehet.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Az utolsó 5 perc naplóinak exportálása.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Ha hibát jelent, hasznos csatolni a naplókat.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Naplók exportálása</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Beállításainak megnyitása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 leállítása</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>A(z) %1 ugyanazokat az egereket és billentyűzeteket kezeli, mint a(z) %2, és egy eszköz csak az egyiknek válaszol. A(z) %2 egy eszközzel való használatához tegye a következők egyikét:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Görgetés fel %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Görgetés le %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Görgetés balra %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Görgetés jobbra %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Ablakverem forgatása fel %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Ablakverem forgatása le %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Futtatás: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Egyéni gesztus: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Megnyitás: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Billentyűleütés: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Görgetés fel</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Görgetés le</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Görgetés balra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Görgetés jobbra</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Bal kattintás</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Jobb kattintás</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Középső kattintás</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Oldalsó gomb (alsó)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Oldalsó gomb (felső)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>#%1 gomb kattintás</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>%1 billentyű</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Letiltás</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Áttekintés</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Egy munkaterülettel balra</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Egy munkaterülettel jobbra</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Alkalmazás ablakai</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Alkalmazásrács</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Asztal megjelenítése</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Letöltések mappa megnyitása</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Intelligens nagyítás</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Kijelző fényerejének növelése</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Kijelző fényerejének csökkentése</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Hangerő növelése</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Hangerő csökkentése</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Némítás / némítás feloldása</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Lejátszás / szünet</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Előretekerés</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Visszatekerés</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Billentyűzet-világítás növelése</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Billentyűzet-világítás csökkentése</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Terület képernyőképe</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Teljes képernyő képe</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Képernyőkép &amp; szerkesztés</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Terület képe és másolás</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Szöveg &amp; QR beolvasása</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Fordítás</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emojiválasztó</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Vágólapkezelő</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Asztali navigáció &amp; egyebek gesztus</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Alapértelmezett középső gomb gesztus</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Vízszintes görgetés gesztus</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Alapértelmezett jobb gomb gesztus</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Ablakverem-navigáció gesztus</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Alapértelmezett felső oldalsó gomb gesztus</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Ablakigazítás gesztus</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Ablakközpont gesztus</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Ablakverem forgatása fel</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Ablakverem forgatása le</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Ablak igazítása a felső félre</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Ablak igazítása az alsó félre</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Ablak igazítása a bal félre</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Ablak igazítása a jobb félre</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Ablak maximalizálása</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Ablak minimalizálása</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Ablakok böngészése ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Ablakok böngészése →</translation>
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
        <translation>Nincsenek módosító billentyűk</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Módosító nélkül nem engedélyezett</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Bal kattintás</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Jobb kattintás</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Középső kattintás</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Oldalsó gomb (alsó)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Oldalsó gomb (felső)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Globális beállítás használata</translation>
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
        <translation>Nincs módosító</translation>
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
        <translation>Módosító billentyűk</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Műveletek hozzárendelése: %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Műveletek hozzárendelése gombkombinációkhoz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Bal kattintás gomb</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Jobb kattintás gomb</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Középső kattintás gomb</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Bal alsó gomb</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Bal felső gomb</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Kattintson a hozzárendeléshez</translation>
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
        <translation>Egérgörgetési beállítások</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Fordított görgetés</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Egyes gesztusok, például a vissza és előre legyintés, leállhatnak.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Sima görgetés</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Görgetési mód</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>A(z) „%1” fájl nem létezik.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Mutatógyorsítás kikapcsolása</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Mutatógyorsítás (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Mutatósebesség (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Rendszer alapértékeinek visszaállítása</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>A Ctrl+Shift+Super+Z lenyomásával is visszaállíthatja a rendszer alapértékeit.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Kattintson a másoláshoz</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Kattintson a beillesztéshez</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Másolva</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>A másolás sikertelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fájl</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Bemeneti hozzáférés</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>A Tervalin programnak olvasnia kell a /dev/input/event* fájlokat és írnia a /dev/uinput eszközt. Adja meg ezt a hozzáférést fiókjának egy csoporttal és egy udev-szabállyal (soha ne futtassa a programot rootként):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Ezután jelentkezzen ki, majd be. A csoport bármely programja olvashat minden leütött billentyűt.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Megnyitás a fájlkezelőben</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Az exportálás sikertelen</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>A beállítások exportálása sikertelen: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Az importálás sikertelen</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>A beállítások importálása sikertelen: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Beállítások importálása</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Ezek a beállítások a következő parancsokat futtatják vagy elemeket nyitják meg, amikor a gombjaikat, gesztusaikat vagy gyorsbillentyűiket használja:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Sikeres importálás</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>A beállítások importálva és alkalmazva.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Beállítások exportálása</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>A Tervalinnak olvasnia kell a /dev/input/event* eszközöket és írnia a /dev/uinput eszközt. A tervalin-input csoport rendelkezik ezzel a hozzáféréssel: adja hozzá a fiókját (soha ne futtassa a programot root-ként):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Szövegfelismerés…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>A felismerő talán épp a szövegmodelljét tölti be</translation>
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
        <translation>%1 nem szabályos fájl</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 nagyobb, mint %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-kép (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>Az UniversalBackForward értéke true, false, &quot;backOnly&quot; vagy &quot;forwardOnly&quot; lehet</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Vastagság:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Érvénytelen kijelölési terület</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>A kép feldolgozása sikertelen</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>A kép levágása sikertelen</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>A szöveg felismerve és a vágólapra másolva
„%1”</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Nem található szöveg a kijelölt területen</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Húzással hozzon létre szövegdobozt</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Húzással jelöljön ki területet a felismeréshez</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Mentve: „%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>A mentés sikertelen</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>„%1” nem menthető ebben a formátumban: %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Ez a rendszer nem tud %1 fájlokat írni. Inkább „%2” néven menti a szerkesztett képet ugyanabba a mappába? Az eredeti fájl változatlan marad.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Mentés PNG-ként</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Mentve</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Képernyőkép szerkesztése</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nincs mit visszavonni</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nincs mit újra végrehajtani</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>A kép feldolgozása sikertelen</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Menti a(z) „%1” jegyzeteit?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Ha nem menti őket, a szerkesztő bezárásakor elvesznek.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Képernyőképek</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Nincsenek képernyőképek</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Képernyőkép elkészült</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Nincs művelet</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Irány váltása</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Sebesség módosítása</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Függőleges</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vízszintes</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Fordított görgetés</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Egyes gesztusok, például a vissza és előre legyintés, leállhatnak.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Görgetési mód</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Görgetésgyorsítás (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineáris</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Gyorsított</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Görgetési sebesség (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lassú</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Gyors</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>A görgetés a jelenlegi beállítások miatt ki van kapcsolva.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Rendszer alapértékeinek visszaállítása</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Beállítások másolása a függőlegesből</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Távolság</translation>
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
        <translation>Módosító billentyűk</translation>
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
        <translation>Egyenletes</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Képpontonként</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Indítás bejelentkezéskor</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Tálcaikon megjelenítése</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Képernyőképek mappája</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Mappa módosítása...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Alapértelmezett beállítások visszaállítása</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Probléma jelentése...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Kilépés: %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Ez visszaállítja az alapértékekre minden egér gombhozzárendeléseit, minden érintőtábla görgetési hozzárendeléseit, minden egér görgetési beállításait és a gyorsbillentyűket. Ez a művelet nem vonható vissza.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Más alkalmazások átengedése (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 beállításai</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Görgetés</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mutató</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Gombok</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>%1 alkalmazás megnyitása</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 felkeresése</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Probléma jelentése...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Frissítések keresése...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>A frissítések a csomaggal érkeznek...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Angol (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Angol (Egyesült Királyság)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugál (Brazília)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugál (Portugália)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holland</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svéd</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvég</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Török</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrán</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cseh</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Görög</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Héber</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreai</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Kínai (egyszerűsített)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Kínai (hagyományos)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnámi</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonéz</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Hivatkozás megnyitása</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nem található szöveg</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Hivatkozás másolva</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Szöveg másolva</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Próbáljon másik területet kijelölni</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Kattintson a hivatkozásra a böngészőben való megnyitáshoz</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>A vágólapra mentve — beilleszthető</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Összes törlése</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Érintőtábla-gesztusok</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Húzzon 2 ujjal, miközben nyomva tartja: %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Észlelt 2 ujjas gesztus: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Használat:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Mozgassa 2 ujját bármely irányba (fel, le, balra, jobbra)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Vagy kattintson a fenti iránygombokra a műveletek hozzárendeléséhez</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Kattintson egy iránygombra a művelete beállításához</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Hozzárendelt műveletek</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Tartsa nyomva a(z) %1 billentyűt, és görgessen 2 ujjal az érintőtáblán</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Letiltás</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Nem található szöveg</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>A fordítás sikertelen</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Lefordítva</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Fordítás…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Próbáljon másik területet kijelölni</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Fordította</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Fordítás ezzel</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Fordítási beállítások</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Eredeti</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Fordítás másolása</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Fordítás…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Kevesebb</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Több</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>A rendszerfordítás nem érhető el ezen a számítógépen. Nyissa meg a beállításokat egy szolgáltató kiválasztásához.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Hiányzik az API-kulcs ehhez: %1. Nyissa meg a beállításokat egy kulcs hozzáadásához.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Adjon meg új kulcsot a tárolt helyett</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Kulcsot a platform.openai.com/api-keys oldalon kaphat. A kulcstartóban tárolódik.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Kulcsot az aistudio.google.com/app/apikey oldalon kaphat. A kulcstartóban tárolódik.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Kulcsot a console.anthropic.com/settings/keys oldalon kaphat. A kulcstartóban tárolódik.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Kulcsot az openrouter.ai/keys oldalon kaphat. A kulcstartóban tárolódik.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Másoljon bármely modellazonosítót az openrouter.ai/models oldalról. Hagyja üresen a szürkén látható alapértékhez.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Hagyja üresen a szürkén látható alapértékhez. Írja felül újabb vagy erősebb modell kipróbálásához.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>A rendszer saját fordítószolgáltatása van használatban. Nem kell API-kulcs.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Ennek a rendszernek nincs saját fordítószolgáltatása. Válasszon MI-szolgáltatót, és adja meg a kulcsát.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Fordítási beállítások</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Válasszon fordítási szolgáltatót</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Szolgáltató</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Válasszon szolgáltatót</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-kulcs</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Mentve</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Kulcs megjelenítése</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Modellazonosító</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>A beépített alapértelmezett modell használata</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Nem sikerült menteni a kulcstartóba</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Kulcs elrejtése</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Görgetési sebesség</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>visszaállítás</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>globális beállítás használata</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Univerzális vissza és előre bekapcsolása</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>A vissza és előre oldalsó gombok legyintő gesztusokká alakítása az univerzális vissza és előre funkcióhoz.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>globális beállítás használata</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Később</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Elérhető: %2 %1 verzió</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Elérhető a(z) %1 új verziója</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Frissítés telepítése</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Frissítés szükséges</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Frissítse a(z) %1 alkalmazást a legújabb verzióra</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Frissítse a(z) %1 alkalmazást a rendszerrel való kompatibilitás érdekében</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Ablak</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Ablak</translation>
    </message>
</context>
</TS>
