<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>缺少 ChatGPT API 金鑰</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>缺少 Gemini API 金鑰</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>缺少 Claude API 金鑰</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>缺少 OpenRouter API 金鑰</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>來自 %1 的回應無效</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>模型未傳回文字。請嘗試其他模型。</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>模型的內容過濾器封鎖了此文字。請改用其他模型試試。</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>無法連線至 %1。請檢查網路連線。</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 回應了錯誤 %2。</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 需要輸入裝置存取權</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>請點擊「設定輸入存取」，並授予 %1 存取滑鼠和鍵盤的權限。</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>設定輸入存取</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>智慧手勢</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>視窗管理</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>螢幕擷圖</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>滑鼠滾輪</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>滑鼠按鍵</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>開啟檔案或應用程式</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>建立自訂</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>選取動作</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>編輯「%1」</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>刪除「%1」</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>刪除手勢</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>要刪除手勢「%1」嗎？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此動作無法復原。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n 個檔案無法開啟</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>無法開啟「%1」：%2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>只能開啟這部電腦上的檔案。</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>沒有這個檔案。</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>這是資料夾。</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>沒有讀取權限。</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>所有應用程式</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>設定對象</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>所有應用程式</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已設定</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>選擇應用程式</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>全域</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>滑鼠按鍵的已指派動作</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>重設為預設值</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>滑鼠追蹤速度</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>追蹤速度</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 是永遠無法指向檔案的符號連結迴圈；已保持原樣</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>無法讀取連結 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是資料夾</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>現有檔案 %1 無法寫入</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>無法為 %1 建立暫存檔：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>無法取代 %1：%2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>已寫入 %1，但無法開啟其資料夾以進行同步：%2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>已寫入 %1，但無法同步其資料夾：%2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>點擊開啟概覽。拖曳可切換工作區或開啟應用程式格線。</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>點擊開啟概覽。上下拖曳可循環切換視窗。</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>左右拖曳可水平捲動。</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>中鍵點擊。上下拖曳可循環切換視窗。</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>右鍵點擊。往任意方向拖曳可捲動。</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>螢幕擷圖 &amp; 編輯。拖曳可選表情符號、掃描、翻譯或複製。</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>拖曳可將目前視窗貼齊到螢幕的一半。</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>點擊開啟概覽。上 / 下拖曳最大化 / 最小化，左 / 右拖曳瀏覽視窗。</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>螢幕擷圖</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>滑鼠滾輪</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>滑鼠按鍵</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>自訂手勢：%1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>執行指令</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>向上捲動...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>向下捲動...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>向左捲動...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>向右捲動...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>向上輪換視窗堆疊...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>向下輪換視窗堆疊...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>未指定</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>點擊滑鼠按鍵或捲動滾輪</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>開始錄製</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>新增按鍵對應</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>編輯按鍵對應</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>滑鼠按鍵</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>此滑鼠按鍵已被指派。</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>不允許在沒有修飾鍵的情況下為左鍵指派動作。</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>按住時重複</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>為此應用程式覆寫</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>按鍵點擊防彈跳</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>忽略一定時間內的快速連擊。</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>放開滑鼠時重設計時</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>中鍵</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>剪貼簿歷史</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>沒有剪貼簿歷史</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n 個檔案：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>剪貼簿管理員</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>螢幕擷圖</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>設定佔用 %1 MB，超過設定檔允許的 %2 MB。</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>不支援的編碼，應為 UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>重新載入設定</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>在檔案管理員中顯示設定...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>無法載入設定：%1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>無法在 %1 保留現有檔案的副本。</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>無法儲存設定：%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>不支援的編碼，應為 UTF-8，位於第 %1 行第 %2 欄</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 會保持原樣，直到可以讀取為止。</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 會保持原樣，直到可以讀取為止。其文字的副本保存在 %2。</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>設定檔 %1 已變更。要重新載入嗎？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以後再說</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>無法讀取 %1，因此保持原樣：請修正它，然後重新載入設定。</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>停止它並禁止其再次啟動：sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>或將此滑鼠排除在 /etc/logid.cfg 之外（從「devices」中移除其項目）並重新啟動它：sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>在 Input Remapper 中選擇此裝置，按下停止，並關閉其自動載入</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>或停止其服務並禁止其再次啟動：sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>停止它並禁止其再次啟動：sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>或排除此裝置：在 /etc/keyd 的每個檔案的 [ids] 下加入一行「-VENDOR:PRODUCT」（裝置的 ID），然後執行：sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>停止 kmonad 程序，以及啟動它的服務或登入項目</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>或將其設定中 defcfg 區塊的「input」指向另一個鍵盤</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>停止 evsieve 指令，以及啟動它的服務或指令稿</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>或從該指令中移除此裝置的 --input 路徑（或其「grab」旗標）</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>停止它並禁止其再次啟動：sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>或將此裝置排除在 /etc/interception/udevmon.yaml 的 DEVICE 比對之外並重新啟動它：sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>停止它：imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>將它從桌面登入時啟動的程式中移除</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>在 Solaar 的規則編輯器中，關閉作用於此滑鼠的規則及其按鍵和按鈕轉向</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>或結束 Solaar，並將它從桌面登入時啟動的程式中移除</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 意外結束</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>上次當機發生於 %1。若要協助修正，請點擊「在檔案管理員中顯示報告」，並將 .zip 檔案傳送給 %2 團隊。</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>回報問題</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>請點擊「在檔案管理員中顯示報告」，將 .zip 檔案傳送給 %1 團隊，並簡單說明發生了什麼問題。</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>報告包含應用程式本身的紀錄檔、設定、當機詳情、電腦型號和系統版本。不包含螢幕擷圖、剪貼簿內容或輸入的文字。</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>在檔案管理員中顯示報告</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以後再說</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CustomDecodingError</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>CustomGestureEditorView</name>
    <message>
        <source>Save Gesture</source>
        <translation>儲存手勢</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>自訂手勢</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>設定方向和動作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>新增手勢</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>輸入手勢名稱</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>手勢名稱</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>描述此手勢的作用（選填）</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>點擊儲存格以指派動作</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>立即顯示指示器</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>按下時立即顯示手勢指示器，而不是短暫延遲後才顯示。</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>「%1」不是 %2 之一</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>數字 %1 超出 %2 的範圍</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>類型不符：%2 處應為 %1</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>%2 處缺少鍵 %1</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>%2 處應為 %1，但為 null</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 處：%1</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>無效的 JSON：%1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>預設滑鼠</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>新滑鼠的設定</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>預設滑鼠</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>（新滑鼠的設定）</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>變更滑鼠、觸控板和鍵盤的行為</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>滑鼠;觸控板;鍵盤;捲動;手勢;mouse;touchpad;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>區域擷圖</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>全螢幕擷圖</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>螢幕擷圖 &amp; 編輯</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>掃描文字 &amp; QR 碼</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>剪貼簿管理員</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>表情符號選擇器</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>未選取裝置。</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>觸控板</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>觸控板</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>（使用中）</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>（其他程式的）</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>（略過）</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>自動切換到使用中的裝置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>報告已儲存</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>報告已儲存為 %1，並已開啟其所在資料夾。</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>報告已儲存為 %1。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>距離必須是 &quot;auto&quot;、數字或表示數值和單位的字串</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>複製手勢</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>為新手勢命名。之後可以編輯其動作。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>輸入手勢名稱</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史紀錄</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>所有表情符號</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>表情符號選擇器</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>以文字搜尋表情符號</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>更新隨套件提供</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 隨其安裝來源的套件一起更新：請使用系統的軟體更新。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>更新來源位址不是 https 位址。</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 的 %1 版已推出</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 已是最新版本。</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>下載並安裝</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>下載的套件不是更新來源指定的那個（其 SHA-256 不同）。未保留任何內容。</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>無法儲存套件</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>套件已下載</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>套件已儲存為 %1。請用軟體安裝程式開啟它以進行安裝。</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>顯示系統匣圖示</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>若要顯示設定，請再次啟動 %1。</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>略過其他應用程式的事件</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>錯誤回報</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>功能建議</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>贊助</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>啟用後，%1 不會修改其他應用程式（如 logiops、Solaar、input-remapper）傳送的事件。</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>點擊</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>內建</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>如何停止</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>預設滑鼠</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 的 %1 版已推出</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>%1 有新版本可用</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>請將 %1 更新到最新版本</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>請更新 %1 以維持與系統的相容性</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 被 %2 佔用：請停止它，以便在 %3 中使用該裝置</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 被其他程式佔用，因此 %2 無法使用</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>請停止 %1 以使用 %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>無法讀取設定，因此輸入會原樣傳遞：%1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>擴充功能已開啟，下次登入時生效。</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>指令 %1 未能成功。請在終端機執行以查看原因；下次登入時生效。</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 的個別應用程式設定、視窗管理和螢幕擷圖需要它的 GNOME Shell 擴充功能。請用指令 %2 開啟；下次登入時生效。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>影像為 %1 × %2 像素；只能開啟每邊不超過 %3 像素的影像。</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>影像為 %1 × %2 像素，超過開啟的影像可佔用的 %3 MiB 記憶體。</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>它不是影像，或格式無法讀取。</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>影像資料已損毀或不完整。</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>無法讀取檔案（%1）。</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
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
        <translation>空白鍵</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>請按鍵...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>沒有組合鍵</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>為組合鍵指派動作</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>新增鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>編輯鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>自訂手勢</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>新增鍵盤快捷鍵</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>指派按鍵</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>語言已變更</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>請重新啟動應用程式以套用語言變更。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>系統語言</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>無法匯出紀錄檔。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>啟用詳細紀錄</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>啟用此選項會記錄所有輸入事件，可能增加使用 %1 時的 CPU 使用率，但有助於疑難排解。</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>匯出最近 5 分鐘的紀錄檔。</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>如果您要回報錯誤，附上紀錄檔會很有幫助。</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>匯出紀錄檔</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>開啟其設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>停止 %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 與 %2 使用相同的滑鼠和鍵盤，而一個裝置只會回應其中之一。若要在裝置上使用 %2，請執行下列任一項：</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>向上捲動 %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>向下捲動 %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>向左捲動 %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>向右捲動 %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>向上輪替視窗堆疊 %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>向下輪替視窗堆疊 %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>執行：%1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>自訂手勢：%1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>開啟：%1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>按鍵：%1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>向上捲動</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>向下捲動</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>向左捲動</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>向右捲動</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左鍵點擊</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右鍵點擊</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>中鍵點擊</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>側鍵（下）</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>側鍵（上）</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>按鍵 #%1 點擊</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>按鍵 %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>向左切換工作區</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>向右切換工作區</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>應用程式視窗</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>應用程式格線</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>開啟下載資料夾</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>智慧縮放</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>提高螢幕亮度</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>降低螢幕亮度</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>提高音量</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>降低音量</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>靜音 / 取消靜音</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>播放 / 暫停</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>倒轉</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>提高鍵盤背光亮度</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>降低鍵盤背光亮度</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>區域擷圖</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>全螢幕擷圖</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>螢幕擷圖 &amp; 編輯</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>區域擷圖並複製</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>掃描文字 &amp; QR 碼</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>表情符號選擇器</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>剪貼簿管理員</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>桌面導覽 &amp; 更多手勢</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>預設中鍵手勢</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>水平捲動手勢</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>預設右鍵手勢</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>視窗堆疊導覽手勢</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>預設上側鍵手勢</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>視窗貼齊手勢</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>視窗中心手勢</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>向上輪替視窗堆疊</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>向下輪替視窗堆疊</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>將視窗貼齊到上半部</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>將視窗貼齊到下半部</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>將視窗貼齊到左半部</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>將視窗貼齊到右半部</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>最大化視窗</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>最小化視窗</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>瀏覽視窗 ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>瀏覽視窗 →</translation>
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
        <translation>無修飾鍵</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>無修飾鍵時不允許</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左鍵點擊</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右鍵點擊</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中鍵點擊</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>側鍵（下）</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>側鍵（上）</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>使用全域設定</translation>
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
        <translation>無修飾鍵</translation>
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
        <translation>修飾鍵</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>為 %1 對應動作</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>為按鍵組合指派動作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>中鍵</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>左下側鍵</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>左上側鍵</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>點擊以指派</translation>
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
        <translation>滑鼠捲動選項</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>重設為預設值</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>反向捲動</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>某些手勢（如滑動返回和前進）可能會失效。</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>平滑捲動</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>捲動模式</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>檔案「%1」不存在。</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>停用指標加速</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>指標加速（0–20）</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>指標速度（0–1）</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>還原系統預設值</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>也可以按 Ctrl+Shift+Super+Z 還原系統預設值。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>點擊複製</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>點擊貼上</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>複製失敗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>輸入存取</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin 需要讀取 /dev/input/event* 並寫入 /dev/uinput。請透過群組和 udev 規則授予您的帳號此權限（切勿以 root 身分執行本程式）：</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>然後登出再重新登入。該群組中的任何程式都能讀取您輸入的每個按鍵。</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>在檔案管理員中開啟</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>匯出設定失敗：%1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>匯入失敗</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>匯入設定失敗：%1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>當您使用這些設定的按鍵、手勢或快捷鍵時，它們會執行下列指令或開啟下列項目：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>匯入成功</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>設定已匯入並套用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin 需要讀取 /dev/input/event* 並寫入 /dev/uinput。tervalin-input 群組擁有此權限：請將您的帳號加入該群組（切勿以 root 身分執行本程式）：</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>正在辨識文字…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>辨識器可能正在載入文字模型</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是一般檔案</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 大於 %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 影像 (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward 必須是 true、false、&quot;backOnly&quot; 或 &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>選取區域無效</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>無法處理影像</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>無法裁切影像</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>已辨識文字並複製到剪貼簿
「%1」</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>所選區域中找不到文字</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>請拖曳以建立文字方塊</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>請拖曳以選取要辨識的區域</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>已另存為「%1」</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>「%1」無法儲存為 %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>此系統無法寫入 %1 檔案。是否改為在同一資料夾中將編輯後的影像儲存為「%2」？原始檔案保持不變。</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>儲存為 PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>編輯螢幕擷圖</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>沒有可復原的動作</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>沒有可重做的動作</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>無法處理影像</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>要儲存「%1」的標註嗎？</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>如果不儲存，關閉編輯器後標註將會遺失。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>螢幕擷圖</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>沒有螢幕擷圖</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>已擷取螢幕</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>無動作</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>改變方向</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>改變速度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>反向捲動</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>某些手勢（如滑動返回和前進）可能會失效。</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>捲動模式</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>捲動加速（0–10）</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>捲動速度（0–128）</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>依目前設定，捲動已停用。</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>還原系統預設值</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>從垂直方向複製設定</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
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
        <translation>0 像素</translation>
    </message>
    <message>
        <source>128px</source>
        <translation>128 像素</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>修飾鍵</translation>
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
        <translation>等速</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>依像素</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>顯示系統匣圖示</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>螢幕擷圖資料夾</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>變更資料夾...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>重設為預設設定</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>回報問題...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>結束 %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>這會將所有滑鼠的按鈕對應、所有觸控板的捲動對應、所有滑鼠的捲動設定以及鍵盤快速鍵重設為預設值。此動作無法復原。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>略過其他應用程式（logiops、Solaar、input-remapper...）</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 設定</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>捲動</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>開啟 %1 應用程式</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>造訪 %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>回報問題...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>更新隨套件提供...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>英文（美國）</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>英文（英國）</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙文（巴西）</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>葡萄牙文（葡萄牙）</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭文</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典文</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麥文</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威文</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬蘭文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭文</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克文</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希臘文</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯來文</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>中文（簡體）</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>中文（繁體）</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南文</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰文</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼文</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>開啟連結</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>找不到文字</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>已複製連結</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>已複製文字</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>請嘗試選取其他區域</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>點擊連結即可在瀏覽器中開啟</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>已存到剪貼簿 — 可以貼上了</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>觸控板手勢</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>按住 %1 的同時以雙指滑動</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>偵測到雙指手勢：%1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>使用方式：</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>以雙指往任意方向移動（上、下、左、右）</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>或點擊上方的方向按鈕指派動作</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>點擊任一方向按鈕以設定其動作</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>已指派的動作</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>按住 %1 鍵並在觸控板上以雙指捲動</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>找不到文字</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>翻譯失敗</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>已翻譯</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>正在翻譯…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>請嘗試選取其他區域</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>翻譯提供者</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>正在使用</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>翻譯設定</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>複製譯文</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>正在翻譯…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收合</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>展開</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>此電腦沒有系統翻譯功能。請開啟設定選擇供應商。</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>缺少 %1 的 API 金鑰。請開啟設定新增。</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>輸入新金鑰以取代已儲存的金鑰</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>請在 platform.openai.com/api-keys 取得金鑰。金鑰會存放在您的鑰匙圈中。</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>請在 aistudio.google.com/app/apikey 取得金鑰。金鑰會存放在您的鑰匙圈中。</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>請在 console.anthropic.com/settings/keys 取得金鑰。金鑰會存放在您的鑰匙圈中。</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>請在 openrouter.ai/keys 取得金鑰。金鑰會存放在您的鑰匙圈中。</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>可從 openrouter.ai/models 複製任一模型 ID。留空則使用以灰色顯示的預設值。</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>留空則使用以灰色顯示的預設值。可改成更新或更強的模型。</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>使用系統內建的翻譯服務，不需要 API 金鑰。</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>此系統沒有內建的翻譯服務。請選擇 AI 供應商並新增其金鑰。</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>翻譯設定</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>選擇翻譯供應商</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>供應商</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>選擇供應商</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 金鑰</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>顯示金鑰</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>模型 ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>使用內建的預設模型</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>無法儲存到鑰匙圈</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>隱藏金鑰</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>捲動速度</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>使用全域設定</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>啟用通用返回和前進</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>將返回和前進側鍵轉換為滑動手勢，以實現通用的返回和前進功能。</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>使用全域設定</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 的 %1 版已推出</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>%1 有新版本可用</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安裝更新</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>請將 %1 更新到最新版本</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>請更新 %1 以維持與系統的相容性</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
</context>
</TS>
