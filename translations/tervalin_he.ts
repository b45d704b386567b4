<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>חסר מפתח API של ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>חסר מפתח API של Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>חסר מפתח API של Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>חסר מפתח API של OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>תשובה לא תקינה מ־%1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>המודל לא החזיר טקסט. נסו מודל אחר.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>מסנן התוכן של המודל חסם את הטקסט הזה. כדאי לנסות מודל אחר.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>לא ניתן להתחבר אל %1. בדקו את חיבור הרשת.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 השיב עם שגיאה %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>‏%1 צריך גישה לקלט</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>יש ללחוץ על &quot;הגדרת גישה לקלט&quot; ולתת ל־%1 גישה לעכבר ולמקלדת.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>הגדרת גישה לקלט</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>מחווה חכמה</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>ניהול חלונות</translation>
    </message>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>צילום מסך</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>מדיה</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>מקלדת</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>גלגלת העכבר</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>כפתור עכבר</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>הקשת מקשים</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>פתיחת קובץ או יישום</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>יצירה מותאמת</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>בחירת פעולה</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>השבתה</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>עריכת „%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>מחיקת „%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>עותק של %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>מחיקת מחווה</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>למחוק את המחווה &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>לא ניתן לבטל פעולה זו.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>לא ניתן לפתוח את הקובץ</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>לא ניתן לפתוח קובץ אחד</numerusform>
            <numerusform>לא ניתן לפתוח %n קבצים</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>לא ניתן לפתוח את &quot;⁦%1⁩&quot;: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>רק קבצים במחשב זה נפתחים.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>אין קובץ כזה.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>זו תיקייה.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>אין הרשאה לקרוא אותו.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>כל היישומים</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>הגדרה עבור</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>כל היישומים</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>מוגדרים</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>פועלים</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>מותקנים</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>בחירת יישום</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>כללי</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>פעולות שהוקצו לכפתורי העכבר</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>איפוס לברירות המחדל</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>מהירות מעקב העכבר</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>מהירות מעקב</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>הנתיב %1 הוא לולאה של קישורים סמליים שלעולם אינה מגיעה לקובץ; הוא הושאר כפי שהיה</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>לא ניתן לקרוא את הקישור %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>הנתיב %1 הוא תיקייה</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>לא ניתן לכתוב לקובץ הקיים %1</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>לא ניתן ליצור קובץ זמני עבור %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>לא ניתן לכתוב את %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>לא ניתן להחליף את %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>הקובץ %1 נכתב, אך לא ניתן לפתוח את התיקייה שלו לסנכרון: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>הקובץ %1 נכתב, אך לא ניתן לסנכרן את התיקייה שלו: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>לחיצה: סקירה. גרירה: מעבר בין מרחבי עבודה או פתיחת רשת היישומים.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>לחיצה: סקירה. גרירה למעלה/למטה: מעבר בין חלונות.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>יש לגרור שמאלה או ימינה כדי לגלול אופקית.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>לחיצה אמצעית. גרירה למעלה/למטה: מעבר בין חלונות.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>לחיצה ימנית. גרירה לכל כיוון לגלילה.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>צילום מסך &amp; עריכה. גרירה: אמוג׳י, סריקה, תרגום או העתקה.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>יש לגרור כדי להצמיד את החלון הפעיל לחצי מסך.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>לחיצה: סקירה. למעלה / למטה: הגדלה / מזעור, שמאלה / ימינה: עיון בחלונות.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>סקירה</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>צילום מסך</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>מדיה</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>מקלדת</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>גלגלת העכבר</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>כפתור עכבר</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>מחווה מותאמת: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>הרצת פקודה</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>גלילה למעלה...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>גלילה למטה...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>גלילה שמאלה...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>גלילה ימינה...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>סיבוב ערימת החלונות למעלה...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>סיבוב ערימת החלונות למטה...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>פעולה</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>לא צוין</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>יש ללחוץ על כפתור עכבר או לגלול</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>התחלת הקלטה</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>מיפוי כפתור חדש</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>עריכת מיפוי כפתור</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>כפתור עכבר</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>כפתור העכבר כבר מוקצה.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>אסור להקצות פעולה לכפתור השמאלי בלי מקשי משנה.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>חזרה בהחזקה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>יצירה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>עקיפה עבור יישום זה</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>סינון ריצוד לחיצות</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>התעלמות מלחיצות מהירות בתוך פרק זמן מסוים.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>מ״ש</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>איפוס הטיימר בשחרור הכפתור</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>כפתור שמאלי</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>כפתור ימני</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>כפתור אמצעי</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>היסטוריית לוח הגזירים</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>אין היסטוריית לוח גזירים</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>קובץ אחד: %1</numerusform>
            <numerusform>%n קבצים: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>מנהל לוח הגזירים</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>צילומי מסך</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>לוח גזירים</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>לא ניתן ליצור את התיקייה %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>התצורה תופסת %1 MB, יותר מ־%2 MB המותרים לקובץ תצורה.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>קידוד לא נתמך, נדרש UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>טעינה מחדש של התצורה</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>הצגת התצורה במנהל הקבצים...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>טעינת התצורה נכשלה: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>לא ניתן לשמור עותק של הקובץ הקיים ב־%1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>שמירת התצורה נכשלה: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>קידוד לא נתמך, נדרש UTF-8, בשורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 נשאר כפי שהוא עד שניתן יהיה לקרוא אותו.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 נשאר כפי שהוא עד שניתן יהיה לקרוא אותו. עותק של הטקסט שלו נשמר ב־%2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>קובץ התצורה %1 השתנה. לטעון אותו מחדש?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>לא עכשיו</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>טעינה מחדש</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>לא ניתן היה לקרוא את %1 והוא נשאר כפי שהוא: יש לתקן אותו ואז לטעון מחדש את התצורה.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>עצרו אותו ומנעו ממנו לעלות שוב: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>או השאירו את העכבר הזה מחוץ ל־⁦/etc/logid.cfg⁩ (הסירו את הרשומה שלו מ־„devices”) והפעילו אותו מחדש: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>ב־Input Remapper, בחרו את ההתקן הזה, לחצו על עצירה וכבו את הטעינה האוטומטית שלו</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>או עצרו את השירות שלו ומנעו ממנו לעלות שוב: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>עצרו אותו ומנעו ממנו לעלות שוב: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>או השאירו את ההתקן הזה בחוץ: בכל קובץ ב־⁦/etc/keyd⁩ הוסיפו שורה „-VENDOR:PRODUCT” עם מזהי ההתקן תחת [ids], ואז הריצו: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>עצרו את תהליך kmonad ואת השירות או פריט הכניסה שמפעיל אותו</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>או כוונו את „input” שבבלוק defcfg של התצורה שלו למקלדת אחרת</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>עצרו את הפקודה evsieve ואת השירות או הסקריפט שמפעיל אותה</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>או הסירו מהפקודה את נתיב ה־--input של ההתקן הזה (או את הדגל „grab” שלו)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>עצרו אותו ומנעו ממנו לעלות שוב: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>או השאירו את ההתקן הזה מחוץ להתאמות DEVICE ב־⁦/etc/interception/udevmon.yaml⁩ והפעילו אותו מחדש: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>עצרו אותו: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>הסירו אותו מהתוכניות שסביבת העבודה מפעילה בכניסה</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>בעורך הכללים של Solaar, כבו את הכללים שפועלים על העכבר הזה ואת ההסטות של המקשים והכפתורים שלו</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>או צאו מ־Solaar והסירו אותו מהתוכניות שסביבת העבודה מפעילה בכניסה</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>‏%1 נסגר באופן בלתי צפוי</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>הקריסה האחרונה הייתה ב־%1. כדי לעזור לתקן אותה, יש ללחוץ על &quot;הצגת הדוח במנהל הקבצים&quot; ולשלוח את קובץ ה־.zip לצוות %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>דיווח על בעיה</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>יש ללחוץ על &quot;הצגת הדוח במנהל הקבצים&quot; ולשלוח את קובץ ה־.zip לצוות %1, עם כמה מילים על מה שהשתבש.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>הדוח כולל את היומן של היישום, את הגדרותיו, פרטי הקריסה, דגם המחשב וגרסת המערכת. הוא אינו כולל צילומי מסך, לוח גזירים או טקסט שהוקלד.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>הצגת הדוח במנהל הקבצים</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>לא עכשיו</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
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
        <translation>שמירת מחווה</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>מחווה מותאמת</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>הגדרת כיוונים ופעולות</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>מחווה חדשה</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>יש להזין שם למחווה</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>שם המחווה</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>תיאור מה המחווה עושה (רשות)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>פעולות</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>יש ללחוץ על תא כדי להקצות פעולה</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>הצגת המחוון מיד</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>הצגת מחוון המחווה מיד עם הלחיצה במקום אחרי השהיה קצרה.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; אינו אחד מתוך %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>המספר %1 אינו נכנס ב־%2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>אי־התאמת סוג: ציפייה ל־%1 ב־%2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>המפתח %1 חסר ב־%2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>ציפייה ל־%1 אך נמצא null ב־%2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 ב־%2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON לא תקין: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>עכבר ברירת מחדל</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>עכבר</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>הגדרות לעכברים חדשים</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>עכבר ברירת מחדל</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(הגדרות לעכברים חדשים)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>שינוי אופן הפעולה של עכברים, משטחי מגע ומקלדות</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>עכבר;משטח מגע;מקלדת;גלילה;מחוות;mouse;touchpad;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>צילום אזור במסך</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>צילום המסך כולו</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>צילום מסך &amp; עריכה</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>סריקת טקסט &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>תרגום</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>מנהל לוח הגזירים</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>בוחר אמוג׳י</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>לא נבחר התקן.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>משטח מגע</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>עכבר</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>עכבר</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>משטח מגע</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(פעיל)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(של תוכנית אחרת)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(במעקף)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>מעבר אוטומטי להתקן הפעיל</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>הדוח נשמר</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>הדוח נשמר בשם %1 והתיקייה שלו נפתחה.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>הדוח נשמר בשם %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>המרחק חייב להיות &quot;auto&quot;, מספר או מחרוזת שמציינת ערך ויחידה</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>שכפול</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>שכפול מחווה</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>יש לתת שם למחווה החדשה. אפשר לערוך את הפעולות שלה אחר כך.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>יש להזין שם למחווה</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>תוצאות חיפוש</translation>
    </message>
    <message>
        <source>History</source>
        <translation>היסטוריה</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>כל האמוג׳י</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>בוחר אמוג&apos;י</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>חיפוש אמוג׳י לפי טקסט</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>העדכונים מגיעים עם החבילה</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>‏%1 מתעדכן עם החבילה שממנה הותקן: יש להשתמש בעדכוני התוכנה של המערכת.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>כתובת הזנת העדכונים אינה כתובת https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>עדכון זמין</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>גרסה %1 של %2 זמינה</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>פתיחת דף ההורדה</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>אחר כך</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>הגרסה שלך עדכנית</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>‏%1 %2 היא הגרסה החדשה ביותר.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>בדיקת העדכונים נכשלה</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>הורדה והתקנה</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ההורדה נכשלה</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>החבילה שהורדה אינה זו שמזין העדכונים מציין (ה־SHA-256 שלה שונה). דבר לא נשמר.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>לא ניתן היה לשמור את החבילה</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>החבילה הורדה</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>החבילה נשמרה בשם %1. פתחו אותה עם מתקין התוכנות כדי להתקין אותה.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>הצגת סמל במגש המערכת</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>כדי להציג את ההגדרות, יש להפעיל את %1 שוב.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>הפעלה עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>מעקף אירועים מיישומים אחרים</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>דף הבית</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>דיווח על תקלה</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>בקשת תכונה</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>תרומה</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>כשהאפשרות מופעלת, %1 לא ישנה אירועים שנשלחים מיישומים אחרים, כמו logiops, Solaar, input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>לחיצה</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>מובנה</translation>
    </message>
    <message>
        <source>More</source>
        <translation>עוד</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>שכפול</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>התקנת העדכון</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>איך לעצור אותו</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>עכבר ברירת מחדל</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>מקלדת</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>גרסה %1 של %2 זמינה</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>גרסה חדשה של %1 זמינה</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>נא לעדכן את %1 לגרסה האחרונה</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>נא לעדכן את %1 כדי להישאר תואם למערכת</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>‏%1 תפוס על ידי %2: יש לעצור אותו כדי להשתמש בהתקן עם %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>‏%1 תפוס על ידי תוכנית אחרת, ולכן %2 אינו יכול להשתמש בו</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>נא לעצור את %1 כדי להשתמש ב־%2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>לא ניתן היה לקרוא את התצורה, ולכן הקלט עובר ללא שינוי: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>ההרחבה הופעלה. השינוי ייכנס לתוקף בכניסה הבאה שלכם.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>הפקודה ⁦%1⁩ לא הצליחה. הריצו אותה במסוף כדי לראות מדוע; השינוי ייכנס לתוקף בכניסה הבאה שלכם.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>‏%1 זקוק להרחבת GNOME Shell שלו להגדרות לכל יישום, לניהול חלונות ולצילומי מסך. הפעילו אותה בפקודה ⁦%2⁩; השינוי ייכנס לתוקף בכניסה הבאה שלכם.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>הפעלה</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>גודל התמונה %1 × %2 פיקסלים; ניתן לפתוח תמונות של עד %3 פיקסלים לכל צלע.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>גודל התמונה %1 × %2 פיקסלים, יותר מ־%3 MiB של זיכרון שתמונה פתוחה רשאית לתפוס.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>זו אינה תמונה, או שהיא בתבנית שלא ניתן לקרוא.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>נתוני התמונה פגומים או חלקיים.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>לא ניתן היה לקרוא את הקובץ.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>לא ניתן היה לקרוא את הקובץ (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>ייבוא</translation>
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
        <translation>רווח</translation>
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
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>צירוף מקשים</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>יש ללחוץ על מקשים...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>אין צירוף מקשים</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>מקלדת</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>קיצורי מקלדת</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>הקצאת פעולות לצירופי מקשים</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>הוספת קיצור מקלדת</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>עריכת קיצור מקלדת</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>פעולה</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>מחווה מותאמת</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>קיצורי מקלדת</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>הוספת קיצור מקלדת</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>הקצאת הקשה</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>השפה שונתה</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>נא להפעיל מחדש את היישום כדי ששינוי השפה ייכנס לתוקף.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>שפת המערכת</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>לא ניתן לייצא את היומנים.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>הפעלת רישום מפורט</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>אפשרות זו רושמת את כל אירועי הקלט, מה שעלול להגביר את השימוש במעבד בזמן השימוש ב־%1, אך יכול לעזור בפתרון תקלות.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>ייצוא היומנים של 5 הדקות האחרונות.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>אם מדווחים על תקלה, כדאי לצרף את היומנים.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>ייצוא יומנים</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>פתיחת ההגדרות שלו</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>עצירת %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>‏%1 משתמש באותם עכברים ומקלדות כמו %2, והתקן עונה רק לאחד מהם. כדי להשתמש ב־%2 עם התקן, יש לבצע אחת מהפעולות הבאות:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>גלילה למעלה %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>גלילה למטה %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>גלילה שמאלה %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>גלילה ימינה %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>סיבוב ערימת החלונות למעלה %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>סיבוב ערימת החלונות למטה %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>הרצה: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>מחווה מותאמת: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>פתיחה: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>הקשה: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>גלילה למעלה</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>גלילה למטה</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>גלילה שמאלה</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>גלילה ימינה</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>לחיצה שמאלית</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>לחיצה ימנית</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>לחיצה אמצעית</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>כפתור צד (תחתון)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>כפתור צד (עליון)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>לחיצה על כפתור מס׳ %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>מקש %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>השבתה</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>סקירה</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>מרחב עבודה אחד שמאלה</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>מרחב עבודה אחד ימינה</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>חלונות היישום</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>רשת היישומים</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>הצגת שולחן העבודה</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>פתיחת תיקיית ההורדות</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>תקריב חכם</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>התקרבות</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>התרחקות</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>הגברת בהירות המסך</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>הפחתת בהירות המסך</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>הגברת עוצמת השמע</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>הנמכת עוצמת השמע</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>השתקה / ביטול השתקה</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>ניגון / השהיה</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>הרצה קדימה</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>הרצה אחורה</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>הגברת תאורת המקלדת</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>הפחתת תאורת המקלדת</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>צילום אזור במסך</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>צילום המסך כולו</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>צילום מסך &amp; עריכה</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>צילום אזור והעתקה</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>סריקת טקסט &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>תרגום</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>בוחר אמוג׳י</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>מנהל לוח הגזירים</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>מחוות ניווט בשולחן העבודה &amp; עוד</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>מחוות ברירת מחדל לכפתור האמצעי</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>מחוות גלילה אופקית</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>מחוות ברירת מחדל לכפתור הימני</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>מחוות ניווט בערימת החלונות</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>מחוות ברירת מחדל לכפתור הצד העליון</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>מחוות הצמדת חלון</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>מחוות מרכז החלונות</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>סיבוב ערימת החלונות למעלה</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>סיבוב ערימת החלונות למטה</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>הצמדת החלון לחצי העליון</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>הצמדת החלון לחצי התחתון</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>הצמדת החלון לחצי השמאלי</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>הצמדת החלון לחצי הימני</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>הגדלת החלון</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>מזעור החלון</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>עיון בחלונות ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>עיון בחלונות →</translation>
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
        <translation>ללא מקשי משנה</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>אסור בלי מקש משנה</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>לחיצה שמאלית</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>לחיצה ימנית</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>לחיצה אמצעית</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>כפתור צד (תחתון)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>כפתור צד (עליון)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>שימוש בהגדרה הכללית</translation>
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
        <translation>ללא מקש משנה</translation>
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
        <translation>מקשי משנה</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>מיפוי פעולות עבור %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>הקצאת פעולות לצירופי כפתורים</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>כפתור לחיצה שמאלית</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>כפתור לחיצה ימנית</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>כפתור לחיצה אמצעית</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>כפתור שמאלי תחתון</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>כפתור שמאלי עליון</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>יש ללחוץ כדי להקצות</translation>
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
        <translation>אפשרויות גלילת העכבר</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>איפוס לברירות המחדל</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>גלילה הפוכה</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>מחוות מסוימות, כמו החלקה אחורה וקדימה, עלולות להפסיק לעבוד.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>גלילה חלקה</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>מצב גלילה</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>הקובץ “%1” אינו קיים.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>השבתת האצת הסמן</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>האצת המצביע (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>מהירות המצביע (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>חזרה לברירות המחדל של המערכת</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>אפשר גם ללחוץ Ctrl+Shift+Super+Z כדי לחזור לברירות המחדל של המערכת.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>לחיצה להעתקה</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>לחיצה להדבקה</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>הועתק</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>ההעתקה נכשלה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>קובץ אחד</numerusform>
            <numerusform>%n קבצים</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>גישה לקלט</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin צריך לקרוא את ⁦/dev/input/event*⁩ ולכתוב ל־⁦/dev/uinput⁩. יש לתת לחשבון שלך גישה זו דרך קבוצה וכלל udev (אין להריץ את התוכנית כ־root לעולם):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>לאחר מכן יש לצאת מהמערכת ולהיכנס שוב. כל תוכנית בקבוצה זו יכולה לקרוא כל מקש שמוקלד.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>פתיחה במנהל הקבצים</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>הייצוא נכשל</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>ייצוא ההגדרות נכשל: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>הייבוא נכשל</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>ייבוא ההגדרות נכשל: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>ייבוא הגדרות</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>הגדרות אלה מריצות את הפקודות הבאות או פותחות את הפריטים הבאים כשמשתמשים בכפתורים, במחוות או בקיצורים שלהן:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>הייבוא הצליח</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>ההגדרות יובאו והוחלו.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>ייצוא הגדרות</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>‏Tervalin צריך לקרוא את ⁦/dev/input/event*⁩ ולכתוב אל ⁦/dev/uinput⁩. לקבוצה ⁦tervalin-input⁩ יש גישה זו: הוסיפו אליה את החשבון שלכם (לעולם אל תריצו את התוכנית כ־root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>הטקסט מזוהה…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>ייתכן שהמזהה טוען את מודל הטקסט שלו</translation>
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
        <translation>‏%1 אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>הקובץ %1 גדול מ־%2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>תמונת PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward חייב להיות true, false, &quot;backOnly&quot; או &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>עובי:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>אזור בחירה לא תקין</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>עיבוד התמונה נכשל</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>חיתוך התמונה נכשל</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>הטקסט זוהה והועתק ללוח הגזירים
&quot;%1&quot;</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>לא נמצא טקסט באזור הנבחר</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>יש לגרור כדי ליצור תיבת טקסט</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>יש לגרור כדי לבחור אזור לזיהוי טקסט</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>נשמר בשם “%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>השמירה נכשלה</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>לא ניתן לשמור את “%1” כ־%2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>מערכת זו אינה יכולה לכתוב קובצי %1. לשמור במקום זאת את התמונה הערוכה בשם “%2” באותה תיקייה? הקובץ המקורי יישאר כפי שהוא.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>שמירה כ־PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>עריכת צילום מסך</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>אין מה לבטל</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>אין מה לבצע מחדש</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>עיבוד התמונה נכשל</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>לשמור את ההערות של “%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>אם לא יישמרו, הן יאבדו כשהעורך ייסגר.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>השלכה</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>צילומי מסך</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>אין צילומי מסך</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>המסך צולם</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>שמאלה</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ימינה</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>אין פעולה</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>שינוי כיוון</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>שינוי מהירות</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>תקריב</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>אנכי</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>אופקי</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>גלילה הפוכה</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>מחוות מסוימות, כמו החלקה אחורה וקדימה, עלולות להפסיק לעבוד.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>מצב גלילה</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>האצת גלילה (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>ליניארית</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>מואצת</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>מהירות גלילה (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>איטי</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>מהיר</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>הגלילה מושבתת בהתאם להגדרות הנוכחיות.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>חזרה לברירות המחדל של המערכת</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>העתקת ההגדרות מהאנכי</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>מרחק</translation>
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
        <translation>מקשי משנה</translation>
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
        <translation>אחידה</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>לפי פיקסלים</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>הפעלה עם הכניסה למערכת</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>הצגת סמל במגש</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>תיקיית צילומי המסך</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>החלפת תיקייה...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>פתיחת התיקייה</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>איפוס להגדרות ברירת המחדל</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>דיווח על בעיה...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>יציאה מ־%1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>פעולה זו תאפס לברירת המחדל את כל מיפויי הכפתורים של כל עכבר, מיפויי הגלילה של כל משטח מגע, הגדרות הגלילה של כל עכבר וקיצורי המקלדת. לא ניתן לבטל פעולה זו.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>מעקף יישומים אחרים (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>הגדרות...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>הגדרות %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>גלילה</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>סמן</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>כפתורים</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>פתיחת היישום %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>ביקור ב־%1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>דיווח על בעיה...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>בדיקת עדכונים...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>העדכונים מגיעים עם החבילה...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>הגדרות...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>אנגלית (ארה״ב)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>אנגלית (בריטניה)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>ספרדית</translation>
    </message>
    <message>
        <source>French</source>
        <translation>צרפתית</translation>
    </message>
    <message>
        <source>German</source>
        <translation>גרמנית</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>איטלקית</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>פורטוגזית (ברזיל)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>פורטוגזית (פורטוגל)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>הולנדית</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>פולנית</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>שוודית</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>דנית</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>נורווגית</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>פינית</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>טורקית</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>רוסית</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>אוקראינית</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>צ&apos;כית</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>יוונית</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ערבית</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>הינדי</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>יפנית</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>קוריאנית</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>סינית (פשוטה)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>סינית (מסורתית)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>וייטנאמית</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>תאית</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>אינדונזית</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>פתיחת הקישור</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>לא נמצא טקסט</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>הקישור הועתק</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>הטקסט הועתק</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>כדאי לנסות לבחור אזור אחר</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>יש ללחוץ על הקישור כדי לפתוח אותו בדפדפן</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>נשמר ללוח הגזירים — מוכן להדבקה</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>פתיחת התיקייה</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>מחיקת הכול</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>מחוות משטח מגע</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>החלקה ב־2 אצבעות תוך החזקת %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>זוהתה מחווה ב־2 אצבעות: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>אופן השימוש:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>יש להזיז 2 אצבעות לכל כיוון (למעלה, למטה, שמאלה, ימינה)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>או ללחוץ על כפתורי הכיוון שלמעלה כדי להקצות פעולות</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>יש ללחוץ על כפתור כיוון כדי להגדיר את הפעולה שלו</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>פעולות מוקצות</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>יש להחזיק את המקש %1 ולגלול ב־2 אצבעות על משטח המגע</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>השבתה</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>לא נמצא טקסט</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>התרגום נכשל</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>תורגם</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>מתרגם…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>כדאי לנסות לבחור אזור אחר</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>תורגם על ידי</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>מתרגם באמצעות</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>הגדרות תרגום</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>מקור</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>העתקת התרגום</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>מתרגם…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>פחות</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>עוד</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>מערכת</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>תרגום מערכת אינו זמין במחשב זה. יש לפתוח את ההגדרות כדי לבחור ספק.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>חסר מפתח API עבור %1. יש לפתוח את ההגדרות כדי להוסיף אחד.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>יש להזין מפתח חדש שיחליף את השמור</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>אפשר לקבל מפתח ב־platform.openai.com/api-keys. נשמר בצרור המפתחות שלך.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>אפשר לקבל מפתח ב־aistudio.google.com/app/apikey. נשמר בצרור המפתחות שלך.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>אפשר לקבל מפתח ב־console.anthropic.com/settings/keys. נשמר בצרור המפתחות שלך.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>אפשר לקבל מפתח ב־openrouter.ai/keys. נשמר בצרור המפתחות שלך.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>אפשר להעתיק כל מזהה מודל מ־openrouter.ai/models. יש להשאיר ריק כדי להשתמש בברירת המחדל שמוצגת באפור.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>יש להשאיר ריק כדי להשתמש בברירת המחדל שמוצגת באפור. אפשר לשנות כדי לנסות מודל חדש או חזק יותר.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>נעשה שימוש בשירות התרגום של המערכת עצמה. אין צורך במפתח API.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>למערכת זו אין שירות תרגום משלה. יש לבחור ספק בינה מלאכותית ולהוסיף את המפתח שלו.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>הגדרות תרגום</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>בחירת ספק לתרגום</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>ספק</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>בחירת ספק</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>מפתח API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>הצגת המפתח</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>מזהה מודל</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>שימוש במודל ברירת המחדל המובנה</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>לא ניתן לשמור בצרור המפתחות</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>הסתרת המפתח</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>מהירות גלילה</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>שימוש בהגדרה הכללית</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>הפעלת אחורה וקדימה אוניברסליים</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>המרת כפתורי הצד אחורה וקדימה למחוות החלקה לקבלת אחורה וקדימה בכל מקום.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>שימוש בהגדרה הכללית</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>אחר כך</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>עדכון זמין</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>גרסה %1 של %2 זמינה</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>גרסה חדשה של %1 זמינה</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>התקנת העדכון</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>נדרש עדכון</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>נא לעדכן את %1 לגרסה האחרונה</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>נא לעדכן את %1 כדי להישאר תואם למערכת</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>חלון</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>חלון</translation>
    </message>
</context>
</TS>
