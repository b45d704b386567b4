<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Відсутній API-ключ ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Відсутній API-ключ Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Відсутній API-ключ Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Відсутній API-ключ OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Недійсна відповідь від %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Модель не повернула текст. Спробуйте іншу модель.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Фільтр вмісту моделі заблокував цей текст. Спробуйте іншу модель.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Не вдалося зв’язатися з %1. Перевірте підключення до мережі.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 відповів помилкою %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 потрібен доступ до введення</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Натисніть «Налаштувати доступ до введення» і надайте %1 доступ до миші та клавіатури.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Налаштувати доступ до введення</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Розумний жест</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Керування вікнами</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Коліщатко миші</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Кнопка миші</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Натискання клавіш</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Відкрити файл або програму</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Створити власний</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Вибір дії</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Редагувати «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Видалити «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 (копія)</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Вилучити жест</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Вилучити жест «%1»?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Не вдалося відкрити %n файл</numerusform>
            <numerusform>Не вдалося відкрити %n файли</numerusform>
            <numerusform>Не вдалося відкрити %n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Не вдалося відкрити «%1»: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>відкриваються лише файли на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>такого файлу немає.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>це тека.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>його не можна прочитати.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Усі програми</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Налаштувати для</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Усі програми</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Налаштовані</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Запущені</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Встановлені</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Вибір програми</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Загальні</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Дії кнопок миші</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Швидкість стеження миші</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Швидкість стеження</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 — петля символічних посилань, яка ніколи не веде до файлу; її залишено як є</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Не вдається прочитати посилання %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — тека</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Наявний файл %1 недоступний для запису</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Не вдається створити тимчасовий файл для %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Не вдається замінити %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 записано, але не вдається відкрити його теку для синхронізації: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 записано, але не вдається синхронізувати його теку: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Клацання — огляд. Перетягування — зміна робочого простору або сітка програм.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Клацання — огляд. Вгору/вниз — перебір вікон.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Перетягніть ліворуч або праворуч для горизонтального гортання.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Середнє клацання. Вгору/вниз — перебір вікон.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Праве клацання. Перетягування в будь-який бік — гортання.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Знімок &amp; зміни. Перетягування: емодзі, скан, переклад, копія.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Перетягніть, щоб прилаштувати активне вікно до половини екрана.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Клацання — огляд. Вгору / вниз — розгорнути / згорнути, ліворуч / праворуч — перебір вікон.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Коліщатко миші</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Кнопка миші</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Власний жест: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Виконати команду</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Прокрутка вгору...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Прокрутка вниз...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Прокрутка ліворуч...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Прокрутка праворуч...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Повернути стос вікон угору...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Повернути стос вікон униз...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Не вказано</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Натисніть кнопку миші або прокрутіть коліщатко</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Почати запис</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Нове призначення кнопки</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Змінити призначення кнопки</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Кнопка миші</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Цю кнопку миші вже призначено.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Не можна призначити дію лівій кнопці без клавіш-модифікаторів.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Повтор при утриманні</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Перевизначити для цієї програми</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Придушувати брязкіт кнопок</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ігнорувати швидкі клацання протягом певного часу.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Скидати таймер при відпусканні</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Середня кнопка</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Журнал буфера обміну</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Журнал буфера обміну порожній</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n файл: %1</numerusform>
            <numerusform>%n файли: %1</numerusform>
            <numerusform>%n файлів: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Менеджер буфера обміну</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Знімки екрана</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обміну</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Налаштування займають %1 МБ, більше за %2 МБ, дозволені для файла налаштувань.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Непідтримуване кодування, очікувалося UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Перезавантажити налаштування</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Показати налаштування у файловому менеджері...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Не вдалося завантажити налаштування: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Не вдалося зберегти копію наявного файла в %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Не вдалося зберегти налаштування: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Непідтримуване кодування, очікувалося UTF-8, у рядку %1, стовпці %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 залишається без змін, доки його не вдасться прочитати.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 залишається без змін, доки його не вдасться прочитати. Копію його тексту збережено в %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Файл налаштувань %1 змінився. Завантажити його знову?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Завантажити знову</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>Не вдалося прочитати %1, тому він залишається без змін: виправте його, а потім завантажте налаштування знову.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Зупиніть його і забороніть повторний запуск: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Або виключіть цю мишу з /etc/logid.cfg (вилучіть її запис із «devices») і перезапустіть його: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>У Input Remapper виберіть цей пристрій, натисніть «Стоп» і вимкніть його автозавантаження</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Або зупиніть його службу і забороніть повторний запуск: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Зупиніть його і забороніть повторний запуск: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Або виключіть цей пристрій: у кожен файл /etc/keyd додайте рядок «-VENDOR:PRODUCT» з ідентифікаторами пристрою в розділ [ids], потім виконайте: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Зупиніть процес kmonad, а також службу чи запис автозапуску, що його запускає</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Або спрямуйте «input» блоку defcfg його конфігурації на іншу клавіатуру</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Зупиніть команду evsieve, а також службу чи скрипт, що її запускає</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Або вилучіть із цієї команди шлях --input цього пристрою (або його прапорець «grab»)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Зупиніть його і забороніть повторний запуск: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Або виключіть цей пристрій зі збігів DEVICE у /etc/interception/udevmon.yaml і перезапустіть його: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Зупиніть його: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Вилучіть його з програм, які середовище запускає під час входу</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>У редакторі правил Solaar вимкніть правила, що діють на цю мишу, та перенаправлення її клавіш і кнопок</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Або закрийте Solaar і вилучіть його з програм, які середовище запускає під час входу</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 несподівано завершив роботу</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Останній збій стався %1. Щоб допомогти його виправити, натисніть «Показати звіт у файловому менеджері» і надішліть файл .zip команді %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Повідомити про проблему</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Натисніть «Показати звіт у файловому менеджері» і надішліть файл .zip команді %1, додавши кілька слів про те, що пішло не так.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Звіт містить журнал програми, її налаштування, відомості про збій, модель комп&apos;ютера і версію системи. Він не містить знімків екрана, буфера обміну чи введеного тексту.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Показати звіт у файловому менеджері</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Зберегти жест</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Власний жест</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Налаштування напрямків і дій</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробиці</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Новий жест</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Введіть назву жесту</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Назва жесту</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Опишіть, що робить цей жест (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Клацніть комірку, щоб призначити дію</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Показувати індикатор одразу</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Показувати індикатор жесту одразу після натискання, а не після короткої затримки.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» не є одним із %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Число %1 не вміщується в %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Невідповідність типу: очікувався %1 у %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Бракує ключа %1 у %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Очікувався %1, але знайдено null у %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 у %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Некоректний JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Типова миша</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Налаштування для нових мишей</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Типова миша</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(налаштування для нових мишей)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Змінює поведінку мишей, сенсорних панелей і клавіатур</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>миша;сенсорна панель;touchpad;клавіатура;прокрутка;жести;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Знімок області</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Знімок усього екрана</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Знімок екрана &amp; зміни</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Скан тексту &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перекласти</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Менеджер буфера обміну</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Вибір емодзі</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Пристрій не вибрано.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Сенсорна панель</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Миша</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Сенсорна панель</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(активний)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(іншої програми)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(пропускається)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Автоматично перемикатися на активний пристрій</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>Звіт збережено</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Звіт збережено як %1, його теку відкрито.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Звіт збережено як %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>Відстань має бути &quot;auto&quot;, числом або рядком зі значенням і одиницею</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Дублювати жест</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Дайте новому жесту назву. Його дії можна змінити згодом.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Введіть назву жесту</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Результати пошуку</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Усі емодзі</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Вибір емодзі</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Пошук емодзі за текстом</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Оновлення надходять із пакунком</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 оновлюється разом із пакунком, з якого його встановлено: скористайтеся оновленнями програм вашої системи.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Адреса каналу оновлень не є адресою https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступна версія %1 програми %2</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Відкрити сторінку звантаження</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>У вас найновіша версія</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 — найновіша версія.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Завантажити й установити</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Завантажений пакунок не той, що вказано в стрічці оновлень (його SHA-256 відрізняється). Нічого не збережено.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Не вдалося зберегти пакунок</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Пакунок завантажено</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Пакунок збережено як %1. Відкрийте його встановлювачем програм, щоб установити.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Показувати піктограму в лотку</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Щоб показати налаштування, запустіть %1 знову.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускати при вході</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Пропускати події інших програм</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашня сторінка</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Повідомити про ваду</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Запропонувати можливість</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Підтримати</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Якщо увімкнено, %1 не змінюватиме події, надіслані іншими програмами, як-от logiops, Solaar або input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Клацання</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власні</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Вбудовані</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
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
        <translation>Встановити оновлення</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Як його зупинити</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Типова миша</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступна версія %1 програми %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Доступна нова версія %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Оновіть %1 до найновішої версії</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Оновіть %1, щоб зберегти сумісність із системою</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 зайнято програмою %2: зупиніть її, щоб використовувати пристрій із %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 зайнято іншою програмою, тому %2 не може його використовувати</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Зупиніть %1, щоб використовувати %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Не вдалося прочитати налаштування, тому введення передається без змін: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Розширення увімкнено. Це набуде чинності під час наступного входу.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Команда %1 не виконалася успішно. Запустіть її в терміналі, щоб побачити причину; це набуде чинності під час наступного входу.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 потрібне його розширення GNOME Shell для налаштувань окремих програм, керування вікнами та знімків екрана. Увімкніть його командою %2; це набуде чинності під час наступного входу.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Увімкнути</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>розмір зображення %1 × %2 пікселів; можна відкрити зображення до %3 пікселів на сторону.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>розмір зображення %1 × %2 пікселів, більше за %3 МіБ пам&apos;яті, допустимі для відкритого зображення.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>це не зображення або його формат не читається.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>дані зображення пошкоджені або неповні.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>не вдалося прочитати файл.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>не вдалося прочитати файл (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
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
        <translation>Пробіл</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбінація клавіш</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Натисніть клавіші...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Немає комбінації клавіш</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Призначення дій комбінаціям клавіш</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Додати клавіатурне скорочення</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Змінити клавіатурне скорочення</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Власний жест</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Додати клавіатурне скорочення</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Призначити натискання клавіш</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Мову змінено</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Перезапустіть програму, щоб застосувати зміну мови.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>Мова системи</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Не вдалося експортувати журнали.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>Увімкнути докладний журнал</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Цей параметр записує всі події введення, що може збільшити навантаження на процесор під час роботи %1, але корисно для усунення проблем.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Експортувати журнали за останні 5 хвилин.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Якщо ви повідомляєте про ваду, долучіть, будь ласка, журнали.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Експортувати журнали</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Відкрити її налаштування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Зупинити %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 працює з тими самими мишами і клавіатурами, що й %2, а пристрій відповідає лише одній із них. Щоб використовувати %2 з пристроєм, зробіть одне з такого:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Гортання вгору %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Гортання вниз %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Гортання ліворуч %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Гортання праворуч %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Стос вікон угору %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Стос вікон униз %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Запуск: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Власний жест: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Відкрити: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Клавіші: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Гортання вгору</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Гортання вниз</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Гортання ліворуч</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Гортання праворуч</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Ліве клацання</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Праве клацання</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Середнє клацання</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Бічна кнопка (нижня)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Бічна кнопка (верхня)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Клацання кнопкою №%1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Клавіша %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Робочий простір ліворуч</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Робочий простір праворуч</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Вікна програми</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Сітка програм</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Показати стільницю</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Відкрити теку звантажень</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Розумне масштабування</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Збільшити яскравість екрана</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Зменшити яскравість екрана</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Збільшити гучність</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Зменшити гучність</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Вимкнути / увімкнути звук</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Відтворення / пауза</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступний</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередній</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Перемотати вперед</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Перемотати назад</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Збільшити підсвічування клавіатури</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Зменшити підсвічування клавіатури</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Знімок області</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Знімок усього екрана</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Знімок екрана &amp; зміни</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Знімок області і копіювання</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Скан тексту &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перекласти</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Вибір емодзі</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Менеджер буфера обміну</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Жест «Навігація &amp; інше»</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Типовий жест середньої кнопки</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Жест горизонтального гортання</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Типовий жест правої кнопки</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Жест навігації стосом вікон</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Типовий жест верхньої бічної кнопки</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Жест прилаштування вікна</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Жест «Центр вікон»</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Стос вікон угору</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Стос вікон униз</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Прилаштувати вікно до верхньої половини</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Прилаштувати вікно до нижньої половини</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Прилаштувати вікно до лівої половини</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Прилаштувати вікно до правої половини</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Розгорнути вікно</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Згорнути вікно</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Перебір вікон ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Перебір вікон →</translation>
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
        <translation>Без клавіш-модифікаторів</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Без модифікатора не можна</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Ліве клацання</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Праве клацання</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Середнє клацання</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Бічна кнопка (нижня)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Бічна кнопка (верхня)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Як у загальних</translation>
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
        <translation>Без модифікатора</translation>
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
        <translation>Клавіші-модифікатори</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Дії для %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Призначення дій комбінаціям кнопок</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Середня кнопка</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Ліва нижня кнопка</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Ліва верхня кнопка</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Клацніть, щоб призначити</translation>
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
        <translation>Параметри гортання миші</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Зворотне гортання</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Деякі жести, як-от змахування назад і вперед, можуть перестати працювати.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Плавне гортання</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Режим гортання</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Файла «%1» не існує.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Вимкнути прискорення вказівника</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Прискорення вказівника (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Швидкість вказівника (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Відновити системні значення</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Також можна натиснути Ctrl+Shift+Super+Z, щоб відновити системні значення.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Клацніть, щоб скопіювати</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Клацніть, щоб вставити</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Не вдалося скопіювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файли</numerusform>
            <numerusform>%n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Доступ до введення</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin має читати /dev/input/event* і писати в /dev/uinput. Надайте своєму обліковому запису цей доступ через групу і правило udev (ніколи не запускайте програму від root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Потім вийдіть із системи і увійдіть знову. Будь-яка програма цієї групи може читати кожну натиснуту клавішу.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Відкрити у файловому менеджері</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Не вдалося експортувати налаштування: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Помилка імпорту</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Не вдалося імпортувати налаштування: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Імпорт налаштувань</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Ці налаштування запускають такі команди або відкривають такі об&apos;єкти, коли ви використовуєте їхні кнопки, жести чи скорочення:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Імпорт виконано</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Налаштування імпортовано і застосовано.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Експорт налаштувань</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin має читати /dev/input/event* і писати в /dev/uinput. Група tervalin-input має такий доступ: додайте до неї свій обліковий запис (ніколи не запускайте програму від root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Розпізнавання тексту…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Можливо, засіб розпізнавання завантажує свою текстову модель</translation>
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
        <translation>%1 не є звичайним файлом</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 більший за %2 МБ</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward має бути true, false, &quot;backOnly&quot; або &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Товщина:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Некоректна область вибору</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Не вдалося обробити зображення</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Не вдалося обрізати зображення</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Текст розпізнано і скопійовано до буфера обміну
«%1»</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>У вибраній області текст не знайдено</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Перетягніть, щоб створити текстове поле</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Перетягніть, щоб вибрати область для розпізнавання</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Збережено як «%1»</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>«%1» не можна зберегти як %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Ця система не може записувати файли %1. Зберегти змінене зображення як «%2» у тій самій теці? Початковий файл залишиться без змін.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Зберегти як PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Редагувати знімок екрана</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нічого скасовувати</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нічого повторювати</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Не вдалося обробити зображення</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Зберегти позначки для «%1»?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Якщо їх не зберегти, вони зникнуть при закритті редактора.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Знімки екрана</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Немає знімків екрана</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Знімок екрана зроблено</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Без дії</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Змінити напрямок</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Змінити швидкість</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Зворотне гортання</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Деякі жести, як-от змахування назад і вперед, можуть перестати працювати.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Режим гортання</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Прискорення прокрутки (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Лінійне</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Прискорене</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Швидкість прокрутки (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Гортання вимкнено поточними налаштуваннями.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Відновити системні значення</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Скопіювати налаштування вертикального</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Відстань</translation>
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
        <translation>0 пк</translation>
    </message>
    <message>
        <source>128px</source>
        <translation>128 пк</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Клавіші-модифікатори</translation>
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
        <translation>Рівномірно</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>За пікселями</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускати при вході</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Піктограма в лотку</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Тека знімків екрана</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Змінити теку...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Відновити типові налаштування</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Повідомити про проблему...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Вийти з %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Буде скинуто до типових значень усі призначення кнопок будь-яких мишей, призначення прокрутки будь-яких сенсорних панелей, налаштування прокрутки будь-яких мишей і клавіатурні скорочення. Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Пропускати інші програми (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Налаштування...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Налаштування %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Гортання</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Вказівник</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Відкрити програму %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Відвідати %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Повідомити про проблему...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Перевірити оновлення...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Оновлення надходять із пакунком...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Налаштування...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Англійська (США)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Англійська (Велика Британія)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Португальська (Бразилія)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Португальська (Португалія)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нідерландська</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведська</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Данська</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвезька</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фінська</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чеська</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Гінді</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>В&apos;єтнамська</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Індонезійська</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Відкрити посилання</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Текст не знайдено</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Посилання скопійовано</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Текст скопійовано</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Спробуйте вибрати іншу область</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Клацніть посилання, щоб відкрити його у браузері</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Збережено в буфері обміну — можна вставляти</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Вилучити все</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Жести сенсорної панелі</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Проведіть 2 пальцями, утримуючи %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Виявлено жест 2 пальцями: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Як користуватися:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Рухайте 2 пальцями в будь-якому напрямку (вгору, вниз, ліворуч, праворуч)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Або натисніть кнопки напрямків вище, щоб призначити дії</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Натисніть кнопку напрямку, щоб налаштувати її дію</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Призначені дії</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Утримуйте клавішу %1 і гортайте 2 пальцями на сенсорній панелі</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Текст не знайдено</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Помилка перекладу</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Перекладено</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Переклад…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Спробуйте вибрати іншу область</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Переклав</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Переклад через</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Налаштування перекладу</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Копіювати переклад</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Переклад…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Показати більше</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Системний переклад недоступний на цьому комп&apos;ютері. Відкрийте налаштування, щоб вибрати постачальника.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Немає ключа API для %1. Відкрийте налаштування, щоб додати його.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Введіть новий ключ, щоб замінити збережений</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Отримайте ключ на platform.openai.com/api-keys. Зберігається у вашій в&apos;язці ключів.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Отримайте ключ на aistudio.google.com/app/apikey. Зберігається у вашій в&apos;язці ключів.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Отримайте ключ на console.anthropic.com/settings/keys. Зберігається у вашій в&apos;язці ключів.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Отримайте ключ на openrouter.ai/keys. Зберігається у вашій в&apos;язці ключів.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Скопіюйте будь-який ID моделі з openrouter.ai/models. Залиште порожнім, щоб використати модель, показану сірим.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Залиште порожнім, щоб використати модель, показану сірим. Змініть, щоб спробувати новішу чи потужнішу модель.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Використовується власна служба перекладу системи. Ключ API не потрібен.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Ця система не має власної служби перекладу. Виберіть постачальника ШІ і додайте його ключ.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Налаштування перекладу</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Виберіть постачальника перекладу</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Постачальник</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Виберіть постачальника</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Показати ключ</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID моделі</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Використовувати вбудовану типову модель</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Не вдалося зберегти у в&apos;язці ключів</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Сховати ключ</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Швидкість гортання</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>скинути</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>як у загальних</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Увімкнути універсальні «Назад» і «Вперед»</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Перетворити бічні кнопки «Назад» і «Вперед» на жести змахування для універсального переходу назад і вперед.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>як у загальних</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Пізніше</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступна версія %1 програми %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Доступна нова версія %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Встановити оновлення</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Потрібне оновлення</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Оновіть %1 до найновішої версії</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Оновіть %1, щоб зберегти сумісність із системою</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
</context>
</TS>
