/*
 * Builds a save dialog from the request, runs it until the user answers, and turns the answer into
 * a path or none.
 */
#include "platform/alerts/linux/QtSavePanels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::unique_ptr<QFileDialog> QtSavePanels::makeDialog(const SavePanelRequest& request)
{
    auto dialog = std::make_unique<QFileDialog>();
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setNameFilter(QCoreApplication::translate("SavePanels", "PNG image (*.png)"));
    dialog->setDefaultSuffix(QStringLiteral("png"));
    // ReadOnly takes away the dialog's means of creating folders; it does not prevent choosing a
    // file to save.
    dialog->setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);
    // An empty or missing folder is passed over, leaving Qt's own starting folder.
    if (!request.directory.isEmpty() && QFileInfo(request.directory).isDir())
        dialog->setDirectory(request.directory);
    dialog->selectFile(request.proposedName);
    return dialog;
}

std::optional<QString> QtSavePanels::runModal(const SavePanelRequest& request)
{
    const std::unique_ptr<QFileDialog> dialog = makeDialog(request);
    dialog->raise();
    dialog->activateWindow();
    // The list is checked as well, because constFirst() must not be called on an empty one.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}
