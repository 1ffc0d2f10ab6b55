// The framework's start menu, finish panels, tap hint, progress bar and level and money labels.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "ui/ClickTutorialUi.h"
#include "ui/FinishLevelHandler.h"
#include "ui/FinishView.h"
#include "ui/LevelText.h"
#include "platform/input/InputDevices.h"
#include "ui/StartMenu.h"
#include "ui/View.h"
#include "ui/FrameworkUiFixture.h"

namespace {
class StartCounter : public InjectedMono {
public:
    int starts = 0;
    void DeclareInjection(InjectionPoints& in) override { in.Sub(&StartCounter::OnStart); }
    void OnStart(const StartMenu::OnStartLevel&) { ++starts; }
};
}  // namespace

TEST(StartMenu, ShowsAFrameLaterAndTheFirstTapStartsTheLevelOnce) {
    FrameworkUiFixture f;
    UiFixture::Canvas(f.world.scene());
    GameObject* view = f.Object("StartView");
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
    f.world.Frames(2);
    InputDevices::Current().keyboard.SetKey(Key::W, true);
    f.world.Frame();
    InputDevices::Current().keyboard.SetKey(Key::W, false);
    f.world.Frame();
    EXPECT_EQ(counter->starts, 1);
    EXPECT_FALSE(view->activeSelf());
}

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
    f.world.Frame();
    EXPECT_LT(squash->transform().localScale().x, 1.f) << "squashed mid-pulse";
    EXPECT_EQ(counter->starts, 0);
    f.world.Frames(3);
    EXPECT_EQ(counter->starts, 1);
    EXPECT_FLOAT_EQ(squash->transform().localScale().x, 1.f);
    EXPECT_FALSE(view->activeSelf());
}

namespace {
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
        auto make = [&](const char* name, GameObject*& viewObject) {
            GameObject* go = f.Object(name);
            viewObject = f.Object(std::string(name) + "View", go);
            auto* v = go->AddComponent<FinishView>();
            v->_view = viewObject;
            return v;
        };
        success = make("Success", successView);
        fail = make("Fail", failView);
        earn = f.Object("Earn", successView);
        earnText = f.Object("EarnText", successView)->AddComponent<Text>();
        levelText = f.Object("LevelText", successView)->AddComponent<Text>();
        success->_earn = earn;
        success->_earnText = earnText;
        success->_levelText = levelText;
        handler = f.Object("Finish")->AddComponent<FinishLevelHandler>();
        handler->_success = success;
        handler->_fail = fail;
        f.world.Load();
    }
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
    s.f.world.Frames(19);
    EXPECT_FALSE(s.successView->activeSelf());
    s.f.world.Frames(2);
    EXPECT_TRUE(s.successView->activeSelf());
    EXPECT_FALSE(s.earn->activeSelf());
    EXPECT_EQ(s.f.money().PlayerMoney(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMoney"));
}

TEST(FinishLevelHandler, AWinWithPointsPaysThemAndShowsTheShortForm) {
    FinishScene s;
    PlayerPrefs::SetInt("TotalFinishedScenes", 4);
    s.Finish(true, 1500, true);
    s.f.world.Seconds(2.2f);
    EXPECT_EQ(s.f.money().PlayerMoney(), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 1500);
    EXPECT_TRUE(s.earn->activeSelf());
    EXPECT_EQ(s.earnText->text, "$1,5K");
    EXPECT_EQ(s.levelText->text, "Level 4");
}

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

TEST(FinishLevelHandler, TheButtonsReplayOrMoveOnThroughTheSceneProgression) {
    FinishScene s;
    Engine& e = s.f.world.engine();
    e.SetBuildList({{"First", nullptr}, {"L1", nullptr}, {"L2", nullptr}});
    int loaded = -1;
    e.sceneLoaded.Add([&](Scene& scene) { loaded = scene.buildIndex(); });
    PlayerPrefs::SetInt("CurrentScene", 1);
    EXPECT_TRUE(s.handler->InvokeOperation("OnPressNext"));
    s.f.world.Frame();
    EXPECT_EQ(loaded, 1) << "from the scene at index 0 the next level is index 1";
    EXPECT_EQ(PlayerPrefs::GetInt("TotalFinishedScenes"), 2);
}

TEST(ClickTutorialUi, TheAnimationStartsHalfASecondAfterTheLatestStart) {
    FrameworkUiFixture f;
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
    f.world.Frames(2);
    EXPECT_TRUE(animObject->activeSelf());
    EXPECT_TRUE(animator->enabled());

    ClickTutorialUi::ClickTutorialSignal off;
    f.bus().Fire(off);
    EXPECT_FALSE(rect->gameObject()->activeSelf());
    EXPECT_FALSE(animObject->activeSelf());
    tutorial->StartAnimation();
    tutorial->StopAnimation();
    f.world.Frames(8);
    EXPECT_FALSE(animObject->activeSelf()) << "a stop cancels the pending start";
}

TEST(LevelText, ShowsTheLevelNumberWithOrWithoutPrefix) {
    FrameworkUiFixture f;
    PlayerPrefs::SetInt("TotalFinishedScenes", 7);
    GameObject* a = f.Object("Prefixed");
    auto* textA = a->AddComponent<Text>();
    a->AddComponent<LevelText>();
    GameObject* b = f.Object("Bare");
    auto* textB = b->AddComponent<Text>();
    b->AddComponent<LevelText>()->_usePrefix = false;
    f.world.Load();
    EXPECT_EQ(textA->text, "LEVEL 7");
    EXPECT_EQ(textB->text, "7");
}
