<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Λείπει το κλειδί API του ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Λείπει το κλειδί API του Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Λείπει το κλειδί API του Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Λείπει το κλειδί API του OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Μη έγκυρη απάντηση από %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Το μοντέλο δεν επέστρεψε κείμενο. Δοκιμάστε άλλο μοντέλο.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Το φίλτρο περιεχομένου του μοντέλου απέκλεισε αυτό το κείμενο. Δοκιμάστε άλλο μοντέλο.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με το %1. Ελέγξτε τη σύνδεση δικτύου.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>Το %1 απάντησε με σφάλμα %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>Το %1 χρειάζεται πρόσβαση στην είσοδο</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Κάντε κλικ στο «Ρύθμιση πρόσβασης εισόδου» και δώστε στο %1 πρόσβαση στο ποντίκι και το πληκτρολόγιό σας.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Ρύθμιση πρόσβασης εισόδου</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Έξυπνη χειρονομία</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Διαχείριση παραθύρων</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Στιγμιότυπο οθόνης</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Πολυμέσα</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Ροδέλα ποντικιού</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Κουμπί ποντικιού</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Πάτημα πλήκτρων</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Άνοιγμα αρχείου ή εφαρμογής</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Δημιουργία προσαρμοσμένης</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Επιλογή ενέργειας</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Επεξεργασία «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Διαγραφή «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Αντίγραφο του %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Διαγραφή χειρονομίας</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Διαγραφή της χειρονομίας «%1»;</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Αυτό δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Δεν ήταν δυνατό το άνοιγμα %n αρχείου</numerusform>
            <numerusform>Δεν ήταν δυνατό το άνοιγμα %n αρχείων</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Δεν ήταν δυνατό το άνοιγμα του «%1»: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>ανοίγουν μόνο αρχεία αυτού του υπολογιστή.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>δεν υπάρχει τέτοιο αρχείο.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>είναι φάκελος.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>δεν επιτρέπεται η ανάγνωσή του.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Όλες οι εφαρμογές</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Ρύθμιση για</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Όλες οι εφαρμογές</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Ρυθμισμένες</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Σε εκτέλεση</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Εγκατεστημένες</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Επιλογή εφαρμογής</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Καθολικά</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Ενέργειες κουμπιών ποντικιού</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Ταχύτητα παρακολούθησης ποντικιού</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Ταχύτητα παρακολούθησης</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>Το %1 είναι βρόχος συμβολικών δεσμών που δεν φτάνει ποτέ σε αρχείο· αφέθηκε όπως ήταν</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του δεσμού %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>Το %1 είναι φάκελος</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Το υπάρχον αρχείο %1 δεν είναι εγγράψιμο</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Δεν είναι δυνατή η δημιουργία προσωρινού αρχείου για το %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Δεν είναι δυνατή η αντικατάσταση του %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>Το %1 γράφτηκε, αλλά ο φάκελός του δεν ανοίγει για συγχρονισμό: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>Το %1 γράφτηκε, αλλά ο φάκελός του δεν συγχρονίζεται: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Κλικ για επισκόπηση. Σύρετε για αλλαγή χώρου εργασίας ή για το πλέγμα εφαρμογών.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Κλικ για επισκόπηση. Σύρετε πάνω/κάτω για εναλλαγή παραθύρων.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Σύρετε αριστερά ή δεξιά για οριζόντια κύλιση.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Μεσαίο κλικ. Σύρετε πάνω/κάτω για εναλλαγή παραθύρων.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Δεξί κλικ. Σύρετε προς οποιαδήποτε κατεύθυνση για κύλιση.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Στιγμιότυπο &amp; επεξεργασία. Σύρετε για emoji, σάρωση, μετάφραση ή αντιγραφή.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Σύρετε για προσκόλληση του ενεργού παραθύρου σε μισή οθόνη.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Κλικ για επισκόπηση. Πάνω / κάτω: μεγιστοποίηση / ελαχιστοποίηση, αριστερά / δεξιά: περιήγηση παραθύρων.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Επισκόπηση</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Στιγμιότυπο οθόνης</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Πολυμέσα</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Ροδέλα ποντικιού</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Κουμπί ποντικιού</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Προσαρμοσμένη χειρονομία: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Εκτέλεση εντολής</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Κύλιση πάνω...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Κύλιση κάτω...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Κύλιση αριστερά...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Κύλιση δεξιά...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Περιστροφή στοίβας παραθύρων πάνω...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Περιστροφή στοίβας παραθύρων κάτω...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Δεν ορίστηκε</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Κάντε κλικ με ένα κουμπί ποντικιού ή κυλήστε</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Έναρξη καταγραφής</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Νέα αντιστοίχιση κουμπιού</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Επεξεργασία αντιστοίχισης κουμπιού</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Κουμπί ποντικιού</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Το κουμπί ποντικιού έχει ήδη αντιστοιχιστεί.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Δεν επιτρέπεται η ανάθεση ενέργειας στο αριστερό κουμπί χωρίς πλήκτρα τροποποίησης.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Επανάληψη όσο πατιέται</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Παράκαμψη για αυτή την εφαρμογή</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Φιλτράρισμα αναπηδήσεων κλικ</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Αγνόηση γρήγορων κλικ μέσα σε ορισμένο χρονικό διάστημα.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Μηδενισμός χρονομέτρου στην απελευθέρωση</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Αριστερό κουμπί</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Δεξί κουμπί</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Μεσαίο κουμπί</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Ιστορικό προχείρου</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Κανένα ιστορικό προχείρου</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n αρχείο: %1</numerusform>
            <numerusform>%n αρχεία: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Διαχείριση προχείρου</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Στιγμιότυπα οθόνης</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Πρόχειρο</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Οι ρυθμίσεις καταλαμβάνουν %1 MB, περισσότερα από τα %2 MB που επιτρέπονται σε ένα αρχείο ρυθμίσεων.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Μη υποστηριζόμενη κωδικοποίηση, αναμενόταν UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Επαναφόρτωση ρυθμίσεων</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Εμφάνιση ρυθμίσεων στον διαχειριστή αρχείων...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Αποτυχία φόρτωσης ρυθμίσεων: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Δεν ήταν δυνατή η διατήρηση αντιγράφου του υπάρχοντος αρχείου στο %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Αποτυχία αποθήκευσης ρυθμίσεων: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Μη υποστηριζόμενη κωδικοποίηση, αναμενόταν UTF-8, στη γραμμή %1, στήλη %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>Το %1 μένει ως έχει μέχρι να μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>Το %1 μένει ως έχει μέχρι να μπορεί να διαβαστεί. Ένα αντίγραφο του κειμένου του φυλάσσεται στο %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Το αρχείο ρυθμίσεων %1 άλλαξε. Να φορτωθεί ξανά;</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Επαναφόρτωση</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του %1 και μένει ως έχει: διορθώστε το και μετά φορτώστε ξανά τις ρυθμίσεις.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Σταματήστε το και αποτρέψτε την εκ νέου εκκίνησή του: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Ή εξαιρέστε αυτό το ποντίκι από το /etc/logid.cfg (αφαιρέστε την καταχώρισή του από το «devices») και επανεκκινήστε το: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Στο Input Remapper, επιλέξτε αυτή τη συσκευή, πατήστε Διακοπή και απενεργοποιήστε την αυτόματη φόρτωσή της</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Ή σταματήστε την υπηρεσία του και αποτρέψτε την εκ νέου εκκίνησή της: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Σταματήστε το και αποτρέψτε την εκ νέου εκκίνησή του: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Ή εξαιρέστε αυτή τη συσκευή: σε κάθε αρχείο του /etc/keyd προσθέστε μια γραμμή «-VENDOR:PRODUCT» με τα αναγνωριστικά της συσκευής κάτω από το [ids] και εκτελέστε: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Σταματήστε τη διεργασία kmonad και την υπηρεσία ή την καταχώριση σύνδεσης που την ξεκινά</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Ή κατευθύνετε το «input» του μπλοκ defcfg της διαμόρφωσής του σε άλλο πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Σταματήστε την εντολή evsieve και την υπηρεσία ή το σενάριο που την ξεκινά</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Ή αφαιρέστε τη διαδρομή --input αυτής της συσκευής (ή τη σημαία «grab») από την εντολή</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Σταματήστε το και αποτρέψτε την εκ νέου εκκίνησή του: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Ή εξαιρέστε αυτή τη συσκευή από τις αντιστοιχίσεις DEVICE στο /etc/interception/udevmon.yaml και επανεκκινήστε το: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Σταματήστε το: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Αφαιρέστε το από τα προγράμματα που ξεκινά η επιφάνεια εργασίας κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Στον επεξεργαστή κανόνων του Solaar, απενεργοποιήστε τους κανόνες που επιδρούν σε αυτό το ποντίκι και τις εκτροπές πλήκτρων και κουμπιών του</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Ή κλείστε το Solaar και αφαιρέστε το από τα προγράμματα που ξεκινά η επιφάνεια εργασίας κατά τη σύνδεση</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>Το %1 τερματίστηκε απροσδόκητα</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Η τελευταία κατάρρευση έγινε στις %1. Για να βοηθήσετε στη διόρθωση, κάντε κλικ στο Εμφάνιση αναφοράς στον διαχειριστή αρχείων και στείλτε το αρχείο .zip στην ομάδα του %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Αναφορά προβλήματος</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Κάντε κλικ στο Εμφάνιση αναφοράς στον διαχειριστή αρχείων και στείλτε το αρχείο .zip στην ομάδα του %1, με λίγα λόγια για το τι πήγε στραβά.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Η αναφορά περιέχει το αρχείο καταγραφής της εφαρμογής, τις ρυθμίσεις της, λεπτομέρειες κατάρρευσης, το μοντέλο του υπολογιστή σας και την έκδοση συστήματος. Δεν περιέχει στιγμιότυπα, πρόχειρο ή πληκτρολογημένο κείμενο.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Εμφάνιση αναφοράς στον διαχειριστή αρχείων</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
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
        <translation>Αποθήκευση χειρονομίας</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Προσαρμοσμένη χειρονομία</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Ρύθμιση κατευθύνσεων και ενεργειών</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Λεπτομέρειες</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Νέα χειρονομία</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Εισαγάγετε όνομα χειρονομίας</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Όνομα χειρονομίας</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Περιγράψτε τι κάνει αυτή η χειρονομία (προαιρετικό)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Κάντε κλικ σε ένα κελί για ανάθεση ενέργειας</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Άμεση εμφάνιση ενδείκτη</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Εμφάνιση του ενδείκτη χειρονομίας αμέσως με το πάτημα αντί μετά από μικρή καθυστέρηση.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>Το «%1» δεν είναι ένα από τα %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Ο αριθμός %1 δεν χωρά στο %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Αναντιστοιχία τύπου: αναμενόταν %1 στο %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Λείπει το κλειδί %1 στο %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Αναμενόταν %1 αλλά βρέθηκε null στο %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 στο %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>Μη έγκυρο JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Προεπιλεγμένο ποντίκι</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ποντίκι</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Ρυθμίσεις για νέα ποντίκια</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Προεπιλεγμένο ποντίκι</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(ρυθμίσεις για νέα ποντίκια)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Αλλάξτε τη συμπεριφορά ποντικιών, επιφανειών αφής και πληκτρολογίων</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>ποντίκι;επιφάνεια αφής;touchpad;πληκτρολόγιο;κύλιση;χειρονομίες;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Στιγμιότυπο περιοχής</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Στιγμιότυπο όλης της οθόνης</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Στιγμιότυπο &amp; επεξεργασία</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Σάρωση κειμένου &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Μετάφραση</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Διαχείριση προχείρου</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Επιλογέας emoji</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Δεν επιλέχθηκε συσκευή.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Επιφάνεια αφής</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ποντίκι</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Ποντίκι</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Επιφάνεια αφής</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(ενεργή)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(άλλου προγράμματος)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(παρακάμπτεται)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Αυτόματη εναλλαγή στην ενεργή συσκευή</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>Η αναφορά αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Η αναφορά αποθηκεύτηκε ως %1 και ο φάκελός της άνοιξε.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Η αναφορά αποθηκεύτηκε ως %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>Η απόσταση πρέπει να είναι &quot;auto&quot;, αριθμός ή συμβολοσειρά με τιμή και μονάδα</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Διπλασιασμός</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Διπλασιασμός χειρονομίας</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Δώστε όνομα στη νέα χειρονομία. Μπορείτε να επεξεργαστείτε τις ενέργειές της μετά.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Εισαγάγετε όνομα χειρονομίας</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Αποτελέσματα αναζήτησης</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Όλα τα emoji</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Επιλογέας emoji</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Αναζήτηση emoji με κείμενο</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Οι ενημερώσεις έρχονται με το πακέτο</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>Το %1 ενημερώνεται μαζί με το πακέτο από το οποίο εγκαταστάθηκε: χρησιμοποιήστε τις ενημερώσεις λογισμικού του συστήματος.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Η διεύθυνση της ροής ενημερώσεων δεν είναι διεύθυνση https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Η έκδοση %1 του %2 είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Άνοιγμα σελίδας λήψης</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Είστε ενημερωμένοι</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>Το %1 %2 είναι η νεότερη έκδοση.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Ο έλεγχος ενημερώσεων απέτυχε</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Λήψη και εγκατάσταση</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Η λήψη απέτυχε</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Το πακέτο που λήφθηκε δεν είναι αυτό που ορίζει η ροή ενημερώσεων (το SHA-256 του διαφέρει). Δεν κρατήθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του πακέτου</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Το πακέτο λήφθηκε</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Το πακέτο αποθηκεύτηκε ως %1. Ανοίξτε το με το πρόγραμμα εγκατάστασης λογισμικού για να το εγκαταστήσετε.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Εικονίδιο στο πλαίσιο συστήματος</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Για να εμφανίσετε τις ρυθμίσεις, εκκινήστε ξανά το %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Εκκίνηση κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Παράκαμψη συμβάντων άλλων εφαρμογών</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Ιστοσελίδα</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Αναφορά σφάλματος</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Αίτημα λειτουργίας</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Δωρεά</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Αν ενεργοποιηθεί, το %1 δεν θα τροποποιεί συμβάντα που στέλνουν άλλες εφαρμογές, όπως το logiops, Solaar ή input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Κλικ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένο</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Ενσωματωμένο</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Διπλασιασμός</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Εγκατάσταση ενημέρωσης</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Πώς να το σταματήσετε</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Προεπιλεγμένο ποντίκι</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Η έκδοση %1 του %2 είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Νέα έκδοση του %1 είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Ενημερώστε το %1 στην τελευταία έκδοση</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Ενημερώστε το %1 για να παραμείνει συμβατό με το σύστημά σας</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>Το %1 δεσμεύεται από το %2: σταματήστε το για να χρησιμοποιήσετε τη συσκευή με το %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>Το %1 δεσμεύεται από άλλο πρόγραμμα, οπότε το %2 δεν μπορεί να το χρησιμοποιήσει</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Σταματήστε το %1 για να χρησιμοποιήσετε το %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων, οπότε η είσοδος περνά αμετάβλητη: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Η επέκταση ενεργοποιήθηκε. Ισχύει από την επόμενη σύνδεσή σας.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Η εντολή %1 δεν πέτυχε. Εκτελέστε την σε τερματικό για να δείτε γιατί· ισχύει από την επόμενη σύνδεσή σας.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>Το %1 χρειάζεται την επέκτασή του για το GNOME Shell για ρυθμίσεις ανά εφαρμογή, διαχείριση παραθύρων και στιγμιότυπα οθόνης. Ενεργοποιήστε την με την εντολή %2· ισχύει από την επόμενη σύνδεσή σας.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>η εικόνα είναι %1 × %2 εικονοστοιχεία· ανοίγουν εικόνες έως %3 εικονοστοιχεία ανά πλευρά.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>η εικόνα είναι %1 × %2 εικονοστοιχεία, περισσότερο από τα %3 MiB μνήμης που επιτρέπεται να καταλάβει μια ανοιχτή εικόνα.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>δεν είναι εικόνα ή δεν είναι σε αναγνώσιμη μορφή.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>τα δεδομένα της εικόνας είναι κατεστραμμένα ή ελλιπή.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>δεν ήταν δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>δεν ήταν δυνατή η ανάγνωση του αρχείου (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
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
        <translation>Διάστημα</translation>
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
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Συνδυασμός πλήκτρων</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Πατήστε πλήκτρα...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Κανένας συνδυασμός πλήκτρων</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Συντομεύσεις πληκτρολογίου</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Ανάθεση ενεργειών σε συνδυασμούς πλήκτρων</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Προσθήκη συντόμευσης πληκτρολογίου</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Επεξεργασία συντόμευσης πληκτρολογίου</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Προσαρμοσμένη χειρονομία</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Συντομεύσεις πληκτρολογίου</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Προσθήκη συντόμευσης πληκτρολογίου</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Ανάθεση πληκτρολόγησης</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Η γλώσσα άλλαξε</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Επανεκκινήστε την εφαρμογή για να εφαρμοστεί η αλλαγή γλώσσας.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>Γλώσσα συστήματος</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή των αρχείων καταγραφής.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>Λεπτομερής καταγραφή</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Αυτή η επιλογή καταγράφει όλα τα συμβάντα εισόδου, κάτι που μπορεί να αυξήσει τη χρήση CPU όσο χρησιμοποιείτε το %1, αλλά βοηθά στην αντιμετώπιση προβλημάτων.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Εξαγωγή των αρχείων καταγραφής των τελευταίων 5 λεπτών.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Αν αναφέρετε σφάλμα, βοηθά να επισυνάψετε τα αρχεία καταγραφής.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Εξαγωγή αρχείων καταγραφής</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Άνοιγμα των ρυθμίσεών του</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Διακοπή %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>Το %1 χρησιμοποιεί τα ίδια ποντίκια και πληκτρολόγια με το %2, και μια συσκευή αποκρίνεται μόνο σε ένα από αυτά. Για να χρησιμοποιήσετε το %2 με μια συσκευή, κάντε ένα από τα εξής:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Κύλιση πάνω %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Κύλιση κάτω %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Κύλιση αριστερά %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Κύλιση δεξιά %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Περιστροφή στοίβας παραθύρων πάνω %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Περιστροφή στοίβας παραθύρων κάτω %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Εκτέλεση: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Προσαρμοσμένη χειρονομία: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Άνοιγμα: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Πλήκτρα: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Κύλιση πάνω</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Κύλιση κάτω</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Κύλιση αριστερά</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Κύλιση δεξιά</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Αριστερό κλικ</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Δεξί κλικ</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Μεσαίο κλικ</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Πλαϊνό κουμπί (κάτω)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Πλαϊνό κουμπί (πάνω)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Κλικ κουμπιού #%1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Πλήκτρο %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Επισκόπηση</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Έναν χώρο εργασίας αριστερά</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Έναν χώρο εργασίας δεξιά</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Παράθυρα εφαρμογής</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Πλέγμα εφαρμογών</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Εμφάνιση επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Άνοιγμα φακέλου λήψεων</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Έξυπνη μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Αύξηση φωτεινότητας οθόνης</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Μείωση φωτεινότητας οθόνης</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Αύξηση έντασης</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Μείωση έντασης</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Σίγαση / κατάργηση σίγασης</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Αναπαραγωγή / παύση</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Γρήγορη προώθηση</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Επαναφορά πίσω</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Αύξηση φωτισμού πληκτρολογίου</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Μείωση φωτισμού πληκτρολογίου</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Στιγμιότυπο περιοχής</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Στιγμιότυπο όλης της οθόνης</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Στιγμιότυπο &amp; επεξεργασία</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Στιγμιότυπο περιοχής και αντιγραφή</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Σάρωση κειμένου &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Μετάφραση</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Επιλογέας emoji</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Διαχείριση προχείρου</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Χειρονομία Πλοήγηση επιφάνειας &amp; άλλα</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Προεπιλεγμένη χειρονομία μεσαίου κουμπιού</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Χειρονομία οριζόντιας κύλισης</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Προεπιλεγμένη χειρονομία δεξιού κουμπιού</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Χειρονομία πλοήγησης στοίβας παραθύρων</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Προεπιλεγμένη χειρονομία πάνω πλαϊνού κουμπιού</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Χειρονομία προσκόλλησης παραθύρου</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Χειρονομία Κέντρο παραθύρων</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Περιστροφή στοίβας παραθύρων πάνω</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Περιστροφή στοίβας παραθύρων κάτω</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Προσκόλληση παραθύρου στο πάνω μισό</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Προσκόλληση παραθύρου στο κάτω μισό</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Προσκόλληση παραθύρου στο αριστερό μισό</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Προσκόλληση παραθύρου στο δεξί μισό</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Μεγιστοποίηση παραθύρου</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Ελαχιστοποίηση παραθύρου</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Περιήγηση παραθύρων ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Περιήγηση παραθύρων →</translation>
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
        <translation>Χωρίς πλήκτρα τροποποίησης</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Δεν επιτρέπεται χωρίς τροποποιητή</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Αριστερό κλικ</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Δεξί κλικ</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Μεσαίο κλικ</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Πλαϊνό κουμπί (κάτω)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Πλαϊνό κουμπί (πάνω)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Χρήση καθολικής ρύθμισης</translation>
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
        <translation>Χωρίς τροποποιητή</translation>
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
        <translation>Πλήκτρα τροποποίησης</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Αντιστοίχιση ενεργειών για %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Ανάθεση ενεργειών σε συνδυασμούς κουμπιών</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Κουμπί αριστερού κλικ</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Κουμπί δεξιού κλικ</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Κουμπί μεσαίου κλικ</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Αριστερό κάτω κουμπί</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Αριστερό πάνω κουμπί</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Κλικ για ανάθεση</translation>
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
        <translation>Επιλογές κύλισης ποντικιού</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Αντίστροφη κύλιση</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Ορισμένες χειρονομίες, όπως το σάρωμα πίσω και εμπρός, ίσως σταματήσουν να λειτουργούν.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Ομαλή κύλιση</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Λειτουργία κύλισης</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Το αρχείο «%1» δεν υπάρχει.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Απενεργοποίηση επιτάχυνσης δείκτη</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Επιτάχυνση δείκτη (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Ταχύτητα δείκτη (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Επαναφορά προεπιλογών συστήματος</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Μπορείτε επίσης να πατήσετε Ctrl+Shift+Super+Z για επαναφορά των προεπιλογών συστήματος.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Κλικ για αντιγραφή</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Κλικ για επικόλληση</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Αντιγράφηκε</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Η αντιγραφή απέτυχε</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n αρχείο</numerusform>
            <numerusform>%n αρχεία</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Πρόσβαση εισόδου</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Το Tervalin πρέπει να διαβάζει το /dev/input/event* και να γράφει στο /dev/uinput. Δώστε αυτή την πρόσβαση στον λογαριασμό σας μέσω μιας ομάδας και ενός κανόνα udev (μην εκτελείτε ποτέ το πρόγραμμα ως root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Έπειτα αποσυνδεθείτε και συνδεθείτε ξανά. Κάθε πρόγραμμα αυτής της ομάδας μπορεί να διαβάσει κάθε πλήκτρο που πληκτρολογείται.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Άνοιγμα στον διαχειριστή αρχείων</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Η εξαγωγή απέτυχε</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Αποτυχία εξαγωγής ρυθμίσεων: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Η εισαγωγή απέτυχε</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Αποτυχία εισαγωγής ρυθμίσεων: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Εισαγωγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Αυτές οι ρυθμίσεις εκτελούν τις παρακάτω εντολές ή ανοίγουν τα παρακάτω στοιχεία όταν χρησιμοποιείτε τα κουμπιά, τις χειρονομίες ή τις συντομεύσεις τους:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Επιτυχής εισαγωγή</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Οι ρυθμίσεις εισήχθησαν και εφαρμόστηκαν.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Εξαγωγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Το Tervalin πρέπει να διαβάζει το /dev/input/event* και να γράφει στο /dev/uinput. Η ομάδα tervalin-input έχει αυτή την πρόσβαση: προσθέστε τον λογαριασμό σας σε αυτή (μην εκτελείτε ποτέ το πρόγραμμα ως root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Αναγνώριση κειμένου…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Ο αναγνωριστής ίσως φορτώνει το μοντέλο κειμένου του</translation>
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
        <translation>Το %1 δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>Το %1 είναι μεγαλύτερο από %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Εικόνα PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>Το UniversalBackForward πρέπει να είναι true, false, &quot;backOnly&quot; ή &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Πάχος:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Μη έγκυρη περιοχή επιλογής</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Αποτυχία επεξεργασίας εικόνας</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Αποτυχία περικοπής εικόνας</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Το κείμενο αναγνωρίστηκε και αντιγράφηκε στο πρόχειρο
«%1»</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Δεν βρέθηκε κείμενο στην επιλεγμένη περιοχή</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Σύρετε για να δημιουργήσετε πλαίσιο κειμένου</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Σύρετε για να επιλέξετε περιοχή για OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Αποθηκεύτηκε ως «%1»</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Αποτυχία αποθήκευσης</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>Το «%1» δεν μπορεί να αποθηκευτεί ως %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Αυτό το σύστημα δεν μπορεί να γράψει αρχεία %1. Αποθήκευση της επεξεργασμένης εικόνας ως «%2» στον ίδιο φάκελο; Το αρχικό αρχείο μένει ως έχει.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Αποθήκευση ως PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Επεξεργασία στιγμιότυπου οθόνης</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Τίποτα για αναίρεση</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Τίποτα για επανάληψη</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Αποτυχία επεξεργασίας εικόνας</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Αποθήκευση των σχολίων του «%1»;</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Αν δεν τα αποθηκεύσετε, θα χαθούν όταν κλείσει ο επεξεργαστής.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Στιγμιότυπα οθόνης</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Κανένα στιγμιότυπο οθόνης</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Λήφθηκε στιγμιότυπο οθόνης</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Καμία ενέργεια</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Αλλαγή προσανατολισμού</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Αλλαγή ταχύτητας</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κατακόρυφα</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Αντίστροφη κύλιση</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Ορισμένες χειρονομίες, όπως το σάρωμα πίσω και εμπρός, ίσως σταματήσουν να λειτουργούν.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Λειτουργία κύλισης</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Επιτάχυνση κύλισης (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Γραμμική</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Επιταχυνόμενη</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Ταχύτητα κύλισης (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Αργή</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Γρήγορη</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Η κύλιση είναι απενεργοποιημένη βάσει των τρεχουσών ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Επαναφορά προεπιλογών συστήματος</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Αντιγραφή ρυθμίσεων από την κατακόρυφη</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Απόσταση</translation>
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
        <translation>Πλήκτρα τροποποίησης</translation>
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
        <translation>Σταθερή</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Ανά εικονοστοιχεία</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Εκκίνηση κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Εικονίδιο στο πλαίσιο συστήματος</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Φάκελος στιγμιοτύπων</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Αλλαγή φακέλου...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Επαναφορά προεπιλεγμένων ρυθμίσεων</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Αναφορά προβλήματος...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Έξοδος από %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Αυτό θα επαναφέρει στις προεπιλογές όλες τις αντιστοιχίσεις κουμπιών κάθε ποντικιού, τις αντιστοιχίσεις κύλισης κάθε επιφάνειας αφής, τις ρυθμίσεις κύλισης κάθε ποντικιού και τις συντομεύσεις πληκτρολογίου. Η ενέργεια δεν αναιρείται.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Παράκαμψη άλλων εφαρμογών (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Ρυθμίσεις %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Κύλιση</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Κουμπιά</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Άνοιγμα εφαρμογής %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Επίσκεψη %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Αναφορά προβλήματος...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Έλεγχος για ενημερώσεις...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Οι ενημερώσεις έρχονται με το πακέτο...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Αγγλικά (ΗΠΑ)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Αγγλικά (ΗΒ)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Γαλλικά</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Ιταλικά</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Πορτογαλικά (Βραζιλία)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Πορτογαλικά (Πορτογαλία)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Ολλανδικά</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Πολωνικά</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Σουηδικά</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Δανικά</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Νορβηγικά</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Φινλανδικά</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Τουρκικά</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ουκρανικά</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Τσεχικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Αραβικά</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Εβραϊκά</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Χίντι</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Ιαπωνικά</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Κορεατικά</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Κινεζικά (απλοποιημένα)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Κινεζικά (παραδοσιακά)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Βιετναμικά</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Ταϊλανδικά</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Ινδονησιακά</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Άνοιγμα συνδέσμου</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Δεν βρέθηκε κείμενο</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Ο σύνδεσμος αντιγράφηκε</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Το κείμενο αντιγράφηκε</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Δοκιμάστε να επιλέξετε άλλη περιοχή</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Κάντε κλικ στον σύνδεσμο για να ανοίξει στον περιηγητή σας</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Αποθηκεύτηκε στο πρόχειρο — έτοιμο για επικόλληση</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Χειρονομίες επιφάνειας αφής</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Σάρωση με 2 δάχτυλα κρατώντας το %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Εντοπίστηκε χειρονομία 2 δαχτύλων: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Τρόπος χρήσης:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Μετακινήστε 2 δάχτυλα προς οποιαδήποτε κατεύθυνση (πάνω, κάτω, αριστερά, δεξιά)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Ή κάντε κλικ στα κουμπιά κατεύθυνσης παραπάνω για ανάθεση ενεργειών</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Κάντε κλικ σε ένα κουμπί κατεύθυνσης για ρύθμιση της ενέργειάς του</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Ανατεθειμένες ενέργειες</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Κρατήστε το πλήκτρο %1 και κυλήστε με 2 δάχτυλα στην επιφάνεια αφής</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Δεν βρέθηκε κείμενο</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Η μετάφραση απέτυχε</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Μεταφράστηκε</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Μετάφραση…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Δοκιμάστε να επιλέξετε άλλη περιοχή</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Μετάφραση από</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Μετάφραση μέσω</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Ρυθμίσεις μετάφρασης</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Πρωτότυπο</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Αντιγραφή μετάφρασης</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Μετάφραση…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Λιγότερα</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Περισσότερα</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Η μετάφραση συστήματος δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή. Ανοίξτε τις ρυθμίσεις για να επιλέξετε πάροχο.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Λείπει το κλειδί API για %1. Ανοίξτε τις ρυθμίσεις για να προσθέσετε ένα.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Εισαγάγετε νέο κλειδί για αντικατάσταση του αποθηκευμένου</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Αποκτήστε κλειδί στο platform.openai.com/api-keys. Αποθηκεύεται στην κλειδοθήκη σας.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Αποκτήστε κλειδί στο aistudio.google.com/app/apikey. Αποθηκεύεται στην κλειδοθήκη σας.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Αποκτήστε κλειδί στο console.anthropic.com/settings/keys. Αποθηκεύεται στην κλειδοθήκη σας.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Αποκτήστε κλειδί στο openrouter.ai/keys. Αποθηκεύεται στην κλειδοθήκη σας.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Αντιγράψτε οποιοδήποτε ID μοντέλου από το openrouter.ai/models. Αφήστε κενό για την προεπιλογή που φαίνεται με γκρι.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Αφήστε κενό για την προεπιλογή που φαίνεται με γκρι. Αλλάξτε το για να δοκιμάσετε νεότερο ή ισχυρότερο μοντέλο.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Χρησιμοποιείται η υπηρεσία μετάφρασης του ίδιου του συστήματος. Δεν απαιτείται κλειδί API.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Αυτό το σύστημα δεν έχει δική του υπηρεσία μετάφρασης. Επιλέξτε πάροχο ΤΝ και προσθέστε το κλειδί του.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Ρυθμίσεις μετάφρασης</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Επιλέξτε πάροχο για μετάφραση</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Πάροχος</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Επιλέξτε πάροχο</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Κλειδί API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Εμφάνιση κλειδιού</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID μοντέλου</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Χρήση του ενσωματωμένου προεπιλεγμένου μοντέλου</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση στην κλειδοθήκη</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Απόκρυψη κλειδιού</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Ταχύτητα κύλισης</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>επαναφορά</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>χρήση καθολικής ρύθμισης</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Ενεργοποίηση καθολικού πίσω και εμπρός</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Μετατροπή των πλαϊνών κουμπιών πίσω και εμπρός σε χειρονομίες σάρωσης για καθολική λειτουργία πίσω και εμπρός.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>χρήση καθολικής ρύθμισης</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Η έκδοση %1 του %2 είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Νέα έκδοση του %1 είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Εγκατάσταση ενημέρωσης</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Απαιτείται ενημέρωση</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Ενημερώστε το %1 στην τελευταία έκδοση</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Ενημερώστε το %1 για να παραμείνει συμβατό με το σύστημά σας</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Παράθυρο</translation>
    </message>
</context>
</TS>
