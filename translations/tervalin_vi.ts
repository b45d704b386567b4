<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AITranslator</name>
    <message>
        <source>Missing ChatGPT API key</source>
        <translation>Thiếu khóa API ChatGPT</translation>
    </message>
    <message>
        <source>Missing Gemini API key</source>
        <translation>Thiếu khóa API Gemini</translation>
    </message>
    <message>
        <source>Missing Claude API key</source>
        <translation>Thiếu khóa API Claude</translation>
    </message>
    <message>
        <source>Missing OpenRouter API key</source>
        <translation>Thiếu khóa API OpenRouter</translation>
    </message>
    <message>
        <source>Invalid response from %1</source>
        <translation>Phản hồi không hợp lệ từ %1</translation>
    </message>
    <message>
        <source>The model returned no text. Try another model.</source>
        <translation>Mô hình không trả về văn bản. Hãy thử mô hình khác.</translation>
    </message>
    <message>
        <source>The model&apos;s content filter blocked this text. Try another model.</source>
        <translation>Bộ lọc nội dung của mô hình đã chặn văn bản này. Hãy thử mô hình khác.</translation>
    </message>
    <message>
        <source>Could not reach %1. Check the network connection.</source>
        <translation>Không thể kết nối tới %1. Hãy kiểm tra kết nối mạng.</translation>
    </message>
    <message>
        <source>%1 answered with error %2.</source>
        <translation>%1 đã trả lời với lỗi %2.</translation>
    </message>
</context>
<context>
    <name>AccessibilityPermissionBanner</name>
    <message>
        <source>%1 needs input access</source>
        <translation>%1 cần quyền truy cập thiết bị nhập</translation>
    </message>
    <message>
        <source>Click &quot;Set Up Input Access&quot; and give %1 access to your mouse and keyboard.</source>
        <translation>Nhấp &quot;Thiết lập quyền nhập&quot; và cấp cho %1 quyền truy cập chuột và bàn phím.</translation>
    </message>
    <message>
        <source>Set Up Input Access</source>
        <translation>Thiết lập quyền nhập</translation>
    </message>
</context>
<context>
    <name>ActionCatalogue</name>
    <message>
        <source>Smart Gesture</source>
        <translation>Cử chỉ thông minh</translation>
    </message>
    <message>
        <source>Windows Management</source>
        <translation>Quản lý cửa sổ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Con lăn chuột</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Nút chuột</translation>
    </message>
</context>
<context>
    <name>ActionDisplay</name>
    <message>
        <source>Key Stroke</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Open File or App</source>
        <translation>Mở tệp hoặc ứng dụng</translation>
    </message>
</context>
<context>
    <name>ActionSelectionView</name>
    <message>
        <source>Create Custom</source>
        <translation>Tạo tùy chỉnh</translation>
    </message>
    <message>
        <source>Select Action</source>
        <translation>Chọn hành động</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>Sửa “%1”</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Xóa “%1”</translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation>Bản sao %1</translation>
    </message>
    <message>
        <source>Delete Gesture</source>
        <translation>Xóa cử chỉ</translation>
    </message>
    <message>
        <source>Delete the gesture &quot;%1&quot;?</source>
        <translation>Xóa cử chỉ &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>The file could not be opened</source>
        <translation>Không thể mở tập tin</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be opened</source>
        <translation>
            <numerusform>Không thể mở %n tập tin</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <extracomment>%1 is a file&apos;s path or address, %2 the reason, which starts in lower case.</extracomment>
        <translation>Không thể mở &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>only files on this computer open.</source>
        <translation>chỉ mở được tập tin trên máy tính này.</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>không có tập tin này.</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>đây là thư mục.</translation>
    </message>
    <message>
        <source>it may not be read.</source>
        <translation>không được phép đọc.</translation>
    </message>
</context>
<context>
    <name>AppIndicator</name>
    <message>
        <source>All Apps</source>
        <translation>Tất cả ứng dụng</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Configure for</source>
        <extracomment>Followed by a list of applications to choose from</extracomment>
        <translation>Cấu hình cho</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Tất cả ứng dụng</translation>
    </message>
    <message>
        <source>Configured</source>
        <translation>Đã cấu hình</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Đang chạy</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Đã cài đặt</translation>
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
        <translation>Chọn ứng dụng</translation>
    </message>
</context>
<context>
    <name>AppSelectorView</name>
    <message>
        <source>Global</source>
        <translation>Toàn cục</translation>
    </message>
</context>
<context>
    <name>AssignedActionsView</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Assigned Actions for Mouse Buttons</source>
        <translation>Hành động gán cho nút chuột</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <source>Mouse Tracking Speed</source>
        <translation>Tốc độ theo dõi chuột</translation>
    </message>
    <message>
        <source>Tracking speed</source>
        <translation>Tốc độ theo dõi</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 is a loop of symbolic links that never reaches a file; it was left as it is</source>
        <translation>%1 là một vòng lặp liên kết tượng trưng không bao giờ dẫn tới tệp; đã được giữ nguyên</translation>
    </message>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Không thể đọc liên kết %1: %2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 là một thư mục</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Không thể ghi vào tệp hiện có %1</translation>
    </message>
    <message>
        <source>Cannot create a temporary file for %1: %2</source>
        <translation>Không thể tạo tệp tạm cho %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không thể ghi %1: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>Không thể thay thế %1: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot open its folder to sync it: %2</source>
        <translation>Đã ghi %1, nhưng không thể mở thư mục của nó để đồng bộ: %2</translation>
    </message>
    <message>
        <source>Wrote %1, but cannot sync its folder: %2</source>
        <translation>Đã ghi %1, nhưng không thể đồng bộ thư mục của nó: %2</translation>
    </message>
</context>
<context>
    <name>BuiltInGestureDefinition</name>
    <message>
        <source>Click for Overview. Drag to switch Workspaces or open Application Grid.</source>
        <translation>Nhấp để mở Tổng quan. Kéo để chuyển không gian làm việc hoặc mở Lưới ứng dụng.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up/down to cycle windows.</source>
        <translation>Nhấp để mở Tổng quan. Kéo lên/xuống để xoay vòng cửa sổ.</translation>
    </message>
    <message>
        <source>Drag left or right to scroll horizontally.</source>
        <translation>Kéo sang trái hoặc phải để cuộn ngang.</translation>
    </message>
    <message>
        <source>Middle click. Drag up/down to cycle windows.</source>
        <translation>Nhấp giữa. Kéo lên/xuống để xoay vòng cửa sổ.</translation>
    </message>
    <message>
        <source>Right click. Drag any direction to scroll.</source>
        <translation>Nhấp phải. Kéo theo hướng bất kỳ để cuộn.</translation>
    </message>
    <message>
        <source>Screenshot &amp; edit. Drag for emoji, scan, translate, or copy.</source>
        <translation>Chụp &amp; sửa. Kéo để chọn emoji, quét, dịch hoặc chép.</translation>
    </message>
    <message>
        <source>Drag to snap the focused window to a screen half.</source>
        <translation>Kéo để neo cửa sổ đang dùng vào một nửa màn hình.</translation>
    </message>
    <message>
        <source>Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.</source>
        <translation>Nhấp để mở Tổng quan. Lên / xuống: phóng to / thu nhỏ, trái / phải: duyệt cửa sổ.</translation>
    </message>
</context>
<context>
    <name>ButtonMappingActionPicker</name>
    <message>
        <source>Overview</source>
        <translation>Tổng quan</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Chụp màn hình</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Con lăn chuột</translation>
    </message>
    <message>
        <source>Mouse Button</source>
        <translation>Nút chuột</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Cử chỉ tùy chỉnh: %1</translation>
    </message>
    <message>
        <source>Run command</source>
        <translation>Chạy lệnh</translation>
    </message>
    <message>
        <source>Scroll up...</source>
        <translation>Cuộn lên...</translation>
    </message>
    <message>
        <source>Scroll down...</source>
        <translation>Cuộn xuống...</translation>
    </message>
    <message>
        <source>Scroll left...</source>
        <translation>Cuộn sang trái...</translation>
    </message>
    <message>
        <source>Scroll right...</source>
        <translation>Cuộn sang phải...</translation>
    </message>
    <message>
        <source>Rotate window stack up...</source>
        <translation>Xoay chồng cửa sổ lên...</translation>
    </message>
    <message>
        <source>Rotate window stack down...</source>
        <translation>Xoay chồng cửa sổ xuống...</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonDescription</name>
    <message>
        <source>Not specified</source>
        <translation>Chưa chỉ định</translation>
    </message>
</context>
<context>
    <name>ButtonMappingButtonRecorder</name>
    <message>
        <source>Click a mouse button or scroll</source>
        <translation>Nhấp một nút chuột hoặc cuộn</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Bắt đầu ghi</translation>
    </message>
</context>
<context>
    <name>ButtonMappingEditSheet</name>
    <message>
        <source>New Button Mapping</source>
        <translation>Gán nút mới</translation>
    </message>
    <message>
        <source>Edit Button Mapping</source>
        <translation>Sửa gán nút</translation>
    </message>
    <message>
        <source>Mouse button</source>
        <translation>Nút chuột</translation>
    </message>
    <message>
        <source>The mouse button is already assigned.</source>
        <translation>Nút chuột này đã được gán.</translation>
    </message>
    <message>
        <source>Assigning an action to the left button without any modifier keys is not allowed.</source>
        <translation>Không được gán hành động cho nút trái mà không có phím bổ trợ.</translation>
    </message>
    <message>
        <source>Repeat on hold</source>
        <translation>Lặp lại khi giữ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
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
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Override for this app</source>
        <translation>Ghi đè cho ứng dụng này</translation>
    </message>
</context>
<context>
    <name>ClickDebouncingSection</name>
    <message>
        <source>Debounce button clicks</source>
        <translation>Chống dội nút khi nhấp</translation>
    </message>
    <message>
        <source>Ignore rapid clicks within a certain time period.</source>
        <translation>Bỏ qua các lần nhấp nhanh trong một khoảng thời gian nhất định.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Reset timer on mouse up</source>
        <translation>Đặt lại bộ đếm khi nhả chuột</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Nút trái</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Nút phải</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Nút giữa</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryMenuView</name>
    <message>
        <source>Clipboard History</source>
        <translation>Lịch sử bảng tạm</translation>
    </message>
    <message>
        <source>No clipboard history</source>
        <translation>Không có lịch sử bảng tạm</translation>
    </message>
</context>
<context>
    <name>ClipboardHistoryViewModel</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <translation>
            <numerusform>%n tệp: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardManagerWindow</name>
    <message>
        <source>Clipboard Manager</source>
        <translation>Trình quản lý bảng tạm</translation>
    </message>
</context>
<context>
    <name>CombinedMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Bảng tạm</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Không thể tạo thư mục %1.</translation>
    </message>
    <message>
        <source>The configuration takes %1 MB, more than the %2 MB a configuration file may have.</source>
        <translation>Cấu hình chiếm %1 MB, nhiều hơn mức %2 MB cho phép của một tập tin cấu hình.</translation>
    </message>
</context>
<context>
    <name>ConfigurationError</name>
    <message>
        <source>Unsupported encoding, expected UTF-8</source>
        <translation>Mã hóa không được hỗ trợ, cần UTF-8</translation>
    </message>
</context>
<context>
    <name>ConfigurationSection</name>
    <message>
        <source>Reload Config</source>
        <translation>Nạp lại cấu hình</translation>
    </message>
    <message>
        <source>Reveal Config in File Manager...</source>
        <translation>Hiện cấu hình trong trình quản lý tập tin...</translation>
    </message>
</context>
<context>
    <name>ConfigurationState</name>
    <message>
        <source>Failed to load the configuration: %1</source>
        <translation>Không tải được cấu hình: %1</translation>
    </message>
    <message>
        <source>A copy of the existing file could not be kept at %1.</source>
        <translation>Không thể giữ bản sao của tập tin hiện có tại %1.</translation>
    </message>
    <message>
        <source>Failed to save the configuration: %1</source>
        <translation>Không lưu được cấu hình: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unsupported encoding, expected UTF-8, at line %1, column %2</source>
        <translation>Mã hóa không được hỗ trợ, cần UTF-8, tại dòng %1, cột %2</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read.</source>
        <translation>%1 được giữ nguyên cho đến khi có thể đọc được.</translation>
    </message>
    <message>
        <source>%1 is left as it is until it can be read. A copy of its text is kept in %2.</source>
        <translation>%1 được giữ nguyên cho đến khi có thể đọc được. Một bản sao nội dung của nó được giữ tại %2.</translation>
    </message>
    <message>
        <source>The configuration file %1 has changed. Reload it?</source>
        <translation>Tập tin cấu hình %1 đã thay đổi. Tải lại?</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Tải lại</translation>
    </message>
    <message>
        <source>%1 could not be read and is left as it is: fix it, then reload the configuration.</source>
        <translation>Không đọc được %1 nên tập tin được giữ nguyên: hãy sửa nó, rồi tải lại cấu hình.</translation>
    </message>
</context>
<context>
    <name>ConflictingPrograms</name>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now logid</source>
        <translation>Dừng nó và ngăn nó khởi động lại: sudo systemctl disable --now logid</translation>
    </message>
    <message>
        <source>Or leave this mouse out of /etc/logid.cfg (remove its entry from &quot;devices&quot;) and restart it: sudo systemctl restart logid</source>
        <translation>Hoặc bỏ chuột này khỏi /etc/logid.cfg (xóa mục của nó trong “devices”) rồi khởi động lại: sudo systemctl restart logid</translation>
    </message>
    <message>
        <source>In Input Remapper, choose this device and press Stop, and turn off its autoload</source>
        <translation>Trong Input Remapper, chọn thiết bị này, nhấn Dừng và tắt tự động nạp của nó</translation>
    </message>
    <message>
        <source>Or stop its service and keep it from starting again: sudo systemctl disable --now input-remapper</source>
        <translation>Hoặc dừng dịch vụ của nó và ngăn nó khởi động lại: sudo systemctl disable --now input-remapper</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now keyd</source>
        <translation>Dừng nó và ngăn nó khởi động lại: sudo systemctl disable --now keyd</translation>
    </message>
    <message>
        <source>Or leave this device out: in each file of /etc/keyd, add a line &quot;-VENDOR:PRODUCT&quot; with the device&apos;s ids under [ids], then run: sudo keyd reload</source>
        <translation>Hoặc loại trừ thiết bị này: trong mỗi tệp của /etc/keyd, thêm dòng “-VENDOR:PRODUCT” với mã của thiết bị dưới [ids], rồi chạy: sudo keyd reload</translation>
    </message>
    <message>
        <source>Stop the kmonad process, and the service or login entry that starts it</source>
        <translation>Dừng tiến trình kmonad và dịch vụ hoặc mục đăng nhập khởi chạy nó</translation>
    </message>
    <message>
        <source>Or point the &quot;input&quot; of its configuration&apos;s defcfg block at another keyboard</source>
        <translation>Hoặc trỏ “input” trong khối defcfg của cấu hình sang bàn phím khác</translation>
    </message>
    <message>
        <source>Stop the evsieve command, and the service or script that starts it</source>
        <translation>Dừng lệnh evsieve và dịch vụ hoặc tập lệnh khởi chạy nó</translation>
    </message>
    <message>
        <source>Or remove this device&apos;s --input path (or its &quot;grab&quot; flag) from that command</source>
        <translation>Hoặc xóa đường dẫn --input của thiết bị này (hoặc cờ “grab”) khỏi lệnh đó</translation>
    </message>
    <message>
        <source>Stop it and keep it from starting again: sudo systemctl disable --now udevmon</source>
        <translation>Dừng nó và ngăn nó khởi động lại: sudo systemctl disable --now udevmon</translation>
    </message>
    <message>
        <source>Or leave this device out of the DEVICE matches in /etc/interception/udevmon.yaml and restart it: sudo systemctl restart udevmon</source>
        <translation>Hoặc bỏ thiết bị này khỏi các mục khớp DEVICE trong /etc/interception/udevmon.yaml rồi khởi động lại: sudo systemctl restart udevmon</translation>
    </message>
    <message>
        <source>Stop it: imwheel -k</source>
        <translation>Dừng nó: imwheel -k</translation>
    </message>
    <message>
        <source>Remove it from the programs your desktop starts at login</source>
        <translation>Xóa nó khỏi các chương trình mà màn hình nền khởi chạy khi đăng nhập</translation>
    </message>
    <message>
        <source>In Solaar&apos;s Rule Editor, turn off the rules that act on this mouse, and its diversions of keys and buttons</source>
        <translation>Trong trình sửa quy tắc của Solaar, tắt các quy tắc tác động lên chuột này và các chuyển hướng phím và nút của nó</translation>
    </message>
    <message>
        <source>Or quit Solaar and remove it from the programs your desktop starts at login</source>
        <translation>Hoặc thoát Solaar và xóa nó khỏi các chương trình mà màn hình nền khởi chạy khi đăng nhập</translation>
    </message>
</context>
<context>
    <name>CrashPrompt</name>
    <message>
        <source>%1 quit unexpectedly</source>
        <extracomment>Crash prompt title. %1 is the app name.</extracomment>
        <translation>%1 đã thoát bất ngờ</translation>
    </message>
    <message>
        <source>The last crash was on %1. To help fix it, click Show Report in File Manager and send the .zip file to the %2 team.</source>
        <extracomment>Crash prompt. First %1 is a date, second is the app name.</extracomment>
        <translation>Lần gặp sự cố gần nhất là %1. Để giúp khắc phục, hãy nhấp Hiện báo cáo trong trình quản lý tập tin và gửi tập tin .zip cho nhóm %2.</translation>
    </message>
    <message>
        <source>Report a Problem</source>
        <translation>Báo cáo sự cố</translation>
    </message>
    <message>
        <source>Click Show Report in File Manager and send the .zip file to the %1 team, with a few words on what went wrong.</source>
        <extracomment>%1 is the app name.</extracomment>
        <translation>Nhấp Hiện báo cáo trong trình quản lý tập tin và gửi tập tin .zip cho nhóm %1, kèm vài lời mô tả điều gì đã xảy ra.</translation>
    </message>
    <message>
        <source>The report holds the app&apos;s own log, its settings, crash details, your computer&apos;s model and system version. It holds no screenshots, clipboard or typed text.</source>
        <translation>Báo cáo chứa nhật ký riêng của ứng dụng, cài đặt, chi tiết sự cố, kiểu máy tính và phiên bản hệ thống. Báo cáo không chứa ảnh chụp màn hình, bảng tạm hay văn bản đã gõ.</translation>
    </message>
    <message>
        <source>Show Report in File Manager</source>
        <translation>Hiện báo cáo trong trình quản lý tập tin</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Lưu cử chỉ</translation>
    </message>
    <message>
        <source>Custom Gesture</source>
        <translation>Cử chỉ tùy chỉnh</translation>
    </message>
    <message>
        <source>Configure directions and actions</source>
        <translation>Cấu hình hướng và hành động</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>New Gesture</source>
        <translation>Cử chỉ mới</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Nhập tên cử chỉ</translation>
    </message>
    <message>
        <source>Gesture Name</source>
        <translation>Tên cử chỉ</translation>
    </message>
    <message>
        <source>Describe what this gesture does (optional)</source>
        <translation>Mô tả cử chỉ này làm gì (tùy chọn)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>Click a cell to assign an action</source>
        <translation>Nhấp vào một ô để gán hành động</translation>
    </message>
    <message>
        <source>Show Indicator Instantly</source>
        <translation>Hiện chỉ báo ngay</translation>
    </message>
    <message>
        <source>Show the gesture indicator immediately on press instead of after a short delay.</source>
        <translation>Hiện chỉ báo cử chỉ ngay khi nhấn thay vì sau một khoảng trễ ngắn.</translation>
    </message>
</context>
<context>
    <name>DecodingError</name>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; không thuộc %2</translation>
    </message>
    <message>
        <source>Number %1 does not fit in %2</source>
        <translation>Số %1 không vừa trong %2</translation>
    </message>
    <message>
        <source>Type mismatch: expected %1 at %2</source>
        <translation>Sai kiểu: cần %1 tại %2</translation>
    </message>
    <message>
        <source>Missing key %1 at %2</source>
        <translation>Thiếu khóa %1 tại %2</translation>
    </message>
    <message>
        <source>Expected %1 but found null at %2</source>
        <translation>Cần %1 nhưng gặp null tại %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 tại %2</translation>
    </message>
    <message>
        <source>Invalid JSON: %1</source>
        <translation>JSON không hợp lệ: %1</translation>
    </message>
</context>
<context>
    <name>DefaultMouseCard</name>
    <message>
        <source>Default Mouse</source>
        <translation>Chuột mặc định</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Settings for new mice</source>
        <translation>Cài đặt cho chuột mới</translation>
    </message>
</context>
<context>
    <name>DefaultMousePickerItem</name>
    <message>
        <source>Default Mouse</source>
        <translation>Chuột mặc định</translation>
    </message>
    <message>
        <source>(settings for new mice)</source>
        <translation>(cài đặt cho chuột mới)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Change how mice, touchpads and keyboards behave</source>
        <translation>Thay đổi cách chuột, bàn di chuột và bàn phím hoạt động</translation>
    </message>
    <message>
        <source>mouse;touchpad;keyboard;scrolling;gestures;</source>
        <extracomment>Words the desktop&apos;s search finds the program by, each followed by a semicolon</extracomment>
        <translation>chuột;bàn di chuột;touchpad;bàn phím;cuộn;cử chỉ;</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Chụp một vùng</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Chụp toàn màn hình</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Chụp màn hình &amp; sửa</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Quét văn bản &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Trình quản lý bảng tạm</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Bộ chọn emoji</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>No device selected.</source>
        <translation>Chưa chọn thiết bị.</translation>
    </message>
</context>
<context>
    <name>DeviceCard</name>
    <message>
        <source>Touchpad</source>
        <translation>Bàn di chuột</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
</context>
<context>
    <name>DeviceIndicator</name>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
</context>
<context>
    <name>DevicePicker</name>
    <message>
        <source>Mouse</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>Touchpad</source>
        <translation>Bàn di chuột</translation>
    </message>
</context>
<context>
    <name>DevicePickerSectionItem</name>
    <message>
        <source>(active)</source>
        <translation>(đang dùng)</translation>
    </message>
    <message>
        <source>(another program&apos;s)</source>
        <translation>(của chương trình khác)</translation>
    </message>
    <message>
        <source>(bypassed)</source>
        <translation>(bỏ qua)</translation>
    </message>
</context>
<context>
    <name>DevicePickerSheet</name>
    <message>
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Auto switch to the active device</source>
        <translation>Tự chuyển sang thiết bị đang dùng</translation>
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
        <translation>Đã lưu báo cáo</translation>
    </message>
    <message>
        <source>The report was saved as %1 and its folder opened.</source>
        <translation>Báo cáo đã được lưu thành %1 và thư mục của nó đã được mở.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Báo cáo đã được lưu thành %1.</translation>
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
        <translation>Khoảng cách phải là &quot;auto&quot;, một số hoặc chuỗi biểu thị giá trị và đơn vị</translation>
    </message>
</context>
<context>
    <name>DuplicateGestureNamePrompt</name>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Duplicate Gesture</source>
        <translation>Nhân bản cử chỉ</translation>
    </message>
    <message>
        <source>Give the new gesture a name. You can edit its actions afterwards.</source>
        <translation>Đặt tên cho cử chỉ mới. Bạn có thể sửa các hành động của nó sau.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Enter gesture name</source>
        <translation>Nhập tên cử chỉ</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>Search Results</source>
        <translation>Kết quả tìm kiếm</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>All Emoji</source>
        <translation>Tất cả emoji</translation>
    </message>
</context>
<context>
    <name>EmojiPickerWindow</name>
    <message>
        <source>Emoji Picker</source>
        <translation>Bộ chọn emoji</translation>
    </message>
    <message>
        <source>Search Emoji by text</source>
        <translation>Tìm emoji theo chữ</translation>
    </message>
</context>
<context>
    <name>ExportButtonView</name>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
</context>
<context>
    <name>FeedUpdater</name>
    <message>
        <source>Updates Come with the Package</source>
        <translation>Bản cập nhật đi kèm gói</translation>
    </message>
    <message>
        <source>%1 is updated with the package it was installed from: use your system&apos;s software updates.</source>
        <translation>%1 được cập nhật cùng gói mà nó được cài từ đó: hãy dùng tính năng cập nhật phần mềm của hệ thống.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed&apos;s address is not an https address.</source>
        <translation>Địa chỉ nguồn cập nhật không phải địa chỉ https.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Đã có phiên bản %1 của %2</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Mở trang tải về</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>You&apos;re up to date</source>
        <translation>Bạn đang dùng bản mới nhất</translation>
    </message>
    <message>
        <source>%1 %2 is the newest version.</source>
        <translation>%1 %2 là phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Kiểm tra cập nhật thất bại</translation>
    </message>
    <message>
        <source>Download and Install</source>
        <translation>Tải xuống và cài đặt</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Tải xuống thất bại</translation>
    </message>
    <message>
        <source>The downloaded package is not the one the update feed names (its SHA-256 differs). Nothing was kept.</source>
        <translation>Gói đã tải không phải gói mà nguồn cập nhật chỉ định (SHA-256 khác). Không giữ lại gì.</translation>
    </message>
    <message>
        <source>The package could not be saved</source>
        <translation>Không thể lưu gói</translation>
    </message>
    <message>
        <source>Package Downloaded</source>
        <translation>Đã tải gói</translation>
    </message>
    <message>
        <source>The package was saved as %1. Open it with your software installer to install it.</source>
        <translation>Gói đã được lưu thành %1. Hãy mở nó bằng trình cài đặt phần mềm để cài đặt.</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Show tray icon</source>
        <translation>Hiện biểu tượng khay hệ thống</translation>
    </message>
    <message>
        <source>To show the settings, launch %1 again.</source>
        <translation>Để hiện cài đặt, hãy chạy lại %1.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>Bypass events from other applications</source>
        <translation>Bỏ qua sự kiện từ ứng dụng khác</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Báo lỗi</translation>
    </message>
    <message>
        <source>Feature request</source>
        <translation>Đề xuất tính năng</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Ủng hộ</translation>
    </message>
    <message>
        <source>If enabled, %1 will not modify events sent by other applications, such as logiops, Solaar or input-remapper.</source>
        <translation>Khi bật, %1 sẽ không sửa đổi sự kiện do ứng dụng khác gửi, chẳng hạn logiops, Solaar hoặc input-remapper.</translation>
    </message>
</context>
<context>
    <name>GesturePreviews</name>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Nhấp</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Tích hợp</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Install Update</source>
        <translation>Cài bản cập nhật</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>How to Stop It</source>
        <translation>Cách dừng nó</translation>
    </message>
</context>
<context>
    <name>HomeViewState</name>
    <message>
        <source>Default Mouse</source>
        <translation>Chuột mặc định</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Đã có phiên bản %1 của %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Đã có phiên bản mới của %1</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Vui lòng cập nhật %1 lên phiên bản mới nhất</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Vui lòng cập nhật %1 để giữ tương thích với hệ thống</translation>
    </message>
    <message>
        <source>%1 is held by %2: stop it to use the device with %3</source>
        <translation>%1 đang bị %2 chiếm giữ: hãy dừng nó để dùng thiết bị với %3</translation>
    </message>
    <message>
        <source>%1 is held by another program, so %2 cannot use it</source>
        <translation>%1 đang bị chương trình khác chiếm giữ nên %2 không thể dùng</translation>
    </message>
    <message>
        <source>Please stop %1 to use %2</source>
        <translation>Vui lòng dừng %1 để dùng %2</translation>
    </message>
    <message>
        <source>The configuration could not be read, so input passes unchanged: %1</source>
        <translation>Không đọc được cấu hình nên dữ liệu nhập được chuyển qua không thay đổi: %1</translation>
    </message>
    <message>
        <source>The extension is turned on. It takes effect at your next login.</source>
        <translation>Phần mở rộng đã được bật. Thay đổi có hiệu lực từ lần đăng nhập tiếp theo.</translation>
    </message>
    <message>
        <source>The command %1 did not succeed. Run it in a terminal to see why; it takes effect at your next login.</source>
        <translation>Lệnh %1 không thành công. Hãy chạy nó trong cửa sổ dòng lệnh để xem lý do; thay đổi có hiệu lực từ lần đăng nhập tiếp theo.</translation>
    </message>
    <message>
        <source>%1 needs its GNOME Shell extension for per-application settings, window management and screenshots. Turn it on with the command %2; it takes effect at your next login.</source>
        <translation>%1 cần phần mở rộng GNOME Shell của nó cho cài đặt theo từng ứng dụng, quản lý cửa sổ và ảnh chụp màn hình. Hãy bật nó bằng lệnh %2; thay đổi có hiệu lực từ lần đăng nhập tiếp theo.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>the image is %1 × %2 pixels; images up to %3 pixels a side can be opened.</source>
        <translation>ảnh có kích thước %1 × %2 điểm ảnh; chỉ mở được ảnh tối đa %3 điểm ảnh mỗi cạnh.</translation>
    </message>
    <message>
        <source>the image is %1 × %2 pixels, more than the %3 MiB of memory an opened image may take.</source>
        <translation>ảnh có kích thước %1 × %2 điểm ảnh, vượt quá %3 MiB bộ nhớ mà một ảnh đang mở được dùng.</translation>
    </message>
    <message>
        <source>it is no image, or not in a format that can be read.</source>
        <translation>đây không phải ảnh, hoặc định dạng không đọc được.</translation>
    </message>
    <message>
        <source>the image data is damaged or incomplete.</source>
        <translation>dữ liệu ảnh bị hỏng hoặc không đầy đủ.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>không thể đọc tệp.</translation>
    </message>
    <message>
        <source>the file could not be read (%1).</source>
        <translation>không thể đọc tệp (%1).</translation>
    </message>
</context>
<context>
    <name>ImportButtonView</name>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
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
        <translation>Space</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Tổ hợp phím</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Nhấn phím...</translation>
    </message>
    <message>
        <source>No key combination</source>
        <translation>Không có tổ hợp phím</translation>
    </message>
</context>
<context>
    <name>KeyboardCard</name>
    <message>
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Assign actions to key combinations</source>
        <translation>Gán hành động cho tổ hợp phím</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutEditSheet</name>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Thêm phím tắt</translation>
    </message>
    <message>
        <source>Edit Keyboard Shortcut</source>
        <translation>Sửa phím tắt</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutListItem</name>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Custom Gesture</source>
        <translation>Cử chỉ tùy chỉnh</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsView</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Add Keyboard Shortcut</source>
        <translation>Thêm phím tắt</translation>
    </message>
</context>
<context>
    <name>KeystrokeAssignmentSheet</name>
    <message>
        <source>Assign Keystroke</source>
        <translation>Gán thao tác phím</translation>
    </message>
</context>
<context>
    <name>LanguageManager</name>
    <message>
        <source>Language Changed</source>
        <translation>Đã đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Please restart the app for the language change to take effect.</source>
        <translation>Vui lòng khởi động lại ứng dụng để áp dụng thay đổi ngôn ngữ.</translation>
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
        <translation>Ngôn ngữ hệ thống</translation>
    </message>
</context>
<context>
    <name>LogExporter</name>
    <message>
        <source>The logs could not be exported.</source>
        <translation>Không thể xuất nhật ký.</translation>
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
        <translation>Bật ghi nhật ký chi tiết</translation>
    </message>
    <message>
        <source>Enabling this option will log all input events, which may increase CPU usage while using %1, but can be useful for troubleshooting.</source>
        <translation>Bật tùy chọn này sẽ ghi lại mọi sự kiện nhập, có thể làm tăng mức dùng CPU khi dùng %1, nhưng hữu ích khi khắc phục sự cố.</translation>
    </message>
    <message>
        <source>Export the logs for the last 5 minutes.</source>
        <translation>Xuất nhật ký của 5 phút gần nhất.</translation>
    </message>
    <message>
        <source>If you are reporting a bug, it would be helpful to attach the logs.</source>
        <translation>Nếu bạn báo lỗi, đính kèm nhật ký sẽ rất hữu ích.</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Xuất nhật ký</translation>
    </message>
</context>
<context>
    <name>LogitechOptionsDisableWindow</name>
    <message>
        <source>Open Its Settings</source>
        <translation>Mở cài đặt của nó</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Dừng %1</translation>
    </message>
    <message>
        <source>%1 takes the same mice and keyboards as %2, and a device answers to one of them only. To use %2 with a device, do one of these:</source>
        <translation>%1 dùng cùng chuột và bàn phím với %2, và mỗi thiết bị chỉ đáp ứng một trong hai. Để dùng %2 với một thiết bị, hãy làm một trong các cách sau:</translation>
    </message>
</context>
<context>
    <name>MappingAction</name>
    <message>
        <source>Scroll up %1</source>
        <translation>Cuộn lên %1</translation>
    </message>
    <message>
        <source>Scroll down %1</source>
        <translation>Cuộn xuống %1</translation>
    </message>
    <message>
        <source>Scroll left %1</source>
        <translation>Cuộn sang trái %1</translation>
    </message>
    <message>
        <source>Scroll right %1</source>
        <translation>Cuộn sang phải %1</translation>
    </message>
    <message>
        <source>Rotate window stack up %1</source>
        <translation>Xoay chồng cửa sổ lên %1</translation>
    </message>
    <message>
        <source>Rotate window stack down %1</source>
        <translation>Xoay chồng cửa sổ xuống %1</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Chạy: %1</translation>
    </message>
    <message>
        <source>Custom Gesture: %1</source>
        <translation>Cử chỉ tùy chỉnh: %1</translation>
    </message>
    <message>
        <source>Open: %1</source>
        <translation>Mở: %1</translation>
    </message>
    <message>
        <source>Keystroke: %1</source>
        <translation>Phím: %1</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Cuộn lên</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Cuộn xuống</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Cuộn sang trái</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Cuộn sang phải</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Nhấp trái</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Nhấp phải</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Nhấp giữa</translation>
    </message>
    <message>
        <source>Side button (down)</source>
        <translation>Nút bên (dưới)</translation>
    </message>
    <message>
        <source>Side button (up)</source>
        <translation>Nút bên (trên)</translation>
    </message>
    <message>
        <source>Button #%1 click</source>
        <translation>Nhấp nút #%1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Phím %1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Tổng quan</translation>
    </message>
    <message>
        <source>Move left a workspace</source>
        <translation>Sang không gian làm việc bên trái</translation>
    </message>
    <message>
        <source>Move right a workspace</source>
        <translation>Sang không gian làm việc bên phải</translation>
    </message>
    <message>
        <source>Application windows</source>
        <translation>Cửa sổ ứng dụng</translation>
    </message>
    <message>
        <source>Application Grid</source>
        <translation>Lưới ứng dụng</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Hiện màn hình nền</translation>
    </message>
    <message>
        <source>Open downloads folder</source>
        <translation>Mở thư mục tải về</translation>
    </message>
    <message>
        <source>Smart zoom</source>
        <translation>Thu phóng thông minh</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Increase display brightness</source>
        <translation>Tăng độ sáng màn hình</translation>
    </message>
    <message>
        <source>Decrease display brightness</source>
        <translation>Giảm độ sáng màn hình</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Tăng âm lượng</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Giảm âm lượng</translation>
    </message>
    <message>
        <source>Mute / unmute</source>
        <translation>Tắt / bật tiếng</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>Phát / tạm dừng</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp theo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước đó</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Tua tới</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Tua lại</translation>
    </message>
    <message>
        <source>Increase keyboard brightness</source>
        <translation>Tăng độ sáng bàn phím</translation>
    </message>
    <message>
        <source>Decrease keyboard brightness</source>
        <translation>Giảm độ sáng bàn phím</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message>
        <source>Take screenshot area</source>
        <translation>Chụp một vùng</translation>
    </message>
    <message>
        <source>Take screenshot whole screen</source>
        <translation>Chụp toàn màn hình</translation>
    </message>
    <message>
        <source>Take screenshot &amp; edit</source>
        <translation>Chụp màn hình &amp; sửa</translation>
    </message>
    <message>
        <source>Take screenshot area and copy</source>
        <translation>Chụp một vùng và chép</translation>
    </message>
    <message>
        <source>Scan Text &amp; QR</source>
        <translation>Quét văn bản &amp; QR</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Dịch</translation>
    </message>
    <message>
        <source>Emoji picker</source>
        <translation>Bộ chọn emoji</translation>
    </message>
    <message>
        <source>Clipboard manager</source>
        <translation>Trình quản lý bảng tạm</translation>
    </message>
    <message>
        <source>Desktop Navigation &amp; More Gesture</source>
        <translation>Cử chỉ Điều hướng màn hình &amp; thêm</translation>
    </message>
    <message>
        <source>Default Middle Button Gesture</source>
        <translation>Cử chỉ mặc định nút giữa</translation>
    </message>
    <message>
        <source>Horizontal Scroll Gesture</source>
        <translation>Cử chỉ cuộn ngang</translation>
    </message>
    <message>
        <source>Default Right Button Gesture</source>
        <translation>Cử chỉ mặc định nút phải</translation>
    </message>
    <message>
        <source>Window Stack Navigation Gesture</source>
        <translation>Cử chỉ điều hướng chồng cửa sổ</translation>
    </message>
    <message>
        <source>Default Side Top Button Gesture</source>
        <translation>Cử chỉ mặc định nút bên trên</translation>
    </message>
    <message>
        <source>Snap Window Gesture</source>
        <translation>Cử chỉ neo cửa sổ</translation>
    </message>
    <message>
        <source>Window Hub Gesture</source>
        <translation>Cử chỉ Trung tâm cửa sổ</translation>
    </message>
    <message>
        <source>Rotate window stack up</source>
        <translation>Xoay chồng cửa sổ lên</translation>
    </message>
    <message>
        <source>Rotate window stack down</source>
        <translation>Xoay chồng cửa sổ xuống</translation>
    </message>
    <message>
        <source>Snap window to top half</source>
        <translation>Neo cửa sổ vào nửa trên</translation>
    </message>
    <message>
        <source>Snap window to bottom half</source>
        <translation>Neo cửa sổ vào nửa dưới</translation>
    </message>
    <message>
        <source>Snap window to left half</source>
        <translation>Neo cửa sổ vào nửa trái</translation>
    </message>
    <message>
        <source>Snap window to right half</source>
        <translation>Neo cửa sổ vào nửa phải</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Phóng to cửa sổ</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Thu nhỏ cửa sổ</translation>
    </message>
    <message>
        <source>Browse windows ←</source>
        <translation>Duyệt cửa sổ ←</translation>
    </message>
    <message>
        <source>Browse windows →</source>
        <translation>Duyệt cửa sổ →</translation>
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
        <translation>Không có phím bổ trợ</translation>
    </message>
    <message>
        <source>Not allowed without modifier</source>
        <translation>Không được khi thiếu phím bổ trợ</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Nhấp trái</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Nhấp phải</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Nhấp giữa</translation>
    </message>
    <message>
        <source>Side Button (down)</source>
        <translation>Nút bên (dưới)</translation>
    </message>
    <message>
        <source>Side Button (up)</source>
        <translation>Nút bên (trên)</translation>
    </message>
    <message>
        <source>Use from global</source>
        <translation>Dùng cài đặt toàn cục</translation>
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
        <translation>Không phím bổ trợ</translation>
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
        <translation>Phím bổ trợ</translation>
    </message>
    <message>
        <source>Map Actions for %1</source>
        <translation>Gán hành động cho %1</translation>
    </message>
    <message>
        <source>Assign actions to button combinations</source>
        <translation>Gán hành động cho tổ hợp nút</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Left Click Button</source>
        <translation>Nút nhấp trái</translation>
    </message>
    <message>
        <source>Right Click Button</source>
        <translation>Nút nhấp phải</translation>
    </message>
    <message>
        <source>Middle Click Button</source>
        <translation>Nút nhấp giữa</translation>
    </message>
    <message>
        <source>Left Bottom Button</source>
        <translation>Nút trái dưới</translation>
    </message>
    <message>
        <source>Left Top Button</source>
        <translation>Nút trái trên</translation>
    </message>
</context>
<context>
    <name>MouseMapView</name>
    <message>
        <source>Click to assign</source>
        <translation>Nhấp để gán</translation>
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
        <translation>Tùy chọn cuộn chuột</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Đặt lại mặc định</translation>
    </message>
    <message>
        <source>Reverse Scrolling</source>
        <translation>Đảo chiều cuộn</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Một số cử chỉ, như vuốt lùi và tiến, có thể ngừng hoạt động.</translation>
    </message>
    <message>
        <source>Smooth Scrolling</source>
        <translation>Cuộn mượt</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>Chế độ cuộn</translation>
    </message>
</context>
<context>
    <name>OpenPanels</name>
    <message>
        <source>The file “%1” doesn’t exist.</source>
        <translation>Tập tin “%1” không tồn tại.</translation>
    </message>
</context>
<context>
    <name>PointerSettings</name>
    <message>
        <source>Disable pointer acceleration</source>
        <translation>Tắt tăng tốc con trỏ</translation>
    </message>
    <message>
        <source>Pointer acceleration (0–20)</source>
        <translation>Gia tốc con trỏ (0–20)</translation>
    </message>
    <message>
        <source>Pointer speed (0–1)</source>
        <translation>Tốc độ con trỏ (0–1)</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Khôi phục mặc định hệ thống</translation>
    </message>
    <message>
        <source>You may also press Ctrl+Shift+Super+Z to revert to system defaults.</source>
        <translation>Bạn cũng có thể nhấn Ctrl+Shift+Super+Z để khôi phục mặc định hệ thống.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Click to copy</source>
        <translation>Nhấp để chép</translation>
    </message>
    <message>
        <source>Click to paste</source>
        <translation>Nhấp để dán</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã chép</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Chép thất bại</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Chép</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n tệp</numerusform>
        </translation>
    </message>
    <message>
        <source>Input Access</source>
        <translation>Quyền nhập</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. Give your account that access through a group and a udev rule (never run the program as root):</source>
        <translation>Tervalin cần đọc /dev/input/event* và ghi /dev/uinput. Hãy cấp quyền đó cho tài khoản của bạn qua một nhóm và một quy tắc udev (đừng bao giờ chạy chương trình bằng root):</translation>
    </message>
    <message>
        <source>Then log out and in again. Any program of that group can read every key typed.</source>
        <translation>Sau đó đăng xuất và đăng nhập lại. Mọi chương trình thuộc nhóm đó đều có thể đọc mọi phím được gõ.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Mở trong trình quản lý tập tin</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Xuất thất bại</translation>
    </message>
    <message>
        <source>Failed to export settings: %1</source>
        <translation>Xuất cài đặt thất bại: %1</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Nhập thất bại</translation>
    </message>
    <message>
        <source>Failed to import settings: %1</source>
        <translation>Nhập cài đặt thất bại: %1</translation>
    </message>
    <message>
        <source>Import Settings</source>
        <translation>Nhập cài đặt</translation>
    </message>
    <message>
        <source>These settings run the following commands or open the following items when you use their buttons, gestures or shortcuts:</source>
        <translation>Các cài đặt này chạy các lệnh sau hoặc mở các mục sau khi bạn dùng nút, cử chỉ hoặc phím tắt của chúng:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Nhập thành công</translation>
    </message>
    <message>
        <source>Settings have been imported and applied.</source>
        <translation>Cài đặt đã được nhập và áp dụng.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Xuất cài đặt</translation>
    </message>
    <message>
        <source>Tervalin needs to read /dev/input/event* and to write /dev/uinput. The group tervalin-input has that access: add your account to it (never run the program as root):</source>
        <translation>Tervalin cần đọc /dev/input/event* và ghi vào /dev/uinput. Nhóm tervalin-input có quyền đó: hãy thêm tài khoản của bạn vào nhóm (đừng bao giờ chạy chương trình với quyền root):</translation>
    </message>
</context>
<context>
    <name>RecognizingPopoverView</name>
    <message>
        <source>Recognizing text…</source>
        <translation>Đang nhận dạng văn bản…</translation>
    </message>
    <message>
        <source>The recognizer may be loading its text model</source>
        <translation>Trình nhận dạng có thể đang tải mô hình văn bản</translation>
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
        <translation>%1 không phải tập tin thông thường</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB</source>
        <translation>%1 lớn hơn %2 MB</translation>
    </message>
</context>
<context>
    <name>SavePanels</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Ảnh PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>SchemeButtons</name>
    <message>
        <source>UniversalBackForward must be true, false, &quot;backOnly&quot; or &quot;forwardOnly&quot;</source>
        <translation>UniversalBackForward phải là true, false, &quot;backOnly&quot; hoặc &quot;forwardOnly&quot;</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingBottomToolbar</name>
    <message>
        <source>Width:</source>
        <translation>Độ dày:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Chép</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Cỡ:</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingView</name>
    <message>
        <source>Invalid selection area</source>
        <translation>Vùng chọn không hợp lệ</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Không xử lý được ảnh</translation>
    </message>
    <message>
        <source>Failed to crop image</source>
        <translation>Không cắt được ảnh</translation>
    </message>
    <message>
        <source>Text recognized and copied to clipboard
&quot;%1&quot;</source>
        <translation>Đã nhận dạng văn bản và chép vào bảng tạm
&quot;%1&quot;</translation>
    </message>
    <message>
        <source>No text found in selected area</source>
        <translation>Không tìm thấy văn bản trong vùng đã chọn</translation>
    </message>
    <message>
        <source>Please drag to create a text box</source>
        <translation>Hãy kéo để tạo hộp văn bản</translation>
    </message>
    <message>
        <source>Please drag to select an area for OCR</source>
        <translation>Hãy kéo để chọn vùng cần OCR</translation>
    </message>
</context>
<context>
    <name>ScreenshotEditingWindow</name>
    <message>
        <source>Saved as “%1”</source>
        <translation>Đã lưu thành “%1”</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>“%1” cannot be saved as %2</source>
        <translation>Không thể lưu “%1” thành %2</translation>
    </message>
    <message>
        <source>This system cannot write %1 files. Save the edited image as “%2” in the same folder instead? The original file stays as it is.</source>
        <translation>Hệ thống này không ghi được tập tin %1. Thay vào đó, lưu ảnh đã sửa thành “%2” trong cùng thư mục? Tập tin gốc được giữ nguyên.</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Lưu thành PNG</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>Edit Screenshot</source>
        <translation>Sửa ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Không có gì để hoàn tác</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Không có gì để làm lại</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Failed to process image</source>
        <translation>Không xử lý được ảnh</translation>
    </message>
    <message>
        <source>Save the annotations of “%1”?</source>
        <translation>Lưu chú thích của “%1”?</translation>
    </message>
    <message>
        <source>If you don’t save them, they are lost when the editor closes.</source>
        <translation>Nếu không lưu, chúng sẽ mất khi đóng trình sửa.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
</context>
<context>
    <name>ScreenshotMenuGalleryView</name>
    <message>
        <source>Screenshots</source>
        <translation>Ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>No screenshots</source>
        <translation>Không có ảnh chụp màn hình</translation>
    </message>
</context>
<context>
    <name>ScreenshotPopoverView</name>
    <message>
        <source>Screenshot captured</source>
        <translation>Đã chụp màn hình</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Chép</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
</context>
<context>
    <name>ScrollDirection</name>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
</context>
<context>
    <name>ScrollingSettings</name>
    <message>
        <source>No action</source>
        <translation>Không có hành động</translation>
    </message>
    <message>
        <source>Alter orientation</source>
        <translation>Đổi hướng</translation>
    </message>
    <message>
        <source>Change speed</source>
        <translation>Đổi tốc độ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dọc</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Ngang</translation>
    </message>
    <message>
        <source>Reverse scrolling</source>
        <translation>Đảo chiều cuộn</translation>
    </message>
    <message>
        <source>Some gestures, such as swiping back and forward, may stop working.</source>
        <translation>Một số cử chỉ, như vuốt lùi và tiến, có thể ngừng hoạt động.</translation>
    </message>
    <message>
        <source>Scrolling mode</source>
        <translation>Chế độ cuộn</translation>
    </message>
    <message>
        <source>Scrolling acceleration (0–10)</source>
        <translation>Gia tốc cuộn (0–10)</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Tuyến tính</translation>
    </message>
    <message>
        <source>Accelerated</source>
        <translation>Tăng tốc</translation>
    </message>
    <message>
        <source>Scrolling speed (0–128)</source>
        <translation>Tốc độ cuộn (0–128)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Chậm</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Nhanh</translation>
    </message>
    <message>
        <source>Scrolling is disabled based on the current settings.</source>
        <translation>Cuộn đang bị tắt theo cài đặt hiện tại.</translation>
    </message>
    <message>
        <source>Revert to system defaults</source>
        <translation>Khôi phục mặc định hệ thống</translation>
    </message>
    <message>
        <source>Copy settings from vertical</source>
        <translation>Chép cài đặt từ chiều dọc</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Khoảng cách</translation>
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
        <translation>Phím bổ trợ</translation>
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
        <translation>Đều</translation>
    </message>
    <message>
        <source>By Pixels</source>
        <translation>Theo điểm ảnh</translation>
    </message>
</context>
<context>
    <name>SettingsButtonView</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>Display tray icon</source>
        <translation>Hiện biểu tượng khay</translation>
    </message>
    <message>
        <source>Screenshot Folder</source>
        <translation>Thư mục ảnh chụp</translation>
    </message>
    <message>
        <source>Change Folder...</source>
        <translation>Đổi thư mục...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Reset to Default Settings</source>
        <translation>Đặt lại cài đặt mặc định</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Báo cáo sự cố...</translation>
    </message>
    <message>
        <source>Quit %1</source>
        <translation>Thoát %1</translation>
    </message>
    <message>
        <source>This will reset all button mappings for any mouse, scroll mappings for any touchpad, scrolling settings for any mouse, and keyboard shortcuts to their default values. This action cannot be undone.</source>
        <translation>Thao tác này sẽ đặt lại về mặc định mọi gán nút của mọi chuột, gán cuộn của mọi bàn di chuột, cài đặt cuộn của mọi chuột và phím tắt. Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Bypass other apps (logiops, Solaar, input-remapper...)</source>
        <translation>Bỏ qua ứng dụng khác (logiops, Solaar, input-remapper...)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Cài đặt...</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1 Settings</source>
        <translation>Cài đặt %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Scrolling</source>
        <translation>Cuộn</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Con trỏ</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Nút</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
</context>
<context>
    <name>StatusItem</name>
    <message>
        <source>Open %1 App</source>
        <translation>Mở ứng dụng %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Truy cập %1</translation>
    </message>
    <message>
        <source>Report a Problem...</source>
        <translation>Báo cáo sự cố...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Kiểm tra cập nhật...</translation>
    </message>
    <message>
        <source>Updates Come with the Package...</source>
        <translation>Bản cập nhật đi kèm gói...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Cài đặt...</translation>
    </message>
</context>
<context>
    <name>TargetLanguageOption</name>
    <message>
        <source>English (US)</source>
        <translation>Tiếng Anh (Mỹ)</translation>
    </message>
    <message>
        <source>English (UK)</source>
        <translation>Tiếng Anh (Anh)</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Tiếng Bồ Đào Nha (Brazil)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Tiếng Bồ Đào Nha (Bồ Đào Nha)</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tiếng Đan Mạch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Tiếng Na Uy</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Tiếng Phần Lan</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Tiếng Do Thái</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Tiếng Trung (Giản thể)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Tiếng Trung (Phồn thể)</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Tiếng Indonesia</translation>
    </message>
</context>
<context>
    <name>TextDetectedPopoverView</name>
    <message>
        <source>Open link</source>
        <translation>Mở liên kết</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Không tìm thấy văn bản</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Đã chép liên kết</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Đã chép văn bản</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Thử chọn vùng khác</translation>
    </message>
    <message>
        <source>Click the link to open it in your browser</source>
        <translation>Nhấp vào liên kết để mở trong trình duyệt</translation>
    </message>
    <message>
        <source>Saved to clipboard — ready to paste</source>
        <translation>Đã lưu vào bảng tạm — sẵn sàng để dán</translation>
    </message>
</context>
<context>
    <name>TileGridPage</name>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Xóa tất cả</translation>
    </message>
</context>
<context>
    <name>TouchpadView</name>
    <message>
        <source>Touchpad Gestures</source>
        <translation>Cử chỉ bàn di chuột</translation>
    </message>
    <message>
        <source>Swipe 2 fingers while holding %1</source>
        <translation>Vuốt 2 ngón trong khi giữ %1</translation>
    </message>
    <message>
        <source>Detected 2-finger gesture: %1</source>
        <translation>Đã phát hiện cử chỉ 2 ngón: %1</translation>
    </message>
    <message>
        <source>How to use:</source>
        <translation>Cách dùng:</translation>
    </message>
    <message>
        <source>Move 2 fingers in any direction (up, down, left, right)</source>
        <translation>Di chuyển 2 ngón theo hướng bất kỳ (lên, xuống, trái, phải)</translation>
    </message>
    <message>
        <source>Or click on the direction buttons above to assign actions</source>
        <translation>Hoặc nhấp các nút hướng ở trên để gán hành động</translation>
    </message>
    <message>
        <source>Click any direction button to configure its action</source>
        <translation>Nhấp một nút hướng để cấu hình hành động của nó</translation>
    </message>
    <message>
        <source>Assigned Actions</source>
        <translation>Hành động đã gán</translation>
    </message>
    <message>
        <source>Hold %1 key and use 2 fingers to scroll on the touchpad</source>
        <translation>Giữ phím %1 và dùng 2 ngón để cuộn trên bàn di chuột</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverState</name>
    <message>
        <source>No text found</source>
        <translation>Không tìm thấy văn bản</translation>
    </message>
    <message>
        <source>Translation failed</source>
        <translation>Dịch thất bại</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Đã dịch</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Đang dịch…</translation>
    </message>
    <message>
        <source>Try selecting a different area</source>
        <translation>Thử chọn vùng khác</translation>
    </message>
    <message>
        <source>Translated by</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Dịch bởi</translation>
    </message>
    <message>
        <source>Translating via</source>
        <extracomment>Followed by a button that names the translation service</extracomment>
        <translation>Đang dịch qua</translation>
    </message>
</context>
<context>
    <name>TranslatePopoverView</name>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Translation settings</source>
        <translation>Cài đặt dịch</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message>
        <source>Copy translation</source>
        <translation>Chép bản dịch</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Đang dịch…</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Xem thêm</translation>
    </message>
</context>
<context>
    <name>TranslationProvider</name>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
</context>
<context>
    <name>TranslationRunner</name>
    <message>
        <source>System translation is not available on this computer. Open settings to choose a provider.</source>
        <translation>Máy tính này không có tính năng dịch của hệ thống. Mở cài đặt để chọn nhà cung cấp.</translation>
    </message>
    <message>
        <source>Missing API key for %1. Open settings to add one.</source>
        <translation>Thiếu khóa API cho %1. Mở cài đặt để thêm.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsState</name>
    <message>
        <source>Enter a new key to replace the stored one</source>
        <translation>Nhập khóa mới để thay khóa đã lưu</translation>
    </message>
    <message>
        <source>Get a key at platform.openai.com/api-keys. Stored in your keyring.</source>
        <translation>Lấy khóa tại platform.openai.com/api-keys. Được lưu trong chùm chìa khóa của bạn.</translation>
    </message>
    <message>
        <source>Get a key at aistudio.google.com/app/apikey. Stored in your keyring.</source>
        <translation>Lấy khóa tại aistudio.google.com/app/apikey. Được lưu trong chùm chìa khóa của bạn.</translation>
    </message>
    <message>
        <source>Get a key at console.anthropic.com/settings/keys. Stored in your keyring.</source>
        <translation>Lấy khóa tại console.anthropic.com/settings/keys. Được lưu trong chùm chìa khóa của bạn.</translation>
    </message>
    <message>
        <source>Get a key at openrouter.ai/keys. Stored in your keyring.</source>
        <translation>Lấy khóa tại openrouter.ai/keys. Được lưu trong chùm chìa khóa của bạn.</translation>
    </message>
    <message>
        <source>Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.</source>
        <translation>Chép ID mô hình bất kỳ từ openrouter.ai/models. Để trống để dùng mặc định hiện màu xám.</translation>
    </message>
    <message>
        <source>Leave blank to use the default shown in grey. Override to try a newer or stronger model.</source>
        <translation>Để trống để dùng mặc định hiện màu xám. Thay đổi để thử mô hình mới hơn hoặc mạnh hơn.</translation>
    </message>
    <message>
        <source>The system&apos;s own translation service is used. No API key required.</source>
        <translation>Dùng dịch vụ dịch riêng của hệ thống. Không cần khóa API.</translation>
    </message>
    <message>
        <source>This system has no translation service of its own. Choose an AI provider and add its key.</source>
        <translation>Hệ thống này không có dịch vụ dịch riêng. Hãy chọn nhà cung cấp AI và thêm khóa của họ.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translation settings</source>
        <translation>Cài đặt dịch</translation>
    </message>
    <message>
        <source>Choose a provider for translation</source>
        <translation>Chọn nhà cung cấp dịch</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Nhà cung cấp</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Chọn nhà cung cấp</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Khóa API</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Show key</source>
        <translation>Hiện khóa</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID mô hình</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Use the built-in default model</source>
        <translation>Dùng mô hình mặc định tích hợp</translation>
    </message>
    <message>
        <source>Couldn&apos;t save to the keyring</source>
        <translation>Không lưu được vào chùm chìa khóa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Hide key</source>
        <translation>Ẩn khóa</translation>
    </message>
</context>
<context>
    <name>UnifiedScrollingSpeedView</name>
    <message>
        <source>Scrolling Speed</source>
        <translation>Tốc độ cuộn</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>đặt lại</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>use from global</source>
        <translation>dùng cài đặt toàn cục</translation>
    </message>
</context>
<context>
    <name>UniversalBackForwardSection</name>
    <message>
        <source>Enable universal back and forward</source>
        <translation>Bật lùi và tiến toàn cục</translation>
    </message>
    <message>
        <source>Convert the back and forward side buttons to swiping gestures to allow universal back and forward functionality.</source>
        <translation>Chuyển các nút bên lùi và tiến thành cử chỉ vuốt để lùi và tiến ở mọi nơi.</translation>
    </message>
</context>
<context>
    <name>UseFromGlobalBadge</name>
    <message>
        <source>use from global</source>
        <translation>dùng cài đặt toàn cục</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePopoverView</name>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <source>Version %1 of %2 is available</source>
        <translation>Đã có phiên bản %1 của %2</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <translation>Đã có phiên bản mới của %1</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Cài bản cập nhật</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Cần cập nhật</translation>
    </message>
    <message>
        <source>Please update %1 to the latest version</source>
        <translation>Vui lòng cập nhật %1 lên phiên bản mới nhất</translation>
    </message>
    <message>
        <source>Please update %1 to stay compatible with your system</source>
        <translation>Vui lòng cập nhật %1 để giữ tương thích với hệ thống</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
</context>
<context>
    <name>WindowBrowserOverlayView</name>
    <message>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
</context>
<context>
    <name>WindowStackSelectorView</name>
    <message>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
</context>
</TS>
