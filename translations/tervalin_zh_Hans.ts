<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>缺少 ChatGPT API 密钥</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>缺少 Gemini API 密钥</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>缺少 Claude API 密钥</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>缺少 OpenRouter API 密钥</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>来自 %1 的响应无效</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>模型未返回文本。请尝试其他模型。</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>模型的内容过滤器拦截了此文本。请换一个模型试试。</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>无法连接 %1。请检查网络连接。</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 返回了错误 %2。</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 需要输入设备访问权限</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>点击“设置输入访问”，并授予 %1 访问鼠标和键盘的权限。</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>设置输入访问</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>智能手势</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>窗口管理</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>鼠标滚轮</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>鼠标按键</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>打开文件或应用</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>创建自定义</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>选择操作</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>编辑“%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>删除“%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>删除手势</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>删除手势“%1”？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n 个文件无法打开</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>只能打开这台电脑上的文件。</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>没有这个文件。</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>这是文件夹。</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>没有读取权限。</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>所有应用</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>配置对象</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>所有应用</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>已配置</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>选择应用</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>鼠标按键的已分配操作</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>鼠标跟踪速度</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>跟踪速度</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 是一个永远无法指向文件的符号链接循环；已保持原样</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>无法读取链接 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 是文件夹</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>现有文件 %1 不可写</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>无法为 %1 创建临时文件：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>已写入 %1，但无法打开其文件夹以进行同步：%2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>已写入 %1，但无法同步其文件夹：%2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>单击打开概览。拖动可切换工作区或打开应用网格。</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>单击打开概览。上下拖动可循环切换窗口。</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>左右拖动可水平滚动。</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>中键单击。上下拖动可循环切换窗口。</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>右键单击。向任意方向拖动可滚动。</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>截图 &amp; 编辑。拖动可选表情、扫描、翻译或复制。</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>拖动可将当前窗口贴靠到屏幕的一半。</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>单击打开概览。上 / 下拖动最大化 / 最小化，左 / 右拖动浏览窗口。</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>鼠标滚轮</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>鼠标按键</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>自定义手势：%1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>运行命令</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>向上滚动...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>向下滚动...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>向左滚动...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>向右滚动...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>向上轮换窗口堆叠...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>向下轮换窗口堆叠...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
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
        <translation>点击鼠标按键或滚动滚轮</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>新建按键映射</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>编辑按键映射</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>鼠标按键</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>该鼠标按键已被分配。</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>不允许在没有修饰键的情况下为左键分配操作。</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>按住时重复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>为此应用覆盖</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>按键点击防抖</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>忽略一定时间内的快速连击。</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>松开鼠标时重置计时</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>中键</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>剪贴板历史</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>无剪贴板历史</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n 个文件：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>剪贴板管理器</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>配置占用 %1 MB，超过了配置文件允许的 %2 MB。</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>不支持的编码，应为 UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>重新加载配置</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>在文件管理器中显示配置...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>加载配置失败：%1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>无法在 %1 保留现有文件的副本。</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>保存配置失败：%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>不支持的编码，应为 UTF-8，位于第 %1 行第 %2 列</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 将保持原样，直到可以读取为止。</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 将保持原样，直到可以读取为止。其文本的副本保存在 %2。</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>配置文件 %1 已更改。要重新加载吗？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>无法读取 %1，因此保持原样：请修复它，然后重新加载配置。</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>停止它并禁止其再次启动：sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>或者将此鼠标排除在 /etc/logid.cfg 之外（从“devices”中删除其条目）并重启它：sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>在 Input Remapper 中选择此设备，点击停止，并关闭其自动加载</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>或者停止其服务并禁止其再次启动：sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>停止它并禁止其再次启动：sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>或者排除此设备：在 /etc/keyd 的每个文件的 [ids] 下添加一行“-VENDOR:PRODUCT”（设备的 ID），然后运行：sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>停止 kmonad 进程，以及启动它的服务或登录项</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>或者将其配置中 defcfg 块的“input”指向另一个键盘</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>停止 evsieve 命令，以及启动它的服务或脚本</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>或者从该命令中删除此设备的 --input 路径（或其“grab”标志）</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>停止它并禁止其再次启动：sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>或者将此设备排除在 /etc/interception/udevmon.yaml 的 DEVICE 匹配之外并重启它：sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>停止它：imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>将它从桌面登录时启动的程序中移除</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>在 Solaar 的规则编辑器中，关闭作用于此鼠标的规则及其按键和按钮转向</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>或者退出 Solaar，并将它从桌面登录时启动的程序中移除</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 意外退出</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>上次崩溃发生在 %1。为帮助修复，请点击“在文件管理器中显示报告”，并将 .zip 文件发送给 %2 团队。</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>请点击“在文件管理器中显示报告”，将 .zip 文件发送给 %1 团队，并简单说明出了什么问题。</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>报告包含应用自身的日志、设置、崩溃详情、电脑型号和系统版本。不包含截图、剪贴板内容或输入的文字。</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>在文件管理器中显示报告</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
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
        <translation>保存手势</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>自定义手势</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>配置方向和操作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>新建手势</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>输入手势名称</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>手势名称</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>描述此手势的作用（可选）</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>点击单元格以分配操作</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>立即显示指示器</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>按下时立即显示手势指示器，而不是短暂延迟后显示。</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>“%1”不是 %2 之一</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>数字 %1 超出 %2 的范围</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>类型不匹配：%2 处应为 %1</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>%2 处缺少键 %1</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>%2 处应为 %1，但为 null</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 处：%1</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>无效的 JSON：%1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>默认鼠标</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>新鼠标的设置</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>默认鼠标</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>（新鼠标的设置）</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>更改鼠标、触摸板和键盘的行为</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>鼠标;触控板;触摸板;键盘;滚动;手势;mouse;touchpad;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>区域截图</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>全屏截图</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>截图 &amp; 编辑</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>扫描文字 &amp; 二维码</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>剪贴板管理器</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>表情选择器</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>未选择设备。</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>触摸板</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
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
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>触摸板</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>（活动）</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>（其他程序的）</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>（绕过）</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>自动切换到活动设备</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>报告已保存</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>报告已保存为 %1，并已打开其所在文件夹。</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>报告已保存为 %1。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>距离必须为 &quot;auto&quot;、数字或表示数值和单位的字符串</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>复制手势</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>为新手势命名。之后可以编辑其操作。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>输入手势名称</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>所有表情</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>表情选择器</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>按文字搜索表情</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>更新随软件包提供</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 随其安装来源的软件包一起更新：请使用系统的软件更新。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>更新源地址不是 https 地址。</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 的 %1 版本已可用</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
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
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>下载并安装</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>下载的软件包不是更新源指定的那个（其 SHA-256 不同）。未保留任何内容。</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>无法保存软件包</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>软件包已下载</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>软件包已保存为 %1。请用软件安装器打开它进行安装。</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>显示托盘图标</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>要显示设置，请再次启动 %1。</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>绕过其他应用的事件</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>错误报告</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>功能请求</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐赠</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>启用后，%1 将不修改其他应用（如 logiops、Solaar、input-remapper）发送的事件。</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>如何停止它</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>默认鼠标</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 的 %1 版本已可用</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>%1 有新版本可用</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>请将 %1 更新到最新版本</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>请更新 %1 以保持与系统的兼容</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 被 %2 占用：请停止它，以便在 %3 中使用该设备</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 被其他程序占用，因此 %2 无法使用它</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>请停止 %1 以使用 %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>无法读取配置，因此输入将原样传递：%1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>扩展已启用，下次登录时生效。</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>命令 %1 未成功。请在终端中运行以查看原因；下次登录时生效。</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 的按应用设置、窗口管理和截图需要它的 GNOME Shell 扩展。请用命令 %2 启用；下次登录时生效。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>图像为 %1 × %2 像素；只能打开每边不超过 %3 像素的图像。</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>图像为 %1 × %2 像素，超过了打开的图像可占用的 %3 MiB 内存。</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>它不是图像，或者格式无法读取。</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>图像数据已损坏或不完整。</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>无法读取文件（%1）。</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>请按键...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>无组合键</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>为组合键分配操作</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>添加键盘快捷键</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>编辑键盘快捷键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>自定义手势</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>添加键盘快捷键</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>分配按键</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>语言已更改</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>请重启应用以使语言更改生效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>系统语言</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>无法导出日志。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>启用详细日志</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>启用此选项将记录所有输入事件，可能会增加使用 %1 时的 CPU 占用，但有助于排查问题。</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>导出最近 5 分钟的日志。</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>如果您要报告错误，附上日志会很有帮助。</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>导出日志</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>打开其设置</translation>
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
        <translation>%1 与 %2 使用相同的鼠标和键盘，而一个设备只响应其中之一。要在设备上使用 %2，请执行以下任一操作：</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>向上滚动 %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>向下滚动 %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>向左滚动 %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>向右滚动 %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>向上轮换窗口堆叠 %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>向下轮换窗口堆叠 %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>运行：%1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>自定义手势：%1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>打开：%1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>按键：%1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>向下滚动</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>侧键（下）</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>侧键（上）</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>按键 #%1 单击</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>向左切换工作区</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>向右切换工作区</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>应用窗口</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>应用网格</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>显示桌面</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>智能缩放</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>提高屏幕亮度</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>降低屏幕亮度</translation>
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
        <translation>静音 / 取消静音</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>播放 / 暂停</translation>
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
        <translation>快进</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>快退</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>提高键盘背光亮度</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>降低键盘背光亮度</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>区域截图</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>全屏截图</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>截图 &amp; 编辑</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>区域截图并复制</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>扫描文字 &amp; 二维码</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>表情选择器</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>剪贴板管理器</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>桌面导航 &amp; 更多手势</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>默认中键手势</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>水平滚动手势</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>默认右键手势</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>窗口堆叠导航手势</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>默认上侧键手势</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>窗口贴靠手势</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>窗口中心手势</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>向上轮换窗口堆叠</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>向下轮换窗口堆叠</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>将窗口贴靠到上半屏</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>将窗口贴靠到下半屏</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>将窗口贴靠到左半屏</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>将窗口贴靠到右半屏</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>浏览窗口 ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>浏览窗口 →</translation>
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
        <translation>无修饰键</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>无修饰键时不允许</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>侧键（下）</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>侧键（上）</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>使用全局设置</translation>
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
        <translation>无修饰键</translation>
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
        <translation>修饰键</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>为 %1 映射操作</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>为按键组合分配操作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>左下侧键</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>左上侧键</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>点击以分配</translation>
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
        <translation>鼠标滚动选项</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>反向滚动</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>某些手势（如滑动后退和前进）可能会失效。</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>平滑滚动</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>滚动模式</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>禁用指针加速</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>指针加速（0–20）</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>指针速度（0–1）</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>恢复系统默认值</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>也可以按 Ctrl+Shift+Super+Z 恢复系统默认值。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>点击复制</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>点击粘贴</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>输入访问</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin 需要读取 /dev/input/event* 并写入 /dev/uinput。请通过用户组和 udev 规则为您的账户授予此权限（切勿以 root 身份运行本程序）：</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>然后注销并重新登录。该组中的任何程序都能读取您输入的每个按键。</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>在文件管理器中打开</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>导出设置失败：%1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>导入设置失败：%1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>当您使用这些设置的按键、手势或快捷键时，它们会运行以下命令或打开以下项目：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>设置已导入并应用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin 需要读取 /dev/input/event* 并写入 /dev/uinput。tervalin-input 组拥有此权限：请将您的账户加入该组（切勿以 root 身份运行本程序）：</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>正在识别文字…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>识别器可能正在加载文字模型</translation>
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
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 大于 %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward 必须为 true、false、&quot;backOnly&quot; 或 &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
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
        <translation>选择区域无效</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>处理图像失败</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>裁剪图像失败</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>已识别文字并复制到剪贴板
“%1”</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>所选区域中未找到文字</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>请拖动以创建文本框</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>请拖动以选择要识别的区域</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>已另存为“%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>“%1”无法保存为 %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>此系统无法写入 %1 文件。是否改为在同一文件夹中将编辑后的图像保存为“%2”？原文件保持不变。</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>保存为 PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>编辑截图</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>没有可撤销的操作</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>没有可重做的操作</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>处理图像失败</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>保存“%1”的标注吗？</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>如果不保存，关闭编辑器后标注将丢失。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>没有截图</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>已截图</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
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
        <translation>无操作</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>改变方向</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>改变速度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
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
        <translation>反向滚动</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>某些手势（如滑动后退和前进）可能会失效。</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>滚动模式</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>滚动加速（0–10）</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>滚动速度（0–128）</translation>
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
        <translation>根据当前设置，滚动已禁用。</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>恢复系统默认值</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>从垂直方向复制设置</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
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
        <translation>修饰键</translation>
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
        <translation>匀速</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>按像素</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>显示托盘图标</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>截图文件夹</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>更改文件夹...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>报告问题...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>这将把所有鼠标的按钮映射、所有触摸板的滚动映射、所有鼠标的滚动设置以及键盘快捷键重置为默认值。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>绕过其他应用（logiops、Solaar、input-remapper...）</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 设置</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>打开 %1 应用</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>访问 %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>报告问题...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>更新随软件包提供...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>英语（美国）</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>英语（英国）</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>葡萄牙语（葡萄牙）</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>中文（简体）</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>中文（繁体）</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印度尼西亚语</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>文字已复制</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>请尝试选择其他区域</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>点击链接在浏览器中打开</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>已复制到剪贴板 — 可以粘贴了</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>触摸板手势</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>按住 %1 的同时双指滑动</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>检测到双指手势：%1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>使用方法：</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>向任意方向移动双指（上、下、左、右）</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>或点击上方的方向按钮分配操作</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>点击任一方向按钮以配置其操作</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>已分配的操作</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>按住 %1 键并在触摸板上双指滚动</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>翻译失败</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>已翻译</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>正在翻译…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>请尝试选择其他区域</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>翻译提供方</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>翻译设置</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>复制译文</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>正在翻译…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>展开</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>此电脑上没有系统翻译功能。请打开设置选择服务提供商。</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>缺少 %1 的 API 密钥。请打开设置添加。</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>输入新密钥以替换已存储的密钥</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>请在 platform.openai.com/api-keys 获取密钥。密钥存储在您的密钥环中。</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>请在 aistudio.google.com/app/apikey 获取密钥。密钥存储在您的密钥环中。</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>请在 console.anthropic.com/settings/keys 获取密钥。密钥存储在您的密钥环中。</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>请在 openrouter.ai/keys 获取密钥。密钥存储在您的密钥环中。</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>可从 openrouter.ai/models 复制任意模型 ID。留空则使用灰色显示的默认值。</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>留空则使用灰色显示的默认值。可改为更新或更强的模型。</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>使用系统自带的翻译服务，无需 API 密钥。</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>此系统没有自带的翻译服务。请选择一个 AI 服务提供商并添加其密钥。</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>翻译设置</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>选择翻译服务提供商</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>服务提供商</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>选择服务提供商</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>显示密钥</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>模型 ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>使用内置的默认模型</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>无法保存到密钥环</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>隐藏密钥</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>使用全局设置</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>启用通用后退和前进</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>将后退和前进侧键转换为滑动手势，以实现通用的后退和前进功能。</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>使用全局设置</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 的 %1 版本已可用</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>%1 有新版本可用</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>请将 %1 更新到最新版本</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>请更新 %1 以保持与系统的兼容</translation>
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
        <translation>窗口</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
</context>
</TS>
