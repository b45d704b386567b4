/*
 * Turns a dialog made by the factory into a self-deleting, window-modal sheet, opens it and
 * reports its closing.
 */
#include "settings/buttons/ActionSheet.h"

#include "ui/kit/Sheet.h"

#include <QDialog>

QDialog* openActionSheet(const ActionSheetFactory& factory, QWidget* parent, Binding<MappingAction> selected,
                         const QObject* context, std::function<void()> finished)
{
    if (!factory)
        return nullptr;
    QDialog* sheet = factory(parent, std::move(selected));
    if (!sheet)
        return nullptr;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    // Connected before the sheet opens, so that even an immediate close is heard; the result code
    // is ignored.
    QObject::connect(sheet, &QDialog::finished, context, [finished = std::move(finished)](int) {
        if (finished)
            finished();
    });
    if (auto* editorsSheet = qobject_cast<Sheet*>(sheet))
        editorsSheet->present();
    else
        sheet->open();
    return sheet;
}
