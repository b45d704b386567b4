#pragma once

#include "base/Scheduler.h"
#include "input/devices/KnownDevices.h"

#include <QAbstractButton>
#include <QObject>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

class QPainter;
class WindowServer;
class WindowVisibility;
class QVariantAnimation;

// One expanding ring of a hot-spot: after its delay it grows from scale 1 to 2.5 while it
// fades from 0.6 to 0, over 1.5 s eased out, again and again, on the scheduler's clock; its
// hot-spot calls advance() on each frame. stop() puts the ring back to its start.
class PulsingWave : public QObject {
    Q_OBJECT
public:
    static constexpr double kStartScale = 1.0;
    static constexpr double kEndScale = 2.5;
    static constexpr double kStartOpacity = 0.6;
    static constexpr std::chrono::milliseconds kDuration{1500};
    static constexpr double kDiameter = 20;

    PulsingWave(std::chrono::milliseconds delay, Scheduler& scheduler, QObject* parent = nullptr);
    ~PulsingWave() override;

    double scale() const { return m_scale; }
    double opacity() const { return m_opacity; }
    std::chrono::milliseconds delay() const { return m_delay; }
    // Whether the endless animation runs (the delay is over).
    bool isRunning() const;
    // Whether it runs or waits for its delay.
    bool isStarted() const { return m_started; }

    void start();
    void stop();
    // Takes the ring to where the clock says it is (nothing while it waits for its delay).
    void advance();
    // The ring about `centre`, stroked blue 2 wide, scaled and faded.
    void paint(QPainter& painter, QPointF centre) const;

signals:
    void changed();

private:
    void setProgress(double t);

    std::chrono::milliseconds m_delay;
    Scheduler& m_scheduler;
    QVariantAnimation* m_animation;  // the easing and the loop, its time set by advance()
    MonotonicTime m_runsFrom;
    double m_progress = 0;
    double m_scale = kStartScale;
    double m_opacity = kStartOpacity;
    bool m_started = false;
};

// The hot-spot of one button: three rings half a second apart under a blue dot with a white
// ring. The rings run only while the hot-spot is shown and, given the window server, while its
// window is visible (not hidden, minimised or fully covered); afresh each time they start.
// They advance 20 times a second on frames shared by all hot-spots. A click on the dot runs
// the action; the tooltip names the button.
class PulsingWaveButton : public QAbstractButton {
    Q_OBJECT
public:
    // Large enough for a ring at its largest.
    static constexpr int kSide = 56;
    static constexpr double kDotDiameter = 16;

    PulsingWaveButton(MouseButton button, Scheduler& scheduler, WindowServer* windowServer,
                      QWidget* parent = nullptr);

    MouseButton button() const { return m_button; }
    const std::array<PulsingWave*, 3>& rings() const { return m_rings; }
    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Starts or stops the rings as the hot-spot and its window are shown.
    void followVisibility();
    // Advances the rings at the next frame, and again after it.
    void armFrame();

    MouseButton m_button;
    Scheduler& m_scheduler;
    Timer m_frames;
    std::array<PulsingWave*, 3> m_rings{};
    WindowVisibility* m_windowVisibility = nullptr;
};
