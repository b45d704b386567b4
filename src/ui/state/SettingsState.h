#pragma once

#include "input/buttons/ButtonRecording.h"

#include <QObject>

// The device settings window's page and whether a mapping editor is recording a button. Both
// live in memory only: every start shows the scrolling page with recording off. Main thread.
class SettingsState : public QObject, public ButtonRecording {
    Q_OBJECT
    Q_PROPERTY(Navigation navigation READ navigation WRITE setNavigation NOTIFY navigationChanged)
    Q_PROPERTY(bool hasNavigation READ hasNavigation NOTIFY navigationChanged)
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)

public:
    enum class Navigation { scrolling, pointer, buttons, general };
    Q_ENUM(Navigation)

    explicit SettingsState(QObject* parent = nullptr) : QObject(parent) {}

    // The page shown; meaningful only while hasNavigation() (no page selected otherwise).
    Navigation navigation() const { return m_navigation; }
    bool hasNavigation() const { return m_hasNavigation; }
    void setNavigation(Navigation page);
    void clearNavigation();

    // While true the button actions leave every event alone, so the recorder sees the plain
    // button.
    bool recording() const override { return m_recording; }
    void setRecording(bool on);

signals:
    void navigationChanged();
    void recordingChanged();

private:
    Navigation m_navigation = Navigation::scrolling;
    bool m_hasNavigation = true;
    bool m_recording = false;
};
