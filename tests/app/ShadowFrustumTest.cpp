/*
 * Checks the screen box that bounds the shadowed ground against points worked out independently.
 * For each camera it builds the light's matrix, asks for the box, then follows a grid of shadow
 * map points down to the ground and projects them to the screen. Each one that lands on screen
 * must lie in the box.
 */
#include "app/render/ShadowFrustum.h"

#include <gtest/gtest.h>

// The ground outside GroundBox skips the shadow lookup, so the box must hold every on-screen ground
// point the map covers.
TEST(ShadowFrustum, GroundBoxHoldsEveryGroundPointTheMapCovers) {
    const Vec3 sun = glm::normalize(Vec3(0.4f, -1.f, 0.3f));
    const struct {
        const char* what;
        CameraView camera;
        bool bounded;
    } cases[] = {
        {"a crowd seen from behind the train", CameraView::LookAt({0, 30, -76}, {0, 0, -24}, 50.f, 540, 960), true},
        {"from high above, the map in the middle", CameraView::LookAt({0, 120, -1}, {0, 0, 0}, 50.f, 540, 960), true},
        {"low over the ground: part of the map is behind the camera", CameraView::LookAt({0, 1, 0}, {0, 0.8f, 10}, 50.f, 540, 960), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Mat4 light = ShadowFrustum::LightViewProjection(c.camera, sun, 1024);
        ShadowFrustum::PixelBox box;
        // The result tells whether a box could be made at all; in the last case none is expected,
        // so box is not read.
        ASSERT_EQ(ShadowFrustum::GroundBox(c.camera, light, 0.f, 0.f, box), c.bounded);
        if (!c.bounded) continue;
        EXPECT_LT(box.width * box.height, c.camera.width * c.camera.height) << "a part of the screen is left out";
        const Mat4 inverse = glm::inverse(light);
        int onScreen = 0;
        // 21 x 21 = 441 points, from edge to edge of the map's -1 to 1 square.
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j) {
                // A point of the map's square, followed along the light down to the ground.
                const Vec2 s(-1.f + i * 0.1f, -1.f + j * 0.1f);
                const Vec4 a4 = inverse * Vec4(s, -1.f, 1.f), b4 = inverse * Vec4(s, 1.f, 1.f);
                const Vec3 a = Vec3(a4) / a4.w, b = Vec3(b4) / b4.w;
                // Finds where the ray from a to b meets height 0: with a.y = 30 and b.y = -10 the
                // factor is 30 / 40 = 0.75.
                const Vec3 ground = a + (b - a) * (-a.y / (b.y - a.y));
                const Vec3 p = c.camera.WorldToScreen(ground);
                if (p.z <= 0.f || p.x < 0 || p.y < 0 || p.x >= c.camera.width || p.y >= c.camera.height) continue;
                ++onScreen;
                // WorldToScreen counts y from the top but the box from the bottom: at height 960,
                // 200 becomes 760.
                const float glY = c.camera.height - p.y;
                EXPECT_GE(p.x, box.x);
                EXPECT_LE(p.x, box.x + box.width);
                EXPECT_GE(glY, box.y);
                EXPECT_LE(glY, box.y + box.height);
            }
        // Without this the loop could pass by skipping every point.
        EXPECT_GT(onScreen, 0);
    }
}
