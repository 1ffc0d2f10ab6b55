// The framework screens of a real level, played by touch: tap to start, open the settings, step the
// sound, mute, switch vibration off, tap outside to close.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BuildList.h"
#include "ui/SettingsHandler.h"

namespace {
struct Level {
    std::unique_ptr<IKeyValueStore> previous = PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    LogCapture log;
    Engine engine;
    explicit Level(int index) {
        Screen::SetSize(1080, 1920);
        engine.SetBuildList(BuildList::Create());
        engine.LoadSceneNow(index);
        Frames(3);
    }
    ~Level() {
        engine.SetScene(std::make_unique<Scene>("Empty", -1));  // the level goes before the store it writes to
        PlayerPrefs::Install(std::move(previous));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.f / 60.f);
    }
    void Tap(Vec2 p) {
        InputDevices::Current().touchscreen.TouchDown(0, p);
        Frames(1);
        InputDevices::Current().touchscreen.TouchUp(0, p);
        Frames(1);
    }
    GameObject* Find(const char* path) const { return engine.scene()->Find(path); }
    // Taps the middle of a UI element, wherever the layout puts it.
    void TapOn(const char* path) {
        GameObject* go = Find(path);
        ASSERT_TRUE(go) << path;
        Tap(go->GetComponent<RectTransform>()->ScreenRect().center());
    }
};
}  // namespace

TEST(FrameworkLevelUi, TapToStartThenSwitchVibrationOffInTheSettingsPanel) {
    Level level(1);
    GameObject* startView = level.Find("StartMenuUI/StartMenu/View");
    GameObject* settingsButton = level.Find("FrameworkUI/Settings/Root");
    GameObject* panel = level.Find("FrameworkUI/Settings/Panel");
    ASSERT_TRUE(startView && settingsButton && panel);
    EXPECT_TRUE(startView->activeSelf());
    EXPECT_FALSE(settingsButton->activeSelf());
    EXPECT_EQ(level.Find("FrameworkUI/Level/Text")->GetComponent<Text>()->text, "LEVEL 1");

    level.Tap({540, 1500});
    level.Frames(30);  // the squash pulse
    EXPECT_FALSE(startView->activeInHierarchy());
    EXPECT_TRUE(settingsButton->activeSelf());

    level.Tap({930, 1830});  // the settings button, top right
    EXPECT_TRUE(panel->activeSelf());
    level.TapOn("FrameworkUI/Settings/Panel/Sound/Down");
    EXPECT_EQ(PlayerPrefs::GetInt("SoundVolume", -1), 70);
    EXPECT_EQ(level.Find("FrameworkUI/Settings/Panel/Sound/Value")->GetComponent<Text>()->text, "SOUND 70%");
    level.TapOn("FrameworkUI/Settings/Panel/Mute");
    EXPECT_EQ(PlayerPrefs::GetInt("Mute", -1), 1);
    level.TapOn("FrameworkUI/Settings/Panel/HapticOff");  // "VIBRATION: ON" offers switching it off
    EXPECT_EQ(PlayerPrefs::GetInt("Haptic", -1), 1);
    EXPECT_FALSE(SettingsHandler::IsHaptic());
    EXPECT_TRUE(level.Find("FrameworkUI/Settings/Panel/HapticOn")->activeSelf());
    EXPECT_TRUE(panel->activeSelf()) << "a tap on the panel keeps it open";

    level.Tap({100, 1500});  // empty screen
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(level.log.Count(LogLevel::Error), 0);
}
