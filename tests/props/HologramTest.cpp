/*
 * Checks the hologram's alpha pulse as a plain function of time, then its effect on a renderer in
 * a running scene between Enable and Disable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "props/Hologram.h"
#include "support/TestWorld.h"
#include "util/View.h"

TEST(Hologram, PulseSwingsTheAlphaBetweenItsBounds) {
    Hologram h;
    h._minMaxAlpha = {0.2f, 0.8f};
    const float pi = 3.14159265f;
    // The expected values follow 0.5 + 0.3 * sin(t): the midpoint at 0, the upper bound at pi / 2
    // and the lower at 3 * pi / 2.
    EXPECT_NEAR(h.AlphaAt(0.f), 0.5f, 1e-5f);
    EXPECT_NEAR(h.AlphaAt(pi / 2), 0.8f, 1e-5f);
    EXPECT_NEAR(h.AlphaAt(3 * pi / 2), 0.2f, 1e-5f);
    // Speed scales the time, so the peak comes at half the earlier moment.
    h._speed = 2.f;
    EXPECT_NEAR(h.AlphaAt(pi / 4), 0.8f, 1e-5f);
}

TEST(Hologram, EnableShowsAndPulsesTheRenderersUntilDisabled) {
    TestWorld w;
    auto* go = w.scene().CreateObject("Hologram");
    auto* preview = w.scene().CreateObject("Preview", &go->transform());
    preview->SetActive(false);
    auto* view = preview->AddComponent<View>();
    auto* mesh = preview->AddComponent<MeshRenderer>();
    auto* h = go->AddComponent<Hologram>();
    h->_view = view;
    h->_renderers = {mesh};
    h->_minMaxAlpha = {0.2f, 0.8f};
    w.Frame();
    // Before Enable the pulse must leave the colour alone, at full alpha.
    EXPECT_EQ(mesh->EffectiveColor().w, 1.f);
    h->Enable();
    EXPECT_TRUE(preview->activeSelf());
    w.Frames(20);
    const Vec4 pulsed = mesh->EffectiveColor();
    // The pulse touches alpha and leaves the colour channels at 1.
    EXPECT_EQ(Vec3(pulsed), Vec3(1.f));
    EXPECT_GE(pulsed.w, 0.2f);
    EXPECT_LE(pulsed.w, 0.8f);
    EXPECT_TRUE(mesh->IsTransparent());
    h->Disable();
    EXPECT_FALSE(preview->activeSelf());
    EXPECT_FALSE(h->IsActive());
}
