<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Falta la clave de API de ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Falta la clave de API de Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Falta la clave de API de Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Falta la clave de API de OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Respuesta no válida de %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>El modelo no devolvió texto. Pruebe con otro modelo.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>El filtro de contenido del modelo bloqueó este texto. Pruebe con otro modelo.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>No se pudo contactar con %1. Comprueba la conexión de red.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 respondió con el error %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 necesita acceso a la entrada</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Pulse «Configurar acceso a la entrada» y dé a %1 acceso a su ratón y teclado.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Configurar acceso a la entrada</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Gesto inteligente</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Gestión de ventanas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Botón del ratón</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Pulsación de teclas</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Abrir archivo o aplicación</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Crear personalizado</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Seleccionar acción</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Editar «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Copia de %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Eliminar gesto</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>¿Eliminar el gesto «%1»?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>No se pudo abrir %n archivo</numerusform>
            <numerusform>No se pudieron abrir %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>solo se abren archivos de este equipo.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ese archivo no existe.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>es una carpeta.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>no se puede leer.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Todas las aplicaciones</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Configurar para</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Todas las aplicaciones</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configuradas</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instaladas</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Elegir aplicación</translation>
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
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Acciones asignadas a los botones del ratón</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Velocidad de seguimiento del ratón</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Velocidad de seguimiento</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 es un bucle de enlaces simbólicos que nunca llega a un archivo; se ha dejado como estaba</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>No se puede leer el enlace %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>El archivo existente %1 no se puede escribir</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>No se puede crear un archivo temporal para %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>No se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>Se escribió %1, pero no se puede abrir su carpeta para sincronizarla: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>Se escribió %1, pero no se puede sincronizar su carpeta: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Clic: vista general. Arrastrar: cambiar de área de trabajo o abrir la cuadrícula de aplicaciones.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Clic: vista general. Arrastrar arriba/abajo: recorrer ventanas.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Arrastre a la izquierda o derecha para desplazarse en horizontal.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Clic central. Arrastrar arriba/abajo: recorrer ventanas.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Clic derecho. Arrastre en cualquier dirección para desplazarse.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Captura &amp; edición. Arrastrar: emoji, escanear, traducir o copiar.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Arrastre para ajustar la ventana activa a una mitad de la pantalla.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Clic: vista general. Arriba / abajo: maximizar / minimizar; izquierda / derecha: recorrer ventanas.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Botón del ratón</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gesto personalizado: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Ejecutar orden</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Desplazar hacia arriba...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Desplazar hacia abajo...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Desplazar a la izquierda...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Desplazar a la derecha...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Rotar la pila de ventanas hacia arriba...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Rotar la pila de ventanas hacia abajo...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Sin especificar</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Pulse un botón del ratón o desplácese</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Nueva asignación de botón</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Editar asignación de botón</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Botón del ratón</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>El botón del ratón ya está asignado.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>No se permite asignar una acción al botón izquierdo sin teclas modificadoras.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Repetir al mantener</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Sustituir para esta aplicación</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Filtrar rebotes de los clics</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignorar clics rápidos dentro de un periodo de tiempo.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Reiniciar el temporizador al soltar</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Botón central</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Sin historial del portapapeles</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n archivo: %1</numerusform>
            <numerusform>%n archivos: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Gestor del portapapeles</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>La configuración ocupa %1 MB, más de los %2 MB que puede tener un archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Codificación no admitida; se esperaba UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Recargar configuración</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Mostrar configuración en el gestor de archivos...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>No se pudo cargar la configuración: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>No se pudo guardar una copia del archivo existente en %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Codificación no admitida; se esperaba UTF-8, en la línea %1, columna %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 se deja tal cual hasta que se pueda leer.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 se deja tal cual hasta que se pueda leer. Se guarda una copia de su texto en %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>El archivo de configuración %1 ha cambiado. ¿Quieres volver a cargarlo?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>No se pudo leer %1 y se deja tal cual: corrígelo y vuelve a cargar la configuración.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Deténgalo e impida que vuelva a iniciarse: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>O deje este ratón fuera de /etc/logid.cfg (quite su entrada de «devices») y reinícielo: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>En Input Remapper, elija este dispositivo, pulse Detener y desactive su carga automática</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>O detenga su servicio e impida que vuelva a iniciarse: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Deténgalo e impida que vuelva a iniciarse: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>O deje fuera este dispositivo: en cada archivo de /etc/keyd, añada una línea «-VENDOR:PRODUCT» con los identificadores del dispositivo bajo [ids] y ejecute: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Detenga el proceso kmonad y el servicio o la entrada de inicio de sesión que lo inicia</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>O haga que el «input» del bloque defcfg de su configuración apunte a otro teclado</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Detenga la orden evsieve y el servicio o script que la inicia</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>O quite de esa orden la ruta --input de este dispositivo (o su opción «grab»)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Deténgalo e impida que vuelva a iniciarse: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>O deje este dispositivo fuera de las coincidencias DEVICE de /etc/interception/udevmon.yaml y reinícielo: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Deténgalo: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Quítelo de los programas que su escritorio inicia al iniciar sesión</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>En el editor de reglas de Solaar, desactive las reglas que actúan sobre este ratón y sus desvíos de teclas y botones</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>O cierre Solaar y quítelo de los programas que su escritorio inicia al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 se cerró inesperadamente</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>El último fallo fue el %1. Para ayudar a corregirlo, pulse Mostrar informe en el gestor de archivos y envíe el archivo .zip al equipo de %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Pulse Mostrar informe en el gestor de archivos y envíe el archivo .zip al equipo de %1, con unas palabras sobre lo que falló.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>El informe contiene el registro de la aplicación, su configuración, los detalles del fallo, el modelo de su equipo y la versión del sistema. No contiene capturas de pantalla, portapapeles ni texto escrito.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Mostrar informe en el gestor de archivos</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Guardar gesto</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Gesto personalizado</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Configurar direcciones y acciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Nuevo gesto</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Introduzca el nombre del gesto</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Nombre del gesto</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Describa qué hace este gesto (opcional)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Pulse una celda para asignar una acción</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Mostrar indicador al instante</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Mostrar el indicador de gesto al pulsar, en lugar de tras un breve retardo.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» no es uno de %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>El número %1 no cabe en %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Tipo incorrecto: se esperaba %1 en %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Falta la clave %1 en %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Se esperaba %1 pero se encontró null en %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON no válido: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Ratón predeterminado</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Configuración para ratones nuevos</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Ratón predeterminado</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(configuración para ratones nuevos)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Cambie cómo se comportan ratones, paneles táctiles y teclados</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>ratón;panel táctil;touchpad;teclado;desplazamiento;gestos;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Capturar un área</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Capturar toda la pantalla</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Capturar &amp; editar</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Escanear texto &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestor del portapapeles</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Selector de emojis</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Ningún dispositivo seleccionado.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Panel táctil</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Panel táctil</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(activo)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(de otro programa)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(omitido)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Cambiar automáticamente al dispositivo activo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>Informe guardado</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>El informe se guardó como %1 y se abrió su carpeta.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>El informe se guardó como %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>La distancia debe ser &quot;auto&quot;, un número o una cadena con valor y unidad</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Duplicar gesto</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Ponga un nombre al nuevo gesto. Podrá editar sus acciones después.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Introduzca el nombre del gesto</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados de búsqueda</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Todos los emojis</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Selector de emojis</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Buscar emojis por texto</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Las actualizaciones llegan con el paquete</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 se actualiza con el paquete desde el que se instaló: use las actualizaciones de software de su sistema.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>La dirección del canal de actualizaciones no es una dirección https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>La versión %1 de %2 está disponible</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Está actualizado</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 es la versión más reciente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falló la búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Descargar e instalar</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>La descarga falló</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>El paquete descargado no es el que indica la fuente de actualizaciones (su SHA-256 es distinto). No se ha conservado nada.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>No se pudo guardar el paquete</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Paquete descargado</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>El paquete se guardó como %1. Ábralo con su instalador de software para instalarlo.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Mostrar icono de notificación</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Para mostrar la configuración, vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Omitir eventos de otras aplicaciones</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Solicitar una función</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Si se activa, %1 no modificará los eventos enviados por otras aplicaciones, como logiops, Solaar o input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrado</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Cómo detenerlo</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Ratón predeterminado</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>La versión %1 de %2 está disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Hay una nueva versión de %1 disponible</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Actualice %1 a la última versión</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Actualice %1 para mantener la compatibilidad con su sistema</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%2 tiene ocupado %1: deténgalo para usar el dispositivo con %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>Otro programa tiene ocupado %1, por lo que %2 no puede usarlo</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Detenga %1 para usar %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>No se pudo leer la configuración, así que la entrada pasa sin cambios: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>La extensión está activada. Surtirá efecto en su próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>La orden %1 no ha funcionado. Ejecútela en una terminal para ver por qué; surtirá efecto en su próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 necesita su extensión de GNOME Shell para los ajustes por aplicación, la gestión de ventanas y las capturas de pantalla. Actívela con la orden %2; surtirá efecto en su próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>la imagen mide %1 × %2 píxeles; solo se pueden abrir imágenes de hasta %3 píxeles por lado.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>la imagen mide %1 × %2 píxeles, más que los %3 MiB de memoria que puede ocupar una imagen abierta.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>no es una imagen o no está en un formato legible.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>los datos de la imagen están dañados o incompletos.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>no se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>no se pudo leer el archivo (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>KeyCodeName</name>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
</context>
<context>
    <name>KeyCombinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Pulse las teclas...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Sin combinación de teclas</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Asignar acciones a combinaciones de teclas</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Añadir atajo de teclado</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Editar atajo de teclado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Gesto personalizado</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Añadir atajo de teclado</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Asignar pulsación de teclas</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Reinicie la aplicación para que se aplique el cambio de idioma.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>No se pudieron exportar los registros.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>Activar registro detallado</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Esta opción registra todos los eventos de entrada, lo que puede aumentar el uso de CPU mientras usa %1, pero puede ser útil para diagnosticar problemas.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Exportar los registros de los últimos 5 minutos.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Si va a informar de un error, es útil adjuntar los registros.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportar registros</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Abrir su configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Detener %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 usa los mismos ratones y teclados que %2, y un dispositivo solo responde a uno de ellos. Para usar %2 con un dispositivo, haga una de estas cosas:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Desplazar arriba %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Desplazar abajo %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Desplazar a la izquierda %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Desplazar a la derecha %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Rotar pila de ventanas arriba %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Rotar pila de ventanas abajo %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Ejecutar: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gesto personalizado: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Abrir: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Pulsación: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Desplazar arriba</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desplazar abajo</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Botón lateral (abajo)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Botón lateral (arriba)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Clic del botón n.º %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Área de trabajo a la izquierda</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Área de trabajo a la derecha</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Ventanas de la aplicación</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Cuadrícula de aplicaciones</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar escritorio</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Abrir carpeta de descargas</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Zoom inteligente</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Aumentar brillo de la pantalla</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Reducir brillo de la pantalla</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Silenciar / reactivar</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Reproducir / pausar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avance rápido</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Rebobinar</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Aumentar brillo del teclado</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Reducir brillo del teclado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Capturar un área</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Capturar toda la pantalla</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Capturar &amp; editar</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Capturar un área y copiar</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Escanear texto &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Selector de emojis</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestor del portapapeles</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gesto Navegación del escritorio &amp; más</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Gesto predeterminado del botón central</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gesto de desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Gesto predeterminado del botón derecho</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gesto de navegación por la pila de ventanas</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Gesto predeterminado del botón lateral superior</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gesto de ajuste de ventanas</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gesto Centro de ventanas</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Rotar pila de ventanas arriba</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Rotar pila de ventanas abajo</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Ajustar ventana a la mitad superior</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Ajustar ventana a la mitad inferior</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Ajustar ventana a la mitad izquierda</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Ajustar ventana a la mitad derecha</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar ventana</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar ventana</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Recorrer ventanas ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Recorrer ventanas →</translation>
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
        <translation>Sin teclas modificadoras</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>No permitido sin modificador</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Botón lateral (abajo)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Botón lateral (arriba)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Usar el ajuste global</translation>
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
        <translation>Mayús</translation>
    </message>
</context>
<context>
    <name>ModifierMappingView</name>
    <message>
        <source>No modifier</source>
        <translation>Sin modificador</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Modifier Keys</source>
        <translation>Teclas modificadoras</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Asignar acciones para %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Asignar acciones a combinaciones de botones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Botón de clic izquierdo</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Botón de clic derecho</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Botón de clic central</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Botón izquierdo inferior</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Botón izquierdo superior</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Pulse para asignar</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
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
        <translation>Opciones de desplazamiento del ratón</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Invertir desplazamiento</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Algunos gestos, como deslizar para atrás y adelante, pueden dejar de funcionar.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Desplazamiento suave</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Modo de desplazamiento</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Desactivar aceleración del puntero</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Aceleración del puntero (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Velocidad del puntero (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Restaurar valores del sistema</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>También puede pulsar Ctrl+Mayús+Super+Z para restaurar los valores del sistema.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Pulse para copiar</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Pulse para pegar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Acceso a la entrada</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin necesita leer /dev/input/event* y escribir en /dev/uinput. Dé ese acceso a su cuenta mediante un grupo y una regla udev (nunca ejecute el programa como root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Después cierre la sesión y vuelva a entrar. Cualquier programa de ese grupo puede leer todas las teclas pulsadas.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falló la exportación</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>No se pudo exportar la configuración: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Falló la importación</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>No se pudo importar la configuración: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Esta configuración ejecuta los siguientes comandos o abre los siguientes elementos cuando usa sus botones, gestos o atajos:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Importación correcta</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>La configuración se importó y se aplicó.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin necesita leer /dev/input/event* y escribir en /dev/uinput. El grupo tervalin-input tiene ese acceso: añada su cuenta a él (nunca ejecute el programa como root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Reconociendo texto…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Puede que el reconocedor esté cargando su modelo de texto</translation>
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
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 supera los %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward debe ser true, false, &quot;backOnly&quot; o &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Área de selección no válida</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>No se pudo procesar la imagen</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>No se pudo recortar la imagen</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Texto reconocido y copiado al portapapeles
«%1»</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>No se encontró texto en el área seleccionada</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Arrastre para crear un cuadro de texto</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Arrastre para seleccionar un área para OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Guardado como «%1»</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>«%1» no se puede guardar como %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Este sistema no puede escribir archivos %1. ¿Guardar la imagen editada como «%2» en la misma carpeta? El archivo original no se modifica.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Guardar como PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Editar captura de pantalla</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>No se pudo procesar la imagen</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>¿Guardar las anotaciones de «%1»?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Si no las guarda, se perderán al cerrar el editor.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>No hay capturas de pantalla</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Captura de pantalla realizada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Cambiar orientación</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Cambiar velocidad</translation>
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
        <translation>Invertir desplazamiento</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Algunos gestos, como deslizar para atrás y adelante, pueden dejar de funcionar.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Modo de desplazamiento</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Aceleración del desplazamiento (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Acelerado</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Velocidad de desplazamiento (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>El desplazamiento está desactivado según la configuración actual.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Restaurar valores del sistema</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Copiar configuración del vertical</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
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
        <translation>Teclas modificadoras</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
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
        <translation>Constante</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Por píxeles</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Mostrar icono de notificación</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Carpeta de capturas</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Cambiar carpeta...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Restablecer configuración predeterminada</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Informar de un problema...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Esto restablecerá a sus valores predeterminados todas las asignaciones de botones de cualquier ratón, las asignaciones de desplazamiento de cualquier panel táctil, los ajustes de desplazamiento de cualquier ratón y los atajos de teclado. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Omitir otras aplicaciones (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Configuración de %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Abrir la aplicación %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Informar de un problema...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Las actualizaciones llegan con el paquete...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Inglés (Reino Unido)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugués (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chino (simplificado)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chino (tradicional)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Pruebe a seleccionar otra área</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Pulse el enlace para abrirlo en su navegador</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Guardado en el portapapeles — listo para pegar</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gestos del panel táctil</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Deslice 2 dedos mientras mantiene %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Gesto de 2 dedos detectado: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Cómo usarlo:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Mueva 2 dedos en cualquier dirección (arriba, abajo, izquierda, derecha)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>O pulse los botones de dirección de arriba para asignar acciones</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Pulse un botón de dirección para configurar su acción</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Acciones asignadas</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Mantenga la tecla %1 y use 2 dedos para desplazarse en el panel táctil</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Falló la traducción</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Traducido</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduciendo…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Pruebe a seleccionar otra área</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traducido por</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduciendo con</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Configuración de traducción</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Copiar traducción</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduciendo…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>La traducción del sistema no está disponible en este equipo. Abra la configuración para elegir un proveedor.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Falta la clave de API de %1. Abra la configuración para añadir una.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Introduzca una clave nueva para reemplazar la guardada</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Obtenga una clave en platform.openai.com/api-keys. Se guarda en su depósito de claves.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Obtenga una clave en aistudio.google.com/app/apikey. Se guarda en su depósito de claves.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Obtenga una clave en console.anthropic.com/settings/keys. Se guarda en su depósito de claves.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Obtenga una clave en openrouter.ai/keys. Se guarda en su depósito de claves.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Copie cualquier ID de modelo de openrouter.ai/models. Déjelo vacío para usar el predeterminado mostrado en gris.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Déjelo vacío para usar el predeterminado mostrado en gris. Cámbielo para probar un modelo más nuevo o potente.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Se usa el servicio de traducción del propio sistema. No se necesita clave de API.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Este sistema no tiene servicio de traducción propio. Elija un proveedor de IA y añada su clave.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Configuración de traducción</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Elija un proveedor de traducción</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Elija un proveedor</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Mostrar clave</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID del modelo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Usar el modelo predeterminado integrado</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>No se pudo guardar en el depósito de claves</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Ocultar clave</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>restablecer</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>usar el ajuste global</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Activar atrás y adelante universales</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Convertir los botones laterales de atrás y adelante en gestos de deslizamiento para tener atrás y adelante universales.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>usar el ajuste global</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>La versión %1 de %2 está disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Hay una nueva versión de %1 disponible</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Actualice %1 a la última versión</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Actualice %1 para mantener la compatibilidad con su sistema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
</context>
</TS>
