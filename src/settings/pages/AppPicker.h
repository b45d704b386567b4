#pragma once

#include "ui/kit/PageKit.h"

#include <QDialog>
#include <QWidget>

class AppPickerState;
class QComboBox;
class SchemeState;

// The "Configure for" box: "All Apps", then the "Configured", "Running" and "Installed"
// sections (headers that cannot be chosen) with each application's icon and name. Each
// showing loads the installed applications on the next turn of the main loop. The empty
// identifier stands for "All Apps"; one in no list shows an empty box and is kept.
class AppPicker : public QWidget {
    Q_OBJECT
public:
    explicit AppPicker(AppPickerState& state, QWidget* parent = nullptr);
    QComboBox* box() const { return m_box; }
    const QString& selectedApp() const { return m_selected; }
    void setSelectedApp(const QString& identifier);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    AppPickerState* m_state;
    QComboBox* m_box;
    QString m_selected;
};

// The window-modal sheet over the settings window that chooses the application whose scheme
// the pages edit. It starts at the current application; only "OK" stores the choice (on the
// next turn of the main loop); closing it any other way writes nothing.
class AppPickerSheet : public QDialog {
    Q_OBJECT
public:
    AppPickerSheet(AppPickerState& state, SchemeState& schemeState, QWidget* parent);
    AppPicker* picker() const { return m_picker; }
    QPushButton* okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    SchemeState* m_schemeState;
    AppPicker* m_picker;
    QPushButton* m_ok;
};

// The application half of the scheme indicator: a small secondary button with the chosen
// application's name (its identifier when no folder holds it, "All Apps" without one), one
// line cut at 150 pixels, that opens the picker sheet.
class AppIndicator : public SecondaryButton {
    Q_OBJECT
public:
    static constexpr int kMaximumTextWidth = 150;
    AppIndicator(AppPickerState& state, SchemeState& schemeState, QWidget* parent = nullptr);
    // The full text, before it is cut to fit.
    const QString& fullText() const { return m_fullText; }
    AppPickerSheet* sheet() const { return m_sheet; }

private:
    void refresh();

    AppPickerState* m_state;
    SchemeState* m_schemeState;
    QString m_fullText;
    AppPickerSheet* m_sheet = nullptr;
};
