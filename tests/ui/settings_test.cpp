// The settings panel: the haptic switch and its store key, closing on taps outside the UI, the
// settings button's visibility over the level, and the privacy-policy link.
#include <gtest/gtest.h>

#include "platform/Browser.h"
#include "platform/Haptics.h"
#include "ui/HapticHandler.h"
#include "ui/SettingsHandler.h"
#include "ui/FrameworkUiFixture.h"

namespace {
class CountingHaptics : public IHaptics {
public:
    int* ticks;
    explicit CountingHaptics(int* t) : ticks(t) {}
    void LightImpact() override { ++*ticks; }
};
class RecordingOpener : public IUrlOpener {
public:
    std::vector<std::string>* opened;
    explicit RecordingOpener(std::vector<std::string>* o) : opened(o) {}
    void Open(const std::string& url) override { opened->push_back(url); }
};

struct SettingsScene {
    FrameworkUiFixture f;
    GameObject* canvas = UiFixture::Canvas(f.world.scene());
    GameObject* panel = UiFixture::Rect(f.world.scene(), "Panel", canvas, {0, 0}, {600, 600});
    GameObject* hapticOn = f.Object("HapticOn", panel);
    GameObject* hapticOff = f.Object("HapticOff", panel);
    GameObject* root = f.Object("SettingsButton");
    SettingsHandler* settings;
    SettingsScene() {
        settings = f.Object("Settings")->AddComponent<SettingsHandler>();
        settings->_view = panel;
        settings->_root = root;
        settings->_hapticOn = hapticOn;
        settings->_hapticOff = hapticOff;
        settings->_url = "https://ironhaul.example/privacy";
        f.world.Load();
    }
};
}  // namespace

TEST(SettingsHandler, HapticsAreOnByDefaultAndTheSwitchStoresItsValue) {
    SettingsScene s;
    int ticks = 0;
    auto previous = Haptics::Install(std::make_unique<CountingHaptics>(&ticks));
    EXPECT_TRUE(SettingsHandler::IsHaptic());
    EXPECT_FALSE(s.hapticOn->activeSelf());
    EXPECT_TRUE(s.hapticOff->activeSelf());
    HapticHandler::SmallHaptic();
    EXPECT_EQ(ticks, 1);

    s.settings->OnDisableHaptic();
    EXPECT_EQ(PlayerPrefs::GetInt("Haptic", -1), 1);
    EXPECT_FALSE(SettingsHandler::IsHaptic());
    EXPECT_TRUE(s.hapticOn->activeSelf());
    EXPECT_FALSE(s.hapticOff->activeSelf());
    HapticHandler::SmallHaptic();
    EXPECT_EQ(ticks, 1);

    s.settings->OnEnableHaptic();
    EXPECT_EQ(PlayerPrefs::GetInt("Haptic", -1), 0);
    HapticHandler::SmallHaptic();
    EXPECT_EQ(ticks, 2);
    Haptics::Install(std::move(previous));
}

TEST(SettingsHandler, OpenViewTogglesAndATapOutsideTheUiClosesThePanel) {
    SettingsScene s;
    EXPECT_FALSE(s.panel->activeSelf()) << "closed at start";
    s.settings->OpenView();
    EXPECT_TRUE(s.panel->activeSelf());
    UiFixture::Tap(s.f.world, {540, 960});  // on the panel
    EXPECT_TRUE(s.settings->isOpen());
    UiFixture::Tap(s.f.world, {50, 50});  // empty screen
    EXPECT_FALSE(s.settings->isOpen());
    EXPECT_FALSE(s.panel->activeSelf());
    s.settings->OpenView();
    s.settings->OpenView();
    EXPECT_FALSE(s.settings->isOpen());
}

TEST(SettingsHandler, TheSettingsButtonShowsFromTheLevelStartToItsFinish) {
    SettingsScene s;
    EXPECT_FALSE(s.root->activeSelf());
    s.f.bus().Fire(StartMenu::OnStartLevel{});
    EXPECT_TRUE(s.root->activeSelf());
    s.f.bus().Fire(FinishLevelHandler::FinishSignal{});
    EXPECT_FALSE(s.root->activeSelf());
}

TEST(SettingsHandler, OnlyWebAddressesAreOpened) {
    SettingsScene s;
    std::vector<std::string> opened;
    auto previous = Browser::Install(std::make_unique<RecordingOpener>(&opened));
    s.settings->OpenPrivacyPolicy();
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "", "https://", "http:///x",
                             "https://a.example/ x", "https://a.example/\nx", "ftp://a.example"};
    for (const char* url : refused) {
        s.settings->_url = url;
        s.settings->OpenPrivacyPolicy();
    }
    s.settings->_url = "HTTP://Plain.Example/Policy";
    s.settings->OpenPrivacyPolicy();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://ironhaul.example/privacy", "HTTP://Plain.Example/Policy"}));
    EXPECT_EQ(s.f.world.log().Count(LogLevel::Error), 8);
    Browser::Install(std::move(previous));
}

#include <fstream>

#include "scenes/ConfigData.h"
#include "scenes/ContentFiles.h"
#include "support/TempDir.h"

TEST(FrameworkSettingsContent, ThePrivacyAddressMustBeAWebAddress) {
    const struct {
        const char* json;
        const char* issue;  // empty: valid
    } cases[] = {
        {R"({"kind":"FrameworkSettings","privacyPolicyUrl":"https://a.example/p"})", ""},
        {R"({"kind":"FrameworkSettings","privacyPolicyUrl":"file:///etc/passwd"})", "/privacyPolicyUrl"},
        {R"({"kind":"FrameworkSettings","privacyPolicyUrl":7})", "/privacyPolicyUrl"},
        {R"({"kind":"FrameworkSettings"})", "/privacyPolicyUrl"},
        {R"({"kind":"FrameworkSettings","privacyPolicyUrl":"https://a.example","url":"x"})", "/url"},
    };
    TempDir dir;
    const std::string previousRoot = ContentFiles::Root();
    ContentFiles::SetRoot(dir.str());
    for (const auto& c : cases) {
        std::ofstream(dir / "framework.json") << c.json;
        ContentIssues issues;
        auto data = ConfigFiles::LoadFrameworkSettings("framework.json", issues);
        if (*c.issue == '\0') {
            EXPECT_TRUE(data.has_value()) << c.json;
            EXPECT_TRUE(issues.Empty()) << c.json;
        } else {
            EXPECT_FALSE(data.has_value()) << c.json;
            EXPECT_TRUE(issues.Contains(c.issue)) << c.json;
        }
    }
    ContentFiles::SetRoot(previousRoot);
}
