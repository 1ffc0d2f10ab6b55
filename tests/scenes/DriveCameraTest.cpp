// On foot on the drive the camera pulls back and up, with a smooth blend, so the chase behind the
// train and the ground at its sides are on screen and big enough to read; at the end of the drive it
// comes back to the close view.
#include <gtest/gtest.h>

#include "core/GameStatesManager.h"
#include "level/GameManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "scenes/LevelBuilder.h"
#include "support/TestWorld.h"

namespace {
GameProgressionState Phase() { return GameStatesManager::Current()->CurrentProgressionState(); }
}  // namespace

TEST(DriveCamera, PullsBackOnTheDriveFramesTheChaseAndComesBack) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    PlayerPrefs::SetInt("TotalFinishedScenes", 3);  // past the tutorials
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_3.json");
    Scene& s = w.scene();
    w.Seconds(10);
    ASSERT_EQ(Phase(), GameProgressionState::Upgrade);
    const Transform& player = s.Find("Player")->transform();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto distance = [&] { return glm::distance(camera->transform().position(), player.position()); };
    const float close = distance();

    s.FindFirst<GameManager>()->StartTrain();
    w.Frame();
    ASSERT_EQ(Phase(), GameProgressionState::Defence);
    w.Seconds(0.4f);
    const float midway = distance();
    EXPECT_GT(midway, close + 0.5f) << "on its way back";
    w.Seconds(2.f);
    const float pulled = distance();
    EXPECT_GT(midway, close + 0.5f);
    EXPECT_LT(midway, pulled - 0.5f) << "blends, does not cut";
    EXPECT_GT(pulled, close * 1.5f);
    EXPECT_GT(camera->transform().position().y - player.position().y, 14.f);

    // Zombies behind the train and beside it (feet on the ground, 1.8 m tall), relative to the player.
    struct Zombie {
        float side, back;
    };
    const Zombie zombies[] = {{0.f, 8.f}, {-6.f, 10.f}, {6.f, 10.f}, {0.f, 14.f}, {-5.f, 2.f}, {5.f, 2.f}};
    for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        Screen::SetSize(width, height);
        const Vec3 me = camera->WorldToScreenPoint(player.position() + Vec3(0.f, 1.8f, 0.f));
        EXPECT_LT(me.y, 0.8f * static_cast<float>(height)) << "the player stays below the HUD's top row";
        EXPECT_GT(me.y, 0.4f * static_cast<float>(height)) << "with the chase below him";
        for (const Zombie& z : zombies) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", zombie " << z.side << " aside, " << z.back << " back");
            const Vec3 ground(player.position().x + z.side, 0.f, player.position().z - z.back);
            const Vec3 feet = camera->WorldToScreenPoint(ground);
            const Vec3 head = camera->WorldToScreenPoint(ground + Vec3(0.f, 1.8f, 0.f));
            EXPECT_GT(feet.x, 0.f);
            EXPECT_LT(feet.x, static_cast<float>(width));
            EXPECT_GT(feet.y, 0.f);
            EXPECT_LT(head.y, static_cast<float>(height));
            EXPECT_GT(glm::distance(Vec2(head), Vec2(feet)), 0.035f * static_cast<float>(height)) << "not a speck";
        }
    }
    Screen::SetSize(1080, 1920);

    s.FindFirst<GameManager>()->OnLose();
    w.Seconds(2.f);
    ASSERT_EQ(Phase(), GameProgressionState::Lose);
    EXPECT_NEAR(distance(), close, 0.5f) << "the end screens come with the close view";
}
