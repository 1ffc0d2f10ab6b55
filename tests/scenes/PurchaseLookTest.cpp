// After a purchase the camera takes a short look at what was bought (often off screen from where
// the player stands) and comes back to him; walking on or starting the train ends a look at once.
#include <gtest/gtest.h>

#include "combat/TrainWeapon.h"
#include "core/GameStatesManager.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/InputDevices.h"
#include "props/PurchaseLook.h"
#include "save/PlayerMoney.h"
#include "scenes/LevelBuilder.h"
#include "support/TestWorld.h"

namespace {
GameProgressionState Phase() { return GameStatesManager::Current()->CurrentProgressionState(); }

struct Shop {
    TestWorld w;
    Transform* player = nullptr;
    PurchaseLook* look = nullptr;
    Shop() {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        PlayerPrefs::SetInt("TotalFinishedScenes", 3);  // past the tutorials
        PlayerPrefs::SetInt("PlayerMoney", 5000);
        BuildLevel(w.scene(), "levels/level_3.json");
        w.Seconds(10);
        player = &w.scene().Find("Player")->transform();
        look = w.scene().FindFirst<PurchaseLook>();
    }
    void StandOn(const char* zone) {
        player->SetPosition(w.scene().Find(std::string("Station/PurchaseZones/") + zone)->transform().position() +
                            Vec3(0.f, 0.05f, 0.f));
        w.Seconds(2.f);
    }
    // Space presses the BUY button on screen.
    void PressSpace() {
        InputDevices::Current().keyboard.SetKey(Key::Space, true);
        w.Frames(2);
        InputDevices::Current().keyboard.SetKey(Key::Space, false);
        w.Frame();
    }
    float CameraToPlayer() const { return glm::distance(Camera::main()->transform().position(), player->position()); }
};
}  // namespace

TEST(PurchaseLook, FramesWhatWasBoughtKeepsTheStickAndComesBack) {
    Shop s;
    ASSERT_EQ(Phase(), GameProgressionState::Upgrade);
    ASSERT_NE(s.look, nullptr);
    s.StandOn("Wagon_1_BR");
    const float close = s.CameraToPlayer();
    const int money = PlayerMoney().GetValue();
    s.PressSpace();
    ASSERT_LT(PlayerMoney().GetValue(), money) << "bought";
    ASSERT_TRUE(s.look->IsLooking());
    const Transform* bought = s.look->_shot->follow();
    ASSERT_NE(bought, nullptr);
    EXPECT_NE(bought, s.player);

    // Blended in: the new object in the middle of the view, at both screen shapes.
    s.w.Seconds(0.6f);
    for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        const Vec3 p = Camera::main()->WorldToScreenPoint(bought->position());
        EXPECT_GT(p.z, 0.f);
        EXPECT_NEAR(p.x, 0.5f * static_cast<float>(width), 0.2f * static_cast<float>(width));
        EXPECT_NEAR(p.y, 0.5f * static_cast<float>(height), 0.2f * static_cast<float>(height));
    }
    Screen::SetSize(1080, 1920);

    // Left alone, it holds, then the camera comes back to the player.
    s.w.Seconds(0.4f);
    EXPECT_TRUE(s.look->IsLooking());
    s.w.Seconds(2.f);
    EXPECT_FALSE(s.look->IsLooking());
    EXPECT_NEAR(s.CameraToPlayer(), close, 0.5f);
}

// On his way to the next purchase the player needs the view on himself: walking ends a look, and the
// stick walks him as always.
TEST(PurchaseLook, WalkingCutsTheLookShort) {
    Shop s;
    s.StandOn("Wagon_1_BR");
    const float close = s.CameraToPlayer();
    s.PressSpace();
    s.w.Seconds(0.3f);
    ASSERT_TRUE(s.look->IsLooking());
    const Vec3 before = s.player->position();
    InputDevices::Current().keyboard.SetKey(Key::W, true);
    s.w.Frames(2);
    EXPECT_FALSE(s.look->IsLooking());
    s.w.Seconds(0.3f);
    InputDevices::Current().keyboard.SetKey(Key::W, false);
    EXPECT_GT(glm::distance(s.player->position(), before), 0.5f);
    s.w.Seconds(1.f);
    EXPECT_NEAR(s.CameraToPlayer(), close, 0.5f);
}

TEST(PurchaseLook, AGunBoughtIsLookedAtAndStartingTheTrainEndsTheLook) {
    Shop s;
    s.StandOn("Container_Wagon_1");
    s.PressSpace();
    ASSERT_TRUE(s.look->IsLooking());
    ASSERT_NE(s.look->_shot->follow(), nullptr);
    EXPECT_NE(s.look->_shot->follow()->gameObject()->GetComponent<TrainWeapon>(), nullptr);

    s.w.scene().FindFirst<GameManager>()->StartTrain();
    s.w.Frames(2);
    ASSERT_EQ(Phase(), GameProgressionState::Defence);
    EXPECT_FALSE(s.look->IsLooking()) << "the drive's camera takes over";
}
