// Level 1 played from the start screen to the win screen with nothing but SDL finger events handed
// to the host, on a tall phone with a notch: the joystick is dragged, buttons are tapped.
#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/TouchScenarioInput.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputDevices.h"
#include "scenes/BuildList.h"

namespace {
// Scene 0 opens the level the player is on; a new player follows the level 1 tutorial's arrow and
// hand (a carriage, a gun, the start, the turret) and then aims and fires by dragging and holding.
constexpr const char* Level1ByTouch = R"(
wait_event scene_load:1 5
wait 0.5
tap StartMenuUI/StartMenu/View/TapToStart
wait 0.5
expect active StartMenuUI/StartMenu/View == 0
wait_phase Upgrade 30
wait 0.2
walk_to @arrow
wait 0.3
tap @hand
wait 0.3
expect money == 150
walk_to @arrow
wait 0.3
tap @hand
wait 0.3
expect money == 0
walk_to @arrow
wait 0.3
tap @hand
wait_phase Defence 5
walk_to @arrow 1.2
wait 0.3
tap @hand
wait 0.5
expect tutorial Done
wait_event spawn 30
wait 6
aim nearest
fire 20
aim nearest
fire 20
wait_phase Win 240
wait 1
expect active HUD/WinScreen/Panel == 1
tap HUD/WinScreen/Panel/Button
wait_event scene_load:2 5
)";

// A 1080 x 2340 phone whose notch takes the top 90 pixels; restored afterwards.
struct PhoneScreen {
    PhoneScreen() { Set(1080, 2340, {0, 90, 0, 0}); }
    ~PhoneScreen() { Set(1080, 1920, {}); }
    static void Set(int width, int height, ScreenInsets insets) {
        Screen::SetSize(width, height);
        Camera::SetScreenSize(width, height);
        Screen::SetSafeAreaInsets(insets);
    }
};
}  // namespace

TEST(TouchPlay, Level1FromTheStartScreenToTheWinScreenWithFingersOnly) {
    PhoneScreen phone;
    auto store = std::make_unique<InMemoryKeyValueStore>();
    std::unique_ptr<IKeyValueStore> previous = PlayerPrefs::Install(std::move(store));
    LogCapture log;
    std::string error;
    std::optional<ScenarioScript> script = ScenarioParser::Parse(Level1ByTouch, "level1_by_touch.scn", error);
    ASSERT_TRUE(script) << error;
    {
        Engine engine;
        engine.SetBuildList(BuildList::Create());
        ASSERT_TRUE(engine.LoadSceneNow(0));
        GameHost host(engine, InputDevices::Current());
        TouchScenarioInput fingers(host);
        ScenarioRunner runner(std::move(*script), fingers);
        const float dt = 1.f / 60.f;
        for (int frame = 0; frame < 60 * 400 && !runner.Finished(); ++frame) {
            runner.BeforeFrame();
            if (runner.Finished()) break;
            host.Step(dt);
            runner.AfterFrame();
        }
        EXPECT_FALSE(runner.Failed()) << runner.failure();
        EXPECT_TRUE(runner.Finished()) << runner.Position();
        EXPECT_EQ(PlayerPrefs::GetInt("Wagon_Bought_Wagon_2"), 1);
        engine.UnloadScene();
    }
    PlayerPrefs::Install(std::move(previous));
}
