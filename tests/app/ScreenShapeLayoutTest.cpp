// Every UI element of a level, shown or waiting to be shown (win, fail, settings, start button,
// action buttons), lies inside the part of the screen its canvas covers, at phone, tablet and
// desktop shapes, with and without a notch, and none of the panels and buttons that come and go
// covers the status band at the top. Only the joystick's base is left out of the first check: it
// appears under the finger, wherever that is.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "save/PlayerMoney.h"
#include "scenes/BuildList.h"
#include "ui/MoneyFlyOut.h"
#include "ui/VirtualJoystick.h"

namespace {
struct Shape {
    const char* name;
    int width, height;
    ScreenInsets insets;
};

// Draws something when shown: an image that is not fully transparent, or a text with letters.
bool Draws(const GameObject& go) {
    for (const Graphic* g : go.GetComponents<Graphic>()) {
        const auto* text = dynamic_cast<const Text*>(g);
        if (g->color.w > 0.f && (!text || !text->text.empty())) return true;
    }
    return false;
}

bool FollowsTheFinger(const GameObject& go, const VirtualJoystick* stick) {
    const RectTransform* base = stick ? stick->background.Get() : nullptr;
    for (const Transform* t = &go.transform(); t && base; t = t->parent())
        if (t == &base->transform()) return true;
    return false;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Always on screen at the top.
const char* const StatusBand[] = {"HUD/Money", "FrameworkUI/Level/Text", "FrameworkUI/Settings/Root"};
// Shown over the play area from time to time.
const char* const ComeAndGo[] = {"HUD/WinScreen/Panel", "HUD/FailScreen/Panel", "FrameworkUI/Settings/Panel",
                                 "HUD/StartTrain/Panel", "HUD/Interaction/Action_1", "HUD/Interaction/Action_2"};

bool Inside(const UiRect& r, const ScreenArea& a) {
    constexpr float slack = 0.5f;
    return r.x >= a.x - slack && r.y >= a.y - slack && r.x + r.width <= a.x + a.width + slack &&
           r.y + r.height <= a.y + a.height + slack;
}
}  // namespace

TEST(ScreenShapeLayout, EveryElementOfALevelFitsItsCanvasAtEveryScreenShape) {
    const Shape shapes[] = {
        {"portrait window", 540, 960, {}},
        {"tall phone with a notch", 1080, 2340, {0, 90, 0, 0}},
        {"tall phone turned, notch on the left", 2340, 1080, {90, 0, 0, 0}},
        {"phone with rounded corners", 1080, 2400, {0, 60, 0, 48}},
        {"landscape window", 1280, 720, {}},
        {"desktop fullscreen", 1280, 1024, {}},
        {"tablet", 1536, 2048, {}},
        {"square", 800, 800, {}},
    };
    std::unique_ptr<IKeyValueStore> previous = PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    LogCapture log;
    for (const Shape& shape : shapes) {
        Screen::SetSize(shape.width, shape.height);
        Camera::SetScreenSize(shape.width, shape.height);
        Screen::SetSafeAreaInsets(shape.insets);
        Engine engine;
        engine.SetBuildList(BuildList::Create());
        ASSERT_TRUE(engine.LoadSceneNow(1));
        for (int i = 0; i < 3; ++i) engine.Tick(1.f / 60.f);
        const VirtualJoystick* stick = engine.scene()->FindFirst<VirtualJoystick>(true);
        int checked = 0;
        engine.scene()->ForEachObject([&](GameObject& go) {
            const RectTransform* rect = go.GetComponent<RectTransform>();
            const Canvas* canvas = rect ? rect->canvas() : nullptr;
            if (!canvas || !Draws(go) || FollowsTheFinger(go, stick)) return;
            ++checked;
            const UiRect r = rect->ScreenRect();
            const ScreenArea a = canvas->Area();
            EXPECT_TRUE(Inside(r, a)) << shape.name << ": " << go.Path() << " at " << r.x << ", " << r.y << " size "
                                      << r.width << " x " << r.height << " leaves " << a.x << ", " << a.y << " size "
                                      << a.width << " x " << a.height;
        });
        EXPECT_GT(checked, 20) << shape.name;
        for (const char* top : StatusBand)
            for (const char* other : ComeAndGo) {
                const GameObject* a = engine.scene()->Find(top);
                const GameObject* b = engine.scene()->Find(other);
                ASSERT_TRUE(a && b) << top << " / " << other;
                EXPECT_FALSE(Overlap(a->GetComponent<RectTransform>()->ScreenRect(), b->GetComponent<RectTransform>()->ScreenRect()))
                    << shape.name << ": " << other << " covers " << top;
            }
        engine.UnloadScene();
    }
    Screen::SetSize(1080, 1920);
    Camera::SetScreenSize(1080, 1920);
    Screen::SetSafeAreaInsets({});
    PlayerPrefs::Install(std::move(previous));
}

// A money change flies out beside the counter and drops, all the way clear of the boxes under the
// counter (kills, the turret's health), the route bar and the player's health, in portrait and landscape.
TEST(ScreenShapeLayout, TheMoneyFlyOutDropsClearOfTheBoxesAroundIt) {
    std::unique_ptr<IKeyValueStore> previous = PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    LogCapture log;
    const char* const boxes[] = {"HUD/Money", "HUD/Money/ShopHint", "HUD/Kills/Panel", "HUD/TurretHealth/Panel", "HUD/RouteProgress/Bar",
                                 "HUD/PlayerHealth/Panel", "FrameworkUI/Settings/Root"};
    for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        Camera::SetScreenSize(width, height);
        Engine engine;
        engine.SetBuildList(BuildList::Create());
        ASSERT_TRUE(engine.LoadSceneNow(1));
        for (int i = 0; i < 3; ++i) engine.Tick(1.f / 60.f);
        const GameObject* flyOut = engine.scene()->Find("HUD/Money/FlyOut");
        ASSERT_NE(flyOut, nullptr);
        PlayerMoney().AddMoney(1000);
        Signal::Current()->Fire(OnUpdateMoney{});
        int seen = 0;
        for (float t = 0.f; t < MoneyFlyOut::Seconds; t += 1.f / 60.f) {
            engine.Tick(1.f / 60.f);
            if (!flyOut->activeInHierarchy()) continue;
            ++seen;
            const UiRect r = flyOut->GetComponent<RectTransform>()->ScreenRect();
            for (const char* box : boxes) {
                const GameObject* b = engine.scene()->Find(box);
                ASSERT_NE(b, nullptr) << box;
                EXPECT_FALSE(Overlap(r, b->GetComponent<RectTransform>()->ScreenRect())) << "at " << t << " s over " << box;
            }
        }
        EXPECT_GT(seen, 30) << "it flew";
        engine.UnloadScene();
    }
    Screen::SetSize(1080, 1920);
    Camera::SetScreenSize(1080, 1920);
    PlayerPrefs::Install(std::move(previous));
}
