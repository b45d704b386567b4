// Text recognition in a child process with its warm-up and popovers, and translation.
#include "app/Components.h"

#include "base/MainQueue.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/workspace/Workspace.h"
#include "screenshots/editor/ScreenshotEditors.h"
#include "shell/ShellHooks.h"
#include "textrecognition/CapturePopoverViews.h"
#include "textrecognition/TextRecognitionWarmup.h"
#include "textrecognition/TextRecognizer.h"
#include "textrecognition/translation/AITranslator.h"
#include "textrecognition/translation/APIKeyStore.h"
#include "textrecognition/translation/TranslatePopoverView.h"

#include <QLocale>

// Needs debugLog, screenshotEditors and hooks to be set already, because all three are
// dereferenced here. The recognizer is built before the warm-up, which takes a reference to it,
// and before the editors receive its raw pointer. Ownership of both new objects stays with
// Components.
void Components::wireTextRecognition()
{
    textRecognizer = std::make_unique<TextRecognizer>(TextRecognizer::Services{
        .launcher = platform.system.launcher,
        .scheduler = platform.system.scheduler,
        .paths = platform.system.paths,
        .debugLog = *debugLog,
        .toMain = [](std::function<void()> work) { MainQueue::async(std::move(work)); },
        .bundleIdentifier = AppInfoManager(platform.system.appInfo).bundleIdentifier()});
    recognitionWarmup = std::make_unique<TextRecognitionWarmup>(*textRecognizer, platform.system.scheduler);
    screenshotEditors->setRecognizer(textRecognizer.get());
    // Both warm-up hooks capture this and look up recognitionWarmup when they run, so the
    // Components object must still be alive whenever the shell calls them.
    hooks->startRecognitionWarmup = [this] { recognitionWarmup->start(); };
    hooks->recognitionWake = [this] { recognitionWarmup->run(QStringLiteral("wake")); };
    // A new view is made on each call and no pointer to it is kept here, so the caller of the hook
    // has to take ownership.
    hooks->recognizingView = [] { return new RecognizingPopoverView; };
    Workspace& workspace = platform.desktop.workspace;
    // Capturing the local reference by reference is sound after this function returns: the capture
    // refers to the platform's workspace itself, not to the local name.
    hooks->textDetectedView = [&workspace](const std::optional<QString>& text) {
        return new TextDetectedPopoverView(text,
                                           [&workspace](const QUrl& url) { return workspace.openUrl(url); });
    };
}

void Components::wireTranslation()
{
    const auto onMainThread = [](std::function<void()> work) { MainQueue::async(std::move(work)); };
    // Translation: the popover that the translate capture action opens.
    translationKeys = std::make_unique<APIKeyStore>(platform.system.secrets);
    // Built after translationKeys, which it is given by reference. The two language entries are
    // functions rather than values, so a change of locale is seen at the next call; one asks the
    // system's locale, the other the application's default QLocale.
    translator = std::make_unique<AITranslator>(AITranslator::Services{
        .network = platform.system.network,
        .preferences = *preferenceStore,
        .keys = *translationKeys,
        .debugLog = *debugLog,
        .endpoints = TranslationEndpoints::build(),
        .queue = onMainThread,
        .preferredLanguages = [] { return QLocale::system().uiLanguages(); },
        .interfaceLanguage = [] { return QLocale().bcp47Name(); },
    });
    // Builds a popover per call around the same preferences, key store and translator, so these
    // must outlive the popovers that refer to them.
    hooks->translateView = [this](const std::optional<QString>& text,
                                  std::function<void(bool)> onSettingsVisibilityChanged) -> QWidget* {
        return new TranslatePopoverView(
            TranslationServices{
                .preferences = *preferenceStore,
                .keys = *translationKeys,
                .system = this->platform.system.translation,
                .ai = *translator,
                .pasteboard = this->platform.desktop.pasteboard,
                .debugLog = *debugLog,
                .scheduler = this->platform.system.scheduler,
                .queue = [](std::function<void()> work) { MainQueue::async(std::move(work)); }},
            text, std::move(onSettingsVisibilityChanged));
    };
}
