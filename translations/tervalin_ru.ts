<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Отсутствует API-ключ ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Отсутствует API-ключ Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Отсутствует API-ключ Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Отсутствует API-ключ OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Недопустимый ответ от %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Модель не вернула текст. Попробуйте другую модель.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Фильтр содержимого модели заблокировал этот текст. Попробуйте другую модель.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Не удалось связаться с %1. Проверьте подключение к сети.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 ответил ошибкой %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 нужен доступ к вводу</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Нажмите «Настроить доступ к вводу» и дайте %1 доступ к мыши и клавиатуре.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Настроить доступ к вводу</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Умный жест</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Управление окнами</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Кнопка мыши</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Нажатие клавиш</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Открыть файл или приложение</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Создать свой</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Выбор действия</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Изменить «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Удалить «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 (копия)</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Удалить жест</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Удалить жест «%1»?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Не удалось открыть %n файл</numerusform>
            <numerusform>Не удалось открыть %n файла</numerusform>
            <numerusform>Не удалось открыть %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>открываются только файлы на этом компьютере.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>такого файла нет.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>это папка.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>его нельзя прочитать.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Все приложения</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Настроить для</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Все приложения</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Настроенные</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Запущенные</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установленные</translation>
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
        <translation>Выбор приложения</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Действия кнопок мыши</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Скорость отслеживания мыши</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Скорость отслеживания</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 — петля символических ссылок, которая никогда не ведёт к файлу; она оставлена как есть</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Не удаётся прочитать ссылку %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — папка</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Существующий файл %1 недоступен для записи</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Не удаётся создать временный файл для %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Не удаётся заменить %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 записан, но не удаётся открыть его папку для синхронизации: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 записан, но не удаётся синхронизировать его папку: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Щелчок — обзор. Перетаскивание — смена рабочего стола или сетка приложений.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Щелчок — обзор. Вверх/вниз — перебор окон.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Перетащите влево или вправо для горизонтальной прокрутки.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Средний щелчок. Вверх/вниз — перебор окон.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Правый щелчок. Перетаскивание в любую сторону — прокрутка.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Снимок &amp; правка. Перетаскивание: эмодзи, скан, перевод, копия.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Перетащите, чтобы прикрепить активное окно к половине экрана.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Щелчок — обзор. Вверх / вниз — развернуть / свернуть, влево / вправо — перебор окон.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Кнопка мыши</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Свой жест: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Выполнить команду</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Прокрутка вверх...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Прокрутка вниз...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Прокрутка влево...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Прокрутка вправо...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Повернуть стопку окон вверх...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Повернуть стопку окон вниз...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Не задано</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Нажмите кнопку мыши или прокрутите колесо</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Новое назначение кнопки</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Изменить назначение кнопки</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Кнопка мыши</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Эта кнопка мыши уже назначена.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Нельзя назначить действие левой кнопке без клавиш-модификаторов.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Повтор при удержании</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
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
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Переопределить для этого приложения</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Подавлять дребезг кнопок</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Игнорировать быстрые щелчки в течение заданного времени.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Сбрасывать таймер при отпускании</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Средняя кнопка</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>История буфера обмена</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>История буфера обмена пуста</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n файл: %1</numerusform>
            <numerusform>%n файла: %1</numerusform>
            <numerusform>%n файлов: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Менеджер буфера обмена</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Конфигурация занимает %1 МБ, больше допустимых для файла конфигурации %2 МБ.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Неподдерживаемая кодировка, ожидалась UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Перезагрузить конфигурацию</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Показать конфигурацию в файловом менеджере...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Не удалось загрузить конфигурацию: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Не удалось сохранить копию существующего файла в %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Не удалось сохранить конфигурацию: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Неподдерживаемая кодировка, ожидалась UTF-8, в строке %1, столбце %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 остаётся без изменений, пока его не удастся прочитать.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 остаётся без изменений, пока его не удастся прочитать. Копия его текста сохранена в %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Файл конфигурации %1 изменился. Загрузить его заново?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>Не удалось прочитать %1, поэтому он остаётся без изменений: исправьте его, а затем загрузите конфигурацию заново.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Остановите его и запретите запуск: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Или исключите эту мышь из /etc/logid.cfg (удалите её запись из «devices») и перезапустите его: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>В Input Remapper выберите это устройство, нажмите «Стоп» и отключите его автозагрузку</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Или остановите его службу и запретите запуск: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Остановите его и запретите запуск: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Или исключите это устройство: в каждый файл /etc/keyd добавьте строку «-VENDOR:PRODUCT» с идентификаторами устройства в раздел [ids], затем выполните: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Остановите процесс kmonad, а также службу или элемент автозапуска, который его запускает</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Или направьте «input» блока defcfg его конфигурации на другую клавиатуру</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Остановите команду evsieve, а также службу или скрипт, который её запускает</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Или удалите из этой команды путь --input этого устройства (или его флаг «grab»)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Остановите его и запретите запуск: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Или исключите это устройство из совпадений DEVICE в /etc/interception/udevmon.yaml и перезапустите его: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Остановите его: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Удалите его из программ, которые окружение запускает при входе</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>В редакторе правил Solaar отключите правила, действующие на эту мышь, и перенаправления её клавиш и кнопок</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Или закройте Solaar и удалите его из программ, которые окружение запускает при входе</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 неожиданно завершил работу</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Последний сбой произошёл %1. Чтобы помочь исправить его, нажмите «Показать отчёт в файловом менеджере» и отправьте файл .zip команде %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Нажмите «Показать отчёт в файловом менеджере» и отправьте файл .zip команде %1, добавив пару слов о том, что пошло не так.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Отчёт содержит журнал приложения, его параметры, сведения о сбое, модель компьютера и версию системы. В нём нет снимков экрана, буфера обмена и введённого текста.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Показать отчёт в файловом менеджере</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Сохранить жест</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Свой жест</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Настройка направлений и действий</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Новый жест</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Введите название жеста</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Название жеста</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Опишите, что делает этот жест (необязательно)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Щёлкните ячейку, чтобы назначить действие</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Сразу показывать индикатор</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Показывать индикатор жеста сразу при нажатии, а не после короткой задержки.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» не входит в %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Число %1 не помещается в %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Несоответствие типа: ожидался %1 в %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Отсутствует ключ %1 в %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Ожидался %1, но найден null в %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Неверный JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Мышь по умолчанию</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Параметры для новых мышей</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Мышь по умолчанию</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(параметры для новых мышей)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Меняет поведение мышей, сенсорных панелей и клавиатур</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>мышь;сенсорная панель;touchpad;клавиатура;прокрутка;жесты;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Снимок всего экрана</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Снимок экрана &amp; правка</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Скан текста &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Менеджер буфера обмена</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Выбор эмодзи</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Устройство не выбрано.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Сенсорная панель</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Сенсорная панель</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(активно)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(другой программы)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(пропускается)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Автоматически переключаться на активное устройство</translation>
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
        <translation>Отчёт сохранён</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Отчёт сохранён как %1, его папка открыта.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Отчёт сохранён как %1.</translation>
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
        <translation>Расстояние должно быть &quot;auto&quot;, числом или строкой со значением и единицей</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Дублировать жест</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Дайте новому жесту название. Его действия можно изменить потом.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Введите название жеста</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Все эмодзи</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Выбор эмодзи</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Поиск эмодзи по тексту</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Обновления приходят с пакетом</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 обновляется вместе с пакетом, из которого он установлен: используйте обновления ПО вашей системы.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Адрес ленты обновлений не является адресом https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступна версия %1 программы %2</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>У вас последняя версия</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 — самая новая версия.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Скачать и установить</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Скачанный пакет не тот, что указан в ленте обновлений (его SHA-256 отличается). Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Не удалось сохранить пакет</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Пакет скачан</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Пакет сохранён как %1. Откройте его установщиком программ, чтобы установить.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Значок в области уведомлений</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Чтобы открыть параметры, запустите %1 снова.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Пропускать события других приложений</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Предложить функцию</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Пожертвовать</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Если включено, %1 не будет изменять события, отправленные другими приложениями, например logiops, Solaar или input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Встроенные</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Как его остановить</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Мышь по умолчанию</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступна версия %1 программы %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Доступна новая версия %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Обновите %1 до последней версии</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Обновите %1, чтобы сохранить совместимость с системой</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 занято программой %2: остановите её, чтобы использовать устройство с %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 занято другой программой, поэтому %2 не может его использовать</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Остановите %1, чтобы использовать %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Не удалось прочитать конфигурацию, поэтому ввод передаётся без изменений: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Расширение включено. Это вступит в силу при следующем входе в систему.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Команда %1 не выполнилась успешно. Запустите её в терминале, чтобы увидеть причину; это вступит в силу при следующем входе в систему.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 нужно его расширение GNOME Shell для настроек отдельных приложений, управления окнами и снимков экрана. Включите его командой %2; это вступит в силу при следующем входе в систему.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>размер изображения %1 × %2 пикселей; можно открыть изображения до %3 пикселей по стороне.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>размер изображения %1 × %2 пикселей, больше %3 МиБ памяти, допустимых для открытого изображения.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>это не изображение или его формат не читается.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>данные изображения повреждены или неполны.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>не удалось прочитать файл (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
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
        <translation>Пробел</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Нажмите клавиши...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Нет сочетания клавиш</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Назначение действий сочетаниям клавиш</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Добавить комбинацию клавиш</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Изменить комбинацию клавиш</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Свой жест</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Добавить комбинацию клавиш</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Назначить нажатие клавиш</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Язык изменён</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Перезапустите приложение, чтобы применить смену языка.</translation>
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
        <translation>Язык системы</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Не удалось экспортировать журналы.</translation>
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
        <translation>Включить подробный журнал</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Этот параметр записывает все события ввода, что может увеличить нагрузку на ЦП при работе %1, но полезно для поиска неполадок.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Экспорт журналов за последние 5 минут.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Если вы сообщаете об ошибке, приложите, пожалуйста, журналы.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Экспорт журналов</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Открыть её параметры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Остановить %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 работает с теми же мышами и клавиатурами, что и %2, а устройство отвечает только одной из них. Чтобы использовать %2 с устройством, сделайте одно из следующего:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Прокрутка вверх %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Прокрутка вниз %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Прокрутка влево %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Прокрутка вправо %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Стопка окон вверх %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Стопка окон вниз %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Запуск: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Свой жест: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Открыть: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Клавиши: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутка влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутка вправо</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Левый щелчок</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Правый щелчок</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Средний щелчок</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Боковая кнопка (нижняя)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Боковая кнопка (верхняя)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Щелчок кнопкой №%1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Клавиша %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Рабочий стол слева</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Рабочий стол справа</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Окна приложения</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Сетка приложений</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Показать рабочий стол</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Открыть папку загрузок</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Умное масштабирование</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Увеличить яркость экрана</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Уменьшить яркость экрана</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Увеличить громкость</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Уменьшить громкость</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Выключить / включить звук</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Перемотка вперёд</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Перемотка назад</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Увеличить подсветку клавиатуры</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Уменьшить подсветку клавиатуры</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Снимок всего экрана</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Снимок экрана &amp; правка</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Снимок области и копирование</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Скан текста &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Перевести</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Выбор эмодзи</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Менеджер буфера обмена</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Жест «Навигация &amp; другое»</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Стандартный жест средней кнопки</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Жест горизонтальной прокрутки</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Стандартный жест правой кнопки</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Жест навигации по стопке окон</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Стандартный жест верхней боковой кнопки</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Жест прикрепления окна</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Жест «Центр окон»</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Стопка окон вверх</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Стопка окон вниз</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Прикрепить окно к верхней половине</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Прикрепить окно к нижней половине</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Прикрепить окно к левой половине</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Прикрепить окно к правой половине</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Свернуть окно</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Перебор окон ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Перебор окон →</translation>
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
        <translation>Без клавиш-модификаторов</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Без модификатора нельзя</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Левый щелчок</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Правый щелчок</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Средний щелчок</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Боковая кнопка (нижняя)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Боковая кнопка (верхняя)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Как в общих</translation>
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
        <translation>Без модификатора</translation>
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
        <translation>Клавиши-модификаторы</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Действия для %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Назначение действий сочетаниям кнопок</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Левая нижняя кнопка</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Левая верхняя кнопка</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Щёлкните, чтобы назначить</translation>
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
        <translation>Параметры прокрутки мыши</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Обратная прокрутка</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Некоторые жесты, например смахивание назад и вперёд, могут перестать работать.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Плавная прокрутка</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Режим прокрутки</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Файл «%1» не существует.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Отключить ускорение указателя</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Ускорение указателя (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Скорость указателя (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Вернуть системные значения</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Также можно нажать Ctrl+Shift+Super+Z, чтобы вернуть системные значения.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Щёлкните, чтобы скопировать</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Щёлкните, чтобы вставить</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Не удалось скопировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Доступ к вводу</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin нужно читать /dev/input/event* и писать в /dev/uinput. Дайте своей учётной записи этот доступ через группу и правило udev (никогда не запускайте программу от root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Затем выйдите из системы и войдите снова. Любая программа из этой группы может читать все нажатия клавиш.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Открыть в файловом менеджере</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Не удалось экспортировать настройки: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Не удалось импортировать настройки: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Импорт настроек</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Эти параметры запускают следующие команды или открывают следующие объекты, когда вы используете их кнопки, жесты или комбинации клавиш:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Импорт выполнен</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Параметры импортированы и применены.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Экспорт настроек</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin должен читать /dev/input/event* и писать в /dev/uinput. У группы tervalin-input есть такой доступ: добавьте в неё свою учётную запись (никогда не запускайте программу от root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Распознавание текста…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Возможно, распознаватель загружает текстовую модель</translation>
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
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 больше %2 МБ</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward должно быть true, false, &quot;backOnly&quot; или &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Толщина:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Неверная область выделения</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Не удалось обработать изображение</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Не удалось обрезать изображение</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Текст распознан и скопирован в буфер обмена
«%1»</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>В выбранной области текст не найден</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Перетащите, чтобы создать текстовое поле</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Перетащите, чтобы выбрать область для распознавания</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Сохранено как «%1»</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>«%1» нельзя сохранить как %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Эта система не может записывать файлы %1. Сохранить изменённое изображение как «%2» в той же папке? Исходный файл останется без изменений.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Сохранить как PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Изменить снимок экрана</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нечего повторять</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Не удалось обработать изображение</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Сохранить пометки для «%1»?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Если их не сохранить, они пропадут при закрытии редактора.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Нет снимков экрана</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Снимок экрана сделан</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Нет действия</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Сменить направление</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Изменить скорость</translation>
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
        <translation>Обратная прокрутка</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Некоторые жесты, например смахивание назад и вперёд, могут перестать работать.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Режим прокрутки</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Ускорение прокрутки (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейная</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>С ускорением</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Скорость прокрутки (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Прокрутка отключена текущими параметрами.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Вернуть системные значения</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Скопировать параметры вертикальной</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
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
        <translation>0 пкс</translation>
    </message>
    <message>
        <source>128px</source>
        <translation>128 пкс</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Клавиши-модификаторы</translation>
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
        <translation>По пикселям</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Значок в области уведомлений</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Папка снимков экрана</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Сменить папку...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Сбросить параметры по умолчанию</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Сообщить о проблеме...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Выйти из %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Будут сброшены к значениям по умолчанию все назначения кнопок любых мышей, назначения прокрутки любых сенсорных панелей, настройки прокрутки любых мышей и сочетания клавиш. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Пропускать другие приложения (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Параметры...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Параметры %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Открыть приложение %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Посетить %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Сообщить о проблеме...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Проверить обновления...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Обновления приходят с пакетом...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Параметры...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Английский (США)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Английский (Великобритания)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Португальский (Португалия)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Открыть ссылку</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Текст не найден</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Текст скопирован</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Попробуйте выделить другую область</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Щёлкните ссылку, чтобы открыть её в браузере</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Скопировано в буфер обмена — можно вставлять</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Жесты сенсорной панели</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Проведите 2 пальцами, удерживая %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Обнаружен жест 2 пальцами: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Как пользоваться:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Двигайте 2 пальцами в любом направлении (вверх, вниз, влево, вправо)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Или нажмите кнопки направлений выше, чтобы назначить действия</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Нажмите кнопку направления, чтобы настроить её действие</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Назначенные действия</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Удерживайте клавишу %1 и прокручивайте 2 пальцами на сенсорной панели</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Текст не найден</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Ошибка перевода</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Переведено</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Перевод…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Попробуйте выделить другую область</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Переведено с помощью</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Перевод через</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Параметры перевода</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Копировать перевод</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Перевод…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Показать больше</translation>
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
        <translation>Системный перевод недоступен на этом компьютере. Откройте параметры, чтобы выбрать поставщика.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Нет ключа API для %1. Откройте параметры, чтобы добавить его.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Введите новый ключ, чтобы заменить сохранённый</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Получите ключ на platform.openai.com/api-keys. Хранится в вашей связке ключей.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Получите ключ на aistudio.google.com/app/apikey. Хранится в вашей связке ключей.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Получите ключ на console.anthropic.com/settings/keys. Хранится в вашей связке ключей.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Получите ключ на openrouter.ai/keys. Хранится в вашей связке ключей.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Скопируйте любой ID модели с openrouter.ai/models. Оставьте пустым, чтобы использовать модель, показанную серым.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Оставьте пустым, чтобы использовать модель, показанную серым. Укажите свою, чтобы попробовать более новую или мощную.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Используется собственная служба перевода системы. Ключ API не нужен.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>В этой системе нет своей службы перевода. Выберите поставщика ИИ и добавьте его ключ.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Параметры перевода</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Выберите поставщика перевода</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Выберите поставщика</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Показать ключ</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID модели</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Использовать встроенную модель по умолчанию</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Не удалось сохранить в связку ключей</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Скрыть ключ</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Скорость прокрутки</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>сбросить</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>как в общих</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Включить универсальные «Назад» и «Вперёд»</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Превратить боковые кнопки «Назад» и «Вперёд» в жесты смахивания для универсального перехода назад и вперёд.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>как в общих</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Доступна версия %1 программы %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Доступна новая версия %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Обновите %1 до последней версии</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Обновите %1, чтобы сохранить совместимость с системой</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
</context>
</TS>
