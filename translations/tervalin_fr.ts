<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Clé d&apos;API ChatGPT manquante</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Clé d&apos;API Gemini manquante</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Clé d&apos;API Claude manquante</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Clé d&apos;API OpenRouter manquante</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Réponse non valide de %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Le modèle n&apos;a renvoyé aucun texte. Essayez un autre modèle.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Le filtre de contenu du modèle a bloqué ce texte. Essayez un autre modèle.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Impossible de joindre %1. Vérifiez la connexion réseau.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 a répondu avec l’erreur %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 a besoin d&apos;accéder aux entrées</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Cliquez sur « Configurer l&apos;accès aux entrées » et donnez à %1 l&apos;accès à votre souris et à votre clavier.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Configurer l&apos;accès aux entrées</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Geste intelligent</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Gestion des fenêtres</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Bouton de la souris</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Frappe de touches</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Ouvrir un fichier ou une application</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Créer un geste</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Choisir une action</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Modifier « %1 »</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Supprimer « %1 »</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Supprimer le geste</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Supprimer le geste « %1 » ?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Le fichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être ouvert</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être ouverts</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>seuls les fichiers de cet ordinateur s&apos;ouvrent.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>sa lecture n&apos;est pas autorisée.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Toutes les applications</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Configurer pour</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Toutes les applications</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurées</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installées</translation>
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
        <translation>Choisir une application</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Actions des boutons de la souris</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Vitesse de suivi de la souris</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Vitesse de suivi</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 est une boucle de liens symboliques qui n&apos;atteint jamais un fichier ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Impossible de lire le lien %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Le fichier existant %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Impossible de créer un fichier temporaire pour %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 a été écrit, mais son dossier ne peut pas être ouvert pour le synchroniser : %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 a été écrit, mais son dossier ne peut pas être synchronisé : %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Clic : vue d&apos;ensemble. Glisser : changer d&apos;espace de travail ou ouvrir la grille d&apos;applications.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Clic : vue d&apos;ensemble. Glisser vers le haut/bas : parcourir les fenêtres.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Glisser vers la gauche ou la droite pour défiler horizontalement.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Clic du milieu. Glisser vers le haut/bas : parcourir les fenêtres.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Clic droit. Glisser dans n&apos;importe quel sens pour défiler.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Capture &amp; édition. Glisser : émoji, scan, traduction ou copie.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Glisser pour ancrer la fenêtre active sur une moitié de l&apos;écran.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Clic : vue d&apos;ensemble. Haut / bas : maximiser / minimiser, gauche / droite : parcourir les fenêtres.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Bouton de la souris</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Geste personnalisé : %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Exécuter une commande</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Défiler vers le haut...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Défiler vers le bas...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Défiler vers la gauche...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Défiler vers la droite...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Faire tourner la pile de fenêtres vers le haut...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Faire tourner la pile de fenêtres vers le bas...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Cliquez sur un bouton de la souris ou faites défiler</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Nouvelle association de bouton</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Modifier l&apos;association de bouton</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Bouton de la souris</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Ce bouton de la souris est déjà associé.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Il est interdit d&apos;associer une action au bouton gauche sans touche de modification.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Répéter en maintenant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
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
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Remplacer pour cette application</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Filtrer les rebonds des clics</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignorer les clics rapprochés dans un délai donné.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Réinitialiser le délai au relâchement</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Bouton du milieu</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Historique du presse-papiers vide</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n fichier : %1</numerusform>
            <numerusform>%n fichiers : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Gestionnaire de presse-papiers</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>La configuration occupe %1 Mo, plus que les %2 Mo autorisés pour un fichier de configuration.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Encodage non pris en charge, UTF-8 attendu</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Recharger la configuration</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Afficher la configuration dans le gestionnaire de fichiers...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Échec du chargement de la configuration : %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Impossible de conserver une copie du fichier existant dans %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Échec de l&apos;enregistrement de la configuration : %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Encodage non pris en charge, UTF-8 attendu, à la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 est laissé tel quel jusqu&apos;à ce qu&apos;il puisse être lu.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 est laissé tel quel jusqu&apos;à ce qu&apos;il puisse être lu. Une copie de son texte est conservée dans %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Le fichier de configuration %1 a changé. Le recharger ?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1 n&apos;a pas pu être lu et est laissé tel quel : corrigez-le, puis rechargez la configuration.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Arrêtez-le et empêchez-le de redémarrer : sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Ou excluez cette souris de /etc/logid.cfg (retirez son entrée de « devices ») et redémarrez-le : sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Dans Input Remapper, choisissez ce périphérique, cliquez sur Arrêter et désactivez son chargement automatique</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Ou arrêtez son service et empêchez-le de redémarrer : sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Arrêtez-le et empêchez-le de redémarrer : sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Ou excluez ce périphérique : dans chaque fichier de /etc/keyd, ajoutez une ligne « -VENDOR:PRODUCT » avec les identifiants du périphérique sous [ids], puis exécutez : sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Arrêtez le processus kmonad, ainsi que le service ou l&apos;entrée de connexion qui le lance</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Ou faites pointer l&apos;« input » du bloc defcfg de sa configuration vers un autre clavier</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Arrêtez la commande evsieve, ainsi que le service ou le script qui la lance</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Ou retirez le chemin --input de ce périphérique (ou son option « grab ») de cette commande</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Arrêtez-le et empêchez-le de redémarrer : sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Ou excluez ce périphérique des correspondances DEVICE de /etc/interception/udevmon.yaml et redémarrez-le : sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Arrêtez-le : imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Retirez-le des programmes que votre bureau lance à la connexion</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Dans l&apos;éditeur de règles de Solaar, désactivez les règles qui agissent sur cette souris, ainsi que ses détournements de touches et de boutons</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Ou quittez Solaar et retirez-le des programmes que votre bureau lance à la connexion</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 s&apos;est arrêté de manière inattendue</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Le dernier plantage date du %1. Pour aider à le corriger, cliquez sur Afficher le rapport dans le gestionnaire de fichiers et envoyez le fichier .zip à l&apos;équipe de %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Cliquez sur Afficher le rapport dans le gestionnaire de fichiers et envoyez le fichier .zip à l&apos;équipe de %1, avec quelques mots sur le problème.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Le rapport contient le journal de l&apos;application, ses paramètres, les détails du plantage, le modèle de votre ordinateur et la version du système. Il ne contient ni captures d&apos;écran, ni presse-papiers, ni texte saisi.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Afficher le rapport dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Enregistrer le geste</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Geste personnalisé</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Configurer les directions et les actions</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Nouveau geste</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Saisissez le nom du geste</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Nom du geste</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Décrivez ce que fait ce geste (facultatif)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Cliquez sur une case pour associer une action</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Afficher l&apos;indicateur immédiatement</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Afficher l&apos;indicateur de geste dès l&apos;appui plutôt qu&apos;après un court délai.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>« %1 » ne fait pas partie de %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Le nombre %1 ne tient pas dans %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Type incorrect : %1 attendu à %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Clé %1 manquante à %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>%1 attendu mais null trouvé à %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON non valide : %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Souris par défaut</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Paramètres des nouvelles souris</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Souris par défaut</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(paramètres des nouvelles souris)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Modifier le comportement des souris, pavés tactiles et claviers</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>souris;pavé tactile;touchpad;clavier;défilement;gestes;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Capture d&apos;une zone</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Capture de l&apos;écran entier</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Capture d&apos;écran &amp; édition</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Scanner texte &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestionnaire de presse-papiers</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Sélecteur d&apos;émojis</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Aucun périphérique sélectionné.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Pavé tactile</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Pavé tactile</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(actif)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(d&apos;un autre programme)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(ignoré)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Basculer automatiquement vers le périphérique actif</translation>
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
        <translation>Rapport enregistré</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Le rapport a été enregistré sous %1 et son dossier a été ouvert.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Le rapport a été enregistré sous %1.</translation>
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
        <translation>La distance doit être « auto », un nombre ou une chaîne indiquant une valeur et une unité</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Dupliquer le geste</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Donnez un nom au nouveau geste. Vous pourrez modifier ses actions ensuite.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Saisissez le nom du geste</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Tous les émojis</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Sélecteur d&apos;emoji</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Rechercher un émoji par texte</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Mises à jour fournies par le paquet</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 est mis à jour avec le paquet à partir duquel il a été installé : utilisez les mises à jour logicielles de votre système.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>L&apos;adresse du flux de mises à jour n&apos;est pas une adresse https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>La version %1 de %2 est disponible</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 est la version la plus récente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Télécharger et installer</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Le paquet téléchargé n&apos;est pas celui indiqué par le flux de mises à jour (son SHA-256 diffère). Rien n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Impossible d&apos;enregistrer le paquet</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Paquet téléchargé</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Le paquet a été enregistré sous %1. Ouvrez-le avec votre installateur de logiciels pour l&apos;installer.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Afficher l&apos;icône de notification</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Pour afficher les paramètres, relancez %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Ignorer les événements des autres applications</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Suggérer une fonctionnalité</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Si activé, %1 ne modifiera pas les événements envoyés par d&apos;autres applications, comme logiops, Solaar ou input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Intégré</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Comment l&apos;arrêter</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Souris par défaut</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>La version %1 de %2 est disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Une nouvelle version de %1 est disponible</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Veuillez mettre %1 à jour vers la dernière version</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Veuillez mettre %1 à jour pour rester compatible avec votre système</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 est occupé par %2 : arrêtez-le pour utiliser le périphérique avec %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 est occupé par un autre programme, %2 ne peut donc pas l&apos;utiliser</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Veuillez arrêter %1 pour utiliser %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>La configuration n&apos;a pas pu être lue, les entrées passent donc sans modification : %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>L'extension est activée. Elle prendra effet à votre prochaine connexion.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>La commande %1 a échoué. Lancez-la dans un terminal pour en voir la raison ; elle prendra effet à votre prochaine connexion.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 a besoin de son extension GNOME Shell pour les paramètres par application, la gestion des fenêtres et les captures d'écran. Activez-la avec la commande %2 ; elle prendra effet à votre prochaine connexion.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>l&apos;image fait %1 × %2 pixels ; seules les images jusqu&apos;à %3 pixels de côté peuvent être ouvertes.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>l&apos;image fait %1 × %2 pixels, plus que les %3 Mio de mémoire qu&apos;une image ouverte peut occuper.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>ce n&apos;est pas une image, ou son format ne peut pas être lu.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>les données de l&apos;image sont endommagées ou incomplètes.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>le fichier n&apos;a pas pu être lu (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. Maj</translation>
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
        <translation>Inser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
</context>
<context>
    <name>KeyCombinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Appuyez sur des touches...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Aucune combinaison de touches</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Associer des actions à des combinaisons de touches</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Ajouter un raccourci clavier</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Modifier le raccourci clavier</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Geste personnalisé</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Ajouter un raccourci clavier</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Associer une frappe de touches</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Langue modifiée</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Veuillez redémarrer l&apos;application pour appliquer le changement de langue.</translation>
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
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Les journaux n&apos;ont pas pu être exportés.</translation>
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
        <translation>Activer la journalisation détaillée</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Cette option enregistre tous les événements d&apos;entrée, ce qui peut augmenter l&apos;utilisation du processeur pendant l&apos;utilisation de %1, mais peut aider au dépannage.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Exporter les journaux des 5 dernières minutes.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Si vous signalez un bogue, il est utile de joindre les journaux.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exporter les journaux</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Ouvrir ses paramètres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Arrêter %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 prend en charge les mêmes souris et claviers que %2, et un périphérique ne répond qu&apos;à l&apos;un des deux. Pour utiliser %2 avec un périphérique, faites l&apos;une de ces actions :</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Défiler vers le haut %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Défiler vers le bas %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Défiler vers la gauche %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Défiler vers la droite %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Pile de fenêtres vers le haut %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Pile de fenêtres vers le bas %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Exécuter : %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Geste personnalisé : %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Ouvrir : %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Frappe : %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic du milieu</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Bouton latéral (bas)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Bouton latéral (haut)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Clic du bouton n°%1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Espace de travail de gauche</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Espace de travail de droite</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Fenêtres de l&apos;application</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Grille d&apos;applications</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Afficher le bureau</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Ouvrir le dossier Téléchargements</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Zoom intelligent</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Augmenter la luminosité de l&apos;écran</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Diminuer la luminosité de l&apos;écran</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Augmenter le volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Diminuer le volume</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Couper / rétablir le son</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Lecture / pause</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Augmenter le rétroéclairage du clavier</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Diminuer le rétroéclairage du clavier</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Capture d&apos;une zone</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Capture de l&apos;écran entier</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Capture d&apos;écran &amp; édition</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Capture d&apos;une zone et copie</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Scanner texte &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Sélecteur d&apos;émojis</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestionnaire de presse-papiers</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Geste Navigation du bureau &amp; plus</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Geste par défaut du bouton du milieu</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Geste de défilement horizontal</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Geste par défaut du bouton droit</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Geste de navigation dans la pile de fenêtres</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Geste par défaut du bouton latéral haut</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Geste d&apos;ancrage de fenêtre</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Geste Centre des fenêtres</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Pile de fenêtres vers le haut</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Pile de fenêtres vers le bas</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Ancrer la fenêtre en haut</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Ancrer la fenêtre en bas</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Ancrer la fenêtre à gauche</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Ancrer la fenêtre à droite</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximiser la fenêtre</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimiser la fenêtre</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Parcourir les fenêtres ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Parcourir les fenêtres →</translation>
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
        <translation>Aucune touche de modification</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Interdit sans modificateur</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic du milieu</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Bouton latéral (bas)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Bouton latéral (haut)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Utiliser le réglage global</translation>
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
        <translation>Maj</translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation>Aucun modificateur</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Touches de modification</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Associer des actions pour %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Associer des actions à des combinaisons de boutons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Bouton de clic gauche</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Bouton de clic droit</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Bouton de clic du milieu</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Bouton gauche inférieur</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Bouton gauche supérieur</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Cliquez pour associer</translation>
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
        <translation>Options de défilement de la souris</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Inverser le défilement</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Certains gestes, comme le balayage arrière/avant, peuvent cesser de fonctionner.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Défilement fluide</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Mode de défilement</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Le fichier « %1 » n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Désactiver l&apos;accélération du pointeur</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Accélération du pointeur (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Vitesse du pointeur (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Rétablir les valeurs du système</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Vous pouvez aussi appuyer sur Ctrl+Maj+Super+Z pour rétablir les valeurs du système.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Cliquer pour copier</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Cliquer pour coller</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Accès aux entrées</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin doit lire /dev/input/event* et écrire dans /dev/uinput. Donnez cet accès à votre compte via un groupe et une règle udev (n&apos;exécutez jamais le programme en tant que root) :</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Puis déconnectez-vous et reconnectez-vous. Tout programme de ce groupe peut lire chaque touche saisie.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Échec de l&apos;exportation des paramètres : %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Échec de l&apos;importation des paramètres : %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Ces paramètres exécutent les commandes ou ouvrent les éléments suivants lorsque vous utilisez leurs boutons, gestes ou raccourcis :</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importation réussie</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Les paramètres ont été importés et appliqués.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin doit lire /dev/input/event* et écrire dans /dev/uinput. Le groupe tervalin-input dispose de cet accès : ajoutez-y votre compte (ne lancez jamais le programme en root) :</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Reconnaissance du texte…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Le moteur de reconnaissance charge peut-être son modèle de texte</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 dépasse %2 Mo</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward doit valoir true, false, &quot;backOnly&quot; ou &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Zone de sélection non valide</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Échec du traitement de l&apos;image</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Échec du rognage de l&apos;image</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Texte reconnu et copié dans le presse-papiers
« %1 »</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Aucun texte trouvé dans la zone sélectionnée</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Faites glisser pour créer une zone de texte</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Faites glisser pour sélectionner une zone à reconnaître</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Enregistré sous « %1 »</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>Impossible d&apos;enregistrer « %1 » au format %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Ce système ne peut pas écrire de fichiers %1. Enregistrer plutôt l&apos;image modifiée sous « %2 » dans le même dossier ? Le fichier d&apos;origine reste inchangé.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Enregistrer en PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Modifier la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Échec du traitement de l&apos;image</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Enregistrer les annotations de « %1 » ?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Si vous ne les enregistrez pas, elles seront perdues à la fermeture de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Aucune capture d&apos;écran</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Capture d&apos;écran effectuée</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Aucune action</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Changer l&apos;orientation</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Changer la vitesse</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Inverser le défilement</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Certains gestes, comme le balayage arrière/avant, peuvent cesser de fonctionner.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Mode de défilement</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Accélération du défilement (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Accéléré</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Vitesse de défilement (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Le défilement est désactivé par les paramètres actuels.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Rétablir les valeurs du système</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Copier les paramètres du vertical</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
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
        <translation>Touches de modification</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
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
        <translation>Constant</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Par pixels</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Afficher l&apos;icône de notification</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Dossier des captures d&apos;écran</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Changer de dossier...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Signaler un problème...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Cela rétablira les valeurs par défaut de toutes les associations de boutons de chaque souris, des associations de défilement de chaque pavé tactile, des réglages de défilement de chaque souris et des raccourcis clavier. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Ignorer les autres applis (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Paramètres de %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Ouvrir l&apos;application %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Signaler un problème...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Mises à jour fournies par le paquet...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Anglais (Royaume-Uni)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugais (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Essayez de sélectionner une autre zone</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Cliquez sur le lien pour l&apos;ouvrir dans votre navigateur</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Copié dans le presse-papiers — prêt à coller</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gestes du pavé tactile</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Balayez avec 2 doigts en maintenant %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Geste à 2 doigts détecté : %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Déplacez 2 doigts dans n&apos;importe quel sens (haut, bas, gauche, droite)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Ou cliquez sur les boutons de direction ci-dessus pour associer des actions</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Cliquez sur un bouton de direction pour configurer son action</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Actions associées</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Maintenez la touche %1 et faites défiler avec 2 doigts sur le pavé tactile</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Échec de la traduction</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Traduit</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduction…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Essayez de sélectionner une autre zone</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduit par</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduction via</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Paramètres de traduction</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Copier la traduction</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduction…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>La traduction système n&apos;est pas disponible sur cet ordinateur. Ouvrez les paramètres pour choisir un fournisseur.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Clé d&apos;API manquante pour %1. Ouvrez les paramètres pour en ajouter une.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Saisissez une nouvelle clé pour remplacer celle enregistrée</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Obtenez une clé sur platform.openai.com/api-keys. Enregistrée dans votre trousseau.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Obtenez une clé sur aistudio.google.com/app/apikey. Enregistrée dans votre trousseau.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Obtenez une clé sur console.anthropic.com/settings/keys. Enregistrée dans votre trousseau.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Obtenez une clé sur openrouter.ai/keys. Enregistrée dans votre trousseau.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Copiez un identifiant de modèle depuis openrouter.ai/models. Laissez vide pour utiliser celui affiché en gris.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Laissez vide pour utiliser le modèle affiché en gris. Modifiez-le pour essayer un modèle plus récent ou plus puissant.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Le service de traduction du système est utilisé. Aucune clé d&apos;API nécessaire.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Ce système n&apos;a pas de service de traduction propre. Choisissez un fournisseur d&apos;IA et ajoutez sa clé.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Paramètres de traduction</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Choisir un fournisseur de traduction</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Choisir un fournisseur</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clé d&apos;API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Afficher la clé</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID du modèle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Utiliser le modèle intégré par défaut</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Impossible d&apos;enregistrer dans le trousseau</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Masquer la clé</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Vitesse de défilement</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>utiliser le réglage global</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Activer Précédent/Suivant universel</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Convertir les boutons latéraux précédent et suivant en gestes de balayage pour un retour et une avance universels.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>utiliser le réglage global</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>La version %1 de %2 est disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Une nouvelle version de %1 est disponible</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Veuillez mettre %1 à jour vers la dernière version</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Veuillez mettre %1 à jour pour rester compatible avec votre système</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
</context>
</TS>
