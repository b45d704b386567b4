/*
 * Shows Qt's file dialog so that it can return a folder as well as a file. open() builds the
 * dialog through makeDialog() and returns while it is on screen. The outcome arrives either from
 * the accept() override, for a folder, or from the finished signal, for everything else. Both go
 * through finish(), which lets only the first one reach the caller.
 */
#include "platform/alerts/linux/QtOpenPanels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Open with a folder selected chooses the folder instead of entering it; a file is chosen as
// the standard dialog chooses it.
class FileOrFolderDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    std::function<void(OpenPanelResult)> done;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && QFileInfo(files.constFirst()).isDir()) {
            // Reported before QDialog::accept(), which emits finished: the handler then calls
            // finish() again and finds `done` already empty. Calling QFileDialog::accept() here
            // would enter the folder instead.
            finish(OpenPanelResult(std::optional<QString>(files.constFirst())));
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

    void finish(OpenPanelResult result)
    {
        // `done` is emptied before the call, so a callback that leads back here cannot run twice.
        if (auto call = std::exchange(done, nullptr))
            call(std::move(result));
    }
};

QWidget* widgetOf(QWindow* window)
{
    // Needed for more than speed: a widget without a native window has a null handle and would
    // match a null `window`.
    if (!window)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

}  // namespace

QtOpenPanels::QtOpenPanels(std::optional<QStringList> applicationFolders)
    : m_applicationFolders(std::move(applicationFolders))
{}

QFileDialog* QtOpenPanels::makeDialog(QWindow* window, std::function<void(OpenPanelResult)> done) const
{
    QWidget* parent = widgetOf(window);
    auto* dialog = new FileOrFolderDialog(parent);
    dialog->done = std::move(done);
    // The dialog deletes itself when closed, so callers must not delete it afterwards or keep the
    // pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The accept() override and the sidebar entries depend on Qt's own dialog.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));

    QList<QUrl> sidebar = dialog->sidebarUrls();
    // An empty list given to the constructor adds no folders; only an absent one selects the
    // standard locations.
    const QStringList folders = m_applicationFolders
                                    ? *m_applicationFolders
                                    : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : folders) {
        const QUrl url = QUrl::fromLocalFile(folder);
        // Skips folders that do not exist and those already listed, so a folder that occurs twice
        // in the list appears once.
        if (QFileInfo(folder).isDir() && !sidebar.contains(url))
            sidebar.append(url);
    }
    dialog->setSidebarUrls(sidebar);

    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog](int code) {
        if (code != QDialog::Accepted) {
            dialog->finish(OpenPanelResult(std::optional<QString>()));
            return;
        }
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty()) {
            dialog->finish(OpenPanelResult(std::optional<QString>()));
            return;
        }
        // The file may have gone since it was chosen; the caller then gets an error, not a cancel.
        if (!QFileInfo::exists(files.constFirst())) {
            dialog->finish(OpenPanelResult(
                Error{QCoreApplication::translate("OpenPanels", "The file “%1” doesn’t exist.")
                          .arg(files.constFirst())}));
            return;
        }
        dialog->finish(OpenPanelResult(std::optional<QString>(files.constFirst())));
    });
    return dialog;
}

void QtOpenPanels::open(QWindow* window, std::function<void(OpenPanelResult)> done)
{
    QFileDialog* dialog = makeDialog(window, std::move(done));
    dialog->open();
}
