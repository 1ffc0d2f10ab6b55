/*
 * Checks the HUD by sending it the signals the game would send and reading its views and texts:
 * win and fail screens, level figures, money counter, start panel and the money fly-out. Hud
 * builds the services first and the screens after them, then runs one frame so they can start; the
 * fly-out tests build a smaller scene of their own. Most checks follow a signal directly, without
 * a frame, since handlers run inside Fire. Keyboard input and timed flights do need frames. The
 * balance lives in the shared save store, which each scene replaces before its components are
 * created.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/GameBootstrapper.h"
#include "core/GameStatesManager.h"
#include "core/IGameService.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/FailGUIData.h"
#include "core/signals/OnUpdateMoney.h"
#include "core/signals/PlayerDied.h"
#include "core/signals/StartTrainButtonData.h"
#include "core/signals/WonGUIData.h"
#include "enemies/IEnemyManager.h"
#include "framework/MonoDI.h"
#include "level/LevelSummary.h"
#include "level/SceneProgression.h"
#include "platform/EventStream.h"
#include "platform/KeyValueStore.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "save/PlayerMoney.h"
#include "save/SaveManager.h"
#include "support/TestWorld.h"
#include "ui/FailGUI.h"
#include "ui/MoneyFlyOut.h"
#include "ui/MoneyGUI.h"
#include "ui/StartTrainGUI.h"
#include "ui/UpgradeScreenGUI.h"
#include "ui/WinGUI.h"
#include "util/View.h"

namespace {
// The spawner's kill count, set by the test.
class Kills : public Component, public IGameService, public IEnemyManager {
public:
    int kills = 0;
    // Registers under the interface type, so whoever asks the locator for IEnemyManager gets this
    // object and the kill count a test has set.
    void Register() override { ServiceLocator::Current()->Register<IEnemyManager>(this); }
    int AliveEnemiesCount() const override { return 0; }
    int AliveCount(const Prefab&) const override { return 0; }
    int KillsCount() const override { return kills; }
    int AttackTrainCount() const override { return 0; }
};

// A HUD with the win and fail screens (hidden panels), the money counter and the start panel.
struct Hud {
    // Comes first so that it is built before, and destroyed after, everything that points into its
    // scene. The pointers below are not owned by Hud.
    TestWorld w;
    WinGUI* win;
    FailGUI* fail;
    MoneyGUI* money;
    StartTrainGUI* start;
    Button* winButton;
    Button* failButton;
    Button* startButton;
    Text* rewardText;
    Text* levelText;
    Text* moneyText;
    Text* winKills;
    Text* winEarned;
    Text* failTitle;
    Text* failCause;
    Text* failKills;
    Text* failEarned;
    Kills* enemies;
    LevelSummary* summary;

    template <class T>
    T* Add(const char* name, Transform* parent = nullptr) {
        return w.scene().CreateObject(name, parent)->AddComponent<T>();
    }
    // Switched off before the View is added, so each screen starts hidden and only its signal can
    // show it.
    View* Panel(const char* name) {
        auto* go = w.scene().CreateObject(name);
        go->SetActive(false);
        return go->AddComponent<View>();
    }

    // levelNumber goes into the store before the bootstrapper exists. It is the number the screens
    // work with directly: 1 reads "LEVEL 1", and 2 picks the reward entry for level 2.
    explicit Hud(int levelNumber) {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        PlayerPrefs::SetInt("TotalFinishedScenes", levelNumber);
        auto* system = w.scene().CreateObject("System");
        auto* bootstrap = system->AddComponent<GameBootstrapper>();
        system->AddComponent<MonoDI>();
        system->AddComponent<SceneProgression>();
        enemies = system->AddComponent<Kills>();
        summary = system->AddComponent<LevelSummary>();
        // Called by hand once all services are on the object, because the bootstrapper was added
        // before them.
        bootstrap->FindAllServices();

        auto rewards = std::make_shared<LevelMoneyReward>();
        // Pairs of level and reward. The table ends at level 3, so a higher level has no entry of
        // its own and shows the last reward, 200.
        rewards->Levels = {{1, 100}, {2, 150}, {3, 200}};
        win = Add<WinGUI>("WinGUI");
        win->_view = Panel("WinPanel");
        // The button is a child of the hidden panel, so it becomes usable together with the
        // screen.
        win->_button = winButton = Add<Button>("Continue", &win->_view->transform());
        win->_moneyText = rewardText = Add<Text>("Reward", &win->_view->transform());
        win->_rewardsConfigs = rewards;
        win->_killsText = winKills = Add<Text>("Kills", &win->_view->transform());
        win->_earnedText = winEarned = Add<Text>("Earned", &win->_view->transform());

        fail = Add<FailGUI>("FailGUI");
        fail->_view = Panel("FailPanel");
        fail->_button = failButton = Add<Button>("Retry", &fail->_view->transform());
        fail->_levelText = levelText = Add<Text>("Level", &fail->_view->transform());
        fail->_titleText = failTitle = Add<Text>("Title", &fail->_view->transform());
        fail->_causeText = failCause = Add<Text>("Cause", &fail->_view->transform());
        fail->_killsText = failKills = Add<Text>("Kills", &fail->_view->transform());
        fail->_earnedText = failEarned = Add<Text>("Earned", &fail->_view->transform());

        money = Add<MoneyGUI>("MoneyGUI");
        money->_moneyText = moneyText = Add<Text>("MoneyText");

        start = Add<StartTrainGUI>("StartTrainGUI");
        start->_view = Panel("StartPanel");
        start->_startTrainButton = startButton = Add<Button>("Start", &start->_view->transform());
        // Lets the components start before a test fires anything at them.
        w.Frame();
    }
};
}  // namespace

// Level 2 shows 150, yet the balance stays at 40. The second press must do nothing, as running the
// continue action twice would end the level twice.
TEST(WinGUI, ShowsTheRewardAndRunsTheLevelsContinueActionOnce) {
    Hud h(2);
    PlayerMoney().SaveValue(40);
    int continues = 0;
    Signal::Current()->Fire(WonGUIData{[&] { ++continues; }});
    EXPECT_TRUE(h.win->_view->IsActive());
    EXPECT_EQ(h.rewardText->text, "150");
    h.winButton->Press();
    h.winButton->Press();  // the level already ended: no second continue
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(PlayerMoney().GetValue(), 40) << "the level pays its reward, not the screen";
}

// Level 7 lies past the table's three entries. The signal also carries no action, so the press has
// to cope with an empty function, which would throw if it were called.
TEST(WinGUI, LevelBeyondTheTableShowsTheLastEntry) {
    Hud h(7);
    Signal::Current()->Fire(WonGUIData{});
    EXPECT_EQ(h.rewardText->text, "200");
    h.winButton->Press();  // an empty action does nothing
    EXPECT_EQ(PlayerMoney().GetValue(), 0);
}

TEST(FailGUI, ShowsTheLevelNumberAndRunsTheRetryAction) {
    Hud h(1);
    int retries = 0;
    Signal::Current()->Fire(FailGUIData{[&] { ++retries; }});
    EXPECT_TRUE(h.fail->_view->IsActive());
    EXPECT_EQ(h.levelText->text, "LEVEL 1");
    h.failButton->Press();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(PlayerMoney().GetValue(), 0);
}

// The drive as the level runs it: money and kills before it do not count, those during it do; the end
// freezes the figures before a lost level's balance is put back.
TEST(LevelSummary, EndScreensShowTheKillsAndMoneyOfThisLevelsDrive) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // A new HUD for each outcome, so the lost run starts with no figures left from the won
        // one.
        Hud h(2);
        auto* states = GameStatesManager::Current();
        PlayerMoney().SaveValue(500);
        h.enemies->kills = 4;  // an earlier run of the spawner
        states->StartState(GameProgressionState::Upgrade);
        PlayerMoney().DecrementMoney(200);  // a purchase at the station
        states->StopState();
        // The start of the defence phase sets the zero point: 4 kills and a balance of 500 - 200 =
        // 300. The purchase lies before it and so does not reduce the earnings.
        states->StartState(GameProgressionState::Defence);
        EXPECT_EQ(h.summary->Kills(), 0);
        h.enemies->kills = 4 + 7;
        // Brings the balance to 339, so 339 - 300 gives the 39 expected below, and 11 - 4 gives 7
        // kills.
        PlayerMoney().AddMoney(7 * 2 + 25);
        EXPECT_EQ(h.summary->Kills(), 7);
        EXPECT_EQ(h.summary->MoneyEarned(), 39);
        states->StopState();
        // Both branches read the figures only after the drive has stopped. The lost one also
        // changes the sources before its screen appears.
        if (won) {
            states->StartState(GameProgressionState::Win);
            Signal::Current()->Fire(WonGUIData{});
            EXPECT_EQ(h.winKills->text, "KILLS 7");
            EXPECT_EQ(h.winEarned->text, "EARNED $39");
        } else {
            Signal::Current()->Fire(PlayerDied{});
            states->StartState(GameProgressionState::Lose);
            // The level puts the balance back to the stored one right after the screen shows.
            PlayerMoney().SaveValue(0);
            // Figures read live would now show 16 kills and a negative sum, so the texts below
            // prove that the values were fixed when the drive ended.
            h.enemies->kills = 20;  // a shot still in flight
            Signal::Current()->Fire(FailGUIData{});
            EXPECT_EQ(h.failKills->text, "KILLS 7");
            EXPECT_EQ(h.failEarned->text, "EARNED $39 - YOURS TO KEEP");
        }
    }
}

// The screen is the same for both defeats; what selects the text is whether PlayerDied was sent
// during the defence, before the lose phase began.
TEST(FailGUI, SaysWhatHappened) {
    struct Case {
        bool playerDied;
        const char* title;
        const char* cause;
    };
    const Case cases[] = {
        {true, FailGUI::PlayerDiedTitle, FailGUI::PlayerDiedCause},
        {false, FailGUI::TrainLostTitle, FailGUI::TrainLostCause},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Built for each case, so the death reported in the first one cannot colour the second,
        // which expects the lost train.
        Hud h(1);
        GameStatesManager::Current()->StartState(GameProgressionState::Defence);
        if (c.playerDied) Signal::Current()->Fire(PlayerDied{});
        GameStatesManager::Current()->StopState();
        GameStatesManager::Current()->StartState(GameProgressionState::Lose);
        Signal::Current()->Fire(FailGUIData{});
        EXPECT_EQ(h.failTitle->text, c.title);
        EXPECT_EQ(h.failCause->text, c.cause);
    }
    // The loop compares the texts with the constants themselves, so it would pass for whatever
    // wording they hold. This line pins one of them to its literal text.
    EXPECT_STREQ(FailGUI::PlayerDiedTitle, "YOU DIED");
}

TEST(MoneyGUI, ShowsTheBalanceAtStartAndAfterEachRefresh) {
    Hud h(1);
    EXPECT_EQ(h.moneyText->text, "0");
    // Every write of the balance announces itself; a store change behind its back waits for the next one.
    PlayerMoney().SaveValue(275);
    EXPECT_EQ(h.moneyText->text, "275");
    SaveManager::Current().SetValue("PlayerMoney", 300, SaveMode::Temporary);
    EXPECT_EQ(h.moneyText->text, "275");
    // The signal carries no amount: the counter reads the saved balance again, and so picks up the
    // 300 written without an announcement.
    Signal::Current()->Fire(OnUpdateMoney{});
    EXPECT_EQ(h.moneyText->text, "300");
}

// An offer adds a listener to the button and a withdrawal must remove it. If the first one stayed,
// the press after the second offer would run both actions and starts would be 3.
TEST(StartTrainGUI, EnterShowsLeaveHidesAndOneClickRunsTheActionOnce) {
    Hud h(1);
    int starts = 0;
    Signal::Current()->Fire(StartTrainButtonData([&] { ++starts; }, true));
    EXPECT_TRUE(h.start->_view->IsActive());
    h.startButton->Press();
    EXPECT_EQ(starts, 1);
    Signal::Current()->Fire(StartTrainButtonData({}, false));
    EXPECT_FALSE(h.start->_view->IsActive());
    Signal::Current()->Fire(StartTrainButtonData([&] { ++starts; }, true));
    h.startButton->Press();
    EXPECT_EQ(starts, 2);  // the first listener was removed on the way out
}

TEST(StartTrainGUI, SpacePressesTheButtonOnlyWhileThePanelIsShown) {
    Hud h(1);
    int starts = 0;
    auto& keyboard = InputDevices::Current().keyboard;
    // One frame down and one frame up, so each call is a separate press and the key is never left
    // held for the next one.
    auto tapSpace = [&] {
        keyboard.SetKey(Key::Space, true);
        h.w.Frame();
        keyboard.SetKey(Key::Space, false);
        h.w.Frame();
    };
    tapSpace();  // nothing offered yet
    EXPECT_EQ(starts, 0);
    Signal::Current()->Fire(StartTrainButtonData([&] { ++starts; }, true));
    tapSpace();
    EXPECT_EQ(starts, 1);
    Signal::Current()->Fire(StartTrainButtonData({}, false));
    tapSpace();  // the player left the zone
    EXPECT_EQ(starts, 1);
    // Offered again, but an upgrade screen is open: Space is the screen's.
    struct Screen : UpgradeScreenGUI {
        // Empty or fixed answers to the functions the base needs. This screen only has to exist
        // with a view that can be open or closed.
        void Refresh() override {}
        std::string Placement() const override { return "Test"; }
        void DeclareSignals(SignalHandlers&) override {}
    };
    auto* screen = h.Add<Screen>("Screen");
    screen->_view = h.Panel("ScreenPanel");
    screen->_view->Enable();
    // The offer arrives while the other screen is open. The panel must keep it but leave Space
    // alone, so starts remains 1.
    Signal::Current()->Fire(StartTrainButtonData([&] { ++starts; }, true));
    tapSpace();
    EXPECT_EQ(starts, 1);
    // Closing the screen is enough to give Space back: no new offer is sent, so the action kept
    // from before runs and starts becomes 2.
    screen->_view->Disable();
    tapSpace();
    EXPECT_EQ(starts, 2);
}

TEST(MoneyFlyOut, EachChangeFliesOutAndChangesDuringAFlightAddUp) {
    TestWorld w;
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    PlayerPrefs::SetInt("PlayerMoney", 300);
    w.scene().CreateObject("System")->AddComponent<GameBootstrapper>();
    auto* flyOut = w.scene().CreateObject("Money")->AddComponent<MoneyFlyOut>();
    Text* label = flyOut->_label = w.scene().CreateObject("FlyOut", &flyOut->transform())->AddComponent<Text>();
    // The first frame takes 300 as the balance to compare with, so the changes below are measured
    // from there.
    w.Frame();
    EXPECT_FALSE(label->gameObject()->activeSelf());
    // The fly-out goes by the difference from the last balance it saw, not by the signal, so one
    // without a change starts no flight.
    Signal::Current()->Fire(OnUpdateMoney{});  // no change: nothing flies
    EXPECT_FALSE(label->gameObject()->activeSelf());

    PlayerMoney().DecrementMoney(150);
    Signal::Current()->Fire(OnUpdateMoney{});
    w.Frames(5);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text, "-150");
    EXPECT_LT(label->transform().localPosition().y, 0.f) << "drops below the counter";
    // The flight of -150 is still running, so the gain joins it: -150 + 2 = -148. The label
    // changes at once, without waiting for a frame.
    PlayerMoney().AddMoney(2);
    Signal::Current()->Fire(OnUpdateMoney{});
    EXPECT_EQ(label->text, "-148");

    // Runs past the end of the flight, which also clears the sum: the next gain reads +2 and not
    // -146.
    w.Seconds(MoneyFlyOut::Seconds + 0.1f);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    PlayerMoney().AddMoney(2);
    Signal::Current()->Fire(OnUpdateMoney{});
    EXPECT_EQ(label->text, "+2");
    EXPECT_GT(label->color.y, 0.8f) << "earnings are yellow";
}

// A level's objects send OnUpdateMoney as they settle in, before the counter's first frame (a carriage
// bought by default does). That is the balance carried over from the last level, not a gain: only
// the changes after it fly out.
TEST(MoneyFlyOut, TheBalanceALevelStartsWithIsNoChange) {
    TestWorld w;
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    PlayerPrefs::SetInt("PlayerMoney", 266);
    w.scene().CreateObject("System")->AddComponent<GameBootstrapper>();
    struct SettlesIn : Component {
        // Sends the signal from Start, while the balance is still the 266 the level began with.
        void Start() override { Signal::Current()->Fire(OnUpdateMoney{}); }
    };
    w.scene().CreateObject("Carriage")->AddComponent<SettlesIn>();
    auto* flyOut = w.scene().CreateObject("Money")->AddComponent<MoneyFlyOut>();
    Text* label = flyOut->_label = w.scene().CreateObject("FlyOut", &flyOut->transform())->AddComponent<Text>();
    std::vector<int> flown;
    // Collects the change of each fly-out event. The defaults given to value() let lines without
    // these fields pass through without an exception.
    const int listener = EventStream::AddListener([&](const nlohmann::json& line) {
        if (line.value("type", "") == "money_flyout") flown.push_back(line.value("change", 0));
    });
    // Enough frames for the carriage's signal and the counter's first frame. A fly-out of +266
    // here would mean that the starting balance was taken for a gain.
    w.Frames(3);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    PlayerMoney().AddMoney(300);  // the tutorial's gift
    w.Frame();
    // The listener writes to flown by reference, so it has to go before that local does.
    EventStream::RemoveListener(listener);
    EXPECT_EQ(label->text, "+300");
    // Comparing the whole list also rules out an extra event that the final label would not
    // reveal.
    EXPECT_EQ(flown, std::vector<int>{300});
}

// The balance wraps at the 32-bit edge by design; the fly-out takes its changes the same way and adds
// them up without overflow.
TEST(MoneyFlyOut, ChangesAtThe32BitEdgeShowWithoutOverflow) {
    TestWorld w;
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    PlayerPrefs::SetInt("PlayerMoney", 0);
    w.scene().CreateObject("System")->AddComponent<GameBootstrapper>();
    auto* flyOut = w.scene().CreateObject("Money")->AddComponent<MoneyFlyOut>();
    Text* label = flyOut->_label = w.scene().CreateObject("FlyOut", &flyOut->transform())->AddComponent<Text>();
    // Fixes 0 as the balance the first step is measured from.
    w.Frame();
    struct Step {
        int money;
        const char* shown;
    };
    const Step steps[] = {
        {INT_MIN, "-2147483648"},  // a change of INT_MIN, shown without negating it in 32 bits
        {INT_MAX, "-2147483649"},  // one less wraps to the top: the sum passes 32 bits
        {INT_MIN, "-2147483648"},  // one more wraps back
    };
    // No frame runs between the steps, so the three changes belong to one flight and add up. From
    // 0 to INT_MIN is -2147483648; on to INT_MAX is a wrapped change of -1, giving -2147483649;
    // back to INT_MIN is +1, giving -2147483648 again. The middle sum does not fit into 32 bits,
    // so the total needs a wider type than the balance.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.money);
        // Written straight to the store, so the balance takes the exact edge value with no
        // arithmetic on the way, and the signal below reports it.
        PlayerPrefs::SetInt("PlayerMoney", step.money);
        Signal::Current()->Fire(OnUpdateMoney{});
        EXPECT_EQ(label->text, step.shown);
    }
}
