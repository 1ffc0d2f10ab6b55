// The turret camera frames the chase and the deck around the gun: zombies running after the train,
// those at the carriage's sides and the boarders at the gun are on screen (where the crosshair can
// reach them), the chase big enough to read, in portrait and in landscape.
#include <gtest/gtest.h>

#include "combat/TrainWeaponConfig.h"
#include "platform/Screen.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "scenes/TurretBuilder.h"
#include "support/TestWorld.h"

TEST(TurretCamera, FramesTheChaseInPortraitAndLandscape) {
    TestWorld w;
    GameObject* container = w.scene().CreateObject("Container");
    TurretBuilder::Build(w.scene(), container, TrainWeaponID::Gatling, std::make_shared<TrainWeaponConfig>());
    GameObject* turretCamera = w.scene().Find("Container/Gatling/TurretCamera");
    ASSERT_NE(turretCamera, nullptr);
    GameObject* go = w.scene().CreateObject("Main");
    go->transform().SetPosition(turretCamera->transform().position());
    go->transform().SetRotation(turretCamera->transform().rotation());
    Camera* camera = go->AddComponent<Camera>();
    camera->fieldOfView = turretCamera->GetComponent<VirtualCamera>()->fieldOfView;
    ASSERT_GT(camera->fieldOfView, 0.f);

    // The turret looks back down the train (-z here): a 1.8 m zombie `back` metres behind, `side` aside.
    struct Zombie {
        float side, back;
        float minHeight;  // the least height on screen that still reads, as a share of the screen's height
    };
    const Zombie zombies[] = {{0.f, 30.f, 0.05f}, {-5.f, 20.f, 0.07f}, {5.f, 20.f, 0.07f}, {-2.5f, 9.f, 0.11f}, {2.5f, 9.f, 0.11f}};
    for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        Screen::SetSize(width, height);
        for (const Zombie& z : zombies) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", zombie " << z.side << " aside, " << z.back << " back");
            const Vec3 feet = camera->WorldToScreenPoint({z.side, 0.f, -z.back});
            const Vec3 head = camera->WorldToScreenPoint({z.side, 1.8f, -z.back});
            EXPECT_GT(feet.z, 0.f);
            EXPECT_GT(feet.x, 0.f);
            EXPECT_LT(feet.x, static_cast<float>(width));
            EXPECT_GT(feet.y, 0.f);
            // The HUD's top row (money, route progress) keeps the top 15%.
            EXPECT_LT(head.y, 0.85f * static_cast<float>(height));
            EXPECT_GT(head.y - feet.y, z.minHeight * static_cast<float>(height));
        }
    }
    // Boarders chewing the gun on the deck around it (their feet level with the turret's base): beside
    // it, beside the gunner, and past the muzzle. Their bodies are on screen, clear of the
    // HUD's top row, where the crosshair can be dragged onto them.
    const Vec2 boarders[] = {{-1.6f, 0.f}, {1.6f, 0.f}, {-1.3f, 0.6f}, {1.3f, 0.6f}, {0.f, -1.7f}, {-1.2f, -1.2f}};
    for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
        Screen::SetSize(width, height);
        for (const Vec2& b : boarders) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", boarder at " << b.x << ", " << b.y);
            const Vec3 body = camera->WorldToScreenPoint({b.x, 1.1f, b.y});
            EXPECT_GT(body.z, 0.f);
            EXPECT_GT(body.x, 0.04f * static_cast<float>(width));
            EXPECT_LT(body.x, 0.96f * static_cast<float>(width));
            EXPECT_GT(body.y, 0.06f * static_cast<float>(height));
            EXPECT_LT(body.y, 0.85f * static_cast<float>(height));
        }
    }
    Screen::SetSize(1080, 1920);
}
