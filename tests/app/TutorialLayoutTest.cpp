// The level 1 tutorial's first step on a fresh save, the player standing on the carriage's purchase
// place: the step's line, the move hint, the level label and the BUY button keep clear of each other
// and of the player, in portrait, in landscape and fullscreen on a desktop.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameStatesManager.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BuildList.h"
#include "support/ScreenBox.h"
#include "ui/StartMenu.h"

namespace {
// The screen box of a camera-facing rectangle `halfWidth` by `halfHeight` around a world point.
ScreenBox Facing(const Camera& camera, Vec3 centre, float halfWidth, float halfHeight) {
    // Scaling the camera's own right and up axes by the half sizes keeps the rectangle square to
    // the view however the camera is turned.
    return ProjectedBox(camera, centre, halfWidth * camera.transform().right(), halfHeight * camera.transform().up());
}
}  // namespace

TEST(TutorialLayout, TheFirstStepsLineAndHintClearTheBuyButtonThePlayerAndTheLevelLabel) {
    // An empty in-memory store makes the save fresh, so the tutorial starts at its first step. The
    // same store serves all three screen shapes, so no pass may complete that step. The store it
    // replaces is kept to be put back at the end.
    std::unique_ptr<IKeyValueStore> previous = PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    LogCapture log;
    for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // Screen and Camera are told the size separately, and both before the scene loads; UI
        // boxes and projected world boxes can be compared only if the two agree.
        Screen::SetSize(width, height);
        Camera::SetScreenSize(width, height);
        Engine engine;
        engine.SetBuildList(BuildList::Create());
        ASSERT_TRUE(engine.LoadSceneNow(1));
        Scene& s = *engine.scene();
        // Advances in ticks of 1/60 s, so seconds(1.f) is about 60 frames. Rounding in the sum can
        // shift the count by one, so nothing here may depend on an exact frame.
        auto seconds = [&](float t) {
            for (float d = 0.f; d < t; d += 1.f / 60.f) engine.Tick(1.f / 60.f);
        };
        seconds(10.f);
        // The step belongs to the Upgrade state. If 10 s were no longer enough to reach it, the
        // test stops here and not later with misleading overlaps.
        ASSERT_EQ(GameStatesManager::Current()->CurrentProgressionState(), GameProgressionState::Upgrade);
        StartMenu* menu = s.FindFirst<StartMenu>();
        ASSERT_NE(menu, nullptr);
        menu->OnClick();  // the tap that puts the start overlay away
        seconds(1.f);
        Transform& player = s.Find("Player")->transform();
        // The player is put on the spot directly and not steered there, because a touch would end
        // the move hint that is being checked.
        player.SetPosition(s.Find("Station/PurchaseZones/Wagon_2")->transform().position() + Vec3(0.f, 0.05f, 0.f));
        seconds(2.f);

        const GameObject* caption = s.Find("TutorialHUD/Caption");
        const GameObject* hint = s.Find("MoveHintHUD/MoveHint");
        ASSERT_TRUE(caption && hint);
        ASSERT_TRUE(caption->activeInHierarchy()) << "the step's line shows";
        ASSERT_TRUE(hint->activeInHierarchy()) << "the move hint shows until the first touch";
        const Camera& camera = *Camera::main();
        const ScreenBox buy = Facing(camera, s.Find("Station/PurchaseZones/Wagon_2/Button")->transform().position(), 0.65f, 0.3f);
        // The player is taken as a rectangle 0.6 wide and 1.8 tall: its centre is 0.9 above the
        // player's position and its half height is 0.9.
        const ScreenBox me = Facing(camera, player.position() + Vec3(0.f, 0.9f, 0.f), 0.3f, 0.9f);
        const ScreenBox level = BoxOf(s.Find("FrameworkUI/Level/Text")->GetComponent<RectTransform>()->ScreenRect());
        const ScreenBox line = BoxOf(caption->GetComponent<RectTransform>()->ScreenRect());
        ScreenBox hintBox = BoxOf(s.Find("MoveHintHUD/MoveHint/Backing")->GetComponent<RectTransform>()->ScreenRect());
        const ScreenBox hand = BoxOf(s.Find("MoveHintHUD/MoveHint/Hand")->GetComponent<RectTransform>()->ScreenRect());
        // Holds references to the boxes above, so a Pair must not outlive the pass of the loop
        // that made them.
        struct Pair {
            const char* what;
            const ScreenBox& a;
            const ScreenBox& b;
        };
        const Pair pairs[] = {{"the line covers the BUY button", line, buy},   {"the line covers the player", line, me},
                              {"the hint covers the BUY button", hintBox, buy}, {"the hint covers the player", hintBox, me},
                              {"the hint's hand covers the BUY button", hand, buy},
                              {"the hint covers the level label", hintBox, level}, {"the hint covers the line", hintBox, line},
                              {"the hint's hand covers the line", hand, line}};
        for (const Pair& p : pairs) EXPECT_FALSE(p.a.Overlaps(p.b)) << p.what;
        engine.UnloadScene();
    }
    // The sizes and the store are static and outlive this test, so the next one must find them as
    // they were.
    Screen::SetSize(1080, 1920);
    Camera::SetScreenSize(1080, 1920);
    PlayerPrefs::Install(std::move(previous));
}
