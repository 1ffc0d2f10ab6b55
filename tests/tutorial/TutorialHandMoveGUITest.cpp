// The move hint: shown on the levels its filters pick (by the scene actually loaded) once the upgrade
// phase has begun, hidden at the first touch, click or key press, and never again in that scene.
#include <gtest/gtest.h>

#include <functional>

#include "core/GameStatesManager.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialHandMoveGUI.h"
#include "util/View.h"

namespace {
// Builds the hint in the intro phase and leaves it waiting there, so each test decides when the
// upgrade begins.
struct MoveHint {
    TestWorld w;  // its scene has build index 0
    TutorialHandMoveGUI* gui = nullptr;
    GameObject* view = nullptr;

    explicit MoveHint(EnableFilter filter) {
        // The input devices are shared and outlive a test, so a key or finger left down earlier
        // could count as the press that hides the hint.
        InputDevices::Current().ReleaseAll();
        GameStatesManager::Initialize();
        GameStatesManager::Current()->StartState(GameProgressionState::Intro);
        GameObject* root = w.scene().CreateObject("MoveHintHUD");
        view = w.scene().CreateObject("Hint", &root->transform());
        RectTransform* hand = w.scene().CreateObject("Hand", &view->transform())->AddComponent<RectTransform>();
        // The component sits on the parent of the view it hides, so it keeps running and can show
        // the hint later.
        gui = root->AddComponent<TutorialHandMoveGUI>();
        gui->_view = view->AddComponent<View>();
        gui->_hand = hand;
        gui->_filters = {filter};
        w.Load();
        w.Frames(2);
    }
    void Upgrade() {
        GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
        w.Frame();
    }
    // One press, released a frame later.
    void Press(const std::function<void(InputDevices&, bool)>& press) {
        // The frame in between is needed: down and up within one frame could pass unseen.
        press(InputDevices::Current(), true);
        w.Frame();
        press(InputDevices::Current(), false);
        w.Frame();
    }
};

// The test scene has build index 0, so On(0) picks it and On(3) does not.
EnableFilter On(int level) {
    EnableFilter f;
    f._mode = EnableFilterMode::On;
    f._onLevel = level;
    return f;
}

void Finger(InputDevices& in, bool down) { down ? in.touchscreen.TouchDown(0, {500, 500}) : in.touchscreen.TouchUp(0, {500, 500}); }
}  // namespace

// With a filter for level 3 the component must not touch the view at all, so the view stays active
// as it was created, even after the upgrade begins.
TEST(TutorialHandMoveGUI, OtherLevelsLeaveTheViewAsTheSceneHasIt) {
    MoveHint hint(On(3));
    hint.Upgrade();
    EXPECT_EQ(hint.gui->CurrentState(), TutorialHandMoveGUI::State::Inactive);
    EXPECT_TRUE(hint.view->activeSelf());
}

// Input counts only while the hint is shown: a full press in the intro leaves the state waiting,
// and the upgrade still brings the hint up.
TEST(TutorialHandMoveGUI, ATouchInTheIntroDoesNotDismissTheHintShownAtTheUpgrade) {
    MoveHint hint(On(0));
    EXPECT_FALSE(hint.view->activeSelf());
    hint.Press(Finger);
    EXPECT_EQ(hint.gui->CurrentState(), TutorialHandMoveGUI::State::WaitingForUpgrade);
    hint.Upgrade();
    EXPECT_TRUE(hint.view->activeSelf());
    const Vec2 rest = hint.gui->_hand->anchoredPosition;
    hint.w.Seconds(0.3f);
    EXPECT_NE(hint.gui->_hand->anchoredPosition.x, rest.x) << "the hand swings while shown";
}

TEST(TutorialHandMoveGUI, TheFirstTouchClickOrKeyHidesItForGood) {
    const struct {
        const char* name;
        std::function<void(InputDevices&, bool)> press;
    } cases[] = {
        {"touch", Finger},
        {"click", [](InputDevices& in, bool down) { in.mouse.SetButton(MouseButton::Left, down); }},
        {"key", [](InputDevices& in, bool down) { in.keyboard.SetKey(Key::W, down); }},
    };
    for (const auto& c : cases) {
        MoveHint hint(On(0));
        hint.Upgrade();
        // Checked before the press, as a hint that never appeared would pass the hidden checks
        // below without proving anything.
        ASSERT_TRUE(hint.view->activeSelf()) << c.name;
        hint.Press(c.press);
        EXPECT_FALSE(hint.view->activeSelf()) << c.name;
        EXPECT_EQ(hint.gui->CurrentState(), TutorialHandMoveGUI::State::Done) << c.name;
        // Starts the upgrade phase a second time, the event that showed the hint at first. Done
        // must be a final state for this to change nothing.
        GameStatesManager::Current()->StartState(GameProgressionState::Upgrade);
        hint.w.Frames(2);
        EXPECT_FALSE(hint.view->activeSelf()) << c.name << ": once per scene";
    }
}
