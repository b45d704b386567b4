<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Brak klucza API ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Brak klucza API Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Brak klucza API Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Brak klucza API OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Nieprawidłowa odpowiedź od %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Model nie zwrócił tekstu. Spróbuj innego modelu.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Filtr treści modelu zablokował ten tekst. Spróbuj innego modelu.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Nie można połączyć się z %1. Sprawdź połączenie sieciowe.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 odpowiedział błędem %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 wymaga dostępu do wejścia</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Kliknij „Skonfiguruj dostęp do wejścia” i daj programowi %1 dostęp do myszy i klawiatury.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Skonfiguruj dostęp do wejścia</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Inteligentny gest</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Zarządzanie oknami</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Kółko myszy</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Przycisk myszy</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Naciśnięcie klawiszy</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Otwórz plik lub aplikację</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Utwórz własny</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Wybierz działanie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Edytuj „%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Usuń „%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 (kopia)</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Usuń gest</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Usunąć gest „%1”?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n plik nie mógł zostać otwarty</numerusform>
            <numerusform>%n pliki nie mogły zostać otwarte</numerusform>
            <numerusform>%n plików nie mogło zostać otwartych</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>otwierane są tylko pliki na tym komputerze.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>taki plik nie istnieje.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>to jest folder.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>nie można go odczytać.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Wszystkie programy</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Konfiguruj dla</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Wszystkie programy</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Skonfigurowane</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomione</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowane</translation>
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
        <translation>Wybierz program</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Globalne</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Działania przypisane do przycisków myszy</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Szybkość śledzenia myszy</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Szybkość śledzenia</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 to pętla dowiązań symbolicznych, która nigdy nie prowadzi do pliku; pozostawiono ją bez zmian</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Nie można odczytać dowiązania %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 jest katalogiem</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Istniejący plik %1 nie jest zapisywalny</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Nie można utworzyć pliku tymczasowego dla %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>Zapisano %1, ale nie można otworzyć jego katalogu, aby go zsynchronizować: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>Zapisano %1, ale nie można zsynchronizować jego katalogu: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Kliknięcie: podgląd. Przeciągnięcie: zmiana obszaru roboczego lub siatka programów.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Kliknięcie: podgląd. Przeciągnij w górę/dół, aby przełączać okna.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Przeciągnij w lewo lub w prawo, aby przewijać w poziomie.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Środkowy klik. Przeciągnij w górę/dół, aby przełączać okna.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Prawy klik. Przeciągnij w dowolnym kierunku, aby przewijać.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Zrzut &amp; edycja. Przeciągnij: emoji, skan, tłumaczenie lub kopia.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Przeciągnij, aby przyciągnąć aktywne okno do połowy ekranu.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Kliknięcie: podgląd. Góra / dół: maksymalizuj / minimalizuj, lewo / prawo: przeglądaj okna.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Kółko myszy</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Przycisk myszy</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Własny gest: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Uruchom polecenie</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Przewiń w górę...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Przewiń w dół...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Przewiń w lewo...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Przewiń w prawo...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Obróć stos okien w górę...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Obróć stos okien w dół...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Nie określono</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Kliknij przycisk myszy lub przewiń</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Nowe przypisanie przycisku</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Edytuj przypisanie przycisku</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Przycisk myszy</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Ten przycisk myszy jest już przypisany.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Nie można przypisać działania do lewego przycisku bez klawiszy modyfikujących.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Powtarzaj przy przytrzymaniu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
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
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Zastąp dla tego programu</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Eliminacja drgań przycisków</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignoruje szybkie kliknięcia w określonym czasie.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Zeruj licznik po puszczeniu przycisku</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Środkowy przycisk</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historia schowka</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Brak historii schowka</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n plik: %1</numerusform>
            <numerusform>%n pliki: %1</numerusform>
            <numerusform>%n plików: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Menedżer schowka</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Nie można utworzyć katalogu %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Konfiguracja zajmuje %1 MB, więcej niż %2 MB dozwolone dla pliku konfiguracji.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Nieobsługiwane kodowanie, oczekiwano UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Wczytaj ponownie konfigurację</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Pokaż konfigurację w menedżerze plików...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Wczytanie konfiguracji się nie powiodło: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Nie można zachować kopii istniejącego pliku w %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Zapisanie konfiguracji się nie powiodło: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Nieobsługiwane kodowanie, oczekiwano UTF-8, w wierszu %1, w kolumnie %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 pozostaje bez zmian, dopóki nie da się go odczytać.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 pozostaje bez zmian, dopóki nie da się go odczytać. Kopia jego tekstu jest zachowana w %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Plik konfiguracji %1 się zmienił. Wczytać go ponownie?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Wczytaj ponownie</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>Nie można odczytać %1, więc pozostaje bez zmian: popraw go, a potem wczytaj konfigurację ponownie.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Zatrzymaj go i nie pozwól mu uruchomić się ponownie: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Lub wyłącz tę mysz z /etc/logid.cfg (usuń jej wpis z „devices”) i uruchom go ponownie: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>W Input Remapper wybierz to urządzenie, naciśnij Zatrzymaj i wyłącz jego automatyczne wczytywanie</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Lub zatrzymaj jego usługę i nie pozwól jej uruchomić się ponownie: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Zatrzymaj go i nie pozwól mu uruchomić się ponownie: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Lub wyłącz to urządzenie: w każdym pliku w /etc/keyd dodaj wiersz „-VENDOR:PRODUCT” z identyfikatorami urządzenia w sekcji [ids], a następnie uruchom: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Zatrzymaj proces kmonad oraz usługę lub wpis logowania, który go uruchamia</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Lub skieruj „input” bloku defcfg jego konfiguracji na inną klawiaturę</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Zatrzymaj polecenie evsieve oraz usługę lub skrypt, który je uruchamia</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Lub usuń z tego polecenia ścieżkę --input tego urządzenia (lub jego opcję „grab”)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Zatrzymaj go i nie pozwól mu uruchomić się ponownie: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Lub wyłącz to urządzenie z dopasowań DEVICE w /etc/interception/udevmon.yaml i uruchom go ponownie: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Zatrzymaj go: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Usuń go z programów uruchamianych przez środowisko przy logowaniu</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>W edytorze reguł Solaar wyłącz reguły działające na tę mysz oraz jej przekierowania klawiszy i przycisków</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Lub zamknij Solaar i usuń go z programów uruchamianych przez środowisko przy logowaniu</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 nieoczekiwanie zakończył działanie</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Ostatnia awaria wystąpiła %1. Aby pomóc ją naprawić, kliknij Pokaż raport w menedżerze plików i wyślij plik .zip do zespołu %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Kliknij Pokaż raport w menedżerze plików i wyślij plik .zip do zespołu %1, dodając kilka słów o tym, co poszło nie tak.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Raport zawiera dziennik programu, jego ustawienia, szczegóły awarii, model komputera i wersję systemu. Nie zawiera zrzutów ekranu, schowka ani wpisanego tekstu.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Pokaż raport w menedżerze plików</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Zapisz gest</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Własny gest</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Skonfiguruj kierunki i działania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Nowy gest</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Wpisz nazwę gestu</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Nazwa gestu</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Opisz, co robi ten gest (opcjonalnie)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Kliknij komórkę, aby przypisać działanie</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Pokazuj wskaźnik od razu</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Pokazuje wskaźnik gestu od razu po naciśnięciu zamiast po krótkim opóźnieniu.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1” nie należy do %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Liczba %1 nie mieści się w %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Niezgodny typ: oczekiwano %1 w %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Brak klucza %1 w %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Oczekiwano %1, ale znaleziono null w %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Nieprawidłowy JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Domyślna mysz</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Ustawienia dla nowych myszy</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Domyślna mysz</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(ustawienia dla nowych myszy)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Zmień działanie myszy, paneli dotykowych i klawiatur</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>mysz;panel dotykowy;touchpad;klawiatura;przewijanie;gesty;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Zrzut obszaru</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Zrzut całego ekranu</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Zrzut ekranu &amp; edycja</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skanuj tekst &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Przetłumacz</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Menedżer schowka</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Wybór emoji</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Nie wybrano urządzenia.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Panel dotykowy</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Panel dotykowy</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(aktywne)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(innego programu)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(pomijane)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Automatycznie przełączaj na aktywne urządzenie</translation>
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
        <translation>Zapisano raport</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Raport zapisano jako %1 i otwarto jego katalog.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Raport zapisano jako %1.</translation>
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
        <translation>Odległość musi być wartością &quot;auto&quot;, liczbą lub napisem z wartością i jednostką</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Powiel gest</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Nadaj nazwę nowemu gestowi. Jego działania można potem edytować.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Wpisz nazwę gestu</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Wszystkie emoji</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Wybór emoji</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Szukaj emoji według tekstu</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Aktualizacje przychodzą z pakietem</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 jest aktualizowany razem z pakietem, z którego go zainstalowano: użyj aktualizacji oprogramowania systemu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Adres kanału aktualizacji nie jest adresem https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Dostępna jest wersja %1 programu %2</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 to najnowsza wersja.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Sprawdzenie aktualizacji się nie powiodło</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Pobierz i zainstaluj</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie się nie powiodło</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Pobrany pakiet nie jest tym, który wskazuje kanał aktualizacji (jego SHA-256 jest inny). Niczego nie zachowano.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Nie można zapisać pakietu</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pobrano pakiet</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Pakiet zapisano jako %1. Otwórz go instalatorem oprogramowania, aby go zainstalować.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Ikona w obszarze powiadamiania</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Aby wyświetlić ustawienia, uruchom ponownie %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Uruchamianie po zalogowaniu</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Pomijanie zdarzeń z innych programów</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Zgłoś błąd</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Zaproponuj funkcję</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Wesprzyj</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Po włączeniu %1 nie będzie zmieniać zdarzeń wysyłanych przez inne programy, takie jak logiops, Solaar lub input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknięcie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Wbudowane</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zaktualizuj</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Jak go zatrzymać</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Domyślna mysz</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Dostępna jest wersja %1 programu %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Dostępna jest nowa wersja programu %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Zaktualizuj %1 do najnowszej wersji</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Zaktualizuj %1, aby zachować zgodność z systemem</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 jest zajęte przez %2: zatrzymaj go, aby używać urządzenia z %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 jest zajęte przez inny program, więc %2 nie może go używać</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Zatrzymaj %1, aby używać %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Nie można odczytać konfiguracji, więc dane wejściowe przechodzą bez zmian: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Rozszerzenie jest włączone. Zadziała od następnego logowania.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Polecenie %1 nie powiodło się. Uruchom je w terminalu, aby zobaczyć dlaczego; zadziała od następnego logowania.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 potrzebuje swojego rozszerzenia GNOME Shell do ustawień dla poszczególnych aplikacji, zarządzania oknami i zrzutów ekranu. Włącz je poleceniem %2; zadziała od następnego logowania.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Włącz</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>obraz ma %1 × %2 pikseli; można otwierać obrazy do %3 pikseli na bok.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>obraz ma %1 × %2 pikseli, więcej niż %3 MiB pamięci, jakie może zająć otwarty obraz.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>to nie jest obraz lub jego format nie może zostać odczytany.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>dane obrazu są uszkodzone lub niekompletne.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>nie można odczytać pliku (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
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
        <translation>Spacja</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Naciśnij klawisze...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Brak kombinacji klawiszy</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Przypisz działania do kombinacji klawiszy</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Dodaj skrót klawiszowy</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Edytuj skrót klawiszowy</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Własny gest</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Dodaj skrót klawiszowy</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Przypisz naciśnięcie klawiszy</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Zmieniono język</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Uruchom ponownie program, aby zmiana języka zaczęła działać.</translation>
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
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Nie można wyeksportować dzienników.</translation>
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
        <translation>Szczegółowy dziennik</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Ta opcja zapisuje wszystkie zdarzenia wejścia, co może zwiększyć użycie procesora podczas korzystania z %1, ale pomaga w rozwiązywaniu problemów.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Eksportuje dzienniki z ostatnich 5 minut.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Przy zgłaszaniu błędu warto dołączyć dzienniki.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Eksportuj dzienniki</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Otwórz jego ustawienia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Zatrzymaj %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 obsługuje te same myszy i klawiatury co %2, a urządzenie odpowiada tylko jednemu z nich. Aby używać %2 z urządzeniem, wykonaj jedną z tych czynności:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Przewiń w górę %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Przewiń w dół %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Przewiń w lewo %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Przewiń w prawo %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Obróć stos okien w górę %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Obróć stos okien w dół %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Uruchom: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Własny gest: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Otwórz: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Klawisze: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Przewiń w górę</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Przewiń w dół</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewiń w prawo</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Prawy klik</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Środkowy klik</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Przycisk boczny (dolny)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Przycisk boczny (górny)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Kliknięcie przycisku nr %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Klawisz %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Obszar roboczy w lewo</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Obszar roboczy w prawo</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Okna programu</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Siatka programów</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Pokaż pulpit</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Otwórz katalog pobranych</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Inteligentne powiększanie</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Zwiększ jasność ekranu</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Zmniejsz jasność ekranu</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Zwiększ głośność</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Zmniejsz głośność</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Wycisz / przywróć dźwięk</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Odtwarzaj / wstrzymaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń do tyłu</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Zwiększ podświetlenie klawiatury</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Zmniejsz podświetlenie klawiatury</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Zrzut obszaru</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Zrzut całego ekranu</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Zrzut ekranu &amp; edycja</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Zrzut obszaru i kopiowanie</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Skanuj tekst &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Przetłumacz</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Wybór emoji</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Menedżer schowka</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gest Nawigacja po pulpicie &amp; więcej</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Domyślny gest środkowego przycisku</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gest przewijania poziomego</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Domyślny gest prawego przycisku</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gest nawigacji po stosie okien</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Domyślny gest górnego przycisku bocznego</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gest przyciągania okna</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gest Centrum okien</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Obróć stos okien w górę</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Obróć stos okien w dół</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Przyciągnij okno do górnej połowy</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Przyciągnij okno do dolnej połowy</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Przyciągnij okno do lewej połowy</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Przyciągnij okno do prawej połowy</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maksymalizuj okno</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimalizuj okno</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Przeglądaj okna ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Przeglądaj okna →</translation>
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
        <translation>Bez klawiszy modyfikujących</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Niedozwolone bez modyfikatora</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Lewy klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Prawy klik</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Środkowy klik</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Przycisk boczny (dolny)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Przycisk boczny (górny)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Użyj globalnego</translation>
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
        <translation>Bez modyfikatora</translation>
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
        <translation>Klawisze modyfikujące</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Przypisz działania dla %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Przypisz działania do kombinacji przycisków</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Lewy dolny przycisk</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Lewy górny przycisk</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Kliknij, aby przypisać</translation>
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
        <translation>Opcje przewijania myszy</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Odwrotne przewijanie</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Niektóre gesty, np. przesuwanie wstecz i dalej, mogą przestać działać.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Płynne przewijanie</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Tryb przewijania</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Plik „%1” nie istnieje.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Wyłącz przyspieszenie wskaźnika</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Przyspieszenie wskaźnika (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Szybkość wskaźnika (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Przywróć ustawienia systemu</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Można też nacisnąć Ctrl+Shift+Super+Z, aby przywrócić ustawienia systemu.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Kliknij, aby skopiować</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Kliknij, aby wkleić</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopiowanie się nie powiodło</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Dostęp do wejścia</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin musi czytać /dev/input/event* i zapisywać /dev/uinput. Nadaj swojemu kontu ten dostęp przez grupę i regułę udev (nigdy nie uruchamiaj programu jako root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Następnie wyloguj się i zaloguj ponownie. Każdy program z tej grupy może odczytać każdy wpisany klawisz.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Otwórz w menedżerze plików</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport się nie powiódł</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Eksport ustawień się nie powiódł: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import się nie powiódł</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Import ustawień się nie powiódł: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importuj ustawienia</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Te ustawienia uruchamiają następujące polecenia lub otwierają następujące elementy, gdy używasz ich przycisków, gestów lub skrótów:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import się powiódł</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Ustawienia zostały zaimportowane i zastosowane.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Eksportuj ustawienia</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin musi czytać /dev/input/event* i zapisywać /dev/uinput. Grupa tervalin-input ma ten dostęp: dodaj do niej swoje konto (nigdy nie uruchamiaj programu jako root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Rozpoznawanie tekstu…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Mechanizm rozpoznawania może wczytywać swój model tekstu</translation>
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
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 jest większy niż %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward musi mieć wartość true, false, &quot;backOnly&quot; lub &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Grubość:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Nieprawidłowy obszar zaznaczenia</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Przetworzenie obrazu się nie powiodło</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Przycięcie obrazu się nie powiodło</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Rozpoznano tekst i skopiowano do schowka
„%1”</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Nie znaleziono tekstu w zaznaczonym obszarze</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Przeciągnij, aby utworzyć pole tekstowe</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Przeciągnij, aby zaznaczyć obszar do rozpoznania</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Zapisano jako „%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Zapis się nie powiódł</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>Nie można zapisać „%1” jako %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Ten system nie może zapisywać plików %1. Zapisać zamiast tego edytowany obraz jako „%2” w tym samym katalogu? Oryginalny plik pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Zapisz jako PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Edytuj zrzut ekranu</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nie ma nic do cofnięcia</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nie ma nic do ponowienia</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Przetworzenie obrazu się nie powiodło</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Zapisać adnotacje obrazu „%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Jeśli ich nie zapiszesz, zostaną utracone po zamknięciu edytora.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Brak zrzutów ekranu</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Wykonano zrzut ekranu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Brak działania</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Zmień orientację</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Zmień szybkość</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Odwrotne przewijanie</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Niektóre gesty, np. przesuwanie wstecz i dalej, mogą przestać działać.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Tryb przewijania</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Przyspieszenie przewijania (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowe</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Przyspieszone</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Szybkość przewijania (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Przewijanie jest wyłączone przez bieżące ustawienia.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Przywróć ustawienia systemu</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Kopiuj ustawienia z pionowego</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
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
        <translation>Klawisze modyfikujące</translation>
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
        <translation>Równomiernie</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Według pikseli</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Uruchamianie po zalogowaniu</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Ikona w obszarze powiadamiania</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Katalog zrzutów ekranu</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Zmień katalog...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Zgłoś problem...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Zakończ %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Spowoduje to przywrócenie wartości domyślnych wszystkich przypisań przycisków dowolnej myszy, przypisań przewijania dowolnego panelu dotykowego, ustawień przewijania dowolnej myszy i skrótów klawiszowych. Tej czynności nie można cofnąć.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Pomijaj inne programy (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Ustawienia programu %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Przewijanie</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Otwórz program %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Odwiedź %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Zgłoś problem...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Aktualizacje przychodzą z pakietem...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Angielski (USA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Angielski (Wielka Brytania)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugalski (Brazylia)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugalski (Portugalia)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chiński (uproszczony)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chiński (tradycyjny)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Otwórz odnośnik</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nie znaleziono tekstu</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Skopiowano odnośnik</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Skopiowano tekst</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Spróbuj zaznaczyć inny obszar</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Kliknij odnośnik, aby otworzyć go w przeglądarce</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Zapisano w schowku — gotowe do wklejenia</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gesty panelu dotykowego</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Przesuń 2 palcami, przytrzymując %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Wykryto gest 2 palcami: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Jak używać:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Przesuń 2 palce w dowolnym kierunku (w górę, w dół, w lewo, w prawo)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Albo kliknij przyciski kierunków powyżej, aby przypisać działania</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Kliknij przycisk kierunku, aby skonfigurować jego działanie</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Przypisane działania</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Przytrzymaj klawisz %1 i przewijaj 2 palcami na panelu dotykowym</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Nie znaleziono tekstu</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Tłumaczenie się nie powiodło</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Przetłumaczono</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Tłumaczenie…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Spróbuj zaznaczyć inny obszar</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Przetłumaczone przez</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Tłumaczenie przez</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Ustawienia tłumaczenia</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Kopiuj tłumaczenie</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Tłumaczenie…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Pokaż mniej</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Pokaż więcej</translation>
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
        <translation>Tłumaczenie systemowe nie jest dostępne na tym komputerze. Otwórz ustawienia, aby wybrać dostawcę.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Brak klucza API dla %1. Otwórz ustawienia, aby go dodać.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Wpisz nowy klucz, aby zastąpić zapisany</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Klucz uzyskasz na platform.openai.com/api-keys. Przechowywany w bazie kluczy.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Klucz uzyskasz na aistudio.google.com/app/apikey. Przechowywany w bazie kluczy.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Klucz uzyskasz na console.anthropic.com/settings/keys. Przechowywany w bazie kluczy.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Klucz uzyskasz na openrouter.ai/keys. Przechowywany w bazie kluczy.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Skopiuj dowolny identyfikator modelu z openrouter.ai/models. Zostaw puste, aby użyć domyślnego pokazanego na szaro.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Zostaw puste, aby użyć domyślnego pokazanego na szaro. Zmień, aby wypróbować nowszy lub mocniejszy model.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Używana jest własna usługa tłumaczenia systemu. Klucz API nie jest potrzebny.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Ten system nie ma własnej usługi tłumaczenia. Wybierz dostawcę AI i dodaj jego klucz.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Ustawienia tłumaczenia</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Wybierz dostawcę tłumaczenia</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Wybierz dostawcę</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Klucz API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Pokaż klucz</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Identyfikator modelu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Użyj wbudowanego modelu domyślnego</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Nie można zapisać w bazie kluczy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Ukryj klucz</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Szybkość przewijania</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>przywróć</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>użyj globalnego</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Uniwersalne wstecz i dalej</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Zamienia boczne przyciski wstecz i dalej w gesty przesunięcia, dając uniwersalne przejście wstecz i dalej.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>użyj globalnego</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Dostępna jest wersja %1 programu %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Dostępna jest nowa wersja programu %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Zaktualizuj %1 do najnowszej wersji</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Zaktualizuj %1, aby zachować zgodność z systemem</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zaktualizuj</translation>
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
