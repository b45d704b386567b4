<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>ChatGPT API 키가 없습니다</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Gemini API 키가 없습니다</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Claude API 키가 없습니다</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>OpenRouter API 키가 없습니다</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>%1의 응답이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>모델이 텍스트를 반환하지 않았습니다. 다른 모델을 사용해 보세요.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>모델의 콘텐츠 필터가 이 텍스트를 차단했습니다. 다른 모델을 사용해 보십시오.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>%1에 연결할 수 없습니다. 네트워크 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1에서 오류 %2을(를) 반환했습니다.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1에 입력 장치 접근 권한이 필요합니다</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>&quot;입력 접근 설정&quot;을 클릭하고 %1에 마우스와 키보드 접근 권한을 주십시오.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>입력 접근 설정</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>스마트 제스처</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>창 관리</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>마우스 휠</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>마우스 버튼</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>키 입력</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>파일 또는 앱 열기</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>사용자 지정 만들기</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>동작 선택</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>“%1” 편집</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>“%1” 삭제</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>%1 사본</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>제스처 삭제</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; 제스처를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>파일 %n개를 열 수 없습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>이 컴퓨터의 파일만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>해당 파일이 없습니다.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>폴더입니다.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>읽을 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>모든 앱</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>설정 대상</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>모든 앱</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>설정됨</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
</context>
<context>
    <name>AppPickerSheet</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Choose Application</source>
        <translation>앱 선택</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>마우스 버튼에 지정된 동작</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>마우스 추적 속도</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>추적 속도</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1은(는) 파일에 도달하지 않는 심볼릭 링크 순환입니다. 그대로 두었습니다</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>링크 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1은(는) 폴더입니다</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>기존 파일 %1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>%1의 임시 파일을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1을(를) 바꿀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>%1을(를) 썼지만 동기화를 위해 폴더를 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>%1을(를) 썼지만 폴더를 동기화할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>클릭: 현재 활동. 드래그: 작업 공간 전환 또는 앱 그리드 열기.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>클릭: 현재 활동. 위/아래로 드래그: 창 순환.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>왼쪽이나 오른쪽으로 드래그하여 가로로 스크롤합니다.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>가운데 클릭. 위/아래로 드래그: 창 순환.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>오른쪽 클릭. 아무 방향으로 드래그하여 스크롤합니다.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>스크린샷 &amp; 편집. 드래그: 이모지, 스캔, 번역, 복사.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>드래그하여 현재 창을 화면 절반에 맞춥니다.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>클릭: 현재 활동. 위 / 아래: 최대화 / 최소화, 왼쪽 / 오른쪽: 창 탐색.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>현재 활동</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>마우스 휠</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>마우스 버튼</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>사용자 지정 제스처: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>명령 실행</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>위로 스크롤...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>아래로 스크롤...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>왼쪽으로 스크롤...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>오른쪽으로 스크롤...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>창 스택 위로 회전...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>창 스택 아래로 회전...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>지정되지 않음</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>마우스 버튼을 클릭하거나 스크롤하십시오</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>새 버튼 매핑</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>버튼 매핑 편집</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>마우스 버튼</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>이미 지정된 마우스 버튼입니다.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>보조 키 없이 왼쪽 버튼에 동작을 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>누르고 있으면 반복</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ButtonMappingListItem</name>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>이 앱에서 재정의</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>버튼 클릭 디바운스</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>일정 시간 안의 빠른 연속 클릭을 무시합니다.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>버튼을 놓으면 타이머 재설정</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>가운데 버튼</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>클립보드 기록</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>클립보드 기록 없음</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>파일 %n개: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>클립보드 관리자</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>설정이 %1MB로, 설정 파일에 허용되는 %2MB를 넘습니다.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>지원하지 않는 인코딩입니다. UTF-8이어야 합니다</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>설정 다시 불러오기</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>파일 관리자에서 설정 보기...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>설정을 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>기존 파일의 사본을 %1에 보관할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>설정을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>지원하지 않는 인코딩입니다. UTF-8이어야 합니다(%1행, %2열)</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1은(는) 읽을 수 있을 때까지 그대로 둡니다.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1은(는) 읽을 수 있을 때까지 그대로 둡니다. 텍스트의 사본은 %2에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>설정 파일 %1이(가) 변경되었습니다. 다시 불러올까요?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>%1을(를) 읽을 수 없어 그대로 둡니다. 파일을 고친 다음 설정을 다시 불러오세요.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>중지하고 다시 시작되지 않게 하세요: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>또는 /etc/logid.cfg에서 이 마우스를 빼고(&quot;devices&quot;에서 항목 제거) 다시 시작하세요: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Input Remapper에서 이 장치를 선택하고 중지를 누른 뒤 자동 로드를 끄세요</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>또는 서비스를 중지하고 다시 시작되지 않게 하세요: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>중지하고 다시 시작되지 않게 하세요: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>또는 이 장치를 제외하세요: /etc/keyd의 각 파일에서 [ids] 아래에 장치 ID로 &quot;-VENDOR:PRODUCT&quot; 줄을 추가한 뒤 실행하세요: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>kmonad 프로세스와 이를 시작하는 서비스 또는 로그인 항목을 중지하세요</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>또는 설정의 defcfg 블록에 있는 &quot;input&quot;이 다른 키보드를 가리키게 하세요</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>evsieve 명령과 이를 시작하는 서비스 또는 스크립트를 중지하세요</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>또는 해당 명령에서 이 장치의 --input 경로(또는 &quot;grab&quot; 플래그)를 제거하세요</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>중지하고 다시 시작되지 않게 하세요: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>또는 /etc/interception/udevmon.yaml의 DEVICE 일치 항목에서 이 장치를 빼고 다시 시작하세요: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>중지하세요: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>데스크톱이 로그인할 때 시작하는 프로그램에서 제거하세요</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Solaar의 규칙 편집기에서 이 마우스에 작용하는 규칙과 키 및 버튼 전환을 끄세요</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>또는 Solaar를 종료하고 데스크톱이 로그인할 때 시작하는 프로그램에서 제거하세요</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1이(가) 예기치 않게 종료되었습니다</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>마지막 충돌은 %1에 발생했습니다. 문제 해결을 도우려면 파일 관리자에서 보고서 보기를 클릭하고 .zip 파일을 %2 팀에 보내 주십시오.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>문제 보고</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>파일 관리자에서 보고서 보기를 클릭하고 무엇이 잘못되었는지 간단히 적어 .zip 파일을 %1 팀에 보내 주십시오.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>보고서에는 앱 자체 로그, 설정, 충돌 정보, 컴퓨터 모델 및 시스템 버전이 들어 있습니다. 스크린샷, 클립보드, 입력한 텍스트는 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>파일 관리자에서 보고서 보기</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>제스처 저장</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>사용자 지정 제스처</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>방향 및 동작 설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>새 제스처</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>제스처 이름 입력</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>제스처 이름</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>이 제스처가 하는 일 설명 (선택 사항)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>칸을 클릭하여 동작을 지정하십시오</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>표시기 즉시 표시</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>짧은 지연 없이 누르는 즉시 제스처 표시기를 표시합니다.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot;은(는) %2 중 하나가 아닙니다</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>숫자 %1이(가) %2에 맞지 않습니다</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>형식 불일치: %2에서 %1이(가) 필요합니다</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>%2에 키 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>%2에서 %1이(가) 필요하지만 null입니다</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>잘못된 JSON: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>기본 마우스</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>새 마우스 설정</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>기본 마우스</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(새 마우스 설정)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>마우스, 터치패드, 키보드의 동작 방식을 바꿉니다</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>마우스;터치패드;키보드;스크롤;제스처;mouse;touchpad;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>영역 스크린샷</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>전체 화면 스크린샷</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>스크린샷 &amp; 편집</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>텍스트 &amp; QR 스캔</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>클립보드 관리자</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>이모지 선택기</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>선택한 장치가 없습니다.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>터치패드</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>터치패드</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(활성)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(다른 프로그램의 장치)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(무시됨)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>활성 장치로 자동 전환</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DiagnosticsReport</name>
    <message>
        <source>Report Saved</source>
        <translation>보고서 저장됨</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>보고서를 %1(으)로 저장하고 폴더를 열었습니다.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>보고서를 %1(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Distance</name>
    <message>
        <source>Distance must be &quot;auto&quot; or a number or a string representing value and unit</source>
        <translation>거리는 &quot;auto&quot;, 숫자 또는 값과 단위를 나타내는 문자열이어야 합니다</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>제스처 복제</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>새 제스처의 이름을 지정하십시오. 동작은 나중에 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>제스처 이름 입력</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>모든 이모지</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>이모지 선택기</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>텍스트로 이모지 검색</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>업데이트는 패키지로 제공됩니다</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1은(는) 설치된 패키지와 함께 업데이트됩니다. 시스템의 소프트웨어 업데이트를 사용하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>업데이트 피드 주소가 https 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 버전 %1을(를) 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2이(가) 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>다운로드 및 설치</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>다운로드한 패키지가 업데이트 피드에 지정된 패키지가 아닙니다(SHA-256이 다름). 아무것도 보관하지 않았습니다.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>패키지를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>패키지 다운로드됨</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>패키지를 %1(으)로 저장했습니다. 소프트웨어 설치 프로그램으로 열어 설치하세요.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>트레이 아이콘 표시</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>설정을 표시하려면 %1을(를) 다시 실행하십시오.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>다른 앱의 이벤트 무시</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>버그 보고</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>기능 요청</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>후원</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>사용하면 %1이(가) logiops, Solaar, input-remapper 같은 다른 앱에서 보낸 이벤트를 수정하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>기본 제공</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>중지 방법</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>기본 마우스</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 버전 %1을(를) 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>%1의 새 버전이 있습니다</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>%1을(를) 최신 버전으로 업데이트하십시오</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>시스템과의 호환성을 위해 %1을(를) 업데이트하십시오</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1을(를) %2이(가) 사용 중입니다. %3에서 장치를 사용하려면 중지하십시오</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1을(를) 다른 프로그램이 사용 중이라 %2에서 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>%2을(를) 사용하려면 %1을(를) 중지하십시오</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>설정을 읽을 수 없어 입력이 변경 없이 전달됩니다: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>확장을 켰습니다. 다음 로그인부터 적용됩니다.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>%1 명령이 성공하지 못했습니다. 터미널에서 실행하여 이유를 확인하십시오. 다음 로그인부터 적용됩니다.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1의 앱별 설정, 창 관리, 스크린샷에는 전용 GNOME Shell 확장이 필요합니다. %2 명령으로 켜십시오. 다음 로그인부터 적용됩니다.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>이미지 크기가 %1 × %2 픽셀입니다. 한 변이 %3 픽셀 이하인 이미지만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>이미지 크기가 %1 × %2 픽셀로, 열린 이미지가 사용할 수 있는 메모리 %3 MiB를 넘습니다.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>이미지가 아니거나 읽을 수 없는 형식입니다.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>이미지 데이터가 손상되었거나 불완전합니다.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>파일을 읽을 수 없습니다(%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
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
        <translation>스페이스</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>키를 누르십시오...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>키 조합 없음</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 바로 가기</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>키 조합에 동작 지정</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>키보드 바로 가기 추가</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>키보드 바로 가기 편집</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>사용자 지정 제스처</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 바로 가기</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>키보드 바로 가기 추가</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>키 입력 지정</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>언어 변경됨</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>언어 변경을 적용하려면 앱을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LanguageSelectorView</name>
    <message>
        <source>System Language</source>
        <translation>시스템 언어</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>로그를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LoggingSection</name>
    <message>
        <source>Enable detailed logging</source>
        <translation>상세 로그 사용</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>이 옵션을 켜면 모든 입력 이벤트를 기록하므로 %1 사용 중 CPU 사용량이 늘 수 있지만 문제 해결에 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>최근 5분간의 로그를 내보냅니다.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>버그를 보고할 때 로그를 첨부하면 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>로그 내보내기</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>해당 설정 열기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 중지</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1은(는) %2와(과) 같은 마우스와 키보드를 사용하며, 장치는 그중 하나에만 응답합니다. 장치를 %2에서 사용하려면 다음 중 하나를 하십시오:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>위로 스크롤 %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>아래로 스크롤 %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>왼쪽으로 스크롤 %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>오른쪽으로 스크롤 %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>창 스택 위로 회전 %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>창 스택 아래로 회전 %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>실행: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>사용자 지정 제스처: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>열기: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>키 입력: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>왼쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>오른쪽으로 스크롤</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>측면 버튼 (아래)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>측면 버튼 (위)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>버튼 #%1 클릭</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>키 %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>현재 활동</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>왼쪽 작업 공간으로 이동</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>오른쪽 작업 공간으로 이동</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>앱 창</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>앱 그리드</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>다운로드 폴더 열기</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>스마트 확대/축소</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>화면 밝기 높이기</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>화면 밝기 낮추기</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>음량 높이기</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>음량 낮추기</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>음소거 / 음소거 해제</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>재생 / 일시 정지</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>빨리 감기</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>되감기</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>키보드 밝기 높이기</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>키보드 밝기 낮추기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>영역 스크린샷</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>전체 화면 스크린샷</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>스크린샷 &amp; 편집</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>영역 스크린샷 후 복사</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>텍스트 &amp; QR 스캔</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>이모지 선택기</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>클립보드 관리자</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>데스크톱 탐색 &amp; 기타 제스처</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>기본 가운데 버튼 제스처</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>가로 스크롤 제스처</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>기본 오른쪽 버튼 제스처</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>창 스택 탐색 제스처</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>기본 위쪽 측면 버튼 제스처</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>창 맞추기 제스처</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>창 허브 제스처</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>창 스택 위로 회전</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>창 스택 아래로 회전</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>창을 위쪽 절반에 맞추기</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>창을 아래쪽 절반에 맞추기</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>창을 왼쪽 절반에 맞추기</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>창을 오른쪽 절반에 맞추기</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>창 최대화</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>창 최소화</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>창 탐색 ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>창 탐색 →</translation>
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
        <translation>보조 키 없음</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>보조 키 없이 허용 안 됨</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>측면 버튼 (아래)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>측면 버튼 (위)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>전역 설정 사용</translation>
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
        <translation>보조 키 없음</translation>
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
        <translation>보조 키</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>%1의 동작 매핑</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>버튼 조합에 동작 지정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>왼쪽 클릭 버튼</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>오른쪽 클릭 버튼</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>가운데 클릭 버튼</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>왼쪽 아래 버튼</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>왼쪽 위 버튼</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>클릭하여 지정</translation>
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
        <translation>마우스 스크롤 옵션</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>스크롤 방향 반전</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>앞뒤로 스와이프 같은 일부 제스처가 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>부드러운 스크롤</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>스크롤 모드</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>&quot;%1&quot; 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>포인터 가속 끄기</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>포인터 가속(0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>포인터 속도(0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>시스템 기본값으로 되돌리기</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Ctrl+Shift+Super+Z를 눌러 시스템 기본값으로 되돌릴 수도 있습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>클릭하여 복사</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>클릭하여 붙여넣기</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>복사 실패</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>파일 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>입력 접근</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin은 /dev/input/event*를 읽고 /dev/uinput에 써야 합니다. 그룹과 udev 규칙으로 계정에 해당 권한을 주십시오 (프로그램을 root로 실행하지 마십시오):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>그런 다음 로그아웃 후 다시 로그인하십시오. 해당 그룹의 모든 프로그램은 입력한 모든 키를 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>파일 관리자에서 열기</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>설정을 내보내지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>설정을 가져오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>이 설정은 해당 버튼, 제스처 또는 바로 가기를 사용할 때 다음 명령을 실행하거나 다음 항목을 엽니다:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>가져오기 성공</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>설정을 가져와 적용했습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin은 /dev/input/event*를 읽고 /dev/uinput에 써야 합니다. tervalin-input 그룹에 그 권한이 있습니다. 계정을 이 그룹에 추가하세요(프로그램을 root로 실행하지 마세요):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>텍스트 인식 중…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>인식기가 텍스트 모델을 불러오는 중일 수 있습니다</translation>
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
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1이(가) %2 MB보다 큽니다</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward는 true, false, &quot;backOnly&quot; 또는 &quot;forwardOnly&quot;여야 합니다</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>두께:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>선택 영역이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>이미지를 처리하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>이미지를 자르지 못했습니다</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>텍스트를 인식하여 클립보드에 복사했습니다
&quot;%1&quot;</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>선택한 영역에서 텍스트를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>드래그하여 텍스트 상자를 만드십시오</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>드래그하여 OCR 영역을 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>&quot;%1&quot;(으)로 저장함</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>저장하지 못했습니다</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>&quot;%1&quot;을(를) %2(으)로 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>이 시스템은 %1 파일을 쓸 수 없습니다. 편집한 이미지를 같은 폴더에 &quot;%2&quot;(으)로 대신 저장하시겠습니까? 원본 파일은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>PNG로 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>스크린샷 편집</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>실행 취소할 항목 없음</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>다시 실행할 항목 없음</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>이미지를 처리하지 못했습니다</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>&quot;%1&quot;의 주석을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>저장하지 않으면 편집기를 닫을 때 사라집니다.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>스크린샷 없음</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>스크린샷 촬영됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>동작 없음</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>방향 바꾸기</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>속도 바꾸기</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>스크롤 방향 반전</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>앞뒤로 스와이프 같은 일부 제스처가 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>스크롤 모드</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>스크롤 가속(0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>선형</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>가속</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>스크롤 속도(0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>현재 설정에 따라 스크롤이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>시스템 기본값으로 되돌리기</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>세로 설정 복사</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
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
        <translation>보조 키</translation>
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
        <translation>일정</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>픽셀 단위</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>트레이 아이콘 표시</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>스크린샷 폴더</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>폴더 변경...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>기본 설정으로 재설정</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>문제 보고...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>%1 끝내기</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>모든 마우스의 버튼 매핑, 모든 터치패드의 스크롤 매핑, 모든 마우스의 스크롤 설정 및 키보드 단축키가 기본값으로 재설정됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>다른 앱 무시 (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>%1 설정</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>%1 앱 열기</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 방문</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>문제 보고...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>업데이트 확인...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>업데이트는 패키지로 제공됩니다...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>영어(미국)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>영어(영국)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>이탈리아어</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>포르투갈어(브라질)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>포르투갈어(포르투갈)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>네덜란드어</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>폴란드어</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>스웨덴어</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>덴마크어</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>노르웨이어</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>핀란드어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>체코어</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>인도네시아어</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>텍스트를 찾지 못함</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>링크 복사됨</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>텍스트 복사됨</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>다른 영역을 선택해 보십시오</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>링크를 클릭하면 브라우저에서 열립니다</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>클립보드에 저장됨 — 붙여넣을 수 있습니다</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>터치패드 제스처</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>%1을(를) 누른 채 두 손가락으로 스와이프</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>감지된 두 손가락 제스처: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>사용 방법:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>두 손가락을 아무 방향으로나 움직이십시오 (위, 아래, 왼쪽, 오른쪽)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>또는 위의 방향 버튼을 클릭하여 동작을 지정하십시오</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>방향 버튼을 클릭하여 동작을 설정하십시오</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>지정된 동작</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>%1 키를 누른 채 두 손가락으로 터치패드를 스크롤하십시오</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>텍스트를 찾지 못함</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>번역 실패</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>번역됨</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>번역 중…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>다른 영역을 선택해 보십시오</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>번역 제공</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>번역 사용</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>번역 설정</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>번역 복사</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>번역 중…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>간단히</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>자세히</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>이 컴퓨터에서는 시스템 번역을 사용할 수 없습니다. 설정을 열어 제공자를 선택하십시오.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>%1의 API 키가 없습니다. 설정을 열어 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>저장된 키를 바꿀 새 키를 입력하십시오</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>platform.openai.com/api-keys에서 키를 받으십시오. 키 모음에 저장됩니다.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>aistudio.google.com/app/apikey에서 키를 받으십시오. 키 모음에 저장됩니다.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>console.anthropic.com/settings/keys에서 키를 받으십시오. 키 모음에 저장됩니다.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>openrouter.ai/keys에서 키를 받으십시오. 키 모음에 저장됩니다.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>openrouter.ai/models에서 모델 ID를 복사하십시오. 비워 두면 회색으로 표시된 기본값을 사용합니다.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>비워 두면 회색으로 표시된 기본값을 사용합니다. 더 새롭거나 강력한 모델을 쓰려면 바꾸십시오.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>시스템 자체 번역 서비스를 사용합니다. API 키가 필요 없습니다.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>이 시스템에는 자체 번역 서비스가 없습니다. AI 제공자를 선택하고 키를 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>번역 설정</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>번역 제공자 선택</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>제공자</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>제공자 선택</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 키</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>키 보기</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>모델 ID</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>내장 기본 모델 사용</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>키 모음에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>키 숨기기</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>스크롤 속도</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>전역 설정 사용</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>범용 뒤로/앞으로 사용</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>뒤로 및 앞으로 측면 버튼을 스와이프 제스처로 바꿔 어디서나 뒤로/앞으로 기능을 쓸 수 있게 합니다.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>전역 설정 사용</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>%2 버전 %1을(를) 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>%1의 새 버전이 있습니다</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>%1을(를) 최신 버전으로 업데이트하십시오</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>시스템과의 호환성을 위해 %1을(를) 업데이트하십시오</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
</context>
</TS>
