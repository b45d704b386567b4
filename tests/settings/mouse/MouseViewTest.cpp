/*
 * Drives the whole mouse page in a shown window: the application bar, the speed row and the
 * handling of the wheel. The fixture builds the page over the shared test state and supplies
 * factories for its two embedded views. The tests then click or turn the wheel on the real widgets
 * and compare slider values, scroll positions, the selected application and the stored JSON. After
 * an input that changes the selected application, settle() has to run before the speed row is
 * read.
 */
#include "MouseFixture.h"

#include "editors/ButtonsSettingsState.h"
#include "ui/kit/Sheet.h"
#include "editors/mousemap/MouseMapView.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/mouse/MouseOptionView.h"
#include "settings/mouse/MouseView.h"
#include "ui/kit/PageControls.h"
#include "ui/state/SettingsState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

using namespace std::chrono_literals;

struct MouseViewFixture : MouseFixture {
    ButtonsSettingsState buttons{schemeState, deviceState, configuration, manager};
    SettingsState settingsState;
    // Declared after the states it is built from, so it is destroyed before them.
    std::unique_ptr<MouseView> page;

    explicit MouseViewFixture(const QString& schemes, bool withMouse = true)
        : MouseFixture(schemes, withMouse)
    {
        // Both applications are installed before the page is built; they become the two buttons of
        // its bar.
        install(QStringLiteral("editor"), QStringLiteral("Editor"));
        install(QStringLiteral("player"), QStringLiteral("Player"));
        page = std::make_unique<MouseView>(MouseView::Services{
            .state = buttons,
            .scrolling = scrolling,
            .selector = {.sources = sources, .scheduler = sim.scheduler, .windowServer = sim.windowServer},
            .mouseMap = [this](QWidget* parent) -> QWidget* {
                // The factories capture this, so the fixture must stay in place for as long as the
                // page may call them.
                return new MouseMapView(
                    {.state = buttons,
                     .deviceState = deviceState,
                     .configuration = configuration,
                     .actionSelection = {.preferences = preferences,
                                         .openPanels = sim.openPanels,
                                         .systemLog = sim.systemLog,
                                         .logSubsystem = QStringLiteral("com.tervalin.Tervalin")},
                     .scheduler = sim.scheduler},
                    parent);
            },
            .assignedActions = [this](QWidget* parent) -> QWidget* {
                // The sheet, recorder and picker hooks stay empty, as no test here opens those
                // dialogs.
                return new AssignedActionsView({.state = buttons,
                                                .deviceState = deviceState,
                                                .configuration = configuration,
                                                .settingsState = settingsState,
                                                .preferences = sim.preferences,
                                                .actionSheet = {},
                                                .recorder = {},
                                                .actionPicker = {}},
                                               parent);
            },
        });
        page->resize(800, 600);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        advance(0ms);
    }
};

TEST(MouseViewTest, TheBarChoosesTheApplicationOfTheSpeedRow)
{
    // The only scheme belongs to the player. The row therefore reads 4 while no application is
    // chosen and 9 once the player is, which shows that it follows the bar.
    MouseViewFixture f(QStringLiteral("[%1]").arg(mouseAppScheme(
        "player",
        R"(, "buttons": {"mappings": [{"button": 3, "action": "none"}]}, "scrolling": {"smoothSpeed": 9})")));
    // An assertion rather than an expectation, because the clicks below index both buttons.
    ASSERT_EQ(f.page->appSelector()->appButtons().size(), 2);
    ASSERT_TRUE(qobject_cast<MouseMapView*>(f.page->mouseMap()));
    ASSERT_TRUE(qobject_cast<AssignedActionsView*>(f.page->assignedActions()));
    EXPECT_GE(f.page->width(), 500);
    EXPECT_EQ(f.page->appSelector()->width(), 70);
    UnifiedScrollingSpeedView* speed = f.page->options()->speedRow();
    EXPECT_DOUBLE_EQ(speed->slider()->value(), 4);
    f.save(*f.page, QStringLiteral("mouse-page-device.png"));

    // The player, which has a scheme of its own, stands first in the bar although the editor was
    // installed before it.
    QTest::mouseClick(f.page->appSelector()->appButtons()[0], Qt::LeftButton);
    EXPECT_EQ(f.buttons.selectedApp(), QStringLiteral("player"));
    f.settle();
    EXPECT_DOUBLE_EQ(speed->slider()->value(), 9);
    EXPECT_FALSE(speed->resetButton()->isHidden());

    QTest::mouseClick(f.page->appSelector()->appButtons()[1], Qt::LeftButton);
    f.settle();
    EXPECT_EQ(f.buttons.selectedApp(), QStringLiteral("editor"));
    EXPECT_FALSE(speed->useFromGlobal()->isHidden());
    EXPECT_EQ(speed->useFromGlobal()->text(), "(use from global)");
    // The editor has no settings yet, so this move creates its scrolling section: one move to 2
    // stores both the speed and the smooth speed.
    speed->slider()->moveTo(2);
    f.settle();
    EXPECT_FALSE(speed->resetButton()->isHidden());
    EXPECT_EQ(f.appSection(QStringLiteral("editor"), "scrolling"),
              R"({"speed":{"vertical":25.6},"smoothSpeed":{"vertical":2}})");
    QScrollBar* scroll = f.page->formArea()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    f.save(*f.page, QStringLiteral("mouse-page-application.png"));
}

// A wheel notch over the widget, handed on as the application hands on the window system's
// wheel events: to the widget under the pointer, then to its parents until one accepts it.
void turnWheelOver(QWidget* target)
{
    const QPointF centre = QRectF(target->rect()).center();
    // Each widget on the way up gets a fresh event with the position mapped into its own
    // coordinates, while the global position stays the same.
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        const QPointF local = target->mapTo(widget, centre);
        QWheelEvent wheel(local, target->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A new event counts as accepted. Without this, a widget that leaves the event untouched
        // would seem to have consumed it, and the walk would end there.
        wheel.ignore();
        QApplication::sendEvent(widget, &wheel);
        // The walk ends at the window even if that has a parent, so the notch does not cross into
        // another window.
        if (wheel.isAccepted() || widget->isWindow())
            return;
    }
}

TEST(MouseViewTest, TheWheelScrollsThePageOverAnUnfocusedSlider)
{
    MouseViewFixture f(
        QStringLiteral("[%1]").arg(mouseAppScheme("player", R"(, "scrolling": {"smoothSpeed": 4})")));
    // Small enough for the form to need its scroll bar.
    f.page->resize(500, 300);
    f.settle();
    QSlider* slider = f.page->options()->speedRow()->slider()->slider();
    QScrollBar* scroll = f.page->formArea()->verticalScrollBar();
    f.page->formArea()->ensureWidgetVisible(slider);
    ASSERT_GT(scroll->maximum(), scroll->value()) << "the page must be able to scroll further";
    const int position = slider->value();
    const int scrolled = scroll->value();
    ASSERT_FALSE(slider->hasFocus());

    // The unfocused slider has to leave the event ignored; only then does it climb to the scroll
    // area.
    turnWheelOver(slider);
    EXPECT_EQ(slider->value(), position);
    EXPECT_GT(scroll->value(), scrolled);

    // With the focus the same notch belongs to the slider, and the page must stay where it is.
    slider->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(slider->hasFocus());
    const int scrolledThen = scroll->value();
    turnWheelOver(slider);
    EXPECT_NE(slider->value(), position);
    EXPECT_EQ(scroll->value(), scrolledThen);
}

TEST(MouseViewTest, FitsTheSmallestPageForTheDefaultMouse)
{
    MouseViewFixture f(QStringLiteral("[]"), false);
    f.page->resize(500, 300);
    f.settle();
    // A resize is held to the widget's minimum size, so a page that needed more room would come
    // out larger than asked.
    EXPECT_EQ(f.page->size(), QSize(500, 300));
    EXPECT_TRUE(f.page->appSelector()->globalButton()->isSelected());
    f.save(*f.page, QStringLiteral("mouse-page-default-mouse-small.png"));
}

}  // namespace
