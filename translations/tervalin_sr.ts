<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Недостаје API кључ за ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Недостаје API кључ за Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Недостаје API кључ за Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Недостаје API кључ за OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Неисправан одговор од %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Модел није вратио текст. Пробајте други модел.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Филтер садржаја модела је блокирао овај текст. Пробајте други модел.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Није могуће повезати се са %1. Проверите мрежну везу.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 је одговорио грешком %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 захтева приступ улазу</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Кликните на „Подеси приступ улазу“ и дајте програму %1 приступ мишу и тастатури.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Подеси приступ улазу</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Паметни покрет</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Управљање прозорима</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Систем</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимак екрана</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мултимедија</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Точкић миша</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Дугме миша</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Притисак тастера</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Отвори датотеку или програм</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Направи прилагођено</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Изабери радњу</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Искључи</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Уреди „%1“</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Обриши „%1“</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 (копија)</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Обриши покрет</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Обрисати покрет „%1“?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Ово се не може опозвати.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Датотека се не може отворити</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Није могуће отворити %n датотеку</numerusform>
            <numerusform>Није могуће отворити %n датотеке</numerusform>
            <numerusform>Није могуће отворити %n датотека</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Није могуће отворити „%1”: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>отварају се само датотеке на овом рачунару.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>таква датотека не постоји.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>то је фасцикла.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>не може да се прочита.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Сви програми</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Подеси за</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Сви програми</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Подешени</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Покренути</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Инсталирани</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Изабери програм</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Опште</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Радње додељене дугмадима миша</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Брзина праћења миша</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Брзина праћења</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 је петља симболичких веза која никад не стиже до датотеке; остављена је каква јесте</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Не могу да прочитам везу %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 је фасцикла</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Постојећа датотека %1 није уписива</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Не могу да направим привремену датотеку за %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не могу да упишем %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Не могу да заменим %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 је уписана, али њена фасцикла не може да се отвори ради усклађивања: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 је уписана, али њена фасцикла не може да се усклади: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Клик за преглед. Превлачење мења радни простор или отвара мрежу програма.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Клик за преглед. Превлачење горе/доле прелази кроз прозоре.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Превуците лево или десно за водоравно клизање.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Средњи клик. Превлачење горе/доле прелази кроз прозоре.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Десни клик. Превлачење у било ком смеру за клизање.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Снимак &amp; уређивање. Превуците за емоџи, скенирање, превод, копију.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Превуците да прилепите активни прозор уз половину екрана.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Клик за преглед. Горе / доле: увећај / умањи, лево / десно: прегледај прозоре.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимак екрана</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мултимедија</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Точкић миша</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Дугме миша</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Прилагођени покрет: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Покрени наредбу</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Клизај нагоре...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Клизај надоле...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Клизај улево...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Клизај удесно...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Ротирај гомилу прозора нагоре...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Ротирај гомилу прозора надоле...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Радња</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Није наведено</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Кликните дугметом миша или клизните</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Почни снимање</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Ново мапирање дугмета</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Уреди мапирање дугмета</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Дугме миша</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Ово дугме миша је већ додељено.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Није дозвољено доделити радњу левом дугмету без тастера измењивача.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Понављај док се држи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Направи</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Замени за овај програм</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Пригуши одскакање кликова</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Занемари брзе кликове унутар одређеног времена.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Поништи тајмер при отпуштању</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Лево дугме</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Десно дугме</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Средње дугме</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Историјат оставе</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Нема историјата оставе</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n датотека: %1</numerusform>
            <numerusform>%n датотеке: %1</numerusform>
            <numerusform>%n датотека: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Управник оставе</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Снимци екрана</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Остава</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Није могуће направити фасциклу %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Подешавања заузимају %1 MB, више од %2 MB колико датотека подешавања сме да има.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Неподржано кодирање, очекује се UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Поново учитај подешавања</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Прикажи подешавања у управнику датотека...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Учитавање подешавања није успело: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Копија постојеће датотеке није могла бити сачувана у %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Чување подешавања није успело: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Неподржано кодирање, очекује се UTF-8, у реду %1, колона %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 остаје какав јесте док не буде могао да се прочита.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 остаје какав јесте док не буде могао да се прочита. Копија његовог текста чува се у %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Датотека подешавања %1 је промењена. Поново је учитати?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сада</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Поново учитај</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 није могао да се прочита и остаје какав јесте: исправите га, па поново учитајте подешавања.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Зауставите га и спречите да се поново покрене: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Или изоставите овог миша из /etc/logid.cfg (уклоните његов унос из „devices“) и поново га покрените: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>У Input Remapper-у изаберите овај уређај, притисните Заустави и искључите његово самоучитавање</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Или зауставите његову услугу и спречите да се поново покрене: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Зауставите га и спречите да се поново покрене: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Или изоставите овај уређај: у сваку датотеку у /etc/keyd додајте ред „-VENDOR:PRODUCT“ са ИБ-овима уређаја под [ids], затим покрените: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Зауставите kmonad процес и услугу или ставку пријаве која га покреће</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Или усмерите „input“ из defcfg блока његовог подешавања на другу тастатуру</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Зауставите evsieve наредбу и услугу или скрипту која је покреће</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Или уклоните путању --input овог уређаја (или његову ознаку „grab“) из те наредбе</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Зауставите га и спречите да се поново покрене: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Или изоставите овај уређај из DEVICE поклапања у /etc/interception/udevmon.yaml и поново га покрените: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Зауставите га: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Уклоните га са списка програма које радно окружење покреће при пријави</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>У Solaar уређивачу правила искључите правила која делују на овог миша и његова преусмеравања тастера и дугмади</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Или затворите Solaar и уклоните га са списка програма које радно окружење покреће при пријави</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 се неочекивано затворио</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Последњи пад је био %1. Да бисте помогли у исправци, кликните на Прикажи извештај у управнику датотека и пошаљите .zip датотеку тиму програма %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Пријави проблем</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Кликните на Прикажи извештај у управнику датотека и пошаљите .zip датотеку тиму програма %1, уз неколико речи о томе шта није у реду.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Извештај садржи дневник програма, његова подешавања, детаље пада, модел рачунара и издање система. Не садржи снимке екрана, оставу ни откуцани текст.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Прикажи извештај у управнику датотека</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сада</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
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
        <translation>Сачувај покрет</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Прилагођени покрет</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Подеси смерове и радње</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Појединости</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Нови покрет</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Унесите назив покрета</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Назив покрета</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Опишите шта овај покрет ради (необавезно)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Радње</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Кликните на ћелију да доделите радњу</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Одмах прикажи показатељ</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Прикажи показатељ покрета одмах при притиску уместо после кратког застоја.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ није једно од %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Број %1 не стаје у %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Неслагање типа: очекивано %1 на %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Недостаје кључ %1 на %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Очекивано %1, али пронађено null на %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Неисправан JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Подразумевани миш</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миш</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Подешавања за нове мишеве</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Подразумевани миш</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(подешавања за нове мишеве)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Мењајте понашање мишева, додирних табли и тастатура</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>миш;додирна табла;touchpad;тастатура;клизање;покрети;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Снимак области</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Снимак целог екрана</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Снимак екрана &amp; уређивање</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Скенирај текст &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Преведи</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Управник оставе</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Бирач емоџија</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Није изабран уређај.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Додирна табла</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миш</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Миш</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Додирна табла</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(активан)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(другог програма)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(пропушта се)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Уређај</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Аутоматски пређи на активни уређај</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>Извештај је сачуван</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Извештај је сачуван као %1 и његова фасцикла је отворена.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Извештај је сачуван као %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>Растојање мора бити &quot;auto&quot;, број или ниска са вредношћу и јединицом</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Удвостручи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Удвостручи покрет</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Дајте назив новом покрету. Његове радње можете уредити касније.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Унесите назив покрета</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Резултати претраге</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Историјат</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Сви емоџији</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Бирач емоџија</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Тражи емоџи по тексту</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Ажурирања стижу са пакетом</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 се ажурира са пакетом из ког је инсталиран: користите ажурирања софтвера вашег система.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Адреса довода ажурирања није https адреса.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно је ажурирање</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступно је издање %1 програма %2</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Отвори страницу за преузимање</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Касније</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Имате најновије издање</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 је најновије издање.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Провера ажурирања није успела</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Преузми и инсталирај</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Преузимање није успело</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Преузети пакет није онај који наводи довод ажурирања (његов SHA-256 се разликује). Ништа није задржано.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Пакет није могао да се сачува</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Пакет је преузет</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Пакет је сачуван као %1. Отворите га инсталатером софтвера да бисте га инсталирали.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Прикажи иконицу у касети</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Да бисте приказали подешавања, поново покрените %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Покрени при пријави</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Пропуштај догађаје других програма</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Матична страница</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Пријава грешке</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Захтев за функцију</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Донирај</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Ако је укључено, %1 неће мењати догађаје које шаљу други програми, попут logiops, Solaar или input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Ништа</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Клик</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Прилагођено</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Уграђено</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Још</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Удвостручи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Инсталирај ажурирање</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ажурирај</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Како га зауставити</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Подразумевани миш</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступно је издање %1 програма %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Доступно је ново издање програма %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Ажурирајте %1 на најновије издање</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Ажурирајте %1 да би остао сагласан са системом</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 заузима %2: зауставите га да бисте уређај користили са %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 заузима други програм, па га %2 не може користити</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Зауставите %1 да бисте користили %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Подешавања нису могла да се прочитају, па улаз пролази непромењен: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Проширење је укључено. То ступа на снагу при следећој пријави.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Наредба %1 није успела. Покрените је у терминалу да видите зашто; то ступа на снагу при следећој пријави.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 треба своје проширење за GNOME Shell за подешавања по програму, управљање прозорима и снимке екрана. Укључите га наредбом %2; то ступа на снагу при следећој пријави.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Укључи</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>слика има %1 × %2 пиксела; могу се отворити слике до %3 пиксела по страници.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>слика има %1 × %2 пиксела, више од %3 MiB меморије колико отворена слика сме да заузме.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>то није слика или није у читљивом формату.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>подаци слике су оштећени или непотпуни.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>датотека није могла да се прочита.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>датотека није могла да се прочита (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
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
        <translation>Размак</translation>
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
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбинација тастера</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Притисните тастере...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Нема комбинације тастера</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Пречице тастатуре</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Додели радње комбинацијама тастера</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Додај пречицу тастатуре</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Уреди пречицу тастатуре</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Радња</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Прилагођени покрет</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Пречице тастатуре</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Додај пречицу тастатуре</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Додели притисак тастера</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Језик је промењен</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Поново покрените програм да би промена језика ступила на снагу.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>Језик система</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Дневници се не могу извести.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>Укључи детаљно вођење дневника</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Ова опција бележи све улазне догађаје, што може повећати употребу процесора док користите %1, али може помоћи при решавању проблема.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Извези дневнике за последњих 5 минута.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Ако пријављујете грешку, корисно је приложити дневнике.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Извези дневнике</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Отвори његова подешавања</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Заустави %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 користи исте мишеве и тастатуре као %2, а уређај одговара само једном од њих. Да бисте користили %2 са уређајем, урадите једно од следећег:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Клизни горе %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Клизни доле %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Клизни лево %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Клизни десно %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Заокрени гомилу прозора горе %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Заокрени гомилу прозора доле %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Покрени: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Прилагођени покрет: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Отвори: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Притисак тастера: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Клизни горе</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Клизни доле</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Клизни лево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Клизни десно</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Леви клик</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Десни клик</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Средњи клик</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Бочно дугме (доње)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Бочно дугме (горње)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Клик дугметом бр. %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Тастер %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Искључи</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Један радни простор лево</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Један радни простор десно</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Прозори програма</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Мрежа програма</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Прикажи радну површ</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Отвори фасциклу преузимања</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Паметно зумирање</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Повећај осветљеност екрана</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Смањи осветљеност екрана</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Појачај звук</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Утишај звук</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Искључи / укључи звук</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Пусти / паузирај</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Брзо напред</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Премотај назад</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Повећај осветљење тастатуре</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Смањи осветљење тастатуре</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Снимак области</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Снимак целог екрана</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Снимак екрана &amp; уређивање</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Снимак области и умножавање</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Скенирај текст &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Преведи</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Бирач емоџија</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Управник оставе</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Покрет Навигација радне површи &amp; више</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Подразумевани покрет средњег дугмета</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Покрет водоравног клизања</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Подразумевани покрет десног дугмета</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Покрет навигације гомилом прозора</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Подразумевани покрет горњег бочног дугмета</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Покрет прилепљивања прозора</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Покрет Центар прозора</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Заокрени гомилу прозора горе</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Заокрени гомилу прозора доле</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Прилепи прозор уз горњу половину</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Прилепи прозор уз доњу половину</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Прилепи прозор уз леву половину</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Прилепи прозор уз десну половину</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Увећај прозор</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Умањи прозор</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Прегледај прозоре ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Прегледај прозоре →</translation>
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
        <translation>Без тастера измењивача</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Није дозвољено без измењивача</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Леви клик</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Десни клик</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Средњи клик</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Бочно дугме (доње)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Бочно дугме (горње)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Користи опште подешавање</translation>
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
        <translation>Без измењивача</translation>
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
        <translation>Тастери измењивачи</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Мапирај радње за %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Додели радње комбинацијама дугмади</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Дугме левог клика</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Дугме десног клика</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Дугме средњег клика</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Лево доње дугме</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Лево горње дугме</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Кликните да доделите</translation>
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
        <translation>Опције клизања миша</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Обрнуто клизање</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Неки покрети, попут превлачења назад и напред, могу престати да раде.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Глатко клизање</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Режим клизања</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Датотека „%1“ не постоји.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Искључи убрзање показивача</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Убрзање показивача (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Брзина показивача (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Врати системске вредности</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Можете и да притиснете Ctrl+Shift+Super+Z да вратите системске вредности.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Кликните да умножите</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Кликните да убаците</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Умножено</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Умножавање није успело</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Умножи</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n датотека</numerusform>
            <numerusform>%n датотеке</numerusform>
            <numerusform>%n датотека</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Приступ улазу</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin мора да чита /dev/input/event* и да пише у /dev/uinput. Дајте свом налогу тај приступ преко групе и udev правила (никада не покрећите програм као root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Затим се одјавите и поново пријавите. Сваки програм те групе може да чита сваки откуцани тастер.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Отвори у управнику датотека</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Извоз није успео</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Извоз подешавања није успео: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Увоз није успео</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Увоз подешавања није успео: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Увези подешавања</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Ова подешавања покрећу следеће наредбе или отварају следеће ставке када користите њихову дугмад, покрете или пречице:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Увоз је успео</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Подешавања су увезена и примењена.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Извези подешавања</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin мора да чита /dev/input/event* и да пише у /dev/uinput. Група tervalin-input има тај приступ: додајте свој налог у њу (никад не покрећите програм као root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Препознајем текст…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Препознавач можда учитава свој модел текста</translation>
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
        <translation>%1 није обична датотека</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 је веће од %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG слика (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward мора бити true, false, &quot;backOnly&quot; или &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Дебљина:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Умножи</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Величина:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Неисправна област избора</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Обрада слике није успела</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Исецање слике није успело</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Текст је препознат и умножен у оставу
„%1“</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>У изабраној области није пронађен текст</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Превуците да направите оквир за текст</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Превуците да изаберете област за препознавање</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Сачувано као „%1“</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Чување није успело</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>„%1“ се не може сачувати као %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Овај систем не може да пише %1 датотеке. Сачувати уређену слику као „%2“ у истој фасцикли? Изворна датотека остаје непромењена.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Сачувај као PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сачувано</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Уреди снимак екрана</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нема шта да се опозове</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нема шта да се понови</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Обрада слике није успела</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Сачувати белешке за „%1“?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Ако их не сачувате, биће изгубљене када се уређивач затвори.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Одбаци</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Снимци екрана</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Нема снимака екрана</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Екран је снимљен</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Умножи</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Горе</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Доле</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Без радње</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Промени усмерење</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Промени брзину</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зумирање</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Усправно</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Водоравно</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Обрнуто клизање</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Неки покрети, попут превлачења назад и напред, могу престати да раде.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Режим клизања</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Убрзање клизања (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линеарно</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Убрзано</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Брзина клизања (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Споро</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Брзо</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Клизање је искључено према тренутним подешавањима.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Врати системске вредности</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Умножи подешавања од усправног</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Растојање</translation>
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
        <translation>Тастери измењивачи</translation>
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
        <translation>Равномерно</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>По пикселима</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Покрени при пријави</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Иконица у касети</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Фасцикла снимака екрана</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Промени фасциклу...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Отвори фасциклу</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Врати подразумевана подешавања</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Пријави проблем...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Изађи из %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Ово враћа на подразумеване вредности сва додељивања дугмади свих мишева, додељивања клизања свих додирних табли, подешавања клизања свих мишева и пречице тастатуре. Ова радња не може да се опозове.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Поништи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Пропуштај друге програме (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Подешавања...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Подешавања програма %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Клизање</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Показивач</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Дугмад</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Опште</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Отвори програм %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Посети %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Пријави проблем...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Провери ажурирања...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Ажурирања стижу са пакетом...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Подешавања...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Енглески (САД)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Енглески (УК)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Шпански</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Француски</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немачки</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Италијански</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Португалски (Бразил)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Португалски (Португалија)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Холандски</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Пољски</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведски</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Дански</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвешки</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фински</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турски</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Руски</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украјински</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешки</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грчки</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арапски</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Хебрејски</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Јапански</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корејски</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Кинески (поједностављени)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Кинески (традиционални)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вијетнамски</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тајландски</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонежански</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Отвори везу</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Текст није пронађен</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Веза је умножена</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Текст је умножен</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Пробајте да изаберете другу област</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Кликните на везу да је отворите у прегледачу</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Сачувано у оставу — спремно за убацивање</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Отвори фасциклу</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Обриши све</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Покрети додирне табле</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Превуците са 2 прста док држите %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Откривен покрет са 2 прста: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Како се користи:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Померајте 2 прста у било ком смеру (горе, доле, лево, десно)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Или кликните на дугмад смерова изнад да доделите радње</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Кликните на дугме смера да подесите његову радњу</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Додељене радње</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Држите тастер %1 и клизајте са 2 прста по додирној табли</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Искључи</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Текст није пронађен</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Превод није успео</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Преведено</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Преводим…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Пробајте да изаберете другу област</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Превео</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Превођење преко</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Подешавања превода</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Изворно</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Умножи превод</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Преводим…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Прикажи мање</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Прикажи више</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Систем</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Системски превод није доступан на овом рачунару. Отворите подешавања да изаберете добављача.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Недостаје API кључ за %1. Отворите подешавања да га додате.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Унесите нови кључ уместо сачуваног</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Набавите кључ на platform.openai.com/api-keys. Чува се у вашем привеску кључева.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Набавите кључ на aistudio.google.com/app/apikey. Чува се у вашем привеску кључева.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Набавите кључ на console.anthropic.com/settings/keys. Чува се у вашем привеску кључева.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Набавите кључ на openrouter.ai/keys. Чува се у вашем привеску кључева.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Умножите било који ИД модела са openrouter.ai/models. Оставите празно за подразумевани приказан сивим.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Оставите празно за подразумевани приказан сивим. Промените да пробате новији или јачи модел.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Користи се системска услуга превођења. API кључ није потребан.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Овај систем нема сопствену услугу превођења. Изаберите добављача вештачке интелигенције и додајте његов кључ.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Подешавања превода</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Изаберите добављача превода</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Добављач</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Изаберите добављача</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API кључ</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сачувано</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Прикажи кључ</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ИД модела</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Поништи</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Користи уграђени подразумевани модел</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Чување у привезак кључева није успело</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Сакриј кључ</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Брзина клизања</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>поништи</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>користи опште подешавање</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Укључи универзално назад и напред</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Претвори бочну дугмад назад и напред у покрете превлачења за универзалну функцију назад и напред.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>користи опште подешавање</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Касније</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно је ажурирање</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступно је издање %1 програма %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Доступно је ново издање програма %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Инсталирај ажурирање</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Потребно је ажурирање</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Ажурирајте %1 на најновије издање</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Ажурирајте %1 да би остао сагласан са системом</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ажурирај</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Прозор</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Прозор</translation>
    </message>
</context>
</TS>
