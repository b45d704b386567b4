<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Chave de API do ChatGPT ausente</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Chave de API do Gemini ausente</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Chave de API do Claude ausente</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Chave de API do OpenRouter ausente</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Resposta inválida de %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>O modelo não retornou texto. Tente outro modelo.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>O filtro de conteúdo do modelo bloqueou este texto. Tente outro modelo.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Não foi possível acessar %1. Verifique a conexão de rede.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 respondeu com o erro %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 precisa de acesso à entrada</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Clique em &quot;Configurar acesso à entrada&quot; e dê ao %1 acesso ao seu mouse e teclado.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Configurar acesso à entrada</translation>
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
        <translation>Gerenciamento de janelas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Botão do mouse</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Sequência de teclas</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Abrir arquivo ou aplicativo</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Criar personalizado</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Selecionar ação</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Editar “%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Excluir “%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Cópia de %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Excluir gesto</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Excluir o gesto &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Não foi possível abrir %n arquivo</numerusform>
            <numerusform>Não foi possível abrir %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Não foi possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>só arquivos deste computador são abertos.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>esse arquivo não existe.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>é uma pasta.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Todos os aplicativos</translation>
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
        <translation>Todos os aplicativos</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configurados</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalados</translation>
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
        <translation>Escolher aplicativo</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Ações atribuídas aos botões do mouse</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Velocidade de rastreamento do mouse</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Velocidade de rastreamento</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 é um ciclo de links simbólicos que nunca chega a um arquivo; foi deixado como estava</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Não é possível ler o link %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>O arquivo existente %1 não permite gravação</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Não é possível criar um arquivo temporário para %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 foi gravado, mas não é possível abrir sua pasta para sincronizá-la: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 foi gravado, mas não é possível sincronizar sua pasta: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Clique: panorama. Arraste: trocar de espaço de trabalho ou abrir a grade de aplicativos.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Clique: panorama. Arraste para cima/baixo: alternar janelas.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Arraste para a esquerda ou direita para rolar na horizontal.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Clique do meio. Arraste para cima/baixo: alternar janelas.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Clique direito. Arraste em qualquer direção para rolar.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Captura &amp; edição. Arraste: emoji, escanear, traduzir ou copiar.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Arraste para encaixar a janela em foco em metade da tela.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Clique: panorama. Cima / baixo: maximizar / minimizar; esquerda / direita: navegar janelas.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Botão do mouse</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Gesto personalizado: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Executar comando</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Rolar para cima...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Rolar para baixo...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Rolar para a esquerda...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Rolar para a direita...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Girar a pilha de janelas para cima...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Girar a pilha de janelas para baixo...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Não especificado</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Clique em um botão do mouse ou role</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Novo mapeamento de botão</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Editar mapeamento de botão</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Botão do mouse</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>O botão do mouse já está atribuído.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Não é permitido atribuir uma ação ao botão esquerdo sem teclas modificadoras.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Repetir ao segurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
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
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Substituir para este aplicativo</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Filtrar repique dos cliques</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Ignorar cliques rápidos dentro de um certo período.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Reiniciar o tempo ao soltar o botão</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Botão do meio</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Histórico da área de transferência</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Sem histórico da área de transferência</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n arquivo: %1</numerusform>
            <numerusform>%n arquivos: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Gerenciador da área de transferência</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>A configuração ocupa %1 MB, mais do que os %2 MB que um arquivo de configuração pode ter.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Codificação não suportada; esperado UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Recarregar configuração</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Mostrar configuração no gerenciador de arquivos...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Falha ao carregar a configuração: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Não foi possível manter uma cópia do arquivo existente em %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Falha ao salvar a configuração: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Codificação não suportada; esperado UTF-8, na linha %1, coluna %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 fica como está até que possa ser lido.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 fica como está até que possa ser lido. Uma cópia do texto dele está guardada em %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>O arquivo de configuração %1 foi alterado. Recarregar?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>Não foi possível ler %1, que fica como está: corrija-o e depois recarregue a configuração.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Pare-o e impeça que inicie novamente: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Ou deixe este mouse fora de /etc/logid.cfg (remova sua entrada de “devices”) e reinicie-o: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>No Input Remapper, escolha este dispositivo, clique em Parar e desative o carregamento automático</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Ou pare o serviço e impeça que inicie novamente: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Pare-o e impeça que inicie novamente: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Ou deixe este dispositivo de fora: em cada arquivo de /etc/keyd, adicione uma linha “-VENDOR:PRODUCT” com os IDs do dispositivo em [ids] e execute: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Pare o processo kmonad e o serviço ou item de login que o inicia</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Ou aponte o “input” do bloco defcfg da configuração para outro teclado</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Pare o comando evsieve e o serviço ou script que o inicia</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Ou remova desse comando o caminho --input deste dispositivo (ou sua opção “grab”)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Pare-o e impeça que inicie novamente: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Ou deixe este dispositivo fora das correspondências DEVICE em /etc/interception/udevmon.yaml e reinicie-o: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Pare-o: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Remova-o dos programas que o seu ambiente inicia no login</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>No editor de regras do Solaar, desative as regras que agem sobre este mouse e os desvios de teclas e botões dele</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Ou feche o Solaar e remova-o dos programas que o seu ambiente inicia no login</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 fechou inesperadamente</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>A última falha foi em %1. Para ajudar a corrigi-la, clique em Mostrar relatório no gerenciador de arquivos e envie o arquivo .zip para a equipe do %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Clique em Mostrar relatório no gerenciador de arquivos e envie o arquivo .zip para a equipe do %1, com algumas palavras sobre o que deu errado.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>O relatório contém o registro do próprio aplicativo, suas configurações, detalhes da falha, o modelo do seu computador e a versão do sistema. Não contém capturas de tela, área de transferência nem texto digitado.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Mostrar relatório no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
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
        <translation>Salvar gesto</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Gesto personalizado</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Configurar direções e ações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Novo gesto</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Digite o nome do gesto</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Nome do gesto</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Descreva o que este gesto faz (opcional)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Clique em uma célula para atribuir uma ação</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Mostrar indicador imediatamente</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Mostrar o indicador de gesto logo ao pressionar, em vez de após um breve atraso.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; não é um de %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>O número %1 não cabe em %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Tipo incompatível: esperado %1 em %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Chave %1 ausente em %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Esperado %1, mas encontrado null em %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON inválido: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Mouse padrão</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Configurações para novos mouses</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Mouse padrão</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(configurações para novos mouses)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Mude o comportamento de mouses, touchpads e teclados</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>mouse;touchpad;teclado;rolagem;gestos;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Capturar tela inteira</translation>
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
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gerenciador da área de transferência</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Seletor de emojis</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Nenhum dispositivo selecionado.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Touchpad</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(ativo)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(de outro programa)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(ignorado)</translation>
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
        <translation>Alternar automaticamente para o dispositivo ativo</translation>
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
        <translation>Relatório salvo</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>O relatório foi salvo como %1 e sua pasta foi aberta.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>O relatório foi salvo como %1.</translation>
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
        <translation>A distância deve ser &quot;auto&quot;, um número ou um texto com valor e unidade</translation>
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
        <translation>Dê um nome ao novo gesto. Você pode editar as ações dele depois.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Digite o nome do gesto</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Todos os emojis</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Seletor de emojis</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Pesquisar emoji por texto</translation>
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
        <translation>Atualizações vêm com o pacote</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 é atualizado com o pacote do qual foi instalado: use as atualizações de software do seu sistema.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>O endereço do feed de atualizações não é um endereço https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>A versão %1 do %2 está disponível</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Você está atualizado</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 é a versão mais recente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Baixar e instalar</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>O pacote baixado não é o indicado pelo feed de atualizações (o SHA-256 é diferente). Nada foi mantido.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Não foi possível salvar o pacote</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pacote baixado</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>O pacote foi salvo como %1. Abra-o com o instalador de software para instalá-lo.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Mostrar ícone na área de notificação</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Para mostrar as configurações, abra o %1 novamente.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Ignorar eventos de outros aplicativos</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Relatar erro</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Sugerir recurso</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Se ativado, o %1 não modificará eventos enviados por outros aplicativos, como o logiops, Solaar ou input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique</translation>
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
        <translation>Mais</translation>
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
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Como pará-lo</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Mouse padrão</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>A versão %1 do %2 está disponível</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Uma nova versão do %1 está disponível</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Atualize o %1 para a versão mais recente</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Atualize o %1 para manter a compatibilidade com seu sistema</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 está em uso pelo %2: pare-o para usar o dispositivo com o %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 está em uso por outro programa, então o %2 não pode usá-lo</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Pare o %1 para usar o %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Não foi possível ler a configuração, então a entrada passa sem alterações: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>A extensão está ativada. Terá efeito no seu próximo login.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>O comando %1 não teve sucesso. Execute-o em um terminal para ver por quê; terá efeito no seu próximo login.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>O %1 precisa da sua extensão do GNOME Shell para as configurações por aplicativo, o gerenciamento de janelas e as capturas de tela. Ative-a com o comando %2; terá efeito no seu próximo login.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>a imagem tem %1 × %2 pixels; só é possível abrir imagens de até %3 pixels por lado.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>a imagem tem %1 × %2 pixels, mais que os %3 MiB de memória que uma imagem aberta pode ocupar.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>não é uma imagem ou não está em um formato legível.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>os dados da imagem estão danificados ou incompletos.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>não foi possível ler o arquivo (%1).</translation>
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
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Pressione as teclas...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Nenhuma combinação de teclas</translation>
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
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Atribuir ações a combinações de teclas</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Adicionar atalho de teclado</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Editar atalho de teclado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Adicionar atalho de teclado</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Atribuir pressionamento de teclas</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Reinicie o aplicativo para que a mudança de idioma tenha efeito.</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Não foi possível exportar os registros.</translation>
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
        <translation>Ativar registro detalhado</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Esta opção registra todos os eventos de entrada, o que pode aumentar o uso de CPU enquanto você usa o %1, mas pode ajudar na solução de problemas.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Exportar os registros dos últimos 5 minutos.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Se você for relatar um erro, é útil anexar os registros.</translation>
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
        <translation>Abrir as configurações dele</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Parar %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 usa os mesmos mouses e teclados que o %2, e um dispositivo responde a apenas um deles. Para usar o %2 com um dispositivo, faça uma destas opções:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Rolar para cima %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Rolar para baixo %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Rolar para a esquerda %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Rolar para a direita %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Girar pilha de janelas para cima %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Girar pilha de janelas para baixo %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Executar: %1</translation>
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
        <translation>Teclas: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rolar para cima</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rolar para baixo</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rolar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rolar para a direita</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clique do meio</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Botão lateral (baixo)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Botão lateral (cima)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Clique do botão nº %1</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Ir para o espaço de trabalho à esquerda</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Ir para o espaço de trabalho à direita</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Janelas do aplicativo</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Grade de aplicativos</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar área de trabalho</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Abrir pasta de downloads</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Aumentar brilho da tela</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Diminuir brilho da tela</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Silenciar / reativar som</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Reproduzir / pausar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avançar rápido</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Aumentar brilho do teclado</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Diminuir brilho do teclado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Capturar tela inteira</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Capturar &amp; editar</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Capturar área e copiar</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Escanear texto &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Seletor de emojis</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gerenciador da área de transferência</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gesto Navegação na área de trabalho &amp; mais</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Gesto padrão do botão do meio</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gesto de rolagem horizontal</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Gesto padrão do botão direito</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gesto de navegação na pilha de janelas</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Gesto padrão do botão lateral superior</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Gesto de encaixar janela</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Gesto Central de janelas</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Girar pilha de janelas para cima</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Girar pilha de janelas para baixo</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Encaixar janela na metade superior</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Encaixar janela na metade inferior</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Encaixar janela na metade esquerda</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Encaixar janela na metade direita</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Maximizar janela</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Minimizar janela</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Navegar janelas ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Navegar janelas →</translation>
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
        <translation>Sem teclas modificadoras</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Não permitido sem modificador</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Clique do meio</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Botão lateral (baixo)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Botão lateral (cima)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Usar o global</translation>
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
        <translation>Sem modificador</translation>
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
        <translation>Teclas modificadoras</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Mapear ações para %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Atribuir ações a combinações de botões</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Botão de clique esquerdo</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Botão de clique direito</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Botão de clique do meio</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Botão esquerdo inferior</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Botão esquerdo superior</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Clique para atribuir</translation>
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
        <translation>Opções de rolagem do mouse</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Inverter rolagem</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Alguns gestos, como deslizar para voltar e avançar, podem parar de funcionar.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Rolagem suave</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Modo de rolagem</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>O arquivo “%1” não existe.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Desativar aceleração do ponteiro</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Aceleração do ponteiro (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Velocidade do ponteiro (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Restaurar padrões do sistema</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Você também pode pressionar Ctrl+Shift+Super+Z para restaurar os padrões do sistema.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Clique para copiar</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Clique para colar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Acesso à entrada</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>O Tervalin precisa ler /dev/input/event* e gravar em /dev/uinput. Dê esse acesso à sua conta por meio de um grupo e de uma regra udev (nunca execute o programa como root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Depois, saia e entre novamente. Qualquer programa desse grupo pode ler todas as teclas digitadas.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Falha ao exportar as configurações: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Falha ao importar as configurações: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar configurações</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Estas configurações executam os seguintes comandos ou abrem os seguintes itens quando você usa seus botões, gestos ou atalhos:</translation>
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
        <translation>Importação concluída</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>As configurações foram importadas e aplicadas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar configurações</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>O Tervalin precisa ler /dev/input/event* e gravar em /dev/uinput. O grupo tervalin-input tem esse acesso: adicione sua conta a ele (nunca execute o programa como root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Reconhecendo texto…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>O reconhecedor pode estar carregando seu modelo de texto</translation>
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
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 é maior que %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward deve ser true, false, &quot;backOnly&quot; ou &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Área de seleção inválida</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Falha ao processar a imagem</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Falha ao recortar a imagem</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Texto reconhecido e copiado para a área de transferência
&quot;%1&quot;</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Nenhum texto encontrado na área selecionada</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Arraste para criar uma caixa de texto</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Arraste para selecionar uma área para OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Salvo como “%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>“%1” não pode ser salvo como %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Este sistema não consegue gravar arquivos %1. Salvar a imagem editada como “%2” na mesma pasta? O arquivo original fica como está.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Salvar como PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Editar captura de tela</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Falha ao processar a imagem</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Salvar as anotações de “%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Se você não salvá-las, elas serão perdidas quando o editor fechar.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Nenhuma captura de tela</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Captura de tela feita</translation>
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
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Nenhuma ação</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Alterar orientação</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Alterar velocidade</translation>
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
        <translation>Inverter rolagem</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Alguns gestos, como deslizar para voltar e avançar, podem parar de funcionar.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Modo de rolagem</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Aceleração da rolagem (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Acelerada</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Velocidade da rolagem (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>A rolagem está desativada pelas configurações atuais.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Restaurar padrões do sistema</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Copiar configurações da vertical</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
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
        <translation>Constante</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Por pixels</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Mostrar ícone de notificação</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Pasta de capturas de tela</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Alterar pasta...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Restaurar configurações padrão</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Relatar um problema...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Sair do %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Isso redefinirá para os valores padrão todos os mapeamentos de botões de qualquer mouse, os mapeamentos de rolagem de qualquer touchpad, as configurações de rolagem de qualquer mouse e os atalhos de teclado. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Ignorar outros apps (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Configurações do %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Rolagem</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Abrir o aplicativo %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Relatar um problema...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Verificar atualizações...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Atualizações vêm com o pacote...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Inglês (EUA)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Inglês (Reino Unido)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Português (Portugal)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinês (simplificado)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinês (tradicional)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésio</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Tente selecionar outra área</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Clique no link para abri-lo no navegador</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Salvo na área de transferência — pronto para colar</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gestos do touchpad</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Deslize 2 dedos segurando %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Gesto de 2 dedos detectado: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Como usar:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Mova 2 dedos em qualquer direção (cima, baixo, esquerda, direita)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Ou clique nos botões de direção acima para atribuir ações</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Clique em um botão de direção para configurar sua ação</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Ações atribuídas</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Segure a tecla %1 e use 2 dedos para rolar no touchpad</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Falha na tradução</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Traduzido</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzindo…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Tente selecionar outra área</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduzido por</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduzindo via</translation>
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
        <translation>Configurações de tradução</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Copiar tradução</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzindo…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar mais</translation>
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
        <translation>A tradução do sistema não está disponível neste computador. Abra as configurações para escolher um provedor.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Chave de API ausente para %1. Abra as configurações para adicionar uma.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Digite uma nova chave para substituir a armazenada</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Obtenha uma chave em platform.openai.com/api-keys. Armazenada no seu chaveiro.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Obtenha uma chave em aistudio.google.com/app/apikey. Armazenada no seu chaveiro.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Obtenha uma chave em console.anthropic.com/settings/keys. Armazenada no seu chaveiro.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Obtenha uma chave em openrouter.ai/keys. Armazenada no seu chaveiro.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Copie qualquer ID de modelo de openrouter.ai/models. Deixe em branco para usar o padrão mostrado em cinza.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Deixe em branco para usar o padrão mostrado em cinza. Altere para testar um modelo mais novo ou mais forte.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>O serviço de tradução do próprio sistema é usado. Nenhuma chave de API necessária.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Este sistema não tem serviço de tradução próprio. Escolha um provedor de IA e adicione a chave dele.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Configurações de tradução</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Escolha um provedor de tradução</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provedor</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Escolha um provedor</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Mostrar chave</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID do modelo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Usar o modelo padrão integrado</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Não foi possível salvar no chaveiro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Ocultar chave</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Velocidade da rolagem</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>redefinir</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>usar o global</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Ativar voltar e avançar universais</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Converter os botões laterais de voltar e avançar em gestos de deslizar para ter voltar e avançar universais.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>usar o global</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>A versão %1 do %2 está disponível</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Uma nova versão do %1 está disponível</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Atualize o %1 para a versão mais recente</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Atualize o %1 para manter a compatibilidade com seu sistema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
</context>
</TS>
