<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT の API キーがありません</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Gemini の API キーがありません</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Claude の API キーがありません</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouter の API キーがありません</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>%1 からの応答が無効です</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>モデルがテキストを返しませんでした。別のモデルをお試しください。</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>モデルのコンテンツフィルターがこのテキストをブロックしました。別のモデルをお試しください。</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>%1 に接続できませんでした。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 がエラー %2 を返しました。</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 には入力アクセスが必要です</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>「入力アクセスを設定」をクリックして、%1 にマウスとキーボードへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>入力アクセスを設定</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>スマートジェスチャー</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>ウィンドウ管理</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>マウスホイール</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>マウスボタン</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>キーストローク</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>ファイルまたはアプリを開く</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>カスタムを作成</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>アクションを選択</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>「%1」を編集</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>「%1」を削除</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>ジェスチャーを削除</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>ジェスチャー「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n 個のファイルを開けませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>「%1」を開けませんでした: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>このコンピューター上のファイルしか開けません。</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>そのファイルは存在しません。</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>読み取りが許可されていません。</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>すべてのアプリ</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>設定対象</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>すべてのアプリ</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>設定済み</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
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
        <translation>アプリケーションを選択</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>マウスボタンに割り当てたアクション</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>マウスの移動速度</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>移動速度</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 はファイルに到達しないシンボリックリンクのループです。そのままにしました</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>リンク %1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 はフォルダーです</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>既存のファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>%1 の一時ファイルを作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 を書き込みましたが、同期のためにフォルダーを開けません: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 を書き込みましたが、フォルダーを同期できません: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>クリックでアクティビティ画面。ドラッグでワークスペースの切り替えやアプリケーション一覧を開きます。</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>クリックでアクティビティ画面。上下にドラッグでウィンドウを切り替えます。</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>左右にドラッグで横スクロールします。</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>中クリック。上下にドラッグでウィンドウを切り替えます。</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>右クリック。任意の方向にドラッグでスクロールします。</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>スクリーンショットと編集。ドラッグで絵文字、スキャン、翻訳、コピー。</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>ドラッグでアクティブなウィンドウを画面の半分にスナップします。</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>クリックでアクティビティ画面。上 / 下にドラッグで最大化 / 最小化、左 / 右でウィンドウを切り替えます。</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>アクティビティ画面</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>マウスホイール</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>マウスボタン</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>カスタムジェスチャー: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>コマンドを実行</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>上にスクロール...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>下にスクロール...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>左にスクロール...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>右にスクロール...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>ウィンドウスタックを上に回す...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>ウィンドウスタックを下に回す...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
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
        <translation>マウスボタンをクリックするかスクロールしてください</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>記録を開始</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>新しいボタン割り当て</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>ボタン割り当てを編集</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>マウスボタン</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>このマウスボタンはすでに割り当てられています。</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>修飾キーなしで左ボタンにアクションを割り当てることはできません。</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>長押しで繰り返す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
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
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>このアプリ用に上書き</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>ボタンのチャタリングを防止</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>一定時間内の素早いクリックを無視します。</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>マウスを離したときにタイマーをリセット</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>中ボタン</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>クリップボード履歴</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>クリップボード履歴はありません</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n 個のファイル: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>クリップボードマネージャー</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>設定は %1 MB あり、設定ファイルの上限 %2 MB を超えています。</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>対応していないエンコーディングです。UTF-8 が必要です</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>設定を再読み込み</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>ファイルマネージャーで設定を表示...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>設定を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>既存のファイルのコピーを %1 に残せませんでした。</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>対応していないエンコーディングです。UTF-8 が必要です（%1 行目、%2 列目）</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 は読み込めるようになるまでそのまま残されます。</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 は読み込めるようになるまでそのまま残されます。テキストのコピーは %2 に保存されています。</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>設定ファイル %1 が変更されました。再読み込みしますか？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 を読み込めないため、そのまま残されます。修正してから設定を再読み込みしてください。</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>停止して再び起動しないようにします: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>または /etc/logid.cfg からこのマウスを外し（&quot;devices&quot; からその項目を削除）、再起動します: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Input Remapper でこのデバイスを選んで「Stop」を押し、自動読み込みをオフにします</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>またはサービスを停止して再び起動しないようにします: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>停止して再び起動しないようにします: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>またはこのデバイスを除外します: /etc/keyd の各ファイルの [ids] の下に、デバイスの ID を使った行 &quot;-VENDOR:PRODUCT&quot; を追加し、次を実行します: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>kmonad プロセスと、それを起動するサービスまたはログイン項目を停止します</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>または設定の defcfg ブロックの &quot;input&quot; を別のキーボードに向けます</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>evsieve コマンドと、それを起動するサービスまたはスクリプトを停止します</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>またはそのコマンドからこのデバイスの --input パス（または &quot;grab&quot; フラグ）を削除します</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>停止して再び起動しないようにします: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>または /etc/interception/udevmon.yaml の DEVICE の一致条件からこのデバイスを外し、再起動します: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>停止します: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>デスクトップがログイン時に起動するプログラムから削除します</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Solaar のルールエディターで、このマウスに作用するルールと、キーやボタンの転送をオフにします</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>または Solaar を終了し、デスクトップがログイン時に起動するプログラムから削除します</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 が予期せず終了しました</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>前回のクラッシュは %1 でした。修正に協力するには、「ファイルマネージャーでレポートを表示」をクリックし、.zip ファイルを %2 チームに送ってください。</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>「ファイルマネージャーでレポートを表示」をクリックし、何が起きたかを一言添えて .zip ファイルを %1 チームに送ってください。</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>レポートには、アプリ自身のログ、設定、クラッシュの詳細、コンピューターのモデルとシステムのバージョンが含まれます。スクリーンショット、クリップボード、入力したテキストは含まれません。</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>ファイルマネージャーでレポートを表示</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ジェスチャーを保存</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>カスタムジェスチャー</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>方向とアクションを設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>新しいジェスチャー</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>ジェスチャー名を入力</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>ジェスチャー名</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>このジェスチャーの動作の説明（任意）</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>セルをクリックしてアクションを割り当てます</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>インジケーターをすぐに表示</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>少し待たずに、押した瞬間にジェスチャーインジケーターを表示します。</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; は %2 のいずれでもありません</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>数値 %1 は %2 に収まりません</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>型が一致しません: %2 で %1 が必要です</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>%2 にキー %1 がありません</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>%2 で %1 が必要ですが null でした</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 で %1</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>無効な JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>デフォルトのマウス</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>新しいマウスの設定</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>デフォルトのマウス</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>（新しいマウスの設定）</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>マウス、タッチパッド、キーボードの動作を変更します</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>マウス;トラックパッド;タッチパッド;キーボード;スクロール;ジェスチャー;mouse;touchpad;keyboard;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>範囲のスクリーンショット</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>画面全体のスクリーンショット</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>スクリーンショットと編集</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>テキストと QR をスキャン</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>クリップボードマネージャー</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>絵文字ピッカー</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>デバイスが選択されていません。</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>タッチパッド</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>タッチパッド</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>（アクティブ）</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>（別のプログラムのもの）</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>（素通し）</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>アクティブなデバイスに自動で切り替える</translation>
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
        <translation>レポートを保存しました</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>レポートを %1 として保存し、そのフォルダーを開きました。</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>レポートを %1 として保存しました。</translation>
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
        <translation>距離は &quot;auto&quot;、数値、または値と単位を表す文字列でなければなりません</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>ジェスチャーを複製</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>新しいジェスチャーに名前を付けてください。アクションは後で編集できます。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>ジェスチャー名を入力</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>すべての絵文字</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>絵文字ピッカー</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>テキストで絵文字を検索</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>アップデートはパッケージで提供されます</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 はインストール元のパッケージで更新されます。システムのソフトウェアアップデートを使ってください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>アップデートフィードのアドレスが https ではありません。</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 のバージョン %1 が利用できます</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 は最新バージョンです。</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>ダウンロードしてインストール</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>ダウンロードしたパッケージは更新フィードが示すものではありません（SHA-256 が異なります）。何も保存されていません。</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>パッケージを保存できませんでした</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>パッケージをダウンロードしました</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>パッケージを %1 として保存しました。ソフトウェアのインストーラーで開いてインストールしてください。</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>トレイアイコンを表示</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>設定を表示するには、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>他のアプリケーションのイベントを素通しする</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>バグ報告</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>機能のリクエスト</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>有効にすると、%1 は logiops、Solaar、input-remapper など他のアプリケーションが送るイベントを変更しません。</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>停止する方法</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>デフォルトのマウス</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 のバージョン %1 が利用できます</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>%1 の新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>%1 を最新バージョンにアップデートしてください</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>システムとの互換性を保つため、%1 をアップデートしてください</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 は %2 が使用中です: %3 でデバイスを使うには停止してください</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 は別のプログラムが使用中のため、%2 は使えません</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>%2 を使うには %1 を停止してください</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>設定を読み込めないため、入力はそのまま渡されます: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>拡張機能を有効にしました。次回のログインから有効になります。</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>コマンド %1 は成功しませんでした。理由を確かめるには端末で実行してください。次回のログインから有効になります。</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 のアプリごとの設定、ウインドウ管理、スクリーンショットには、専用の GNOME Shell 拡張機能が必要です。コマンド %2 で有効にしてください。次回のログインから有効になります。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>有効にする</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>画像は %1 × %2 ピクセルです。開けるのは一辺 %3 ピクセルまでの画像です。</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>画像は %1 × %2 ピクセルで、開いた画像が使えるメモリ %3 MiB を超えています。</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>画像ではないか、読み取れない形式です。</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>画像データが壊れているか不完全です。</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>ファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>ファイルを読み取れませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>キーを押してください...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>キーの組み合わせなし</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>キーの組み合わせにアクションを割り当てます</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>キーボードショートカットを追加</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>キーボードショートカットを編集</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>カスタムジェスチャー</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>キーボードショートカットを追加</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>キーストロークを割り当て</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>言語を変更しました</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>言語の変更を反映するには、アプリを再起動してください。</translation>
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
        <translation>システムの言語</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>ログをエクスポートできませんでした。</translation>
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
        <translation>詳細なログを有効にする</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>すべての入力イベントを記録するため、%1 の使用中に CPU 使用率が上がることがありますが、トラブルシューティングに役立ちます。</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>直近 5 分間のログをエクスポートします。</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>バグを報告する場合は、ログを添付していただけると助かります。</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>ログをエクスポート</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>その設定を開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 を停止</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 は %2 と同じマウスとキーボードを使いますが、デバイスはどちらか一方にしか応答しません。デバイスを %2 で使うには、次のいずれかを行ってください:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>上にスクロール %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>下にスクロール %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>左にスクロール %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>右にスクロール %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>ウィンドウスタックを上に回す %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>ウィンドウスタックを下に回す %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>実行: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>カスタムジェスチャー: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>開く: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>キーストローク: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>上にスクロール</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>下にスクロール</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>左にスクロール</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>右にスクロール</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>サイドボタン（下）</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>サイドボタン（上）</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>ボタン %1 のクリック</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>キー %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>アクティビティ画面</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>左のワークスペースへ移動</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>右のワークスペースへ移動</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>アプリケーションのウィンドウ</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>アプリケーション一覧</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>ダウンロードフォルダーを開く</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>スマートズーム</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>画面の明るさを上げる</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>画面の明るさを下げる</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>ミュート / ミュート解除</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>キーボードの明るさを上げる</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>キーボードの明るさを下げる</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>範囲のスクリーンショット</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>画面全体のスクリーンショット</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>スクリーンショットと編集</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>範囲のスクリーンショットをコピー</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>テキストと QR をスキャン</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>絵文字ピッカー</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>クリップボードマネージャー</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>デスクトップ操作などのジェスチャー</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>デフォルトの中ボタンジェスチャー</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>横スクロールジェスチャー</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>デフォルトの右ボタンジェスチャー</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>ウィンドウスタック操作ジェスチャー</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>デフォルトの上サイドボタンジェスチャー</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>ウィンドウスナップジェスチャー</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>ウィンドウハブジェスチャー</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>ウィンドウスタックを上に回す</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>ウィンドウスタックを下に回す</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>ウィンドウを上半分にスナップ</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>ウィンドウを下半分にスナップ</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>ウィンドウを左半分にスナップ</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>ウィンドウを右半分にスナップ</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>ウィンドウを最大化</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>ウィンドウを最小化</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>ウィンドウを切り替え ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>ウィンドウを切り替え →</translation>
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
        <translation>修飾キーなし</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>修飾キーなしでは使えません</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>サイドボタン（下）</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>サイドボタン（上）</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>グローバル設定を使用</translation>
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
        <translation>修飾キーなし</translation>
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
        <translation>修飾キー</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>%1 のアクションを割り当て</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>ボタンの組み合わせにアクションを割り当てます</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>左クリックボタン</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>右クリックボタン</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>中クリックボタン</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>左下ボタン</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>左上ボタン</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>クリックして割り当て</translation>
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
        <translation>マウスのスクロールオプション</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>スクロール方向を反転</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>前後へのスワイプなど、一部のジェスチャーが動かなくなることがあります。</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>スムーズスクロール</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>スクロールモード</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>ポインターの加速を無効にする</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>ポインターの加速（0–20）</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>ポインターの速度（0–1）</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>システムのデフォルトに戻す</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Ctrl+Shift+Super+Z を押してもシステムのデフォルトに戻せます。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>クリックしてコピー</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>クリックして貼り付け</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>入力アクセス</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin は /dev/input/event* の読み取りと /dev/uinput への書き込みを必要とします。グループと udev ルールで、あなたのアカウントにそのアクセス権を与えてください（プログラムを root で実行しないでください）:</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>その後、ログアウトして再度ログインしてください。そのグループのプログラムは、入力されたすべてのキーを読み取れます。</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>設定をエクスポートできませんでした: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>インポートに失敗しました</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>設定をインポートできませんでした: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>設定をインポート</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>これらの設定は、そのボタン、ジェスチャー、ショートカットを使うと次のコマンドを実行するか、次の項目を開きます:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>インポートしました</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>設定をインポートして適用しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>設定をエクスポート</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin は /dev/input/event* を読み取り、/dev/uinput に書き込む必要があります。グループ tervalin-input にはそのアクセス権があります。アカウントをこのグループに追加してください（プログラムを root で実行しないでください）:</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>テキストを認識中…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>認識エンジンがテキストモデルを読み込んでいる可能性があります</translation>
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
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 は %2 MB より大きいです</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward は true、false、&quot;backOnly&quot;、&quot;forwardOnly&quot; のいずれかでなければなりません</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>選択範囲が無効です</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>画像を処理できませんでした</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>画像を切り抜けませんでした</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>テキストを認識してクリップボードにコピーしました
「%1」</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>選択範囲にテキストが見つかりません</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>ドラッグしてテキストボックスを作成してください</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>ドラッグして OCR する範囲を選択してください</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>「%1」として保存しました</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>「%1」は %2 として保存できません</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>このシステムは %1 ファイルを書き込めません。編集した画像を代わりに同じフォルダーに「%2」として保存しますか？ 元のファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>PNG として保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>スクリーンショットを編集</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>元に戻す操作はありません</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>やり直す操作はありません</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>画像を処理できませんでした</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>「%1」の注釈を保存しますか？</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>保存しない場合、エディターを閉じると失われます。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>スクリーンショットはありません</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>スクリーンショットを撮影しました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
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
        <translation>アクションなし</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>向きを変える</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>速度を変える</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>スクロール方向を反転</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>前後へのスワイプなど、一部のジェスチャーが動かなくなることがあります。</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>スクロールモード</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>スクロールの加速（0–10）</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>スクロールの速度（0–128）</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>現在の設定ではスクロールが無効になっています。</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>システムのデフォルトに戻す</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>縦の設定をコピー</translation>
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
        <translation>0px</translation>
    </message>
    <message>
        <source>128px</source>
        <translation>128px</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>修飾キー</translation>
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
        <translation>一定</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>ピクセル単位</translation>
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
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>トレイアイコンを表示</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>スクリーンショットのフォルダー</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>フォルダーを変更...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>デフォルトの設定に戻す</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>問題を報告...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>すべてのマウスのボタン割り当て、すべてのタッチパッドのスクロール割り当て、すべてのマウスのスクロール設定、キーボードショートカットをデフォルト値に戻します。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>他のアプリを素通し（logiops、Solaar、input-remapper など）</translation>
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
        <translation>%1 の設定</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>ボタン</translation>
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
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 を見る</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>問題を報告...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>アップデートはパッケージで提供されます...</translation>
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
        <translation>英語（米国）</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>英語（英国）</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>ポルトガル語（ブラジル）</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>ポルトガル語（ポルトガル）</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>中国語（簡体字）</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>インドネシア語</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>テキストが見つかりません</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>リンクをコピーしました</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>テキストをコピーしました</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>別の範囲を選択してみてください</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>リンクをクリックするとブラウザーで開きます</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>クリップボードに保存しました — すぐに貼り付けられます</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>タッチパッドジェスチャー</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>%1 を押しながら 2 本指でスワイプ</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>検出した 2 本指ジェスチャー: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>2 本指を任意の方向（上、下、左、右）に動かします</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>または上の方向ボタンをクリックしてアクションを割り当てます</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>方向ボタンをクリックしてアクションを設定します</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>割り当てたアクション</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>%1 キーを押しながら、タッチパッドを 2 本指でスクロールします</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>テキストが見つかりません</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>翻訳に失敗しました</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>翻訳しました</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>翻訳中…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>別の範囲を選択してみてください</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>翻訳:</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>翻訳サービス:</translation>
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
        <translation>翻訳の設定</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>翻訳をコピー</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>翻訳中…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>もっと見る</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>このコンピューターではシステムの翻訳を利用できません。設定を開いてプロバイダーを選んでください。</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>%1 の API キーがありません。設定を開いて追加してください。</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>保存済みのキーを置き換えるには新しいキーを入力してください</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>キーは platform.openai.com/api-keys で取得できます。キーリングに保存されます。</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>キーは aistudio.google.com/app/apikey で取得できます。キーリングに保存されます。</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>キーは console.anthropic.com/settings/keys で取得できます。キーリングに保存されます。</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>キーは openrouter.ai/keys で取得できます。キーリングに保存されます。</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>openrouter.ai/models から任意のモデル ID をコピーしてください。空欄にするとグレーで表示されたデフォルトを使います。</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>空欄にするとグレーで表示されたデフォルトを使います。新しいモデルや高性能なモデルを試すには上書きしてください。</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>システム自身の翻訳サービスを使います。API キーは不要です。</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>このシステムには独自の翻訳サービスがありません。AI プロバイダーを選び、そのキーを追加してください。</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>翻訳の設定</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>翻訳のプロバイダーを選択</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>プロバイダー</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>プロバイダーを選択</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>キーを表示</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>モデル ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>内蔵のデフォルトモデルを使う</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>キーリングに保存できませんでした</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>キーを隠す</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>スクロール速度</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>グローバル設定を使用</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>ユニバーサルな戻る・進むを有効にする</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>戻る・進むのサイドボタンをスワイプジェスチャーに変換し、どこでも戻る・進むが使えるようにします。</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>グローバル設定を使用</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 のバージョン %1 が利用できます</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>%1 の新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>%1 を最新バージョンにアップデートしてください</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>システムとの互換性を保つため、%1 をアップデートしてください</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
</context>
</TS>
