// The small pieces around the enemies: drawn-once speeds, clip choice, random animator values and the
// shared particle instances.
#include <gtest/gtest.h>

#include <set>

#include "scenes/AnimatorBehaviours.h"
#include "core/ServiceLocator.h"
#include "enemies/MeshEnemyAnimator.h"
#include "enemies/ParticleEmitter.h"
#include "enemies/PoolParticleEmit.h"
#include "enemies/RandomAnimatorFloat.h"
#include "enemies/RandomRangeValue.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/particles/ParticleEffects.h"
#include "platform/particles/ParticleSystem.h"
#include "support/TestWorld.h"

// Covers the enemies' small helpers, each test in a TestWorld of its own. Random choices are
// checked by repeating them and collecting the results in a set, so the tests assert which
// outcomes occur and not which one comes first. The particle test follows one shared instance
// through requests from two callers, comparing object and particle counts.
TEST(RandomRangeValue, DrawsOnceAndKeepsTheValueUnlessPreset) {
    TestWorld w;
    RandomRangeValue speed(7.f, 9.f);
    const float first = speed.GetSavedValue();
    EXPECT_GE(first, 7.f);
    EXPECT_LE(first, 9.f);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(speed.GetSavedValue(), first);
    std::set<float> fresh;
    for (int i = 0; i < 10; ++i) fresh.insert(speed.GetNewValue());
    EXPECT_GT(fresh.size(), 1u);
    RandomRangeValue fixed(1.f, 2.f);
    // The preset of 4 lies outside the range 1 to 2, so it cannot have come from a draw.
    fixed.PresetValue = true;
    fixed.Preset = 4.f;
    EXPECT_EQ(fixed.GetSavedValue(), 4.f);
}

TEST(MeshEnemyAnimator, RunPicksAmongItsClipsAndTheOthersPlayByName) {
    TestWorld w;
    GameObject* go = w.scene().CreateObject("Zombie");
    go->AddComponent<MeshAnimationPlayer>()->body = "zombie";
    auto* animator = go->AddComponent<MeshEnemyAnimator>();
    animator->_runAnimations = {"Run", "Melee_Run"};
    w.Frame();
    auto* player = go->GetComponent<MeshAnimationPlayer>();
    std::set<std::string> runs;
    // If both clips are equally likely, 30 rounds miss one of them with a chance of 2 in 2^30, so
    // a failure points to the choice and not to bad luck.
    for (int i = 0; i < 30; ++i) {
        // Going through Idle first means the clip read back was set by this round's SetRun. A
        // SetRun that did nothing would put "Idle" into the set and fail the comparison.
        animator->SetIdle();
        animator->SetRun();
        runs.insert(player->currentAnimation());
    }
    EXPECT_EQ(runs, (std::set<std::string>{"Run", "Melee_Run"}));
    const std::pair<void (MeshEnemyAnimator::*)(), const char*> calls[] = {{&MeshEnemyAnimator::SetIdle, "Idle"},
                                                                          {&MeshEnemyAnimator::SetAttack, "Attack"},
                                                                          {&MeshEnemyAnimator::SetJump, "Jump"},
                                                                          {&MeshEnemyAnimator::SetDeath, "Death"}};
    for (const auto& [call, clip] : calls) {
        (animator->*call)();
        EXPECT_EQ(player->currentAnimation(), clip);
    }
    // Checked last, so it covers the run clips as well as the four played by name.
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 0);
}

TEST(RandomAnimatorFloat, TheTanksLeapPicksOneOfTwoSmashes) {
    RegisterAnimatorBehaviours();
    TestWorld w;
    GameObject* go = w.scene().CreateObject("Tank");
    go->AddComponent<MeshAnimationPlayer>()->body = "tank";
    auto* animator = go->AddComponent<Animator>();
    animator->controller = "tank";
    w.Frame();
    ASSERT_EQ(animator->GetBehaviours<RandomAnimatorFloat>().size(), 1u);
    std::set<std::string> smashes;
    for (int i = 0; i < 12; ++i) {
        animator->SetTrigger("AttackJump");
        // The wait has to outlast the leap and end while the smash is still the current state;
        // otherwise another state name would land in the set.
        w.Frames(50);  // the leap's clip, then the smash it chose
        smashes.insert(animator->GetCurrentStateName(0));
    }
    EXPECT_EQ(smashes, (std::set<std::string>{"Attack", "Smash"}));
}

TEST(ParticleEmitter, OneInstancePerEffectServesEveryRequestWhereverItIsAsked) {
    TestWorld w;
    ServiceLocator::Initialize();
    auto* emitter = w.scene().CreateObject("Effects")->AddComponent<ParticleEmitter>();
    // No bootstrapper runs in this world, so the emitter is registered by hand, after Initialize
    // has set up the locator.
    emitter->Register();
    GameObject* source = w.scene().CreateObject("Hit");
    source->transform().SetPosition({5.f, 1.f, 0.f});
    auto* emit = source->AddComponent<PoolParticleEmit>();
    const Prefab* blood = ParticleEffects::Template("hit_blood");
    ASSERT_NE(blood, nullptr);
    emit->_particleSystem = blood;
    w.Frame();
    // Counted before the first request, so the one extra object expected below is the shared
    // particle instance.
    const size_t objects = w.scene().objectCount();
    // Two bursts in one frame at two places: both are emitted, each where it was asked for.
    emitter->Emit(*blood, {-5.f, 1.f, 0.f});
    // Calls Play by its name. The burst belongs at the source's position, x = 5, opposite the
    // direct one at x = -5.
    EXPECT_TRUE(emit->InvokeOperation("Play"));
    ParticleSystem* ps = emitter->Instance(*blood);
    EXPECT_EQ(w.scene().objectCount(), objects + 1);
    ASSERT_EQ(ps->particleCount(), 2 * ParticleEmitter::BurstCount);
    int left = 0, right = 0;
    // No frame has run since the bursts, so the particles are still near where they were emitted
    // and the sign of x tells the two apart.
    for (Vec3 p : ps->positions()) (p.x < 0.f ? left : right)++;
    EXPECT_EQ(left, ParticleEmitter::BurstCount);
    EXPECT_EQ(right, ParticleEmitter::BurstCount);
    // Play moves the same instance and starts it.
    emitter->Play(*blood, {0.f, 0.f, 9.f});
    EXPECT_EQ(emitter->Instance(*blood), ps);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->transform().position(), Vec3(0.f, 0.f, 9.f));
    // Still one object more than at the start, after three requests at three places.
    EXPECT_EQ(w.scene().objectCount(), objects + 1);
}
