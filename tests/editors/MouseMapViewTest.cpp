#include "EditorsFixture.h"

#include "ui/kit/Sheet.h"
#include "editors/actions/ActionCell.h"
#include "editors/mousemap/ConnectionLinesView.h"
#include "editors/mousemap/GestureDirectionsPreviewLite.h"
#include "editors/mousemap/KnownDeviceManager.h"
#include "editors/mousemap/MouseMapCards.h"
#include "editors/mousemap/MouseMapView.h"
#include "editors/mousemap/PulsingWave.h"
#include "ui/kit/IconCatalogue.h"

#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace {

using Simple = MappingAction::SimpleAction;

const QString kApp = QStringLiteral("com.example.Editor");

QString scheme(const char* condition, const char* mappings)
{
    return QStringLiteral(R"({"if": {%1}, "buttons": {"mappings": %2}})")
        .arg(QLatin1String(condition), QLatin1String(mappings));
}

// The map in a shown window over the button settings of a configuration; a stub
// modifier-combination sheet that counts what it was made for.
struct MapViewFixture : ButtonsFixture {
    QList<MouseButton> sheetsMade;
    ModifierMappingSheetFactory factory = [this](MouseButton button, std::function<void()> close,
                                                 QWidget* presenter) {
        sheetsMade.append(button);
        closeSheet = std::move(close);
        return new Sheet(presenter, QSize(300, 200));
    };
    std::function<void()> closeSheet;
    QWidget window;
    MouseMapView* map;

    explicit MapViewFixture(const QString& schemes, bool withMouse = true, bool withFactory = true)
        : ButtonsFixture(schemes, withMouse)
    {
        map = new MouseMapView({.state = state,
                                .deviceState = deviceState,
                                .configuration = configuration,
                                .actionSelection = {.preferences = preferences,
                                                    .openPanels = sim.openPanels,
                                                    .systemLog = sim.systemLog,
                                                    .logSubsystem = QStringLiteral("test")},
                                .scheduler = sim.scheduler,
                                .modifierMappingSheet = withFactory ? &factory : nullptr},
                               &window);
        window.resize(700, MouseMapView::kAreaHeight + 2 * MouseMapView::kVerticalPadding);
        map->resize(window.size());
        window.show();
        settle();
    }

    void save(const QString& name)
    {
        QImage image(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(window.palette().color(QPalette::Window));
        window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        ASSERT_TRUE(image.save(outputPath(name)));
    }

    void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }
};

// The test mouse's scheme with one mapping per kind of card.
const char* kEveryKind = R"([
    {"button": 0, "control": true, "action": "launchpad"},
    {"button": 1, "action": "media.mute"},
    {"button": 2, "action": "desktopDownloadGesture"},
    {"button": 3, "action": "auto"},
    {"button": 4, "action": {"customGesture": "GONE"}}])";

TEST(MouseMapView, defaultMouseWithoutDeviceShowsTheFallbackPictureAndSpots)
{
    MapViewFixture f(QStringLiteral("[]"), false);
    EXPECT_EQ(f.map->height(), 536);
    const MouseMapGeometry::Layout layout = MouseMapGeometry::layout(
        QSizeF(700, 520), QSizeF(IconCatalogue::naturalSize(QStringLiteral("mouse image example"))), {});
    // The area lies below the top padding.
    const QPointF padding(0, MouseMapView::kVerticalPadding);
    EXPECT_EQ(f.map->picture()->geometry(), layout.picture.translated(padding).toAlignedRect());
    for (const MouseButton button : kAllMouseButtons)
        EXPECT_EQ(f.map->hotSpot(button)->geometry().center() + QPoint(1, 1),
                  (layout.hotSpot(button) + padding).toPoint());
    EXPECT_EQ(f.map->lines()->polylines(), layout.connectionPolylines());
    f.save(QStringLiteral("mouse-map-default-mouse.png"));
}

TEST(MouseMapView, cardsShowWhatEachButtonDoes)
{
    MapViewFixture f(QStringLiteral("[%1]").arg(scheme(EDITORS_MOUSE, kEveryKind)));
    using Content = MouseButtonInfoCard::Content;
    EXPECT_EQ(f.map->card(MouseButton::rightClickButton)->content(), Content::action);
    EXPECT_EQ(f.map->card(MouseButton::rightClickButton)->item().title, QStringLiteral("Mute / unmute"));
    EXPECT_EQ(f.map->card(MouseButton::middleClickButton)->content(), Content::gesture);
    // Default shows the empty card; a gesture no longer stored shows its icon and title.
    EXPECT_EQ(f.map->card(MouseButton::leftBottomButton)->content(), Content::unassigned);
    EXPECT_EQ(f.map->card(MouseButton::leftTopButton)->content(), Content::action);
    EXPECT_EQ(f.map->card(MouseButton::leftTopButton)->item().title, QStringLiteral("Custom Gesture: GONE"));
    EXPECT_EQ(f.map->card(MouseButton::leftClickButton), nullptr);

    const QList<ModifierSlotRow*>& rows = f.map->leftCard()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0]->isAssigned());
    EXPECT_EQ(rows[0]->actionText(), actionDisplayInfo(Simple::launchpad, f.preferences.preferences()).title);
    EXPECT_FALSE(rows[1]->isAssigned());
    EXPECT_EQ(rows[1]->actionText(), QStringLiteral("Click to assign"));
}

TEST(MouseMapView, knownDevicePlacesItsSpotsOnItsPicture)
{
    MapViewFixture f(QStringLiteral("[%1]").arg(
        scheme(R"("device": {"vendorID": 1133, "productID": 45108})", kEveryKind)));
    const KnownDeviceManager catalogue(std::nullopt, [](const QString&) {});
    const DevicePtr device = Device::create(
        &f.manager,
        std::make_shared<PointerDevice>(
            makeSimHidServiceClient({{{"VendorID", 1133}, {"ProductID", 45108}}, {}})),
        {.preferences = f.preferences, .hid = f.sim.hid, .log = {}, .knownDevices = &catalogue});
    f.deviceState.setCurrentDevice(device);
    f.settle();

    const QRect picture = f.map->picture()->geometry();
    EXPECT_NEAR(static_cast<double>(picture.width()) / picture.height(), 1.2, 0.02);
    const QPointF side =
        QPointF(picture.topLeft()) + QPointF(0.45 * picture.width(), 0.46 * picture.height());
    EXPECT_LE(
        (QPointF(f.map->hotSpot(MouseButton::leftTopButton)->geometry().center()) - side).manhattanLength(),
        3);

    // One slot assigned, one not; the hovered card as it looks once grown.
    MouseButtonInfoCard* right = f.map->card(MouseButton::rightClickButton);
    QEnterEvent enter(QPointF(70, 70), QPointF(70, 70), QPointF(70, 70));
    QCoreApplication::sendEvent(right, &enter);
    EXPECT_TRUE(right->hover().isHovered());
    right->hover().animation()->setCurrentTime(right->hover().animation()->duration());
    EXPECT_DOUBLE_EQ(right->hover().scale(), MouseButtonInfoCard::kHoverScale);
    f.save(QStringLiteral("mouse-map-known-device.png"));
}

TEST(MouseMapView, anApplicationsCardUsingTheGlobalMappingChangesOnlyItsTitleColour)
{
    MapViewFixture f(
        QStringLiteral("[%1, %2]")
            .arg(scheme(EDITORS_MOUSE, R"([{"button": 1, "action": "launchpad"},
                                                       {"button": 2, "action": "showDesktop"}])"),
                 scheme(EDITORS_MOUSE ", " EDITORS_APP, R"([{"button": 1, "action": "media.mute"}])")));
    MouseButtonInfoCard* middle = f.map->card(MouseButton::middleClickButton);
    const ActionItem globalItem = middle->item();
    const QColor ownColour = middle->titleColor();
    EXPECT_FALSE(middle->isUsingGlobal());

    f.state.setSelectedApp(kApp);
    f.settle();
    EXPECT_TRUE(middle->isUsingGlobal());
    EXPECT_EQ(middle->item(), globalItem);
    EXPECT_NE(middle->titleColor(), ownColour);
    EXPECT_FALSE(f.map->card(MouseButton::rightClickButton)->isUsingGlobal());
    EXPECT_EQ(f.map->card(MouseButton::rightClickButton)->item().title, QStringLiteral("Mute / unmute"));
    f.save(QStringLiteral("mouse-map-application.png"));
}

TEST(MouseMapView, tapsOpenTheirSheetsAndChoicesWrite)
{
    MapViewFixture f(QStringLiteral("[%1]").arg(scheme(
        EDITORS_MOUSE,
        R"([{"button": 1, "command": true, "action": "none"}, {"button": 2, "action": "launchpad"}])")));

    // No plain mapping: the registered sheet, closed by its callback.
    f.click(f.map->card(MouseButton::rightClickButton));
    EXPECT_EQ(f.sheetsMade, QList<MouseButton>{MouseButton::rightClickButton});
    EXPECT_EQ(f.map->operations().selectedButton, MouseButton::rightClickButton);
    ASSERT_NE(f.map->modifierMappingSheet(), nullptr);
    f.closeSheet();
    f.settle();
    EXPECT_EQ(f.map->operations().selectedButton, std::nullopt);
    EXPECT_EQ(f.map->modifierMappingSheet(), nullptr);

    // A plain mapping: the full choice; Disable is written in place of it.
    f.click(f.map->hotSpot(MouseButton::middleClickButton));
    ActionSelectionView* sheet = f.map->actionSelectionSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_GT(sheet->sectionIds().size(), 1);
    sheet->disableEntry()->click();
    f.settle();
    EXPECT_EQ(f.map->actionSelectionSheet(), nullptr);
    EXPECT_EQ(f.body(0), R"({"buttons":{"mappings":[{"button":1,"command":true,"action":"none"},)"
                         R"({"button":2,"repeat":false,"command":false,"shift":false,"option":false,)"
                         R"("control":false,"action":"none"}]}})");

    // A slot: gestures only.
    f.click(f.map->leftCard()->rows()[1]);
    sheet = f.map->actionSelectionSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->sectionIds().size(), 1);
    EXPECT_TRUE(f.map->operations().presentingForLeftClickModifier);
    sheet->close();
    f.settle();
    EXPECT_FALSE(f.map->operations().showActionSelection);
}

// A click on a hot-spot's ring taps its button, also where the ring lies inside a neighbour's
// square (the right and middle hot-spots lie close together).
TEST(MouseMapView, aClickOnEachHotSpotTapsItsButton)
{
    MapViewFixture f(QStringLiteral("[%1]").arg(scheme(EDITORS_MOUSE, "[]")));
    for (const MouseButton button : kAllMouseButtons) {
        if (button == MouseButton::leftClickButton)
            continue;
        const PulsingWaveButton* spot = f.map->hotSpot(button);
        const QPoint centre = spot->mapTo(&f.window, spot->rect().center());
        f.sheetsMade.clear();
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, centre);
        f.settle();
        EXPECT_EQ(f.sheetsMade, QList<MouseButton>{button}) << int(button);
        if (f.closeSheet)
            f.closeSheet();
        f.settle();
    }
}

TEST(MouseMapView, withoutARegisteredSheetATapSelectsNothing)
{
    MapViewFixture f(QStringLiteral("[%1]").arg(scheme(EDITORS_MOUSE, "[]")), true, false);
    f.click(f.map->card(MouseButton::leftTopButton));
    EXPECT_EQ(f.map->operations().selectedButton, std::nullopt);
    EXPECT_EQ(f.map->modifierMappingSheet(), nullptr);
}

TEST(MouseMapView, eachChangeRebuildsOnce)
{
    MapViewFixture f(QStringLiteral("[%1, %2, %3]")
                         .arg(scheme(EDITORS_MOUSE, R"([{"button": 2, "action": "launchpad"}])"),
                              scheme(EDITORS_MOUSE ", " EDITORS_APP, "[]"),
                              scheme(EDITORS_DEFAULT_MOUSE, "[]")));
    const auto rebuildsOf = [&](const std::function<void()>& change) {
        const int before = f.map->rebuildCount();
        change();
        f.settle();
        f.settle();
        return f.map->rebuildCount() - before;
    };
    EXPECT_EQ(rebuildsOf([&] { f.state.setSelectedApp(kApp); }), 1);
    EXPECT_EQ(rebuildsOf([&] { f.state.setSelectedApp(std::nullopt); }), 1);
    EXPECT_EQ(
        rebuildsOf([&] { f.state.addMapping(mappingFrom(R"({"button": 3, "action": "media.mute"})")); }), 1);
    EXPECT_EQ(rebuildsOf([&] { f.deviceState.setDefaultMouseSelected(true); }), 1);
    // Reading the edited mappings of an application without a scheme creates it: one more.
    const qsizetype schemes = f.schemeCount();
    EXPECT_EQ(rebuildsOf([&] { f.state.setSelectedApp(QStringLiteral("com.example.New")); }), 2);
    EXPECT_EQ(f.schemeCount(), schemes + 1);
    EXPECT_EQ(rebuildsOf([] {}), 0);
}

// Whether anything is drawn inside a frame of the image.
bool drawnIn(const QImage& image, const QRectF& frame)
{
    const QRect pixels = frame.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST(GestureDirectionsPreviewLite, drawsOnlyTheSetDirectionsEachAtItsSide)
{
    GestureInfo info;
    info.topAction = MappingAction(Simple::mediaMute);
    info.rightAction = MappingAction(Simple::launchpad);
    GestureDirectionsPreviewLite preview(info, 0.2, 0.24, 0.87);
    preview.resize(118, 118);
    QImage image(118, 118, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    preview.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    const GesturePreviewLayout layout = preview.layoutFor(QSizeF(118, 118));
    EXPECT_TRUE(drawnIn(image, layout.top));
    EXPECT_TRUE(drawnIn(image, layout.right));
    EXPECT_FALSE(drawnIn(image, layout.bottom));
    EXPECT_FALSE(drawnIn(image, layout.left));
    // No click action: the middle stays empty.
    EXPECT_FALSE(drawnIn(image, layout.centre));
    EXPECT_LT(layout.top.center().y(), layout.centre.center().y());
    EXPECT_GT(layout.right.center().x(), layout.centre.center().x());
}

TEST(MouseMapView, ringsRunOnlyWhileTheMapIsShown)
{
    MapViewFixture f(QStringLiteral("[]"), false);
    f.advance(std::chrono::milliseconds(1000));
    const auto running = [&] {
        int count = 0;
        for (const MouseButton button : kAllMouseButtons)
            for (const PulsingWave* ring : f.map->hotSpot(button)->rings())
                count += ring->isRunning();
        return count;
    };
    EXPECT_EQ(running(), 15);
    f.window.hide();
    EXPECT_EQ(running(), 0);
    f.advance(std::chrono::milliseconds(2000));
    EXPECT_EQ(running(), 0);
}

}  // namespace
