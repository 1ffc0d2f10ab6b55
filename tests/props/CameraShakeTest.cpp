// A blast's camera shake: full next to the camera, weaker farther off, none beyond its range.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/CameraRig.h"
#include "props/CameraShake.h"
#include "support/TestWorld.h"

TEST(CameraShake, FadesWithTheBlastsDistanceAndIsNotFeltBeyondItsRange) {
    struct Case {
        float distance;
        float felt;  // of the full strength
    };
    const Case cases[] = {{0.f, 1.f}, {25.f, 0.5f}, {50.f, 0.f}, {80.f, 0.f}};
    for (const Case& c : cases) {
        TestWorld w;
        GameObject* eye = w.scene().CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        auto* shake = w.scene().CreateObject("Blast")->AddComponent<CameraShake>();
        shake->_strength = 0.4f;
        shake->_range = 50.f;
        shake->transform().SetPosition({0.f, 0.f, c.distance});
        w.Frame();
        shake->Play();
        EXPECT_NEAR(w.scene().Module<CameraRig>().ShakeStrength(), 0.4f * c.felt, 1e-4f) << c.distance;
    }
}
