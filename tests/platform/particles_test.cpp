/*
 * These tests drive a ParticleSystem through a TestWorld whose 0.1 s step makes frame counts
 * convert directly to seconds, then compare particle counts, positions, colours and sizes with
 * hand-worked values. Particles arrive either from direct Emit calls, which take effect at once,
 * or from Play, which needs frames to pass. Two further tests cover the content side: one feeds
 * JSON to Configure and reads the issues it collects, the other fetches effect templates by name
 * and instantiates one.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentNode.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/particles/ParticleSystem.h"
#include "support/TestWorld.h"

namespace {
// Strips out the randomness: equal minimum and maximum give each particle exactly one second of
// life, and zero speed with a Point shape spawns it exactly at the emitter. The exact Vec3
// comparisons below depend on this.
ParticleSystem* Effect(TestWorld& w) {
    auto* ps = w.scene().CreateObject("Blood")->AddComponent<ParticleSystem>();
    ps->startLifetime = {1.f, 1.f};
    ps->startSpeed = {0.f, 0.f};
    ps->shape = ParticleShape::Point;
    return ps;
}
}  // namespace

TEST(ParticleSystemTest, BurstsAtTwoPlacesOverlapOnOneInstance) {
    TestWorld w(0.1f);
    ParticleSystem* ps = Effect(w);
    w.Load();
    ps->transform().SetPosition({1, 0, 0});
    ps->Emit(20);
    ps->transform().SetPosition({5, 0, 0});
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 40);
    int atFirst = 0, atSecond = 0;
    for (Vec3 p : ps->positions()) {
        atFirst += p == Vec3(1, 0, 0);
        atSecond += p == Vec3(5, 0, 0);
    }
    EXPECT_EQ(atFirst, 20);
    EXPECT_EQ(atSecond, 20);
    // Moving the emitter and running a frame would drag the particles to x = 9 if their positions
    // were stored relative to it.
    ps->transform().SetPosition({9, 0, 0});
    w.Frame();
    EXPECT_EQ(ps->positions()[0], Vec3(1, 0, 0)) << "world space: particles stay where they were emitted";
}

TEST(ParticleSystemTest, LocalSpaceParticlesFollowTheObject) {
    TestWorld w(0.1f);
    ParticleSystem* ps = Effect(w);
    ps->simulationSpace = ParticleSimulationSpace::Local;
    w.Load();
    ps->transform().SetPosition({1, 0, 0});
    ps->Emit(1);
    ps->transform().SetPosition({4, 0, 0});
    // The emitter moved from x = 1 to x = 4 after emission, and no frame ran in between, so the
    // local-to-world conversion has to happen when the render particles are requested.
    std::vector<RenderParticle> out;
    ps->GetRenderParticles(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].position, Vec3(4, 0, 0));
}

TEST(ParticleSystemTest, LifetimeGravityAndColourOverLife) {
    TestWorld w(0.1f);
    ParticleSystem* ps = Effect(w);
    ps->gravityModifier = 1.f;
    ps->startColor = {1, 0, 0, 1};
    ps->colorOverLifetimeStart = {1, 1, 1, 1};
    ps->colorOverLifetimeEnd = {1, 1, 1, 0};
    ps->sizeOverLifetimeEnd = 0.f;
    ps->startSize = {2.f, 2.f};
    w.Load();
    ps->Emit(3);
    // Five frames are 0.5 s, half of the one-second life. Alpha is then halfway from 1 to 0, and
    // the start size of 2 is scaled by one half to give 1. Red stays 1 because the start colour is
    // multiplied by a white gradient. The fall is checked only loosely, since its exact value
    // depends on the integration step.
    w.Frames(5);
    ASSERT_EQ(ps->particleCount(), 3);
    EXPECT_LT(ps->positions()[0].y, -0.5f) << "falls under gravity";
    EXPECT_NEAR(ps->colors()[0].w, 0.5f, 1e-4f);
    EXPECT_NEAR(ps->colors()[0].x, 1.f, 1e-4f);
    EXPECT_NEAR(ps->sizes()[0], 1.f, 1e-4f);
    w.Frames(5);
    EXPECT_EQ(ps->particleCount(), 0) << "gone after their lifetime";
}

TEST(ParticleSystemTest, PlayEmitsRateAndBurstsUntilTheDurationEnds) {
    TestWorld w(0.1f);
    ParticleSystem* ps = Effect(w);
    ps->duration = 1.f;
    ps->rateOverTime = 10.f;
    ps->bursts = {{0.f, 5}, {0.5f, 3}};
    ps->startLifetime = {10.f, 10.f};
    w.Load();
    ps->Play();
    w.Frames(10);
    // The burst at 0 gives 5, the one at 0.5 s gives 3, and 10 per second over a duration of 1 s
    // gives 10. Lifetimes of 10 s keep any particle from expiring and spoiling the sum.
    EXPECT_EQ(ps->particleCount(), 5 + 3 + 10);
    EXPECT_FALSE(ps->isEmitting());
    w.Frames(5);
    EXPECT_EQ(ps->particleCount(), 18);

    ParticleSystem* loop = Effect(w);
    loop->looping = true;
    loop->duration = 0.5f;
    loop->bursts = {{0.f, 2}};
    loop->startLifetime = {10.f, 10.f};
    loop->Play();
    w.Frames(10);  // cycles start at 0, 0.5 (and 1.0 on the last frame boundary)
    // Three cycle starts with a burst of 2 each make 6.
    EXPECT_EQ(loop->particleCount(), 6);
    loop->Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(loop->particleCount(), 0);
    EXPECT_FALSE(loop->isPlaying());
}

TEST(ParticleSystemTest, MaxParticlesCapsEmission) {
    TestWorld w;
    ParticleSystem* ps = Effect(w);
    ps->maxParticles = 30;
    w.Load();
    ps->Emit(20);
    // Only 10 of these 20 fit under the limit of 30: the request is cut short, not refused as a
    // whole.
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 30);
}

TEST(ParticleSystemTest, ConfigureReadsSettingsAndNamesBadOnes) {
    TestWorld w;
    ParticleSystem* ps = Effect(w);
    ContentIssues issues;
    const nlohmann::json good = nlohmann::json::parse(R"({"startLifetime": [0.5, 1], "startColor": [1, 0.5, 0],
        "simulationSpace": "Local", "bursts": [{"time": 0, "count": 20}], "shape": "Cone"})");
    EXPECT_TRUE(ps->Configure(ContentNode(&good, "fx.json", "", &issues)));
    EXPECT_EQ(ps->startLifetime, Vec2(0.5f, 1.f));
    EXPECT_EQ(ps->simulationSpace, ParticleSimulationSpace::Local);
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 20);
    const nlohmann::json bad = nlohmann::json::parse(R"({"startSpeed": [3, 1], "colour": [1, 1, 1], "maxParticles": -2})");
    EXPECT_FALSE(ps->Configure(ContentNode(&bad, "fx.json", "", &issues)));
    // The same issue list served the valid configuration above, so a count of 3 also shows that
    // the valid one reported nothing. The unknown key comes first although it stands second in the
    // JSON.
    ASSERT_EQ(issues.Count(), 3u);
    EXPECT_EQ(issues.All()[0].path, "/colour");
    EXPECT_NE(issues.All()[0].expected.find("unknown key"), std::string::npos);
    EXPECT_EQ(issues.All()[1].ToString(), "fx.json: /startSpeed: expected a number or [min, max]");
    EXPECT_EQ(issues.All()[2].ToString(), "fx.json: /maxParticles: expected a positive integer");
}

TEST(ParticleEffectsTest, TemplatesFromContentAreSharedAndConfigured) {
    TestWorld w;
    const Prefab* blood = ParticleEffects::Template("hit_blood");
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(ParticleEffects::Template("hit_blood"), blood) << "one template per name";
    for (const char* name : {"zombie_death", "explosion", "muzzle_flash", "tesla_spark"})
        EXPECT_NE(ParticleEffects::Template(name), nullptr) << name;
    w.Load();
    // The instance must carry the settings read from content, so gravityModifier is checked on the
    // spawned object's component and not on the template.
    GameObject* fx = w.scene().Instantiate(*blood);
    auto* ps = fx->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->gravityModifier, 1.f);
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 20);
    // An unknown name gives null and an error in the log, so callers have to check the pointer
    // before instantiating.
    EXPECT_EQ(ParticleEffects::Template("no_such_effect"), nullptr);
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "particles/no_such_effect.json: cannot be read (no such file)"));
}
