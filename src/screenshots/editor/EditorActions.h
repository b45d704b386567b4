#pragma once

#include "base/Result.h"
#include "base/Scheduler.h"
#include "screenshots/annotation/Annotation.h"
#include "screenshots/annotation/ImageEncoding.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DebugLog;
class EditorTextRecognizer;
class ImageWorkQueue;
class NotificationCenter;
class PreferenceStore;
class ScreenshotEditingState;
struct Platform;

// The file work of the editor's saves and copies, replaceable so that tests can make it fail.
// Called on the image-work queue.
struct EditorFiles {
    std::function<std::optional<QByteArray>(const QImage&, ImageFileFormat)> encode = encodeImage;
    // Whether `encode` can write the format on this system.
    std::function<bool(ImageFileFormat)> canEncode = canEncodeImageFormat;
    // Replaces the file at the path atomically (see writeFileAtomically).
    std::function<Status(const QString&, const QByteArray&)> replace;
    // Creates a new file atomically, never replacing one (see writeNewFileAtomically).
    std::function<Status(const QString&, const QByteArray&, bool* nameTaken)> create;
    std::function<bool(const QString& folder)> makeFolder;

    static EditorFiles standard();
};

// What every editor window works with. All of it outlives the windows.
struct EditorServices {
    Platform& platform;
    PreferenceStore& preferences;
    ImageWorkQueue& imageWork;
    NotificationCenter& notifications;
    DebugLog& debugLog;
    ScreenshotEditingState& state;
    // The registered text recogniser, or none yet.
    std::function<EditorTextRecognizer*()> recognizer;
    EditorFiles files = EditorFiles::standard();
};

// The editor's ways out: save over the opened file, save as, copy, and the edited copy in the
// screenshot folder. Each renders the list it is given on the main thread and hands encoding
// and writing to the image-work queue; none needs the window once it has started, so a copy
// still writes its edited copy after the window closed. Main thread only.
namespace EditorActions {

// "2025-03-04 09.05.07": local time, fixed digits whatever the user's locale.
QString stamp(TimePoint moment);
// "Screenshot <stamp> - Edited.png" and "Screenshot <stamp>.png".
QString editedCopyName(TimePoint moment);
QString screenshotName(TimePoint moment);

// The screenshot folder, or none (with the info line) when its preference is empty or not
// an absolute path: nothing is then written into the working folder.
std::optional<QString> screenshotFolder(const EditorServices& services);

// How a save ended: the path written, or none (failed, cancelled, nothing written).
using SaveDone = std::function<void(const std::optional<QString>& savedTo)>;

// Overwrites the opened file at `path` in the format of its extension ("editorSave"): a
// temporary file renamed over it, so a failure leaves the original whole. Toasts "Saved" or
// "Failed to save". When this system cannot write that format (or the extension names none),
// the file is left alone and the user is offered a PNG beside it under a new name instead.
void saveOverFile(const EditorServices& services, const QImage& rendered, const QString& path,
                  SaveDone done = {});
// Asks where (the save panel) and writes there ("editorSaveAs"), replacing only the file the
// user chose: in the format of the chosen name's extension when it can be written, else as
// PNG with ".png" added to the name.
void saveAs(const EditorServices& services, const QImage& rendered, bool hasAnnotations, SaveDone done = {});
// The first of "<name>.png", "<name> 2.png", "<name> 3.png", ... beside `path` (whose
// extension is dropped) that names no file yet.
QString pngPathBeside(const QString& path);
// Writes "Screenshot <stamp> - Edited.png" into the screenshot folder ("editorSaveEdited"),
// never replacing a file: a taken name moves the stamp on by a second. Renders the list when
// no PNG is given.
void saveEdited(const EditorServices& services, const QImage& image, const QList<Annotation>& annotations,
                std::optional<QByteArray> png = std::nullopt);
// Puts the rendered image on the clipboard as PNG ("editorCopy"); then, when `editedCopy`,
// writes the same bytes as the edited copy.
void copyToClipboard(const EditorServices& services, const QImage& rendered,
                     const QList<Annotation>& annotations, bool editedCopy);

}  // namespace EditorActions
