// The framework's start menu, tap hint and level label.
#include <gtest/gtest.h>

#include "platform/input/InputDevices.h"
#include "platform/ui/Text.h"
#include "ui/ClickTutorialUi.h"
#include "ui/FrameworkUiFixture.h"
#include "ui/LevelText.h"
#include "ui/StartMenu.h"
#include "util/View.h"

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
