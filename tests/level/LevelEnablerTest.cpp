/*
 * Checks how LevelEnabler picks between its two actions from the stored level number. Each world
 * gets a fresh store and a System object with the injection and progression components, and a
 * single frame is enough for the enabler to act. The result is read from the active flag of a
 * separate object.
 */
#include <gtest/gtest.h>

#include "framework/MonoDI.h"
#include "level/LevelEnabler.h"
#include "level/SceneProgression.h"
#include "platform/KeyValueStore.h"
#include "support/TestWorld.h"

TEST(LevelEnabler, AnyPassingFilterRunsThePositiveActionOtherwiseTheNegative) {
    struct Case {
        int level;
        bool positive;
    };
    // Filters On 2 and After 10.
    const Case cases[] = {{1, false}, {2, true}, {3, false}, {9, false}, {10, true}, {14, true}};
    for (const Case& c : cases) {
        PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
        // Stored before the world runs, because the enabler acts within the first frame.
        PlayerPrefs::SetInt("TotalFinishedScenes", c.level);
        TestWorld w;
        auto* system = w.scene().CreateObject("System");
        system->AddComponent<MonoDI>();
        system->AddComponent<SceneProgression>();
        auto* onlyOnSome = w.scene().CreateObject("Gated");
        auto* enabler = w.scene().CreateObject("Enabler")->AddComponent<LevelEnabler>();
        EnableFilter on2, after10;
        on2._mode = EnableFilterMode::On;
        on2._onLevel = 2;
        after10._mode = EnableFilterMode::After;
        after10._afterLevelInclusive = 10;
        // One passing filter is enough: level 2 passes the first, level 10 the second, as its
        // bound is inclusive. Level 9 passes neither, so the negative action runs.
        enabler->_filters = {on2, after10};
        enabler->_positive.AddSetActive(onlyOnSome, true);
        enabler->_negative.AddSetActive(onlyOnSome, false);
        w.Frame();
        EXPECT_EQ(onlyOnSome->activeSelf(), c.positive) << "level " << c.level;
    }
}

TEST(LevelEnabler, NoFiltersRunTheNegativeAction) {
    PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    TestWorld w;
    auto* system = w.scene().CreateObject("System");
    system->AddComponent<MonoDI>();
    system->AddComponent<SceneProgression>();
    auto* target = w.scene().CreateObject("Gated");
    auto* enabler = w.scene().CreateObject("Enabler")->AddComponent<LevelEnabler>();
    // Only the negative action is wired, so an inactive target proves that it ran.
    enabler->_negative.AddSetActive(target, false);
    w.Frame();
    EXPECT_FALSE(target->activeSelf());
}
