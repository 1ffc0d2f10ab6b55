/*
 * Checks the UI from layout through input to drawing: where rectangles land in screen pixels,
 * which elements a point hits, and what clicks, drags and the draw list make of that. Tests build
 * canvases and rectangles through UiFixture, adjust their components, and load the world before
 * reading rectangles, hits or draw items; the input tests then feed touches or mouse events and
 * look at what the listeners recorded. Screen coordinates start at the bottom left with y going
 * up. Safe-area insets belong to the static Screen and outlive a world, so the tests that set them
 * clear them again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "support/UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace {
// The rectangle is given by its lower left corner. The text names the table row in a failure
// message, since one loop checks many rows.
void ExpectRect(const UiRect& r, float x, float y, float wd, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-3f) << what;
    EXPECT_NEAR(r.y, y, 1e-3f) << what;
    EXPECT_NEAR(r.width, wd, 1e-3f) << what;
    EXPECT_NEAR(r.height, h, 1e-3f) << what;
}
}  // namespace

TEST(UiTreeTest, LayoutOfAnchorsPivotAndSize) {
    // The size is added to the span between the anchors, so (-20, -40) stretched over the 400 x
    // 200 panel gives 380 x 160. The position moves the pivot away from the anchor point: in the
    // "offset" row the pivot is at (510, 980), and half the size less gives the corner (460, 955).
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect expected;
    };
    // Screen 1000 x 2000, parent panel 400 x 200 centred at (500, 1000): spans x 300..700, y 900..1100.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
        {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {460, 955, 100, 50}},
        {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {300, 900, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {600, 1050, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {310, 920, 380, 160}},
        {"stretched horizontally along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {300, 910, 400, 30}},
    };
    for (const auto& c : cases) {
        TestWorld w;
        GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 2000});
        GameObject* panel = UiFixture::Rect(w.scene(), "Panel", canvas, {0, 0}, {400, 200});
        GameObject* child = UiFixture::Rect(w.scene(), "Child", panel, c.position, c.size);
        auto* rt = child->GetComponent<RectTransform>();
        // Anchors and pivot change before Load and before the first read of the rectangle, so the
        // layout is worked out from the values of the row.
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        w.Load();
        ExpectRect(rt->ScreenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.name);
    }
}

TEST(UiTreeTest, ScaleFactorFromTheReferenceResolution) {
    struct Case {
        Vec2 screen, reference;
        // A match of 0 takes the ratio of widths and 1 the ratio of heights; between them the two
        // are blended as powers. For 540 x 1920 the ratios are 0.5 and 1, and the middle is the
        // square root of 0.5 * 1, about 0.7071, not the average 0.75.
        float match, expected;
    };
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 0.f, 1.f},  {{2160, 3840}, {1080, 1920}, 0.f, 2.f},
        {{540, 1920}, {1080, 1920}, 0.f, 0.5f},  {{540, 1920}, {1080, 1920}, 1.f, 1.f},
        {{540, 1920}, {1080, 1920}, 0.5f, 0.70710677f},
    };
    for (const auto& c : cases) {
        TestWorld w;
        GameObject* go = UiFixture::Canvas(w.scene(), c.screen);
        auto* canvas = go->GetComponent<Canvas>();
        canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(UiTreeTest, ExpandingCanvasInsideTheSafeArea) {
    struct Case {
        const char* name;
        Vec2 screen;
        // In pixels, in the order left, top, right, bottom. Insets of 30, 40, 50, 60 on a 1160 x
        // 2000 screen leave x from 30 to 1110 and y from 60 to 1960, so a 100 pixel corner element
        // starts at (1010, 1860).
        ScreenInsets insets;
        bool fitSafeArea;
        // The smaller of the two ratios to the reference: 540 x 960 gives 0.5 and about 0.89, so
        // the scale is 0.5 and the 100 unit element measures 50 pixels.
        float scale;
        UiRect corner;  // a 100 x 100 element anchored at the top-right corner
    };
    // Reference 1080 x 1080: the shorter side of the covered area is 1080 units.
    const Case cases[] = {
        {"portrait", {540, 960}, {}, true, 0.5f, {490, 910, 50, 50}},
        {"landscape", {1280, 720}, {}, true, 720.f / 1080.f, {1280 - 200.f / 3, 720 - 200.f / 3, 200.f / 3, 200.f / 3}},
        {"notch at the top", {1080, 2340}, {0, 90, 0, 0}, true, 1.f, {980, 2150, 100, 100}},
        {"notch at the left of a turned phone", {2340, 1080}, {90, 0, 0, 0}, true, 1.f, {2240, 980, 100, 100}},
        {"insets on every side", {1160, 2000}, {30, 40, 50, 60}, true, 1.f, {1010, 1860, 100, 100}},
        {"a canvas that ignores the notch", {1080, 2340}, {0, 90, 0, 0}, false, 1.f, {980, 2240, 100, 100}},
    };
    for (const auto& c : cases) {
        TestWorld w;
        GameObject* go = UiFixture::Canvas(w.scene(), c.screen);
        Screen::SetSafeAreaInsets(c.insets);
        auto* canvas = go->GetComponent<Canvas>();
        canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        canvas->screenMatchMode = CanvasScreenMatchMode::Expand;
        canvas->referenceResolution = {1080, 1080};
        canvas->fitSafeArea = c.fitSafeArea;
        GameObject* corner = UiFixture::Rect(w.scene(), "Corner", go, {0, 0}, {100, 100});
        auto* rt = corner->GetComponent<RectTransform>();
        // With anchors and pivot all at (1, 1) and no offset, the element's own top right corner
        // sits on that of the canvas, so its rectangle shows where the covered area ends.
        rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
        w.Load();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f) << c.name;
        ExpectRect(rt->ScreenRect(), c.corner.x, c.corner.y, c.corner.width, c.corner.height, c.name);
    }
    // Later tests would otherwise lay out their canvases inside the insets of the last row.
    Screen::SetSafeAreaInsets({});
}

TEST(UiTreeTest, SafeAreaKeepsAPixelWhenTheInsetsCoverTheScreen) {
    Screen::SetSize(100, 200);
    // Left and right together ask for 160 of 100 pixels, so the width is held at 1 or more. The
    // bottom inset is negative and reads back as 0, which leaves 200 - 150 = 50 pixels of height.
    Screen::SetSafeAreaInsets({80, 150, 80, -5});
    const ScreenArea a = Screen::safeArea();
    EXPECT_EQ(Screen::safeAreaInsets().bottom, 0);
    EXPECT_EQ(a.x, 80.f);
    EXPECT_EQ(a.y, 0.f);
    EXPECT_GE(a.width, 1.f);
    EXPECT_EQ(a.height, 50.f);
    Screen::SetSafeAreaInsets({});
}

TEST(UiTreeTest, ScaledCanvasPlacesElementsInScreenPixels) {
    TestWorld w;
    GameObject* go = UiFixture::Canvas(w.scene(), {2160, 3840});
    auto* canvas = go->GetComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080, 1920};
    GameObject* button = UiFixture::Rect(w.scene(), "B", go, {100, 0}, {200, 100});
    w.Load();
    // The scale is 2, so the offset of 100 units becomes 200 pixels from the centre at (1080,
    // 1920). Half of the doubled size, 200 and 100, then comes off to reach the lower left corner.
    ExpectRect(button->GetComponent<RectTransform>()->ScreenRect(), 1080 + 200 - 200, 1920 - 100, 400, 200, "x2");
}

TEST(UiTreeTest, RaycastAllListsTopMostFirst) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    UiFixture::Rect(w.scene(), "Back", canvas, {0, 0}, {600, 600});
    GameObject* front = UiFixture::Rect(w.scene(), "Front", canvas, {0, 0}, {200, 200});
    UiFixture::Rect(w.scene(), "FrontChild", front, {0, 0}, {50, 50});
    // This object and the two after it cover the same area as Back and come later than Front, so
    // they would head the list. Each is left out for a different reason: inactive, not a raycast
    // target, or in a group that lets rays through.
    GameObject* hidden = UiFixture::Rect(w.scene(), "Hidden", canvas, {0, 0}, {600, 600});
    hidden->SetActive(false);
    GameObject* ghost = UiFixture::Rect(w.scene(), "Ghost", canvas, {0, 0}, {600, 600});
    ghost->GetComponent<Image>()->raycastTarget = false;
    GameObject* passThrough = UiFixture::Rect(w.scene(), "PassThrough", canvas, {0, 0}, {600, 600});
    passThrough->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    GameObject* top = UiFixture::Canvas(w.scene(), {1000, 1000}, "Popup");
    // The higher sorting order puts everything on this canvas above the first one, whatever the
    // order inside each.
    top->GetComponent<Canvas>()->sortingOrder = 5;
    UiFixture::Rect(w.scene(), "Popup panel", top, {250, 0}, {100, 100});
    w.Load();

    auto names = [&](Vec2 p) {
        std::vector<std::string> out;
        for (auto& hit : w.scene().Module<UiModule>().RaycastAll(p)) out.push_back(hit.gameObject->name());
        return out;
    };
    // On both axes Back covers 200 to 800, Front 400 to 600 and FrontChild 475 to 525. At x = 560
    // only the child drops out, and at 750 the popup, from 700 to 800, lies over Back.
    EXPECT_EQ(names({500, 500}), (std::vector<std::string>{"FrontChild", "Front", "Back"}));
    EXPECT_EQ(names({560, 500}), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(names({750, 500}), (std::vector<std::string>{"Popup panel", "Back"}));
    // The canvas objects themselves cover this point but are not listed as hits.
    EXPECT_TRUE(names({950, 950}).empty());
}

TEST(UiTreeTest, ClickGoesToTheTopMostButtonOnly) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* under = UiFixture::Rect(w.scene(), "Under", canvas, {0, 0}, {400, 400});
    GameObject* over = UiFixture::Rect(w.scene(), "Over", canvas, {100, 0}, {400, 400});
    GameObject* label = UiFixture::Rect(w.scene(), "Label", over, {0, 0}, {100, 100});  // child image on the button
    // Both buttons write to one list, so a click that reached two of them would show as an extra
    // entry.
    std::vector<std::string> clicks;
    under->AddComponent<Button>()->onClick.AddListener([&] { clicks.push_back("under"); });
    over->AddComponent<Button>()->onClick.AddListener([&] { clicks.push_back("over"); });
    (void)label;

    // Over spans x from 400 to 800 and Under from 300 to 700. This tap lies exactly on Over's left
    // edge, which counts as inside.
    UiFixture::Tap(w, {400, 500});  // overlap of both: the later sibling is on top
    UiFixture::Tap(w, {600, 500});  // the child image hands the click to its button
    UiFixture::Tap(w, {350, 500});  // only under
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "over", "under"}));
}

TEST(UiTreeTest, ClickNeedsTheReleaseOverTheSameButton) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* a = UiFixture::Rect(w.scene(), "A", canvas, {-200, 0}, {200, 200});
    GameObject* b = UiFixture::Rect(w.scene(), "B", canvas, {200, 0}, {200, 200});
    int aClicks = 0, bClicks = 0;
    auto* buttonA = a->AddComponent<Button>();
    buttonA->onClick.AddListener([&] { ++aClicks; });
    b->AddComponent<Button>()->onClick.AddListener([&] { ++bClicks; });
    // A covers x from 200 to 400 and B from 600 to 800, so the press starts on A and the release
    // falls on B.
    UiFixture::Down(w, {300, 500});
    EXPECT_TRUE(buttonA->isPressed());
    UiFixture::Move(w, {700, 500});
    UiFixture::Up(w, {700, 500});
    EXPECT_EQ(aClicks, 0);
    // B lay under the release but never took the press, so it gets no click either. The release
    // still has to reach A, or A would stay pressed.
    EXPECT_EQ(bClicks, 0);
    EXPECT_FALSE(buttonA->isPressed());
}

TEST(UiTreeTest, NonInteractableButtonBlocksButDoesNotClick) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* under = UiFixture::Rect(w.scene(), "Under", canvas, {0, 0}, {400, 400});
    GameObject* over = UiFixture::Rect(w.scene(), "Over", canvas, {0, 0}, {200, 200});
    int underClicks = 0, overClicks = 0;
    under->AddComponent<Button>()->onClick.AddListener([&] { ++underClicks; });
    auto* b = over->AddComponent<Button>();
    b->onClick.AddListener([&] { ++overClicks; });
    b->interactable = false;
    UiFixture::Tap(w, {500, 500});
    EXPECT_EQ(overClicks, 0);
    // The disabled button still takes the tap, so nothing falls through to the button below it.
    EXPECT_EQ(underClicks, 0);
    // Switched back on, so that only the flag of the group can stop the next click.
    b->interactable = true;
    over->AddComponent<CanvasGroup>()->interactable = false;
    UiFixture::Tap(w, {500, 500});
    EXPECT_EQ(overClicks, 0);
}

TEST(UiTreeTest, MouseClicksLikeAFinger) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* go = UiFixture::Rect(w.scene(), "B", canvas, {0, 0}, {200, 200});
    int clicks = 0;
    go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto& mouse = InputDevices::Current().mouse;
    mouse.SetPosition({500, 500});
    mouse.SetButton(MouseButton::Left, true);
    // At the next frame the button is up, just as it was before. Comparing the state of two frames
    // would miss the click, so the press and release themselves have to be kept until the frame
    // handles them.
    mouse.SetButton(MouseButton::Left, false);  // press and release between two frames
    w.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST(UiTreeTest, AClickHandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* go = UiFixture::Rect(w.scene(), "B", canvas, {0, 0}, {200, 200});
    int clicks = 0;
    go->AddComponent<Button>()->onClick.AddListener([&] {
        // Only the first click throws; the counter goes up before that, so the second tap brings
        // it to 2.
        if (++clicks == 1) throw std::runtime_error("no reward table");
    });
    UiFixture::Tap(w, {500, 500});
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "Button.OnPointerClick: no reward table"));
    UiFixture::Tap(w, {500, 500});  // the game is still running and the button still works
    EXPECT_EQ(clicks, 2);
}

TEST(UiTreeTest, ListenersAddedAndRemovedByCodeKeepSceneWiring) {
    UiClickEvent ev;
    std::vector<int> calls;
    ev.AddPersistentListener([&] { calls.push_back(0); });
    const EventToken one = ev.AddListener([&] { calls.push_back(1); });
    ev.AddListener([&] { calls.push_back(2); });
    ev.RemoveListener(one);
    ev.Invoke();
    // Removes the listeners added by code but keeps the persistent one. The first Invoke gives 0
    // and 2, as listener 1 was taken out by its token, and the second gives only 0.
    ev.RemoveAllListeners();
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{0, 2, 0}));
}

namespace {
// Writes the pointer events it receives as text, so one comparison checks their kind, order,
// position and delta together.
struct DragProbe : Component, IPointerDownHandler, IDragHandler, IPointerUpHandler {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData& e) override { events.push_back("down " + Str(e.position)); }
    void OnDrag(const PointerEventData& e) override { events.push_back("drag " + Str(e.position) + " d" + Str(e.delta)); }
    void OnPointerUp(const PointerEventData& e) override { events.push_back("up " + Str(e.position)); }
    // The cast drops fractions, which is enough for tests that use whole pixel positions.
    static std::string Str(Vec2 v) { return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)); }
};
}  // namespace

TEST(UiTreeTest, DragAndUpGoToTheElementThatTookTheDown) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* pad = UiFixture::Rect(w.scene(), "Pad", canvas, {0, 0}, {200, 200});
    auto* probe = pad->AddComponent<DragProbe>();
    UiFixture::Down(w, {500, 500}, 2);
    UiFixture::Move(w, {520, 500}, 2);
    // The delta counts from the previous position and not from the press: 900 - 520 = 380 and 100
    // - 500 = -400.
    UiFixture::Move(w, {900, 100}, 2);  // far outside the pad: still its drag
    UiFixture::Up(w, {900, 100}, 2);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down 500,500", "drag 520,500 d20,0", "drag 900,100 d380,-400",
                                                       "up 900,100"}));
}

TEST(UiTreeTest, AFingerLiftedAndPutDownInOneFrameEndsTheOldDragAndStartsANewOne) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* pad = UiFixture::Rect(w.scene(), "Pad", canvas, {0, 0}, {400, 400});
    auto* probe = pad->AddComponent<DragProbe>();
    UiFixture::Down(w, {500, 500});
    // The same id comes back before the next frame (a phone reuses its pointer ids at once).
    InputDevices::Current().touchscreen.TouchUp(0, {510, 500});
    UiFixture::Down(w, {400, 400});
    UiFixture::Move(w, {420, 400});
    // The old touch must end before the new one starts. Joined into one drag, the last delta would
    // have been taken from (500, 500) and not from (400, 400). The up carries the last position
    // the element was told about, not the one of the lift.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down 500,500", "up 500,500", "down 400,400", "drag 420,400 d20,0"}));
}

TEST(UiTreeTest, AFingerThatMovedBeforeTheFrameSawItGoesDownWhereItTouched) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* pad = UiFixture::Rect(w.scene(), "Pad", canvas, {0, 0}, {400, 400});
    auto* probe = pad->AddComponent<DragProbe>();
    // Goes straight to the touchscreen, so the touch and the movement reach the same frame. That
    // frame has to report the down at (500, 500) first and then the whole 60 pixels as a drag.
    InputDevices::Current().touchscreen.TouchDown(0, {500, 500});
    UiFixture::Move(w, {560, 500});
    UiFixture::Up(w, {560, 500});
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down 500,500", "drag 560,500 d60,0", "up 560,500"}));
}

TEST(UiTreeTest, DrawListIsBackToFrontWithFinalColours) {
    TestWorld w;
    GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
    GameObject* panel = UiFixture::Rect(w.scene(), "Panel", canvas, {0, 0}, {400, 400});
    panel->GetComponent<Image>()->sprite = "panel";
    // The group's alpha is multiplied into the colours of what it holds, so the opaque panel image
    // comes out with 0.5 in the draw list.
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Built by hand because UiFixture::Rect adds an Image as well, which would put a third item
    // into the list.
    GameObject* label = w.scene().CreateObject("Label", &panel->transform());
    label->AddComponent<RectTransform>()->sizeDelta = {100, 40};
    auto* text = label->AddComponent<Text>();
    text->text = "120";
    text->fontSize = 30;
    GameObject* off = UiFixture::Rect(w.scene(), "Off", canvas, {0, 0}, {10, 10});
    off->GetComponent<Image>()->enabled();
    // A disabled image yields no draw item, although its object stays active.
    off->GetComponent<Image>()->SetEnabled(false);
    w.Load();
    auto items = w.scene().Module<UiModule>().BuildDrawList();
    // Fatal on purpose, as the lines below index into the list.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Image);
    EXPECT_EQ(items[0].image->sprite, "panel");
    EXPECT_FLOAT_EQ(items[0].color.w, 0.5f);
    EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[1].text->text, "120");
    EXPECT_FLOAT_EQ(items[1].fontSizePixels, 30.f);
    // The label is 100 x 40 and centred on the panel at (500, 500), so it starts at (450, 480).
    ExpectRect(items[1].rect, 450, 480, 100, 40, "label");
}
