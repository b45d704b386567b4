<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Falta a chave de API do ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Falta a chave de API do Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Falta a chave de API do Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Falta a chave de API do OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Resposta inválida de %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>O modelo não devolveu texto. Experimente outro modelo.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>O filtro de conteúdo do modelo bloqueou este texto. Experimente outro modelo.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Não foi possível contactar %1. Verifique a ligação de rede.</translation>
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
        <translation>Clique em &quot;Configurar acesso à entrada&quot; e dê a %1 acesso ao rato e ao teclado.</translation>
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
        <translation>Gestão de janelas</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Roda do rato</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Botão do rato</translation>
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
        <translation>Abrir ficheiro ou aplicação</translation>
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
        <translation>Predefinido</translation>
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
        <translation>Editar «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Cópia de %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Eliminar gesto</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Eliminar o gesto &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta ação não pode ser anulada.</translation>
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
        <translation>Não foi possível abrir o ficheiro</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Não foi possível abrir %n ficheiro</numerusform>
            <numerusform>Não foi possível abrir %n ficheiros</numerusform>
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
        <translation>só se abrem ficheiros deste computador.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>esse ficheiro não existe.</translation>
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
        <translation>Todas as aplicações</translation>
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
        <translation>Todas as aplicações</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Configuradas</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>Escolher aplicação</translation>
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
        <translation>Ações atribuídas aos botões do rato</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Velocidade de seguimento do rato</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Velocidade de seguimento</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 é um ciclo de ligações simbólicas que nunca chega a um ficheiro; foi deixado como estava</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Não é possível ler a ligação %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>O ficheiro existente %1 não permite escrita</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Não é possível criar um ficheiro temporário para %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Não é possível substituir %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1 foi escrito, mas não é possível abrir a sua pasta para a sincronizar: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1 foi escrito, mas não é possível sincronizar a sua pasta: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Clique: visão geral. Arraste: mudar de área de trabalho ou abrir a grelha de aplicações.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Clique: visão geral. Arraste para cima/baixo: percorrer janelas.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Arraste para a esquerda ou direita para deslocar na horizontal.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Clique do meio. Arraste para cima/baixo: percorrer janelas.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Clique direito. Arraste em qualquer direção para deslocar.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Captura &amp; edição. Arraste: emoji, digitalizar, traduzir ou copiar.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Arraste para encaixar a janela ativa em metade do ecrã.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Clique: visão geral. Cima / baixo: maximizar / minimizar; esquerda / direita: percorrer janelas.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de ecrã</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Roda do rato</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Botão do rato</translation>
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
        <translation>Deslocar para cima...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Deslocar para baixo...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Deslocar para a esquerda...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Deslocar para a direita...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Rodar a pilha de janelas para cima...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Rodar a pilha de janelas para baixo...</translation>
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
        <translation>Clique num botão do rato ou desloque</translation>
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
        <translation>Botão do rato</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>O botão do rato já está atribuído.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Não é permitido atribuir uma ação ao botão esquerdo sem teclas modificadoras.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Repetir ao manter premido</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Substituir para esta aplicação</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Filtrar ressaltos dos cliques</translation>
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
        <translation>Reiniciar o temporizador ao soltar</translation>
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
            <numerusform>%n ficheiro: %1</numerusform>
            <numerusform>%n ficheiros: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Gestor da área de transferência</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de ecrã</translation>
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
        <translation>A configuração ocupa %1 MB, mais do que os %2 MB que um ficheiro de configuração pode ter.</translation>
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
        <translation>Mostrar configuração no gestor de ficheiros...</translation>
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
        <translation>Não foi possível guardar uma cópia do ficheiro existente em %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Falha ao guardar a configuração: %1</translation>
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
        <translation>%1 fica como está até poder ser lido.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 fica como está até poder ser lido. Uma cópia do seu texto está guardada em %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>O ficheiro de configuração %1 foi alterado. Recarregá-lo?</translation>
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
        <translation>Pare-o e impeça-o de voltar a iniciar: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Ou deixe este rato fora de /etc/logid.cfg (remova a sua entrada de «devices») e reinicie-o: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>No Input Remapper, escolha este dispositivo, prima Parar e desative o carregamento automático</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Ou pare o serviço e impeça-o de voltar a iniciar: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Pare-o e impeça-o de voltar a iniciar: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Ou deixe este dispositivo de fora: em cada ficheiro de /etc/keyd, adicione uma linha «-VENDOR:PRODUCT» com os IDs do dispositivo em [ids] e execute: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Pare o processo kmonad e o serviço ou entrada de arranque que o inicia</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Ou aponte o «input» do bloco defcfg da configuração para outro teclado</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Pare o comando evsieve e o serviço ou script que o inicia</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Ou remova desse comando o caminho --input deste dispositivo (ou a sua opção «grab»)</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Pare-o e impeça-o de voltar a iniciar: sudo systemctl disable --now udevmon</translation>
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
        <translation>Remova-o dos programas que o ambiente de trabalho inicia ao iniciar sessão</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>No editor de regras do Solaar, desative as regras que atuam sobre este rato e os seus desvios de teclas e botões</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Ou feche o Solaar e remova-o dos programas que o ambiente de trabalho inicia ao iniciar sessão</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 terminou inesperadamente</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>A última falha foi em %1. Para ajudar a corrigi-la, clique em Mostrar relatório no gestor de ficheiros e envie o ficheiro .zip à equipa de %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Comunicar um problema</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Clique em Mostrar relatório no gestor de ficheiros e envie o ficheiro .zip à equipa de %1, com algumas palavras sobre o que correu mal.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>O relatório contém o registo da própria aplicação, as suas definições, detalhes da falha, o modelo do computador e a versão do sistema. Não contém capturas de ecrã, área de transferência nem texto escrito.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Mostrar relatório no gestor de ficheiros</translation>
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
        <translation>Guardar gesto</translation>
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
        <translation>Introduza o nome do gesto</translation>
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
        <translation>Clique numa célula para atribuir uma ação</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Mostrar indicador de imediato</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Mostrar o indicador do gesto logo ao premir, em vez de após um breve atraso.</translation>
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
        <translation>Chave %1 em falta em %2</translation>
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
        <translation>Rato predefinido</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Definições para ratos novos</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Rato predefinido</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(definições para ratos novos)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Altere o comportamento de ratos, touchpads e teclados</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>rato;touchpad;teclado;deslocamento;gestos;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Capturar ecrã inteiro</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Capturar &amp; editar</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Digitalizar texto &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Gestor da área de transferência</translation>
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
        <translation>Painel tátil</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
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
        <translation>Rato</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Painel tátil</translation>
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
        <translation>Mudar automaticamente para o dispositivo ativo</translation>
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
        <translation>Relatório guardado</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>O relatório foi guardado como %1 e a sua pasta foi aberta.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>O relatório foi guardado como %1.</translation>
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
        <translation>A distância tem de ser &quot;auto&quot;, um número ou um texto com valor e unidade</translation>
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
        <translation>Dê um nome ao novo gesto. Pode editar as suas ações depois.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Introduza o nome do gesto</translation>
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
        <translation>As atualizações vêm com o pacote</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 é atualizado com o pacote a partir do qual foi instalado: utilize as atualizações de software do sistema.</translation>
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
        <translation>A versão %1 de %2 está disponível</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de transferência</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Está atualizado</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 é a versão mais recente.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao procurar atualizações</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Transferir e instalar</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>A transferência falhou</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>O pacote transferido não é o indicado pelo feed de atualizações (o SHA-256 é diferente). Nada foi guardado.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Não foi possível guardar o pacote</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Pacote transferido</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>O pacote foi guardado como %1. Abra-o com o instalador de software para o instalar.</translation>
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
        <translation>Para mostrar as definições, inicie %1 novamente.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Ignorar eventos de outras aplicações</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Comunicar erro</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Pedir funcionalidade</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Se ativado, %1 não modificará eventos enviados por outras aplicações, como o logiops, Solaar ou input-remapper.</translation>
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
        <translation>Eliminar</translation>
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
        <translation>Rato predefinido</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>A versão %1 de %2 está disponível</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Está disponível uma nova versão de %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Atualize %1 para a versão mais recente</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Atualize %1 para manter a compatibilidade com o sistema</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 está ocupado por %2: pare-o para usar o dispositivo com %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 está ocupado por outro programa, por isso %2 não o pode usar</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Pare %1 para usar %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Não foi possível ler a configuração, por isso a entrada passa sem alterações: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>A extensão está ativada. Terá efeito no seu próximo início de sessão.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>O comando %1 não teve êxito. Execute-o num terminal para ver porquê; terá efeito no seu próximo início de sessão.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>O %1 precisa da sua extensão do GNOME Shell para as definições por aplicação, a gestão de janelas e as capturas de ecrã. Ative-a com o comando %2; terá efeito no seu próximo início de sessão.</translation>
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
        <translation>a imagem tem %1 × %2 píxeis; só é possível abrir imagens até %3 píxeis por lado.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>a imagem tem %1 × %2 píxeis, mais do que os %3 MiB de memória que uma imagem aberta pode ocupar.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>não é uma imagem ou não está num formato legível.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>os dados da imagem estão danificados ou incompletos.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>não foi possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>não foi possível ler o ficheiro (%1).</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Prima as teclas...</translation>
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
        <translation>Atribuir sequência de teclas</translation>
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
        <translation>Reinicie a aplicação para aplicar a mudança de idioma.</translation>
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
        <translation>Não foi possível exportar os registos.</translation>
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
        <translation>Ativar registo detalhado</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Esta opção regista todos os eventos de entrada, o que pode aumentar a utilização da CPU ao usar %1, mas pode ser útil para resolver problemas.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Exportar os registos dos últimos 5 minutos.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Se for comunicar um erro, é útil anexar os registos.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportar registos</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Abrir as suas definições</translation>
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
        <translation>%1 usa os mesmos ratos e teclados que %2, e um dispositivo só responde a um deles. Para usar %2 com um dispositivo, faça uma destas coisas:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Deslocar para cima %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Deslocar para baixo %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Deslocar para a esquerda %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Deslocar para a direita %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Rodar pilha de janelas para cima %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Rodar pilha de janelas para baixo %1</translation>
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
        <translation>Deslocar para cima</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Deslocar para baixo</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Deslocar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Deslocar para a direita</translation>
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
        <translation>Clique do botão n.º %1</translation>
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
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Área de trabalho à esquerda</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Área de trabalho à direita</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Janelas da aplicação</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Grelha de aplicações</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Mostrar ambiente de trabalho</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Abrir pasta de transferências</translation>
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
        <translation>Aumentar brilho do ecrã</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Diminuir brilho do ecrã</translation>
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
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avanço rápido</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Recuar</translation>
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
        <translation>Capturar ecrã inteiro</translation>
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
        <translation>Digitalizar texto &amp; QR</translation>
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
        <translation>Gestor da área de transferência</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Gesto Navegação no ambiente de trabalho &amp; mais</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Gesto predefinido do botão do meio</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Gesto de deslocamento horizontal</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Gesto predefinido do botão direito</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Gesto de navegação na pilha de janelas</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Gesto predefinido do botão lateral superior</translation>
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
        <translation>Rodar pilha de janelas para cima</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Rodar pilha de janelas para baixo</translation>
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
        <translation>Percorrer janelas ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Percorrer janelas →</translation>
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
        <translation>Usar a definição global</translation>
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
        <translation>Opções de deslocamento do rato</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Inverter deslocamento</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Alguns gestos, como deslizar para trás e para a frente, podem deixar de funcionar.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Deslocamento suave</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Modo de deslocamento</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>O ficheiro “%1” não existe.</translation>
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
        <translation>Repor predefinições do sistema</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Também pode premir Ctrl+Shift+Super+Z para repor as predefinições do sistema.</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n ficheiro</numerusform>
            <numerusform>%n ficheiros</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Acesso à entrada</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin precisa de ler /dev/input/event* e escrever em /dev/uinput. Dê esse acesso à sua conta através de um grupo e de uma regra udev (nunca execute o programa como root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Depois termine a sessão e volte a entrar. Qualquer programa desse grupo pode ler todas as teclas escritas.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir no gestor de ficheiros</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Falha ao exportar as definições: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Falha ao importar as definições: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Importar definições</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Estas definições executam os seguintes comandos ou abrem os seguintes itens quando usa os seus botões, gestos ou atalhos:</translation>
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
        <translation>As definições foram importadas e aplicadas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Exportar definições</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>O Tervalin precisa de ler /dev/input/event* e de escrever em /dev/uinput. O grupo tervalin-input tem esse acesso: adicione a sua conta a ele (nunca execute o programa como root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>A reconhecer texto…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>O reconhecedor pode estar a carregar o seu modelo de texto</translation>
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
        <translation>%1 não é um ficheiro normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 tem mais de %2 MB</translation>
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
        <translation>UniversalBackForward tem de ser true, false, &quot;backOnly&quot; ou &quot;forwardOnly&quot;</translation>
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
        <translation>Guardar</translation>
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
        <translation>Guardado como “%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Falha ao guardar</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>“%1” não pode ser guardado como %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Este sistema não consegue escrever ficheiros %1. Guardar antes a imagem editada como “%2” na mesma pasta? O ficheiro original fica como está.</translation>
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
        <translation>Editar captura de ecrã</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para anular</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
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
        <translation>Guardar as anotações de “%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Se não as guardar, perdem-se quando o editor fechar.</translation>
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
        <translation>Capturas de ecrã</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Nenhuma captura de ecrã</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Captura de ecrã feita</translation>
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
        <translation>Inverter deslocamento</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Alguns gestos, como deslizar para trás e para a frente, podem deixar de funcionar.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Modo de deslocamento</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Aceleração do deslocamento (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Acelerado</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Velocidade do deslocamento (0–128)</translation>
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
        <translation>O deslocamento está desativado pelas definições atuais.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Repor predefinições do sistema</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Copiar definições do vertical</translation>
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
        <translation>Por píxeis</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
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
        <translation>Pasta de capturas de ecrã</translation>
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
        <translation>Repor definições predefinidas</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Comunicar um problema...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Sair de %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Isto repõe os valores predefinidos de todas as associações de botões de qualquer rato, associações de deslocamento de qualquer touchpad, definições de deslocamento de qualquer rato e atalhos de teclado. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Ignorar outras aplicações (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Definições de %1</translation>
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
        <translation>Deslocamento</translation>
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
        <translation>Abrir a aplicação %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Comunicar um problema...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Procurar atualizações...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>As atualizações vêm com o pacote...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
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
        <translation>Neerlandês</translation>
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
        <translation>Checo</translation>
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
        <translation>Abrir ligação</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Ligação copiada</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Experimente selecionar outra área</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Clique na ligação para a abrir no navegador</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Guardado na área de transferência — pronto a colar</translation>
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
        <translation>Eliminar tudo</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Gestos do painel tátil</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Deslize 2 dedos enquanto mantém %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Gesto de 2 dedos detetado: %1</translation>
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
        <translation>Clique num botão de direção para configurar a sua ação</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Ações atribuídas</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Mantenha a tecla %1 premida e use 2 dedos para deslocar no painel tátil</translation>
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
        <translation>A traduzir…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Experimente selecionar outra área</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Traduzido por</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>A traduzir via</translation>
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
        <translation>Definições de tradução</translation>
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
        <translation>A traduzir…</translation>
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
        <translation>A tradução do sistema não está disponível neste computador. Abra as definições para escolher um fornecedor.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Falta a chave de API de %1. Abra as definições para adicionar uma.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Introduza uma nova chave para substituir a guardada</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Obtenha uma chave em platform.openai.com/api-keys. Guardada no seu porta-chaves.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Obtenha uma chave em aistudio.google.com/app/apikey. Guardada no seu porta-chaves.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Obtenha uma chave em console.anthropic.com/settings/keys. Guardada no seu porta-chaves.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Obtenha uma chave em openrouter.ai/keys. Guardada no seu porta-chaves.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Copie qualquer ID de modelo de openrouter.ai/models. Deixe vazio para usar a predefinição mostrada a cinzento.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Deixe vazio para usar a predefinição mostrada a cinzento. Altere para experimentar um modelo mais recente ou mais forte.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>É usado o serviço de tradução do próprio sistema. Não é necessária chave de API.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Este sistema não tem serviço de tradução próprio. Escolha um fornecedor de IA e adicione a sua chave.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Definições de tradução</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Escolha um fornecedor de tradução</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Escolha um fornecedor</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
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
        <translation>Repor</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Usar o modelo predefinido incorporado</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Não foi possível guardar no porta-chaves</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Velocidade do deslocamento</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>repor</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>usar a definição global</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Ativar recuar e avançar universais</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Converter os botões laterais de recuar e avançar em gestos de deslizar para ter recuar e avançar universais.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>usar a definição global</translation>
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
        <translation>A versão %1 de %2 está disponível</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Está disponível uma nova versão de %1</translation>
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
        <translation>Atualize %1 para a versão mais recente</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Atualize %1 para manter a compatibilidade com o sistema</translation>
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
