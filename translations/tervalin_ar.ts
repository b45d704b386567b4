<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>مفتاح API لـ ChatGPT مفقود</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>مفتاح API لـ Gemini مفقود</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>مفتاح API لـ Claude مفقود</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>مفتاح API لـ OpenRouter مفقود</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>استجابة غير صالحة من %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>لم يُرجع النموذج أي نص. جرّب نموذجًا آخر.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>حجب مرشّح المحتوى في النموذج هذا النص. جرّب نموذجًا آخر.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>تعذّر الوصول إلى %1. تحقّق من اتصال الشبكة.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>ردّ %1 بالخطأ %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>يحتاج %1 إلى صلاحية الإدخال</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>انقر «إعداد صلاحية الإدخال» وامنح %1 صلاحية الوصول إلى الفأرة ولوحة المفاتيح.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>إعداد صلاحية الإدخال</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>إيماءة ذكية</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>إدارة النوافذ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>عجلة الفأرة</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>زر الفأرة</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>ضغطة مفتاح</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>فتح ملف أو تطبيق</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>إنشاء مخصّص</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>اختيار إجراء</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>تحرير «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>حذف «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>نسخة من %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>حذف الإيماءة</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>أأحذف الإيماءة «%1»؟</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>لا يمكن التراجع عن هذا.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>تعذّر فتح الملف</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>تعذّر فتح %n ملف</numerusform>
            <numerusform>تعذّر فتح ملف واحد</numerusform>
            <numerusform>تعذّر فتح ملفين</numerusform>
            <numerusform>تعذّر فتح %n ملفات</numerusform>
            <numerusform>تعذّر فتح %n ملفًا</numerusform>
            <numerusform>تعذّر فتح %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>تعذّر فتح &quot;⁦%1⁩&quot;: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>لا تُفتح إلا الملفات الموجودة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>لا يوجد ملف بهذا الاسم.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>إنه مجلد.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>لا يُسمح بقراءته.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>كل التطبيقات</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>الإعداد لـ</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>كل التطبيقات</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>مُعدّة</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>مثبّتة</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>اختيار تطبيق</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>عام</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>الإجراءات المسندة لأزرار الفأرة</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>سرعة تتبّع الفأرة</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>سرعة التتبّع</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 حلقة من الوصلات الرمزية لا تصل إلى ملف أبدًا؛ تُركت كما هي</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>تعذّرت قراءة الوصلة %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 مجلد</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>الملف الموجود %1 غير قابل للكتابة</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>تعذّر إنشاء ملف مؤقت لـ %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>تعذّر استبدال %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>كُتب %1، لكن تعذّر فتح مجلده لمزامنته: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>كُتب %1، لكن تعذّرت مزامنة مجلده: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>انقر لعرض النظرة العامة. اسحب للتبديل بين مساحات العمل أو لفتح شبكة التطبيقات.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>انقر لعرض النظرة العامة. اسحب لأعلى/لأسفل للتنقل بين النوافذ.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>اسحب يمينًا أو يسارًا للتمرير أفقيًا.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>نقرة وسطى. اسحب لأعلى/لأسفل للتنقل بين النوافذ.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>نقرة يمنى. اسحب في أي اتجاه للتمرير.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>لقطة شاشة وتحرير. اسحب للرموز التعبيرية أو المسح أو الترجمة أو النسخ.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>اسحب لإلحاق النافذة النشطة بنصف الشاشة.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>انقر لعرض النظرة العامة. اسحب لأعلى / لأسفل للتكبير الأقصى / للتصغير، ويمينًا / يسارًا للتنقل بين النوافذ.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>النظرة العامة</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>عجلة الفأرة</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>زر الفأرة</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>إيماءة مخصّصة: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>تشغيل أمر</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>تمرير لأعلى...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>تمرير لأسفل...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>تمرير لليسار...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>تمرير لليمين...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>تدوير رصّة النوافذ لأعلى...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>تدوير رصّة النوافذ لأسفل...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>غير محدّد</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>انقر زر فأرة أو مرّر</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>بدء التسجيل</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>إسناد زر جديد</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>تحرير إسناد الزر</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>زر الفأرة</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>زر الفأرة مُسند بالفعل.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>لا يُسمح بإسناد إجراء إلى الزر الأيسر دون مفاتيح تعديل.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>التكرار عند الضغط المستمر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>تجاوز لهذا التطبيق</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>منع ارتداد نقرات الأزرار</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>تجاهل النقرات السريعة خلال فترة زمنية محددة.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>م‌ث</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>إعادة ضبط المؤقت عند رفع الزر</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>الزر الأيسر</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>الزر الأيمن</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>الزر الأوسط</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>سجل الحافظة</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>لا يوجد سجل للحافظة</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n ملف: %1</numerusform>
            <numerusform>ملف واحد: %1</numerusform>
            <numerusform>ملفان: %1</numerusform>
            <numerusform>%n ملفات: %1</numerusform>
            <numerusform>%n ملفًا: %1</numerusform>
            <numerusform>%n ملف: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>مدير الحافظة</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>الحافظة</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>تشغل الإعدادات %1 ميغابايت، أكثر من %2 ميغابايت المسموح بها لملف الإعدادات.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>ترميز غير مدعوم، المتوقع UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>إعادة تحميل الإعدادات</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>إظهار ملف الإعدادات في مدير الملفات...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>تعذّر تحميل الإعدادات: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>تعذّر الاحتفاظ بنسخة من الملف الموجود في %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>تعذّر حفظ الإعدادات: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>ترميز غير مدعوم، المتوقع UTF-8، في السطر %1، العمود %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>يُترك %1 كما هو حتى تمكن قراءته.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>يُترك %1 كما هو حتى تمكن قراءته. نسخة من نصه محفوظة في %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>تغيّر ملف الإعدادات %1. هل تريد إعادة تحميله؟</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>تعذّرت قراءة %1 وقد تُرك كما هو: أصلحه، ثم أعد تحميل الإعدادات.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>أوقفه وامنع تشغيله مجددًا: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>أو استثنِ هذه الفأرة من ⁦/etc/logid.cfg⁩ (احذف مدخلها من &quot;devices&quot;) ثم أعد تشغيله: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>في Input Remapper، اختر هذا الجهاز واضغط Stop، وأوقف تحميله التلقائي</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>أو أوقف خدمته وامنع تشغيلها مجددًا: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>أوقفه وامنع تشغيله مجددًا: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>أو استثنِ هذا الجهاز: في كل ملف في ⁦/etc/keyd⁩ أضف سطرًا &quot;‎-VENDOR:PRODUCT&quot; بمعرّفات الجهاز تحت [ids]، ثم نفّذ: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>أوقف عملية kmonad والخدمة أو عنصر الدخول الذي يشغّلها</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>أو وجّه &quot;input&quot; في كتلة defcfg من إعداداته إلى لوحة مفاتيح أخرى</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>أوقف أمر evsieve والخدمة أو السكربت الذي يشغّله</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>أو احذف مسار ‎--input لهذا الجهاز (أو علامة &quot;grab&quot; الخاصة به) من ذلك الأمر</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>أوقفه وامنع تشغيله مجددًا: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>أو استثنِ هذا الجهاز من مطابقات DEVICE في ⁦/etc/interception/udevmon.yaml⁩ ثم أعد تشغيله: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>أوقفه: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>احذفه من البرامج التي يشغّلها سطح المكتب عند الدخول</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>في محرر القواعد في Solaar، أوقف القواعد التي تعمل على هذه الفأرة، وتحويلاته للمفاتيح والأزرار</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>أو أنهِ Solaar واحذفه من البرامج التي يشغّلها سطح المكتب عند الدخول</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>أُغلق %1 على نحو غير متوقع</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>كان آخر انهيار في %1. للمساعدة في إصلاحه، انقر «إظهار التقرير في مدير الملفات» وأرسل ملف ‎.zip إلى فريق %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>انقر «إظهار التقرير في مدير الملفات» وأرسل ملف ‎.zip إلى فريق %1، مع بضع كلمات عمّا حدث.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>يحوي التقرير سجل التطبيق نفسه وإعداداته وتفاصيل الانهيار وطراز حاسوبك وإصدار النظام. لا يحوي لقطات شاشة ولا الحافظة ولا نصًا مكتوبًا.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>إظهار التقرير في مدير الملفات</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>حفظ الإيماءة</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>إيماءة مخصّصة</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>اضبط الاتجاهات والإجراءات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>إيماءة جديدة</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>أدخل اسم الإيماءة</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>اسم الإيماءة</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>صف ما تفعله هذه الإيماءة (اختياري)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>انقر خلية لإسناد إجراء</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>إظهار المؤشر فورًا</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>إظهار مؤشر الإيماءة فور الضغط بدلًا من الانتظار قليلًا.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» ليست من %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>الرقم %1 لا يتسع في %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>عدم تطابق النوع: المتوقع %1 عند %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>المفتاح %1 مفقود عند %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>المتوقع %1 لكن وُجدت null عند %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 عند %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON غير صالح: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>الفأرة الافتراضية</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>إعدادات الفئران الجديدة</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>الفأرة الافتراضية</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(إعدادات الفئران الجديدة)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>غيّر سلوك الفئران ولوحات اللمس ولوحات المفاتيح</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>فأرة;لوحة لمس;لوحة مفاتيح;تمرير;إيماءات;mouse;touchpad;keyboard;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>لقطة شاشة لمنطقة</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>لقطة للشاشة كاملة</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>لقطة شاشة وتحرير</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>مسح النص ورمز QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>ترجمة</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>مدير الحافظة</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>منتقي الرموز التعبيرية</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>لم يُحدَّد جهاز.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>لوحة اللمس</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>لوحة اللمس</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(النشط)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(تابع لبرنامج آخر)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(يُمرَّر دون تغيير)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>التبديل تلقائيًا إلى الجهاز النشط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>حُفظ التقرير</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>حُفظ التقرير باسم %1 وفُتح مجلده.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>حُفظ التقرير باسم %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>يجب أن تكون المسافة &quot;auto&quot; أو رقمًا أو نصًا يمثّل قيمة ووحدة</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>تكرار الإيماءة</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>أعطِ الإيماءة الجديدة اسمًا. يمكنك تحرير إجراءاتها لاحقًا.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>أدخل اسم الإيماءة</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>نتائج البحث</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>كل الرموز التعبيرية</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>منتقي الرموز التعبيرية</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>ابحث عن رمز تعبيري بالنص</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>التحديثات تأتي مع الحزمة</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>يُحدَّث %1 مع الحزمة التي ثُبّت منها: استخدم تحديثات البرمجيات في نظامك.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>عنوان مصدر التحديثات ليس عنوان https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>الإصدار %1 من %2 متوفر</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>أنت تستخدم أحدث إصدار</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 هو أحدث إصدار.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>فشل التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>تنزيل وتثبيت</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>الحزمة التي نُزّلت ليست الحزمة التي تذكرها تغذية التحديثات (بصمة SHA-256 مختلفة). لم يُحتفظ بشيء.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>تعذّر حفظ الحزمة</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>نُزّلت الحزمة</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>حُفظت الحزمة باسم %1. افتحها بمثبّت البرمجيات لتثبيتها.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>إظهار أيقونة في علبة النظام</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>لإظهار الإعدادات، شغّل %1 مجددًا.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>البدء عند الدخول</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>تمرير أحداث التطبيقات الأخرى دون تغيير</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>الإبلاغ عن علّة</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>طلب ميزة</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>تبرّع</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>عند التفعيل، لن يغيّر %1 الأحداث التي ترسلها تطبيقات أخرى مثل logiops، Solaar، input-remapper‎.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصّصة</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>مدمجة</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>كيف توقفه</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>الفأرة الافتراضية</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>الإصدار %1 من %2 متوفر</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>يتوفر إصدار جديد من %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>يُرجى تحديث %1 إلى أحدث إصدار</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>يُرجى تحديث %1 ليبقى متوافقًا مع نظامك</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%2 يستحوذ على %1: أوقفه لتستخدم الجهاز مع %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>برنامج آخر يستحوذ على %1، لذا لا يستطيع %2 استخدامه</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>يُرجى إيقاف %1 لاستخدام %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>تعذّرت قراءة الإعدادات، لذا يمر الإدخال دون تغيير: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>فُعّلت الإضافة. ويسري ذلك عند تسجيل دخولك التالي.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>لم ينجح الأمر ⁦%1⁩. شغّله في طرفية لمعرفة السبب؛ ويسري ذلك عند تسجيل دخولك التالي.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>يحتاج %1 إلى إضافته في GNOME Shell لإعدادات كل تطبيق وإدارة النوافذ ولقطات الشاشة. فعّلها بالأمر ⁦%2⁩؛ ويسري ذلك عند تسجيل دخولك التالي.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>تفعيل</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>أبعاد الصورة %1 × %2 بكسل؛ يمكن فتح الصور حتى %3 بكسل للضلع.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>أبعاد الصورة %1 × %2 بكسل، أي أكثر من %3 MiB من الذاكرة المسموح بها للصورة المفتوحة.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>ليست صورة، أو بتنسيق لا يمكن قراءته.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>بيانات الصورة تالفة أو ناقصة.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>تعذّرت قراءة الملف.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>تعذّرت قراءة الملف (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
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
        <translation>مسافة</translation>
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
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>تركيبة مفاتيح</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>اضغط المفاتيح...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>لا توجد تركيبة مفاتيح</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>أسند إجراءات إلى تركيبات المفاتيح</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>إضافة اختصار لوحة مفاتيح</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>تحرير اختصار لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>إيماءة مخصّصة</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>إضافة اختصار لوحة مفاتيح</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>إسناد ضغطة مفتاح</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>تغيّرت اللغة</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>يُرجى إعادة تشغيل التطبيق ليسري تغيير اللغة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>لغة النظام</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>تعذّر تصدير السجلات.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>تفعيل السجل المفصّل</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>يسجّل هذا الخيار كل أحداث الإدخال، ما قد يزيد استهلاك المعالج أثناء استخدام %1، لكنه مفيد في تشخيص المشكلات.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>صدّر سجلات آخر 5 دقائق.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>إن كنت تبلّغ عن علّة، فمن المفيد إرفاق السجلات.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>تصدير السجلات</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>فتح إعداداته</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>إيقاف %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>يستخدم %1 الفئران ولوحات المفاتيح نفسها التي يستخدمها %2، والجهاز يستجيب لأحدهما فقط. لاستخدام %2 مع جهاز، افعل أحد ما يلي:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>تمرير لأعلى %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>تمرير لأسفل %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>تمرير لليسار %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>تمرير لليمين %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>تدوير رصّة النوافذ لأعلى %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>تدوير رصّة النوافذ لأسفل %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>تشغيل: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>إيماءة مخصّصة: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>فتح: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>ضغطة مفتاح: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>تمرير لأعلى</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>تمرير لأسفل</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>تمرير لليسار</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>تمرير لليمين</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>زر جانبي (سفلي)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>زر جانبي (علوي)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>نقرة الزر رقم %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>المفتاح %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>النظرة العامة</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>الانتقال إلى مساحة العمل اليسرى</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>الانتقال إلى مساحة العمل اليمنى</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>نوافذ التطبيق</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>شبكة التطبيقات</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>إظهار سطح المكتب</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>فتح مجلد التنزيلات</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>تكبير ذكي</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>زيادة سطوع الشاشة</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>خفض سطوع الشاشة</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>كتم / إلغاء الكتم</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>تقديم سريع</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>إرجاع</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>زيادة إضاءة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>خفض إضاءة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>لقطة شاشة لمنطقة</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>لقطة للشاشة كاملة</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>لقطة شاشة وتحرير</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>لقطة شاشة لمنطقة ونسخها</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>مسح النص ورمز QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>ترجمة</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>منتقي الرموز التعبيرية</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>مدير الحافظة</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>إيماءة التنقل في سطح المكتب والمزيد</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>إيماءة الزر الأوسط الافتراضية</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>إيماءة التمرير الأفقي</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>إيماءة الزر الأيمن الافتراضية</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>إيماءة التنقل في رصّة النوافذ</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>إيماءة الزر الجانبي العلوي الافتراضية</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>إيماءة إلحاق النافذة</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>إيماءة مركز النوافذ</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>تدوير رصّة النوافذ لأعلى</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>تدوير رصّة النوافذ لأسفل</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>إلحاق النافذة بالنصف العلوي</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>إلحاق النافذة بالنصف السفلي</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>إلحاق النافذة بالنصف الأيسر</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>إلحاق النافذة بالنصف الأيمن</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>تكبير النافذة إلى أقصى حد</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>تصغير النافذة</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>تصفّح النوافذ ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>تصفّح النوافذ →</translation>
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
        <translation>بلا مفاتيح تعديل</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>غير مسموح دون مفتاح تعديل</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>نقرة يسرى</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>نقرة يمنى</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>نقرة وسطى</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>زر جانبي (سفلي)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>زر جانبي (علوي)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>استخدام الإعداد العام</translation>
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
        <translation>بلا مفتاح تعديل</translation>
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
        <translation>مفاتيح التعديل</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>إسناد إجراءات لـ %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>أسند إجراءات إلى تركيبات الأزرار</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>زر النقر الأيسر</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>زر النقر الأيمن</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>زر النقر الأوسط</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>الزر الأيسر السفلي</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>الزر الأيسر العلوي</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>انقر للإسناد</translation>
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
        <translation>خيارات تمرير الفأرة</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>عكس التمرير</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>قد تتوقف بعض الإيماءات، مثل السحب للرجوع والتقدّم، عن العمل.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>تمرير سلس</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>نمط التمرير</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>الملف «%1» غير موجود.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>تعطيل تسارع المؤشر</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>تسارع المؤشر (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>سرعة المؤشر (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>العودة إلى افتراضيات النظام</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>يمكنك أيضًا ضغط Ctrl+Shift+Super+Z للعودة إلى افتراضيات النظام.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>انقر للنسخ</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>انقر للصق</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>نُسخ</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>فشل النسخ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n ملف</numerusform>
            <numerusform>ملف واحد</numerusform>
            <numerusform>ملفان</numerusform>
            <numerusform>%n ملفات</numerusform>
            <numerusform>%n ملفًا</numerusform>
            <numerusform>%n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>صلاحية الإدخال</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>يحتاج Tervalin إلى قراءة ⁦/dev/input/event*⁩ والكتابة إلى ⁦/dev/uinput⁩. امنح حسابك هذه الصلاحية عبر مجموعة وقاعدة udev (لا تشغّل البرنامج بصلاحيات root أبدًا):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>ثم اخرج وادخل مجددًا. أي برنامج من تلك المجموعة يستطيع قراءة كل مفتاح يُكتب.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>فتح في مدير الملفات</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>تعذّر تصدير الإعدادات: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>تعذّر استيراد الإعدادات: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>استيراد الإعدادات</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>تشغّل هذه الإعدادات الأوامر التالية أو تفتح العناصر التالية عندما تستخدم أزرارها أو إيماءاتها أو اختصاراتها:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>نجح الاستيراد</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>استُوردت الإعدادات وطُبّقت.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>تصدير الإعدادات</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>يحتاج Tervalin إلى قراءة ⁦/dev/input/event*⁩ والكتابة إلى ⁦/dev/uinput⁩. لدى المجموعة ⁦tervalin-input⁩ هذا الوصول: أضف حسابك إليها (لا تشغّل البرنامج بصلاحيات root أبدًا):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>جارٍ التعرّف على النص…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>قد يكون المتعرّف يحمّل نموذج النص</translation>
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
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 أكبر من %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>يجب أن تكون UniversalBackForward إما true أو false أو &quot;backOnly&quot; أو &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>منطقة تحديد غير صالحة</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>تعذّرت معالجة الصورة</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>تعذّر قص الصورة</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>تم التعرّف على النص ونسخه إلى الحافظة
«%1»</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>لم يُعثر على نص في المنطقة المحددة</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>اسحب لإنشاء مربع نص</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>اسحب لتحديد منطقة للتعرّف على النص</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>حُفظ باسم «%1»</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>لا يمكن حفظ «%1» بصيغة %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>لا يستطيع هذا النظام كتابة ملفات %1. أأحفظ الصورة المحرّرة باسم «%2» في المجلد نفسه بدلًا من ذلك؟ يبقى الملف الأصلي كما هو.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>حفظ بصيغة PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>حُفظ</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>تحرير لقطة الشاشة</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>لا شيء للتراجع عنه</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>لا شيء لإعادته</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>تعذّرت معالجة الصورة</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>أأحفظ تعليقات «%1»؟</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>إن لم تحفظها، فستضيع عند إغلاق المحرر.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>لا توجد لقطات شاشة</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>التُقطت لقطة الشاشة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>لا إجراء</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>تغيير الاتجاه</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>تغيير السرعة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>عكس التمرير</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>قد تتوقف بعض الإيماءات، مثل السحب للرجوع والتقدّم، عن العمل.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>نمط التمرير</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>تسارع التمرير (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>خطي</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>متسارع</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>سرعة التمرير (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>بطيء</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>التمرير معطّل بحسب الإعدادات الحالية.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>العودة إلى افتراضيات النظام</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>نسخ الإعدادات من العمودي</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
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
        <translation>مفاتيح التعديل</translation>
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
        <translation>ثابت</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>بالبكسل</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>البدء عند الدخول</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>إظهار أيقونة علبة النظام</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>مجلد لقطات الشاشة</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>تغيير المجلد...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>الإبلاغ عن مشكلة...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>إنهاء %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>سيعيد هذا كل إسنادات الأزرار لكل فأرة، وإسنادات التمرير لكل لوحة لمس، وإعدادات التمرير لكل فأرة، واختصارات لوحة المفاتيح إلى قيمها الافتراضية. لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>تجاوز التطبيقات الأخرى (logiops، Solaar، input-remapper...‎)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>إعدادات %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>التمرير</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>المؤشر</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>فتح تطبيق %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>زيارة %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>الإبلاغ عن مشكلة...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>التحقق من التحديثات...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>التحديثات تأتي مع الحزمة...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>الإنجليزية (الولايات المتحدة)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>الإنجليزية (المملكة المتحدة)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>البرتغالية (البرازيل)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>البرتغالية (البرتغال)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>الدنماركية</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>النرويجية</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>التشيكية</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>العبرية</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>الهندية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>الصينية (المبسّطة)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>الصينية (التقليدية)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>الإندونيسية</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>فتح الرابط</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>لم يُعثر على نص</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>نُسخ الرابط</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>نُسخ النص</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>جرّب تحديد منطقة أخرى</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>انقر الرابط لفتحه في المتصفح</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>حُفظ في الحافظة — جاهز للصق</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>إيماءات لوحة اللمس</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>اسحب بإصبعين مع الضغط على %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>الإيماءة المكتشفة بإصبعين: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>طريقة الاستخدام:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>حرّك إصبعين في أي اتجاه (أعلى، أسفل، يسار، يمين)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>أو انقر أزرار الاتجاهات أعلاه لإسناد الإجراءات</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>انقر أي زر اتجاه لضبط إجرائه</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>الإجراءات المسندة</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>اضغط مفتاح %1 مع استخدام إصبعين للتمرير على لوحة اللمس</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>لم يُعثر على نص</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>فشلت الترجمة</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>تُرجم</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>جارٍ الترجمة…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>جرّب تحديد منطقة أخرى</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>ترجمه</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>يترجم عبر</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>إعدادات الترجمة</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>نسخ الترجمة</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>جارٍ الترجمة…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>عرض أقل</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>عرض المزيد</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>ترجمة النظام غير متوفرة على هذا الحاسوب. افتح الإعدادات لاختيار مزوّد.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>مفتاح API لـ %1 مفقود. افتح الإعدادات لإضافته.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>أدخل مفتاحًا جديدًا ليحلّ محل المفتاح المحفوظ</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>احصل على مفتاح من platform.openai.com/api-keys. يُحفظ في حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>احصل على مفتاح من aistudio.google.com/app/apikey. يُحفظ في حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>احصل على مفتاح من console.anthropic.com/settings/keys. يُحفظ في حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>احصل على مفتاح من openrouter.ai/keys. يُحفظ في حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>انسخ أي معرّف نموذج من openrouter.ai/models. اتركه فارغًا لاستخدام الافتراضي المعروض بالرمادي.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>اتركه فارغًا لاستخدام الافتراضي المعروض بالرمادي. غيّره لتجربة نموذج أحدث أو أقوى.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>تُستخدم خدمة الترجمة الخاصة بالنظام. لا حاجة إلى مفتاح API.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>لا يملك هذا النظام خدمة ترجمة خاصة به. اختر مزوّد ذكاء اصطناعي وأضف مفتاحه.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>إعدادات الترجمة</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>اختر مزوّدًا للترجمة</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>المزوّد</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>اختر مزوّدًا</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>مفتاح API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>حُفظ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>إظهار المفتاح</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>معرّف النموذج</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>استخدام النموذج الافتراضي المدمج</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>تعذّر الحفظ في حلقة المفاتيح</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>إخفاء المفتاح</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>سرعة التمرير</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>استخدام الإعداد العام</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>تفعيل الرجوع والتقدّم الشاملين</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>حوّل زرّي الرجوع والتقدّم الجانبيين إلى إيماءات سحب ليعمل الرجوع والتقدّم في كل مكان.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>استخدام الإعداد العام</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>الإصدار %1 من %2 متوفر</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>يتوفر إصدار جديد من %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>التحديث مطلوب</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>يُرجى تحديث %1 إلى أحدث إصدار</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>يُرجى تحديث %1 ليبقى متوافقًا مع نظامك</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>نافذة</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>نافذة</translation>
    </message>
</context>
</TS>
