<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT API anahtarı eksik</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Gemini API anahtarı eksik</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Claude API anahtarı eksik</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouter API anahtarı eksik</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Geçersiz yanıt (kaynak: %1)</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Model metin döndürmedi. Başka bir model deneyin.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Modelin içerik filtresi bu metni engelledi. Başka bir model deneyin.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>%1 hizmetine ulaşılamadı. Ağ bağlantısını denetleyin.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1, %2 hatasıyla yanıt verdi.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 girdi erişimine ihtiyaç duyuyor</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>&quot;Girdi Erişimini Ayarla&quot; düğmesine tıklayın ve %1 uygulamasına farenize ve klavyenize erişim verin.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Girdi Erişimini Ayarla</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Akıllı hareket</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Pencere yönetimi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Ortam</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Fare Tekerleği</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Fare Düğmesi</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Tuş vuruşu</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Dosya veya uygulama aç</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Özel Oluştur</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Eylem Seç</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Düzenle: “%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Sil: “%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 Kopyası</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Hareketi Sil</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; hareketi silinsin mi?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Dosya açılamadı</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n dosya açılamadı</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>&quot;%1&quot; açılamadı: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>yalnızca bu bilgisayardaki dosyalar açılır.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>böyle bir dosya yok.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>bu bir klasör.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>okunmasına izin verilmiyor.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Tüm Uygulamalar</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Şunun için yapılandır</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Tüm Uygulamalar</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Yapılandırılmış</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışan</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Uygulama Seç</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Fare Düğmelerine Atanan Eylemler</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Fare İzleme Hızı</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>İzleme hızı</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1, hiçbir zaman bir dosyaya ulaşmayan bir sembolik bağlantı döngüsü; olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Bağlantı okunamıyor: %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>Bu bir klasör: %1</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Var olan dosya yazılabilir değil: %1</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Geçici dosya oluşturulamıyor (%1): %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Yazılamıyor: %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Değiştirilemiyor: %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>Yazıldı: %1; ancak klasörü eşitleme için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>Yazıldı: %1; ancak klasörü eşitlenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Tık: Genel Görünüm. Sürükle: çalışma alanı değiştir veya Uygulama Izgarasını aç.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Tık: Genel Görünüm. Yukarı/aşağı sürükle: pencereler arasında geç.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Yatay kaydırmak için sola veya sağa sürükleyin.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Orta tık. Yukarı/aşağı sürükle: pencereler arasında geç.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Sağ tık. Kaydırmak için herhangi bir yöne sürükleyin.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Ekran görüntüsü &amp; düzenle. Sürükle: emoji, tarama, çeviri, kopya.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Odaktaki pencereyi ekranın bir yarısına yaslamak için sürükleyin.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Tık: Genel Görünüm. Yukarı / aşağı: büyüt / küçült, sol / sağ: pencerelere göz at.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Genel Görünüm</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Ortam</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Fare Tekerleği</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Fare Düğmesi</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Özel Hareket: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Komut çalıştır</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Yukarı kaydır...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Aşağı kaydır...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Sola kaydır...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Sağa kaydır...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Pencere yığınını yukarı döndür...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Pencere yığınını aşağı döndür...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Belirtilmedi</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Bir fare düğmesine tıklayın veya kaydırın</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Kaydı başlat</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Yeni Düğme Eşlemesi</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Düğme Eşlemesini Düzenle</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Fare düğmesi</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Bu fare düğmesi zaten atanmış.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Değiştirici tuş olmadan sol düğmeye eylem atanamaz.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Basılı tutunca tekrarla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Bu uygulama için geçersiz kıl</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Düğme tıklamalarında sıçramayı önle</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Belirli bir süre içindeki hızlı tıklamaları yok say.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Düğme bırakılınca zamanlayıcıyı sıfırla</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Sol düğme</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Sağ düğme</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Orta düğme</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Pano Geçmişi</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Pano geçmişi yok</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n dosya: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Pano yöneticisi</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Ekran Görüntüleri</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>%1 klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Yapılandırma %1 MB tutuyor; bu, bir yapılandırma dosyası için izin verilen %2 MB&apos;tan fazla.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Desteklenmeyen kodlama, UTF-8 bekleniyordu</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Yapılandırmayı Yeniden Yükle</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Yapılandırmayı Dosya Yöneticisinde Göster...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Yapılandırma yüklenemedi: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Mevcut dosyanın bir kopyası şurada tutulamadı: %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Yapılandırma kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Desteklenmeyen kodlama, UTF-8 bekleniyordu, satır %1, sütun %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 okunabilene kadar olduğu gibi bırakılır.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 okunabilene kadar olduğu gibi bırakılır. Metninin bir kopyası şurada tutuluyor: %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>%1 yapılandırma dosyası değişti. Yeniden yüklensin mi?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Şimdi Değil</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 okunamadı ve olduğu gibi bırakıldı: dosyayı düzeltin, ardından yapılandırmayı yeniden yükleyin.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Durdurun ve yeniden başlamasını engelleyin: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Ya da bu fareyi /etc/logid.cfg dışında bırakın (girdisini “devices” bölümünden kaldırın) ve yeniden başlatın: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Input Remapper&apos;da bu aygıtı seçin, Durdur&apos;a basın ve otomatik yüklemesini kapatın</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Ya da hizmetini durdurun ve yeniden başlamasını engelleyin: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Durdurun ve yeniden başlamasını engelleyin: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Ya da bu aygıtı dışarıda bırakın: /etc/keyd içindeki her dosyada [ids] altına aygıtın kimlikleriyle “-VENDOR:PRODUCT” satırı ekleyin, sonra çalıştırın: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>kmonad işlemini ve onu başlatan hizmeti ya da oturum açma girdisini durdurun</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Ya da yapılandırmasındaki defcfg bloğunun “input” değerini başka bir klavyeye yönlendirin</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>evsieve komutunu ve onu başlatan hizmeti ya da betiği durdurun</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Ya da o komuttan bu aygıtın --input yolunu (veya “grab” bayrağını) kaldırın</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Durdurun ve yeniden başlamasını engelleyin: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Ya da bu aygıtı /etc/interception/udevmon.yaml içindeki DEVICE eşleşmelerinin dışında bırakın ve yeniden başlatın: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Durdurun: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Masaüstünüzün oturum açılışında başlattığı programlardan kaldırın</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Solaar&apos;ın Kural Düzenleyicisi&apos;nde bu fareye etki eden kuralları ve tuş ile düğme yönlendirmelerini kapatın</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Ya da Solaar&apos;dan çıkın ve masaüstünüzün oturum açılışında başlattığı programlardan kaldırın</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 beklenmedik şekilde kapandı</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Son çökme tarihi: %1. Düzeltilmesine yardım etmek için Raporu Dosya Yöneticisinde Göster düğmesine tıklayın ve .zip dosyasını %2 ekibine gönderin.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Sorun Bildir</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Raporu Dosya Yöneticisinde Göster düğmesine tıklayın ve .zip dosyasını, neyin ters gittiğini birkaç sözcükle anlatarak %1 ekibine gönderin.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Rapor; uygulamanın kendi günlüğünü, ayarlarını, çökme ayrıntılarını, bilgisayar modelinizi ve sistem sürümünü içerir. Ekran görüntüsü, pano içeriği veya yazılan metin içermez.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Raporu Dosya Yöneticisinde Göster</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Şimdi Değil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Hareketi Kaydet</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Özel Hareket</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Yönleri ve eylemleri yapılandır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Yeni Hareket</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Hareket adını girin</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Hareket Adı</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Bu hareketin ne yaptığını açıklayın (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Eylem atamak için bir hücreye tıklayın</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Göstergeyi Hemen Göster</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Hareket göstergesini kısa bir gecikme yerine basar basmaz göster.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot;, şunlardan biri değil: %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>%1 sayısı şuna sığmıyor: %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Tür uyuşmazlığı: konum %2, beklenen %1</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Eksik anahtar %1, konum %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Beklenen %1, bulunan null, konum %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1, konum %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Geçersiz JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Varsayılan Fare</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Yeni fareler için ayarlar</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Varsayılan Fare</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(yeni fareler için ayarlar)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Farelerin, dokunmatik yüzeylerin ve klavyelerin davranışını değiştirin</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>fare;dokunmatik yüzey;touchpad;klavye;kaydırma;hareketler;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Alanın ekran görüntüsünü al</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Tüm ekranın görüntüsünü al</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Ekran görüntüsü al &amp; düzenle</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Metin &amp; QR Tara</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Pano yöneticisi</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emoji seçici</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Aygıt seçilmedi.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Dokunmatik Yüzey</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Dokunmatik Yüzey</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(etkin)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(başka bir programın)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(atlanıyor)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Etkin aygıta otomatik geç</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>Rapor Kaydedildi</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Rapor %1 olarak kaydedildi ve klasörü açıldı.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Rapor %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>Mesafe &quot;auto&quot;, bir sayı ya da değer ve birim belirten bir dizge olmalıdır</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Hareketi Çoğalt</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Yeni harekete bir ad verin. Eylemlerini daha sonra düzenleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Hareket adını girin</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Arama Sonuçları</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Tüm Emojiler</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Emoji seçici</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Emojiyi metinle ara</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Güncellemeler Paketle Gelir</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1, kurulduğu paketle birlikte güncellenir: sisteminizin yazılım güncellemelerini kullanın.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Güncelleme akışının adresi bir https adresi değil.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme Var</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 %1 sürümü kullanılabilir</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>İndirme Sayfasını Aç</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha Sonra</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Güncelsiniz</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 en yeni sürüm.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Güncelleme denetimi başarısız</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>İndir ve kur</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>İndirilen paket, güncelleme akışının belirttiği paket değil (SHA-256 değeri farklı). Hiçbir şey saklanmadı.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Paket kaydedilemedi</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Paket indirildi</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Paket şu adla kaydedildi: %1. Kurmak için yazılım yükleyicinizle açın.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Tepsi simgesini göster</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Ayarları göstermek için %1 uygulamasını yeniden başlatın.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Diğer uygulamaların olaylarını atla</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Hata bildir</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Özellik iste</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Bağış yap</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Etkinse %1, logiops, Solaar veya input-remapper gibi diğer uygulamaların gönderdiği olayları değiştirmez.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Tıklama</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Yerleşik</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha Fazla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Güncellemeyi Yükle</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Nasıl Durdurulur</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Varsayılan Fare</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 %1 sürümü kullanılabilir</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Yeni bir %1 sürümü var</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Lütfen %1 uygulamasını son sürüme güncelleyin</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Sisteminizle uyumlu kalmak için lütfen %1 uygulamasını güncelleyin</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 şu an %2 tarafından tutuluyor: aygıtı %3 ile kullanmak için onu durdurun</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 başka bir program tarafından tutuluyor, bu yüzden %2 onu kullanamıyor</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>%2 kullanmak için lütfen %1 uygulamasını durdurun</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Yapılandırma okunamadı, bu yüzden girdi değiştirilmeden geçiyor: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Uzantı açıldı. Bir sonraki oturum açışınızda geçerli olur.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>%1 komutu başarılı olmadı. Nedenini görmek için bir uçbirimde çalıştırın; bir sonraki oturum açışınızda geçerli olur.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1, uygulamaya özel ayarlar, pencere yönetimi ve ekran görüntüleri için kendi GNOME Shell uzantısına ihtiyaç duyar. %2 komutuyla açın; bir sonraki oturum açışınızda geçerli olur.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>görüntü %1 × %2 piksel; kenarı en çok %3 piksel olan görüntüler açılabilir.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>görüntü %1 × %2 piksel; açık bir görüntünün kullanabileceği %3 MiB bellekten fazla.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>bu bir görüntü değil ya da okunabilen bir biçimde değil.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>görüntü verisi bozuk veya eksik.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>dosya okunamadı.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>dosya okunamadı (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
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
        <translation>Boşluk</translation>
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
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tuş Birleşimi</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Tuşlara basın...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Tuş birleşimi yok</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Tuş birleşimlerine eylem ata</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Klavye Kısayolu Ekle</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Klavye Kısayolunu Düzenle</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Özel Hareket</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Klavye Kısayolu Ekle</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Tuş Vuruşu Ata</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Dil Değişti</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Dil değişikliğinin etkili olması için lütfen uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>Sistem Dili</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Günlükler dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>Ayrıntılı günlüğü etkinleştir</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Bu seçenek tüm girdi olaylarını günlüğe yazar; %1 kullanılırken işlemci kullanımını artırabilir, ama sorun gidermede yararlıdır.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Son 5 dakikanın günlüklerini dışa aktar.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Bir hata bildiriyorsanız günlükleri eklemeniz yardımcı olur.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Günlükleri dışa aktar</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Ayarlarını Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 Uygulamasını Durdur</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1, %2 ile aynı fare ve klavyeleri kullanır ve bir aygıt bunlardan yalnızca birine yanıt verir. Bir aygıtı %2 ile kullanmak için şunlardan birini yapın:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Yukarı kaydır %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Aşağı kaydır %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Sola kaydır %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Sağa kaydır %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Pencere yığınını yukarı döndür %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Pencere yığınını aşağı döndür %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Çalıştır: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Özel Hareket: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Aç: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Tuş vuruşu: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Yukarı kaydır</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Aşağı kaydır</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Sola kaydır</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Sağa kaydır</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Sol tık</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Sağ tık</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Orta tık</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Yan düğme (alt)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Yan düğme (üst)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Düğme #%1 tık</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tuş %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre Dışı Bırak</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Genel Görünüm</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Soldaki çalışma alanına geç</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Sağdaki çalışma alanına geç</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Uygulama pencereleri</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Uygulama Izgarası</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Masaüstünü göster</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>İndirilenler klasörünü aç</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Akıllı yakınlaştırma</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Ekran parlaklığını artır</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Ekran parlaklığını azalt</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Sesi artır</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Sesi azalt</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Sesi kapat / aç</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Oynat / duraklat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>İleri sar</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Geri sar</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Klavye parlaklığını artır</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Klavye parlaklığını azalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Alanın ekran görüntüsünü al</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Tüm ekranın görüntüsünü al</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Ekran görüntüsü al &amp; düzenle</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Alanın görüntüsünü al ve kopyala</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Metin &amp; QR Tara</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Emoji seçici</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Pano yöneticisi</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Masaüstü Gezinme &amp; Daha Fazlası Hareketi</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Varsayılan Orta Düğme Hareketi</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Yatay Kaydırma Hareketi</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Varsayılan Sağ Düğme Hareketi</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Pencere Yığını Gezinme Hareketi</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Varsayılan Üst Yan Düğme Hareketi</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Pencere Yaslama Hareketi</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Pencere Merkezi Hareketi</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Pencere yığınını yukarı döndür</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Pencere yığınını aşağı döndür</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Pencereyi üst yarıya yasla</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Pencereyi alt yarıya yasla</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Pencereyi sol yarıya yasla</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Pencereyi sağ yarıya yasla</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Pencereyi büyüt</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Pencereyi küçült</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Pencerelere göz at ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Pencerelere göz at →</translation>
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
        <translation>Değiştirici tuş yok</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Değiştiricisiz izin verilmez</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Sol Tık</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Sağ Tık</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Orta Tık</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Yan Düğme (alt)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Yan Düğme (üst)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Genel ayarı kullan</translation>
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
        <translation>Değiştirici yok</translation>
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
        <translation>Değiştirici Tuşlar</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Eylemleri Eşle: %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Düğme birleşimlerine eylem ata</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Sol Tık Düğmesi</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Sağ Tık Düğmesi</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Orta Tık Düğmesi</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Sol Alt Düğme</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Sol Üst Düğme</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Atamak için tıklayın</translation>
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
        <translation>Fare Kaydırma Seçenekleri</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Varsayılanlara Sıfırla</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Ters Kaydırma</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Geri ve ileri kaydırma gibi bazı hareketler çalışmayabilir.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Yumuşak Kaydırma</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Kaydırma Kipi</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>“%1” dosyası yok.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>İşaretçi ivmesini devre dışı bırak</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>İşaretçi ivmesi (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>İşaretçi hızı (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Sistem varsayılanlarına dön</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Sistem varsayılanlarına dönmek için Ctrl+Shift+Super+Z tuşlarına da basabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Kopyalamak için tıklayın</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Yapıştırmak için tıklayın</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Kopyalanamadı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n dosya</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Girdi Erişimi</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin, /dev/input/event* okumalı ve /dev/uinput yazmalıdır. Hesabınıza bu erişimi bir grup ve bir udev kuralıyla verin (programı asla root olarak çalıştırmayın):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Ardından oturumu kapatıp yeniden açın. O gruptaki her program yazılan her tuşu okuyabilir.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Dosya Yöneticisinde Aç</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Ayarlar dışa aktarılamadı: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>İçe Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Ayarlar içe aktarılamadı: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Ayarları içe aktar</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Bu ayarlar, düğmelerini, hareketlerini veya kısayollarını kullandığınızda aşağıdaki komutları çalıştırır veya aşağıdaki ögeleri açar:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>İçe Aktarma Başarılı</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Ayarlar içe aktarıldı ve uygulandı.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Ayarları dışa aktar</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin&apos;in /dev/input/event* okuması ve /dev/uinput yazması gerekir. tervalin-input grubunun bu erişimi var: hesabınızı bu gruba ekleyin (programı asla root olarak çalıştırmayın):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Metin tanınıyor…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Tanıyıcı metin modelini yüklüyor olabilir</translation>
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
        <translation>%1 normal bir dosya değil</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1, %2 MB sınırını aşıyor</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG görüntüsü (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward true, false, &quot;backOnly&quot; veya &quot;forwardOnly&quot; olmalıdır</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Kalınlık:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Geçersiz seçim alanı</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Görüntü işlenemedi</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Görüntü kırpılamadı</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Metin tanındı ve panoya kopyalandı
&quot;%1&quot;</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Seçilen alanda metin bulunamadı</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Metin kutusu oluşturmak için sürükleyin</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>OCR için alan seçmek üzere sürükleyin</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>“%1” olarak kaydedildi</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>“%1”, %2 olarak kaydedilemiyor</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Bu sistem %1 dosyaları yazamıyor. Düzenlenen görüntü bunun yerine aynı klasöre “%2” olarak kaydedilsin mi? Özgün dosya olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>PNG Olarak Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Ekran görüntüsünü düzenle</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Geri alınacak bir şey yok</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Yinelenecek bir şey yok</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Görüntü işlenemedi</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>“%1” için ek açıklamalar kaydedilsin mi?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Kaydetmezseniz düzenleyici kapanınca kaybolurlar.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Ekran Görüntüleri</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Ekran görüntüsü yok</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Ekran görüntüsü alındı</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Eylem yok</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Yönü değiştir</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Hızı değiştir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Ters kaydırma</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Geri ve ileri kaydırma gibi bazı hareketler çalışmayabilir.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Kaydırma kipi</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Kaydırma ivmesi (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Doğrusal</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>İvmeli</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Kaydırma hızı (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Mevcut ayarlar nedeniyle kaydırma devre dışı.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Sistem varsayılanlarına dön</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Ayarları dikeyden kopyala</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Mesafe</translation>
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
        <translation>Değiştirici Tuşlar</translation>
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
        <translation>Sabit</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Piksel olarak</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Tepsi simgesini göster</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Ekran Görüntüsü Klasörü</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Klasörü Değiştir...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Varsayılan Ayarlara Sıfırla</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Sorun Bildir...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 Uygulamasından Çık</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Bu işlem, tüm farelerin düğme eşlemelerini, tüm dokunmatik yüzeylerin kaydırma eşlemelerini, tüm farelerin kaydırma ayarlarını ve klavye kısayollarını varsayılan değerlerine sıfırlar. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Diğer uygulamaları atla (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 Ayarları</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Kaydırma</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>İşaretçi</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>%1 Uygulamasını Aç</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 Sitesini Ziyaret Et</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Sorun Bildir...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Güncellemeleri Denetle...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Güncellemeler Paketle Gelir...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>İngilizce (ABD)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>İngilizce (Birleşik Krallık)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portekizce (Brezilya)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portekizce (Portekiz)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveççe</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraynaca</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>İbranice</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hintçe</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Çince (Basitleştirilmiş)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Çince (Geleneksel)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Endonezce</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Bağlantıyı aç</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Metin bulunamadı</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Bağlantı kopyalandı</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Metin kopyalandı</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Farklı bir alan seçmeyi deneyin</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Tarayıcınızda açmak için bağlantıya tıklayın</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Panoya kaydedildi — yapıştırmaya hazır</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü Sil</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Dokunmatik Yüzey Hareketleri</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>%1 basılıyken 2 parmakla kaydırın</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Algılanan 2 parmak hareketi: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Nasıl kullanılır:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>2 parmağınızı herhangi bir yöne hareket ettirin (yukarı, aşağı, sol, sağ)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Ya da eylem atamak için yukarıdaki yön düğmelerine tıklayın</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Eylemini yapılandırmak için bir yön düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Atanan Eylemler</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>%1 tuşunu basılı tutun ve dokunmatik yüzeyde 2 parmakla kaydırın</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre Dışı Bırak</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Metin bulunamadı</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Çeviri başarısız</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Çevrildi</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Çevriliyor…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Farklı bir alan seçmeyi deneyin</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Çeviren</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Çeviri aracı</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Çeviri ayarları</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Özgün</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Çeviriyi kopyala</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Çevriliyor…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Daha az göster</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Daha fazla göster</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Bu bilgisayarda sistem çevirisi kullanılamıyor. Bir sağlayıcı seçmek için ayarları açın.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>%1 için API anahtarı eksik. Eklemek için ayarları açın.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Kayıtlı anahtarın yerine yeni bir anahtar girin</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>platform.openai.com/api-keys adresinden anahtar alın. Anahtarlığınızda saklanır.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>aistudio.google.com/app/apikey adresinden anahtar alın. Anahtarlığınızda saklanır.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>console.anthropic.com/settings/keys adresinden anahtar alın. Anahtarlığınızda saklanır.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>openrouter.ai/keys adresinden anahtar alın. Anahtarlığınızda saklanır.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>openrouter.ai/models adresinden herhangi bir model kimliği kopyalayın. Gri gösterilen varsayılanı kullanmak için boş bırakın.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Gri gösterilen varsayılanı kullanmak için boş bırakın. Daha yeni veya güçlü bir model denemek için değiştirin.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Sistemin kendi çeviri hizmeti kullanılır. API anahtarı gerekmez.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Bu sistemin kendi çeviri hizmeti yok. Bir yapay zekâ sağlayıcısı seçin ve anahtarını ekleyin.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Çeviri ayarları</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Çeviri için bir sağlayıcı seçin</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Bir sağlayıcı seçin</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API anahtarı</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Anahtarı göster</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Model kimliği</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Yerleşik varsayılan modeli kullan</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Anahtarlığa kaydedilemedi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Anahtarı gizle</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Kaydırma Hızı</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>sıfırla</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>genel ayarı kullan</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Evrensel geri ve ileriyi etkinleştir</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Evrensel geri ve ileri işlevi için geri ve ileri yan düğmelerini kaydırma hareketlerine dönüştür.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>genel ayarı kullan</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Daha Sonra</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme Var</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 %1 sürümü kullanılabilir</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Yeni bir %1 sürümü var</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Güncellemeyi Yükle</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Güncelleme Gerekli</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Lütfen %1 uygulamasını son sürüme güncelleyin</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Sisteminizle uyumlu kalmak için lütfen %1 uygulamasını güncelleyin</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
</context>
</TS>
