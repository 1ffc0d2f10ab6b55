/*
 * Checks the buy button, the point progress bar and the two shop slots by building small UI trees
 * in a test world, calling their update methods, and reading back which objects are active and
 * which callbacks ran. Two rigs do the building: one wires a MultyButton, the other a
 * UnitsShopSlotGUI, and both load the world before a test touches the widget. Clicks are mostly
 * simulated as taps at (500, 500), the centre of a 1000 x 1000 canvas where both buttons sit. The
 * upgrade slot test reuses the first rig, so it covers the path from slot through button to
 * callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "support/UiFixture.h"
#include "ui/MultyButton.h"
#include "ui/PointsProgressBar.h"
#include "ui/UnitsShopSlotGUI.h"
#include "ui/UpgradeSlotGUI.h"

namespace {
// The image is taken out of raycasting because these small views lie at the centre of their
// parent, right where the tests tap. Left as a raycast target, a view could take the tap meant for
// the button.
View* MakeView(Scene& s, const std::string& name, GameObject* parent) {
    GameObject* go = UiFixture::Rect(s, name, parent, {0, 0}, {10, 10});
    go->GetComponent<Image>()->raycastTarget = false;
    return go->AddComponent<View>();
}
Text* MakeText(Scene& s, const std::string& name, GameObject* parent) {
    GameObject* go = s.CreateObject(name, &parent->transform());
    go->AddComponent<RectTransform>();
    return go->AddComponent<Text>();
}

// A buy button at the screen centre (1000 x 1000 screen).
struct MultyRig {
    // The pointers below refer to objects created in this world's scene, so they are usable only
    // while the rig is alive.
    TestWorld w;
    MultyButton* button;
    Button* active;
    View* max;
    View* disabled;
    Text* price;
    Text* priceDisabled;
    MultyRig() {
        GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
        GameObject* root = w.scene().CreateObject("Buy", &canvas->transform());
        root->AddComponent<RectTransform>()->sizeDelta = {200, 100};
        button = root->AddComponent<MultyButton>();
        GameObject* face = UiFixture::Rect(w.scene(), "Active", root, {0, 0}, {200, 100});
        active = face->AddComponent<Button>();
        max = MakeView(w.scene(), "Max", root);
        disabled = MakeView(w.scene(), "Disabled", root);
        price = MakeText(w.scene(), "Price", face);
        priceDisabled = MakeText(w.scene(), "PriceDisabled", disabled->gameObject());
        // All references are assigned before Load, so the button is fully wired when the scene
        // starts.
        button->_active = active;
        button->_max = max;
        button->_disabled = disabled;
        button->_priceText = price;
        button->_priceText_Disabld = priceDisabled;
        w.Load();
    }
};
}  // namespace

TEST(MultyButtonTest, ExactlyOneFaceShows) {
    struct Case {
        bool isPurchasable, isMax;
        const char* face;
    };
    // Being at the maximum outranks affordability: both rows with isMax true expect the "max"
    // face. Only with isMax false does isPurchasable choose between "active" and "disabled".
    const Case cases[] = {{true, false, "active"}, {false, false, "disabled"}, {true, true, "max"}, {false, true, "max"}};
    for (const auto& c : cases) {
        // A fresh rig for each row keeps the faces set by one Enable call from leaking into the
        // next.
        MultyRig rig;
        rig.button->Enable([] {}, 1250, c.isPurchasable, c.isMax);
        const std::string label = std::string("purchasable ") + (c.isPurchasable ? "1" : "0") + " max " + (c.isMax ? "1" : "0");
        EXPECT_EQ(rig.active->gameObject()->activeSelf(), std::string(c.face) == "active") << label;
        EXPECT_EQ(rig.disabled->IsActive(), std::string(c.face) == "disabled") << label;
        EXPECT_EQ(rig.max->IsActive(), std::string(c.face) == "max") << label;
        // Both price texts are expected to be filled whichever face shows, so a hidden label
        // already holds the current price.
        EXPECT_EQ(rig.price->text, "1250") << label;
        EXPECT_EQ(rig.priceDisabled->text, "1250") << label;
    }
}

// Each Enable call must replace the previous click action. If listeners piled up, the first tap
// would record 1, 2, 3 instead of just 3.
TEST(MultyButtonTest, RepeatedEnableNeverStacksListeners) {
    MultyRig rig;
    std::vector<int> runs;
    rig.button->Enable([&] { runs.push_back(1); }, 10, true, false);
    rig.button->Enable([&] { runs.push_back(2); }, 20, true, false);
    rig.button->Enable([&] { runs.push_back(3); }, 30, true, false);
    UiFixture::Tap(rig.w, {500, 500});
    EXPECT_EQ(runs, std::vector<int>{3});
    rig.button->Enable([&] { runs.push_back(4); }, 40, false, false);  // too expensive: no listener, face hidden
    // The face is hidden here, so a tap could not show whether a listener remains. Pressing the
    // button directly does: the list stays at 3, so neither the new action nor the older one is
    // attached.
    rig.active->Press();
    EXPECT_EQ(runs, std::vector<int>{3});
    rig.button->Enable(nullptr, 40, true, false);  // an empty action clicks to nothing
    UiFixture::Tap(rig.w, {500, 500});
    EXPECT_EQ(runs, std::vector<int>{3});
}

TEST(PointsProgressBarTest, LevelLightsLevelPlusOnePoints) {
    struct Case {
        int level, lit;
    };
    // Point i is lit when i <= level, so level 2 lights points 0, 1 and 2. Level -1 lights
    // nothing, and level 9 is past the end of the five points and simply lights them all.
    const Case cases[] = {{-1, 0}, {0, 1}, {2, 3}, {4, 5}, {9, 5}};
    for (const auto& c : cases) {
        TestWorld w;
        GameObject* root = w.scene().CreateObject("Bar");
        auto* bar = root->AddComponent<PointsProgressBar>();
        std::vector<View*> points;
        for (int i = 0; i < 5; ++i) {
            GameObject* p = w.scene().CreateObject("Point" + std::to_string(i), &root->transform());
            points.push_back(p->AddComponent<View>());
            bar->_points.emplace_back(points.back());
        }
        w.Load();
        bar->SetValue(c.level);
        int lit = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(points[i]->IsActive(), i < c.lit) << "level " << c.level << " point " << i;
            // The bool adds 0 or 1, giving a total that is compared with the expected count after
            // the loop.
            lit += points[i]->IsActive();
        }
        EXPECT_EQ(lit, c.lit) << "level " << c.level;
    }
}

TEST(PointsProgressBarTest, PointListedTwiceTakesItsFirstIndex) {
    TestWorld w;
    auto* bar = w.scene().CreateObject("Bar")->AddComponent<PointsProgressBar>();
    auto* a = w.scene().CreateObject("A")->AddComponent<View>();
    auto* b = w.scene().CreateObject("B")->AddComponent<View>();
    // View a sits at indices 0 and 2. At level 0, index 0 is lit and index 2 is not, so handling
    // every entry in turn would switch a off again at the end. The first index has to decide.
    bar->_points = {a, b, a};
    w.Load();
    bar->SetValue(0);
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
}

// UpdateData takes isMax before isPurchasable, while MultyButton::Enable takes them the other way
// round. Forwarding them in the wrong order would turn the first call below (not max, purchasable)
// into "max, not purchasable" and show the max face, which the first expectation catches.
TEST(UpgradeSlotGUITest, PassesMaxBeforePurchasable) {
    MultyRig rig;
    GameObject* slotGo = rig.w.scene().CreateObject("Slot");
    auto* slot = slotGo->AddComponent<UpgradeSlotGUI>();
    auto* bar = slotGo->AddComponent<PointsProgressBar>();
    auto* p0 = rig.w.scene().CreateObject("P0", &slotGo->transform())->AddComponent<View>();
    auto* p1 = rig.w.scene().CreateObject("P1", &slotGo->transform())->AddComponent<View>();
    bar->_points = {p0, p1};
    slot->_progress = bar;
    slot->_button = rig.button;
    // The rig has already loaded its scene, so the slot objects join a running one; a frame is run
    // before they are used.
    rig.w.Frame();
    int upgrades = 0;
    // Level 0 lights only the first of the two points, following the level-plus-one rule of the
    // bar.
    slot->UpdateData([&] { ++upgrades; }, 0, 300, /*isMax=*/false, /*isPurchasable=*/true);
    EXPECT_TRUE(rig.active->gameObject()->activeSelf());
    EXPECT_TRUE(p0->IsActive());
    EXPECT_FALSE(p1->IsActive());
    UiFixture::Tap(rig.w, {500, 500});
    EXPECT_EQ(upgrades, 1);
    slot->UpdateData([&] { ++upgrades; }, 1, 300, /*isMax=*/true, /*isPurchasable=*/false);
    EXPECT_TRUE(rig.max->IsActive());
    EXPECT_FALSE(rig.active->gameObject()->activeSelf());
    EXPECT_TRUE(p1->IsActive());
}

namespace {
// Here the Button component sits on the slot's own root object, not on a separate face as in
// MultyRig. Hiding it would hide the labels too, so the slot changes its look through its
// children.
struct ShopRig {
    TestWorld w;
    UnitsShopSlotGUI* slot;
    Button* button;
    Text* activePrice;
    Text* inactivePrice;
    View* max;
    View* front;
    ShopRig() {
        GameObject* canvas = UiFixture::Canvas(w.scene(), {1000, 1000});
        GameObject* go = UiFixture::Rect(w.scene(), "Hire", canvas, {0, 0}, {300, 300});
        button = go->AddComponent<Button>();
        slot = go->AddComponent<UnitsShopSlotGUI>();
        activePrice = MakeText(w.scene(), "ActivePrice", go);
        inactivePrice = MakeText(w.scene(), "InactivePrice", go);
        max = MakeView(w.scene(), "Max", go);
        front = MakeView(w.scene(), "Front", go);
        slot->_button = button;
        slot->_activePrice = activePrice;
        slot->_inactivePrice = inactivePrice;
        slot->_max = max;
        slot->_inactiveFront = front;
        w.Load();
    }
};
}  // namespace

TEST(UnitsShopSlotGUITest, Faces) {
    struct Case {
        bool isPurchasable, isMax;
        bool activeLabel, inactiveLabel, front, badge;
    };
    // The last four columns are the expected states. At the maximum only the badge shows and both
    // price labels are hidden; the front cover appears only when the unit is neither affordable
    // nor at the maximum.
    const Case cases[] = {
        {true, false, true, false, false, false},
        {false, false, false, true, true, false},
        {true, true, false, false, false, true},
        {false, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        ShopRig rig;
        rig.slot->UpdateData(75, [] {}, c.isPurchasable, c.isMax);
        const std::string label = std::string("purchasable ") + (c.isPurchasable ? "1" : "0") + " max " + (c.isMax ? "1" : "0");
        EXPECT_EQ(rig.activePrice->gameObject()->activeSelf(), c.activeLabel) << label;
        EXPECT_EQ(rig.inactivePrice->gameObject()->activeSelf(), c.inactiveLabel) << label;
        EXPECT_EQ(rig.front->IsActive(), c.front) << label;
        EXPECT_EQ(rig.max->IsActive(), c.badge) << label;
        // The button object stays active in all four cases, so a refused hire depends on no action
        // being attached, not on the button being hidden.
        EXPECT_TRUE(rig.button->gameObject()->activeSelf()) << label;
        if (c.activeLabel) {
            EXPECT_EQ(rig.activePrice->text, "75");
        }
        if (c.inactiveLabel) {
            EXPECT_EQ(rig.inactivePrice->text, "75");
        }
    }
}

// Three taps leave one entry. The first runs action 2, which replaced action 1. The second finds
// nothing because the hire is not affordable, and the third finds nothing because isMax overrides
// isPurchasable.
TEST(UnitsShopSlotGUITest, OnlyTheNewestAffordableHireRuns) {
    ShopRig rig;
    std::vector<int> runs;
    rig.slot->UpdateData(10, [&] { runs.push_back(1); }, true, false);
    rig.slot->UpdateData(20, [&] { runs.push_back(2); }, true, false);
    UiFixture::Tap(rig.w, {500, 500});
    rig.slot->UpdateData(30, [&] { runs.push_back(3); }, false, false);
    UiFixture::Tap(rig.w, {500, 500});
    rig.slot->UpdateData(40, [&] { runs.push_back(4); }, true, true);
    UiFixture::Tap(rig.w, {500, 500});
    EXPECT_EQ(runs, std::vector<int>{2});
}
