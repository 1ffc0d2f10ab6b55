// The 3D BUY button of a purchase place, seen from the station's camera while the player stands on
// the place: it covers neither the player nor the price on the ground, in portrait and landscape.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameStatesManager.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "scenes/LevelBuilder.h"
#include "support/ScreenBox.h"
#include "support/TestWorld.h"

TEST(BuyButton, CoversNeitherThePlayerNorThePrice) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    PlayerPrefs::SetInt("TotalFinishedScenes", 3);  // past the tutorials
    PlayerPrefs::SetInt("PlayerMoney", 5000);
    TestWorld w;
    BuildLevel(w.scene(), "levels/level_3.json");
    w.Seconds(10);
    ASSERT_EQ(GameStatesManager::Current()->CurrentProgressionState(), GameProgressionState::Upgrade);
    for (const char* place : {"Wagon_1_BR", "Wagon_1_FL"}) {
        SCOPED_TRACE(place);
        GameObject* zone = w.scene().Find(std::string("Station/PurchaseZones/") + place);
        ASSERT_NE(zone, nullptr);
        Transform& player = w.scene().Find("Player")->transform();
        player.SetPosition(zone->transform().position() + Vec3(0.f, 0.05f, 0.f));
        w.Seconds(3.f);  // the camera follows and settles
        const Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        const Transform* button = zone->transform().Find("Button");
        const Transform* price = zone->transform().Find("Price");
        ASSERT_TRUE(button && price);
        const Vec3 right = camera->transform().right(), up = camera->transform().up();
        for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            Screen::SetSize(width, height);
            const ScreenBox buy = ProjectedBox(*camera, button->position(), right * 0.65f, up * 0.3f);
            const Vec3 feet = player.position();
            const ScreenBox body = ProjectedBox(*camera, feet + Vec3(0.f, 0.9f, 0.f), right * 0.3f, Vec3(0.f, 0.9f, 0.f));
            // "150" in 0.6 m letters lying on the ground.
            const ScreenBox label = ProjectedBox(*camera, price->position(), Vec3(0.55f, 0.f, 0.f), Vec3(0.f, 0.f, 0.3f));
            EXPECT_FALSE(buy.Overlaps(body)) << "covers the player";
            EXPECT_FALSE(buy.Overlaps(label)) << "covers the price";
            EXPECT_GT(buy.min.x, 0.f);
            EXPECT_LT(buy.max.x, static_cast<float>(width));
            EXPECT_GT(buy.min.y, 0.f);
            EXPECT_LT(buy.max.y, static_cast<float>(height));
        }
        Screen::SetSize(1080, 1920);
    }
}
