// The settings panel: the haptic switch and its store key, the sound rows, closing on taps outside
// the UI, the settings button's visibility over the level, and the privacy-policy link.
#include <gtest/gtest.h>

#include "platform/Browser.h"
#include "platform/Haptics.h"
#include "platform/audio/Audio.h"
#include "ui/AudioSettings.h"
#include "ui/HapticHandler.h"
#include "ui/SettingsHandler.h"
#include "ui/FrameworkUiFixture.h"

namespace {
// Haptics takes ownership of the installed object, so the count lives in the test and is reached
// through a pointer. The counter has to outlive the installation.
class CountingHaptics : public IHaptics {
public:
    int* ticks;
    explicit CountingHaptics(int* t) : ticks(t) {}
    void LightImpact() override { ++*ticks; }
};
// Writes the opened addresses to a list owned by the test, for the same reason as the counter
// above, and no real browser is involved.
class RecordingOpener : public IUrlOpener {
public:
    std::vector<std::string>* opened;
    explicit RecordingOpener(std::vector<std::string>* o) : opened(o) {}
    void Open(const std::string& url) override { opened->push_back(url); }
};

// A loaded settings handler with its panel, haptic switches and button. The members are
// initialised in the order of their declaration, and each line uses an earlier one: f gives the
// scene, canvas holds the panel, and the panel holds the two switches. Reordering them would use a
// pointer before it is set.
struct SettingsScene {
    FrameworkUiFixture f;
    GameObject* canvas = UiFixture::Canvas(f.world.scene());
    GameObject* panel = UiFixture::Rect(f.world.scene(), "Panel", canvas, {0, 0}, {600, 600});
    GameObject* hapticOn = f.Object("HapticOn", panel);
    GameObject* hapticOff = f.Object("HapticOff", panel);
    // Kept outside the panel, so the button and the panel can be shown independently of each
    // other.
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

// The stored value is inverted: 1 means off and 0 means on, and a missing key counts as on. The
// two objects are offers, not states: HapticOff is visible while haptics are on, and HapticOn
// while they are off.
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
    // The fallback of -1 is never a stored value here, so a key that was not written fails the
    // check instead of passing for 0 or 1.
    EXPECT_EQ(PlayerPrefs::GetInt("Haptic", -1), 1);
    EXPECT_FALSE(SettingsHandler::IsHaptic());
    EXPECT_TRUE(s.hapticOn->activeSelf());
    EXPECT_FALSE(s.hapticOff->activeSelf());
    // SmallHaptic looks at the setting on each call, so the count stays at 1 while haptics are off
    // and goes on to 2 once they are back.
    HapticHandler::SmallHaptic();
    EXPECT_EQ(ticks, 1);

    s.settings->OnEnableHaptic();
    EXPECT_EQ(PlayerPrefs::GetInt("Haptic", -1), 0);
    HapticHandler::SmallHaptic();
    EXPECT_EQ(ticks, 2);
    // Puts the earlier implementation back before ticks goes out of scope, because the counting
    // one still points at it.
    Haptics::Install(std::move(previous));
}

// Volumes are stored as whole percentages and change in steps of 10 between 0 and 100; the audio
// device gets them as fractions. With nothing stored they start at 80 and 60, unmuted.
TEST(SettingsHandler, SoundRowsStepTheStoredVolumesAndMuteSilencesBothWithoutLosingThem) {
    SettingsScene s;
    auto text = [&](const char* name) {
        Text* t = s.f.Object(name, s.panel)->AddComponent<Text>();
        return t;
    };
    Text* sound = text("Sound");
    Text* music = text("Music");
    Text* mute = text("Mute");
    s.settings->_soundText = sound;
    s.settings->_musicText = music;
    s.settings->_muteText = mute;
    // The labels were attached after the scene had loaded, so the start step is run again by hand
    // to fill them in.
    s.settings->OnSyncStart();
    EXPECT_EQ(sound->text, "SOUND 80%");
    EXPECT_EQ(music->text, "MUSIC 60%");
    EXPECT_EQ(mute->text, "MUTE: OFF");
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 0.8f) << "the stored settings reach the device at the start";

    s.settings->OnSoundUp();
    s.settings->OnSoundUp();
    // From 80 the presses give 90, 100 and again 100.
    s.settings->OnSoundUp();  // stops at 100
    EXPECT_EQ(PlayerPrefs::GetInt("SoundVolume", -1), 100);
    // From 60 six presses reach 0, and the other two must not go below it. One step up then gives
    // 10, so the extra presses were not remembered.
    for (int i = 0; i < 8; ++i) s.settings->OnMusicDown();  // stops at 0
    EXPECT_EQ(PlayerPrefs::GetInt("MusicVolume", -1), 0);
    s.settings->OnMusicUp();
    EXPECT_EQ(music->text, "MUSIC 10%");
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 1.f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.1f);

    // Mute has a key of its own and sets only the device volumes to 0. The stored percentages
    // stay, which is how the second toggle finds 100 and 10 again.
    s.settings->OnToggleMute();
    EXPECT_EQ(PlayerPrefs::GetInt("Mute", -1), 1);
    EXPECT_EQ(mute->text, "MUTE: ON");
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 0.f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.f);
    s.settings->OnToggleMute();
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 1.f) << "unmuting brings the volumes back";
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.1f);

    PlayerPrefs::SetInt("SoundVolume", 900);  // a hand-edited store
    // The limit also applies on reading, so a stored value out of range comes back as 100.
    EXPECT_EQ(AudioSettings::SoundVolume(), 100);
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
    // OpenView is a toggle: the first call opens the closed panel and the second closes it again.
    s.settings->OpenView();
    s.settings->OpenView();
    EXPECT_FALSE(s.settings->isOpen());
}

// The button follows the bus signals, not the settings panel. Loading hides it, the level start
// shows it, and a finish hides it whatever the signal's fields say.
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
    // Covers other schemes, an empty address, a web scheme with no host, and a space or line break
    // inside the address. The handler checks _url at the moment of opening, so replacing it after
    // loading is enough.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "", "https://", "http:///x",
                             "https://a.example/ x", "https://a.example/\nx", "ftp://a.example"};
    for (const char* url : refused) {
        s.settings->_url = url;
        s.settings->OpenPrivacyPolicy();
    }
    // The scheme is accepted in upper case, and the address is passed on exactly as written.
    s.settings->_url = "HTTP://Plain.Example/Policy";
    s.settings->OpenPrivacyPolicy();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://ironhaul.example/privacy", "HTTP://Plain.Example/Policy"}));
    // One error for each of the eight refused addresses, and none for the two that were opened.
    EXPECT_EQ(s.f.world.log().Count(LogLevel::Error), 8);
    Browser::Install(std::move(previous));
}

#include <fstream>

#include "scenes/ConfigData.h"
#include "platform/content/ContentFiles.h"
#include "support/TempDir.h"

// The address has to be present, be a string and be a web address. A key that is not known, such
// as "url", rejects the file even though the address itself is valid. Each issue is reported under
// the path of the field concerned.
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
    // The content root is shared, so it is pointed at the temporary directory only for this test
    // and restored afterwards.
    const std::string previousRoot = ContentFiles::Root();
    ContentFiles::SetRoot(dir.str());
    for (const auto& c : cases) {
        // The stream is a temporary: it is closed at the end of this statement, so the text is on
        // disk before the loader reads it. Opening it again replaces the content of the previous
        // case.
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
