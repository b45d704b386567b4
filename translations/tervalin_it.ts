<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomDecodingError</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomGestureEditorView</name>
    <message>
        <source>Save Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse;trackpad;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as Logi Options+.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyCombinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifierCombinationRow</name>
    <message>
        <source>%1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No modifier keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifierKeys</name>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MouseOptionView</name>
    <message>
        <source>Mouse Scrolling Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass other apps (Logi Options+...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use from global</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
