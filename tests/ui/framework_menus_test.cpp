// The framework's start menu, finish panels, tap hint, progress bar and level and money labels.
#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/Text.h"
#include "ui/ClickTutorialUi.h"
#include "ui/FinishLevelHandler.h"
#include "ui/FinishView.h"
#include "ui/MoneyText.h"
#include "ui/MoneyView.h"
#include "ui/UiProgressView.h"
#include "ui/FrameworkUiFixture.h"
#include "ui/LevelText.h"
#include "ui/StartMenu.h"
#include "util/View.h"

namespace {
// Counts the OnStartLevel signals that arrive over the bus. A test compares this with the number
// of taps or key presses, so a start signalled twice shows up as 2.
class StartCounter : public InjectedMono {
public:
    int starts = 0;
    void DeclareInjection(InjectionPoints& in) override { in.Sub(&StartCounter::OnStart); }
    void OnStart(const StartMenu::OnStartLevel&) { ++starts; }
};
}  // namespace

// The view comes up on the second frame, not the first. The first tap fires one start and switches
// off both the view and the menu's own object, and a second tap at the same spot leaves the count
// at 1.
TEST(StartMenu, ShowsAFrameLaterAndTheFirstTapStartsTheLevelOnce) {
    FrameworkUiFixture f;
    UiFixture::Canvas(f.world.scene());
    GameObject* view = f.Object("StartView");
    // Hidden by hand before any frame runs, so the later check that it is active can pass only if
    // the menu itself switched it on.
    view->SetActive(false);
    GameObject* menuObject = f.Object("StartMenu");
    auto* menu = menuObject->AddComponent<StartMenu>();
    menu->_view = view;
    auto* counter = f.Object("Counter")->AddComponent<StartCounter>();
    f.world.Frames(1);
    EXPECT_FALSE(view->activeSelf());
    f.world.Frames(1);
    EXPECT_TRUE(view->activeSelf());

    UiFixture::Tap(f.world, {540, 960});
    EXPECT_EQ(counter->starts, 1);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FALSE(menuObject->activeSelf());
    UiFixture::Tap(f.world, {540, 960});
    EXPECT_EQ(counter->starts, 1);
}

TEST(StartMenu, AKeyStartsTheLevelLikeATap) {
    FrameworkUiFixture f;
    UiFixture::Canvas(f.world.scene());
    GameObject* view = f.Object("StartView");
    auto* menu = f.Object("StartMenu")->AddComponent<StartMenu>();
    menu->_view = view;
    auto* counter = f.Object("Counter")->AddComponent<StartCounter>();
    // Two frames bring the menu to the point where it is shown, as in the test above. The key goes
    // down only after that.
    f.world.Frames(2);
    // The press and the release each get their own frame, and the whole stroke must count as one
    // start.
    InputDevices::Current().keyboard.SetKey(Key::W, true);
    f.world.Frame();
    InputDevices::Current().keyboard.SetKey(Key::W, false);
    f.world.Frame();
    EXPECT_EQ(counter->starts, 1);
    EXPECT_FALSE(view->activeSelf());
}

// With _squashObject set, OnClick does not start the level at once. It first plays a scale pulse
// on that object, and the start signal and the hiding of the view wait for its end.
TEST(StartMenu, WithASquashObjectThePulsePlaysBeforeTheStart) {
    FrameworkUiFixture f;
    UiFixture::Canvas(f.world.scene());
    GameObject* view = f.Object("StartView");
    GameObject* squash = f.Object("Logo");
    auto* menu = f.Object("StartMenu")->AddComponent<StartMenu>();
    menu->_view = view;
    menu->_squashObject = squash;
    auto* counter = f.Object("Counter")->AddComponent<StartCounter>();
    f.world.Frames(2);
    menu->OnClick();
    menu->OnClick();  // a second tap during the pulse changes nothing
    // A frame of this world lasts 0.1 s. One frame in, the pulse is still running and nothing has
    // started; after three more, at 0.4 s, the scale is back to exactly 1 and the two clicks have
    // given one start.
    f.world.Frame();
    EXPECT_LT(squash->transform().localScale().x, 1.f) << "squashed mid-pulse";
    EXPECT_EQ(counter->starts, 0);
    f.world.Frames(3);
    EXPECT_EQ(counter->starts, 1);
    EXPECT_FLOAT_EQ(squash->transform().localScale().x, 1.f);
    EXPECT_FALSE(view->activeSelf());
}

namespace {
// A finish handler wired to a success and a fail panel. The raw pointers lead to objects made
// through f, so they are valid only while f lives.
struct FinishScene {
    FrameworkUiFixture f;
    FinishLevelHandler* handler;
    FinishView* success;
    FinishView* fail;
    GameObject* successView;
    GameObject* failView;
    GameObject* earn;
    Text* earnText;
    Text* levelText;

    FinishScene() {
        // Puts the FinishView on the named object and its visible part on a child, for example
        // "Success" and "SuccessView". Hiding the child therefore leaves the object that carries
        // the component active.
        auto make = [&](const char* name, GameObject*& viewObject) {
            GameObject* go = f.Object(name);
            viewObject = f.Object(std::string(name) + "View", go);
            auto* v = go->AddComponent<FinishView>();
            v->_view = viewObject;
            return v;
        };
        success = make("Success", successView);
        fail = make("Fail", failView);
        // Only the success panel gets an earn object and labels. A loss thus runs through a panel
        // where those fields were never assigned.
        earn = f.Object("Earn", successView);
        earnText = f.Object("EarnText", successView)->AddComponent<Text>();
        levelText = f.Object("LevelText", successView)->AddComponent<Text>();
        success->_earn = earn;
        success->_earnText = earnText;
        success->_levelText = levelText;
        handler = f.Object("Finish")->AddComponent<FinishLevelHandler>();
        handler->_success = success;
        handler->_fail = fail;
        // Loading comes last so that the components already have their references when their
        // start-up code runs. The panels are expected to be hidden once this returns.
        f.world.Load();
    }
    // Fires the signal on the bus instead of calling the handler, so the handler's subscription is
    // tested as well.
    void Finish(bool win, int points, bool show) {
        FinishLevelHandler::FinishSignal s;
        s.IsWin = win;
        s.AmountOfPoints = points;
        s.ShowPoints = show;
        f.bus().Fire(s);
    }
};
}  // namespace

TEST(FinishLevelHandler, AWinWithoutPointsShowsTheSuccessPanelAfterTwoSecondsAndLeavesMoneyAlone) {
    FinishScene s;
    EXPECT_FALSE(s.successView->activeSelf()) << "panels start hidden";
    s.Finish(true, 0, false);
    // At 0.1 s a frame this is 1.9 s, and the two frames below make it 2.1 s. The checks stand on
    // either side of the two-second delay, because at exactly 20 frames the rounding of the summed
    // steps could tip the result either way.
    s.f.world.Frames(19);
    EXPECT_FALSE(s.successView->activeSelf());
    s.f.world.Frames(2);
    EXPECT_TRUE(s.successView->activeSelf());
    EXPECT_FALSE(s.earn->activeSelf());
    EXPECT_EQ(s.f.money().PlayerMoney(), 0);
    // A balance of 0 could also come from a stored 0. The missing key proves that nothing was
    // written.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMoney"));
}

TEST(FinishLevelHandler, AWinWithPointsPaysThemAndShowsTheShortForm) {
    FinishScene s;
    // Set after the scene has loaded, so "Level 4" can appear only if the label is filled in later
    // than that, from the stored value.
    PlayerPrefs::SetInt("TotalFinishedScenes", 4);
    s.Finish(true, 1500, true);
    s.f.world.Seconds(2.2f);
    EXPECT_EQ(s.f.money().PlayerMoney(), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 1500);
    EXPECT_TRUE(s.earn->activeSelf());
    // 1500 is shortened to 1.5 thousand and written with a comma as the decimal separator. The
    // balance and the store keep the full 1500.
    EXPECT_EQ(s.earnText->text, "$1,5K");
    EXPECT_EQ(s.levelText->text, "Level 4");
}

// The loss carries 30 points with ShowPoints set and still pays nothing. The win for 500 arrives
// before the panel delay has run, yet it neither replaces the result nor pays; it leaves exactly
// one warning.
TEST(FinishLevelHandler, ALossShowsTheFailPanelAndASecondSignalIsOnlyLogged) {
    FinishScene s;
    s.Finish(false, 30, true);
    s.Finish(true, 500, true);
    s.f.world.Seconds(2.2f);
    EXPECT_TRUE(s.failView->activeSelf());
    EXPECT_FALSE(s.successView->activeSelf());
    EXPECT_EQ(s.f.money().PlayerMoney(), 0);
    EXPECT_TRUE(s.f.world.log().Contains(LogLevel::Warning, "Ignore second time call"));
    EXPECT_EQ(s.f.world.log().Count(LogLevel::Warning), 1);
}

namespace {
// First scene and three levels; every scene load is recorded.
struct FinishInABuildList : FinishScene {
    std::vector<int> loaded;
    FinishInABuildList() {
        Engine& e = f.world.engine();
        const auto empty = [](Scene&) {};
        // Index 0 is the first scene and the levels are 1 to 3, so 4 is the first value past the
        // end. The scenes are empty because the tests look only at which index gets loaded.
        e.SetBuildList({{"First", empty}, {"L1", empty}, {"L2", empty}, {"L3", empty}});
        // The callback writes through this, so the fixture has to stay where it was constructed
        // and must not be copied or moved.
        e.sceneLoaded.Add([this](Scene& scene) { loaded.push_back(scene.buildIndex()); });
    }
};
}  // namespace

// Both calls return true, although the second changes nothing, so the return value does not tell
// whether the level moved on. The total was never stored here and ends at 2, which means a missing
// total counts as 1; a press counted twice would give 3.
TEST(FinishLevelHandler, NextMovesOnThroughTheSceneProgressionOncePerLevel) {
    FinishInABuildList s;
    PlayerPrefs::SetInt("CurrentScene", 1);
    EXPECT_TRUE(s.handler->InvokeOperation("OnPressNext"));
    EXPECT_TRUE(s.handler->InvokeOperation("OnPressNext"));  // a second finger on the button
    s.f.world.Frame();
    EXPECT_EQ(s.loaded, std::vector<int>{1}) << "from the scene at index 0 the next level is index 1";
    EXPECT_EQ(PlayerPrefs::GetInt("TotalFinishedScenes"), 2) << "one level counted, not two";
}

TEST(FinishLevelHandler, NextPastTheLastLevelPlaysARandomLaterLevelAndRemembersIt) {
    std::set<int> picked;
    // Fixed seeds make every run draw the same levels. Each seed gets a fixture of its own,
    // because a handler moves on only once.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        FinishInABuildList s;
        // Seeded after the fixture is built, so that anything drawn during the set-up cannot shift
        // the pick.
        Random::InitState(seed);
        PlayerPrefs::SetInt("CurrentScene", 4);  // the build list is used up
        s.handler->OnPressNext();
        s.f.world.Frame();
        ASSERT_EQ(s.loaded.size(), 1u);
        const int r = s.loaded[0];
        EXPECT_TRUE(r == 2 || r == 3) << "never the first scene or the first level, seed " << seed << ": " << r;
        EXPECT_EQ(PlayerPrefs::GetInt("LastLoadedRandom"), r);
        // The stored progress stays past the end of the list, and the level actually played is
        // kept apart under LastLoadedRandom, where a replay can find it.
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentScene"), 4);
        picked.insert(r);
    }
    EXPECT_EQ(picked, (std::set<int>{2, 3})) << "both later levels come up";
}

// CurrentScene 4 is outside the list, so the replay falls back to LastLoadedRandom and loads 3. It
// also sets CurrentScene to 3 but leaves the total at 6, since a replay finishes no level. The
// OnPressNext that follows is ignored; otherwise there would be another load or a total of 7.
TEST(FinishLevelHandler, ReplayInARandomLevelReloadsThatLevel) {
    FinishInABuildList s;
    PlayerPrefs::SetInt("CurrentScene", 4);
    PlayerPrefs::SetInt("LastLoadedRandom", 3);
    PlayerPrefs::SetInt("TotalFinishedScenes", 6);
    EXPECT_TRUE(s.handler->InvokeOperation("OnPressReplay"));
    s.handler->OnPressNext();  // the level is already being left
    s.f.world.Frame();
    EXPECT_EQ(s.loaded, std::vector<int>{3});
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentScene"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalFinishedScenes"), 6);
}

TEST(ClickTutorialUi, TheAnimationStartsHalfASecondAfterTheLatestStart) {
    FrameworkUiFixture f;
    // The tutorial component sits on this parent, while the parts it hides are children. Its own
    // object stays active and can go on timing the delayed start.
    GameObject* hint = f.Object("Hint");
    auto* rect = f.Object("HintRect", hint)->AddComponent<RectTransform>();
    GameObject* animObject = f.Object("HintAnimation", hint);
    auto* animator = animObject->AddComponent<View>();
    auto* tutorial = hint->AddComponent<ClickTutorialUi>();
    tutorial->_view = rect;
    tutorial->_animator1 = animator;
    f.world.Load();
    EXPECT_FALSE(rect->gameObject()->activeSelf());
    EXPECT_FALSE(animObject->activeSelf());

    ClickTutorialUi::ClickTutorialAnchorPositionSignal pos;
    pos.IsActive = true;
    pos.Position = {120, -40};
    f.bus().Fire(pos);
    EXPECT_TRUE(rect->gameObject()->activeSelf());
    EXPECT_EQ(rect->anchoredPosition, Vec2(120, -40));
    f.world.Frames(3);
    tutorial->StartAnimation();  // 0.3 s after the first
    f.world.Frames(4);
    EXPECT_FALSE(animObject->activeSelf()) << "0.7 s after the first start, 0.4 s after the second";
    // Now 0.9 s after the first start and 0.6 s after the second. Had the second call not
    // restarted the wait, the animation would have been visible at the 0.7 s check above.
    f.world.Frames(2);
    EXPECT_TRUE(animObject->activeSelf());
    EXPECT_TRUE(animator->enabled());

    // A default-constructed signal means off: it hides the hint and the animation together.
    ClickTutorialUi::ClickTutorialSignal off;
    f.bus().Fire(off);
    EXPECT_FALSE(rect->gameObject()->activeSelf());
    EXPECT_FALSE(animObject->activeSelf());
    tutorial->StartAnimation();
    tutorial->StopAnimation();
    // 0.8 s is well past the half-second delay, so a start that was still pending would have shown
    // by now.
    f.world.Frames(8);
    EXPECT_FALSE(animObject->activeSelf()) << "a stop cancels the pending start";
}

TEST(UiProgressView, ShowsThePanelAndScalesTheBarFromItsWidthAtCreation) {
    FrameworkUiFixture f;
    GameObject* canvas = UiFixture::Canvas(f.world.scene());
    GameObject* panel = f.Object("Panel", canvas);
    // The 400 by 30 given here is the full size of the bar. A progress of 0.25 gives a width of
    // 400 * 0.25 = 100, and the height is untouched.
    GameObject* barObject = UiFixture::Rect(f.world.scene(), "Bar", panel, {0, 0}, {400, 30});
    auto* bar = f.Object("ViewBar", panel)->AddComponent<UiProgressViewBar>();
    bar->_bar = barObject->GetComponent<RectTransform>();
    bar->_currentLevelText = f.Object("Current", panel)->AddComponent<Text>();
    bar->_nextLevelText = f.Object("Next", panel)->AddComponent<Text>();
    auto* view = f.Object("Progress")->AddComponent<UiProgressView>();
    view->_panel = panel;
    view->_viewBar = bar;
    f.world.Load();

    UiProgressData d;
    d.IsActiveView = true;
    d.ProgressProc = 0.25f;
    d.CurrentLevel = 3;
    d.NextLevel = 4;
    f.bus().Fire(d);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(bar->_bar->rect().width, 100.f);
    EXPECT_FLOAT_EQ(bar->_bar->rect().height, 30.f);
    EXPECT_EQ(bar->_currentLevelText->text, "3");
    EXPECT_EQ(bar->_nextLevelText->text, "4");
    // The bar is updated even when the same signal hides the panel. Full progress gives 400 again,
    // which shows that the scale applies to the original width and not to the current 100.
    d.IsActiveView = false;
    d.ProgressProc = 1.f;
    f.bus().Fire(d);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(bar->_bar->rect().width, 400.f);
}

TEST(LevelAndMoneyLabels, ShowTheLevelNumberWithOrWithoutPrefixAndTheBalance) {
    FrameworkUiFixture f;
    // The values are stored before loading, so the labels have them when they first write their
    // text. Each label component writes to the Text on its own object.
    PlayerPrefs::SetInt("TotalFinishedScenes", 7);
    PlayerPrefs::SetInt("PlayerMoney", 1234);
    GameObject* a = f.Object("Prefixed");
    auto* textA = a->AddComponent<Text>();
    a->AddComponent<LevelText>();
    GameObject* b = f.Object("Bare");
    auto* textB = b->AddComponent<Text>();
    b->AddComponent<LevelText>()->_usePrefix = false;
    GameObject* c = f.Object("Money");
    auto* textC = c->AddComponent<Text>();
    c->AddComponent<MoneyText>();
    f.world.Load();
    EXPECT_EQ(textA->text, "LEVEL 7");
    EXPECT_EQ(textB->text, "7");
    EXPECT_EQ(textC->text, "1234");
}

TEST(MoneyView, IsShownFromTheLevelStartToItsFinish) {
    FrameworkUiFixture f;
    GameObject* root = f.Object("MoneyRoot");
    auto* view = f.Object("MoneyView")->AddComponent<MoneyView>();
    view->_root = root;
    f.world.Load();
    EXPECT_FALSE(root->activeSelf());
    f.bus().Fire(StartMenu::OnStartLevel{});
    EXPECT_TRUE(root->activeSelf());
    // The signal's fields keep their defaults; the end of the level alone hides the money, with no
    // points or result set by the test.
    f.bus().Fire(FinishLevelHandler::FinishSignal{});
    EXPECT_FALSE(root->activeSelf());
}
