// Animator event relay: when trigger behaviours announce, and how the manager routes ids.
#include <gtest/gtest.h>

#include <vector>

#include "core/AnimatorEventsManager.h"

namespace {
// Drives trigger behaviours by hand, with no Animator, and checks when each one announces its id
// and how a manager passes that id on. The first tests subscribe to a behaviour directly and call
// its enter, update and exit hooks in playback order; the later ones put an AnimatorEventsManager
// between behaviours and callbacks. The behaviours are declared before the manager that takes
// their addresses, so they are still alive when it is destroyed.
AnimatorStateInfo At(float normalizedTime) {
    AnimatorStateInfo s;
    s.normalizedTime = normalizedTime;
    return s;
}

AnimatorTriggerEvent Trigger(AnimatorTriggerType type, AnimatorEventTriggerID id, float time = 0.f) {
    AnimatorTriggerEvent e;
    e._triggerType = type;
    e._triggerID = id;
    e._time = time;
    return e;
}

}  // namespace

TEST(AnimatorTriggerEventTest, AnnouncesAtItsPointOfThePlayback) {
    struct Case {
        AnimatorTriggerType type;
        float time;
        std::vector<float> updates;  // normalised times of the updates after entry
        // Counts are kept per phase, so a row also fails when the right number of announcements
        // comes in the wrong phase.
        int onEnter, onUpdates, onExit;
    };
    const Case cases[] = {
        {AnimatorTriggerType::StateEnter, 0.f, {0.1f, 0.9f}, 1, 0, 0},
        {AnimatorTriggerType::StateExit, 0.f, {0.1f, 0.9f}, 0, 0, 1},
        {AnimatorTriggerType::NormalizedTime, 0.f, {0.0f, 0.5f}, 0, 1, 0},  // time 0: first update
        {AnimatorTriggerType::NormalizedTime, 0.5f, {0.2f, 0.49f, 0.5f, 0.8f}, 0, 1, 0},
        // Once per entry, by the fraction of the playback: 1.2 is short of 0.5, 1.6 passes, 2.7 is too late.
        {AnimatorTriggerType::NormalizedTime, 0.5f, {0.3f, 1.2f, 1.6f, 2.7f}, 0, 1, 0},
        {AnimatorTriggerType::NormalizedTime, 0.9f, {0.3f, 0.6f}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        AnimatorTriggerEvent e = Trigger(c.type, AnimatorEventTriggerID::Shoot, c.time);
        std::vector<AnimatorEventTriggerID> heard;
        e.Sub([&](AnimatorEventTriggerID id) { heard.push_back(id); });
        e.OnStateEnter(At(0), 0);
        // The sizes taken between phases split one list into three counts. With time 0.5 and
        // updates 0.2, 0.49, 0.5, 0.8 the size is 0 after entry, 1 after the updates and still 1
        // after exit, giving 0, 1, 0.
        const size_t afterEnter = heard.size();
        for (float t : c.updates) e.OnStateUpdate(At(t), 0);
        const size_t afterUpdates = heard.size();
        e.OnStateExit(At(1), 0);
        EXPECT_EQ(static_cast<int>(afterEnter), c.onEnter) << static_cast<int>(c.type) << " " << c.time;
        EXPECT_EQ(static_cast<int>(afterUpdates - afterEnter), c.onUpdates)
            << static_cast<int>(c.type) << " " << c.time;
        EXPECT_EQ(static_cast<int>(heard.size() - afterUpdates), c.onExit) << static_cast<int>(c.type) << " " << c.time;
        // In the 0.9 row nothing is heard, so this loop checks nothing there and the counts above
        // carry the row.
        for (auto id : heard) EXPECT_EQ(id, AnimatorEventTriggerID::Shoot);
    }
}

TEST(AnimatorTriggerEventTest, ReenteringTheStateArmsNormalizedTimeAgain) {
    AnimatorTriggerEvent e = Trigger(AnimatorTriggerType::NormalizedTime, AnimatorEventTriggerID::GetProjectile, 0.5f);
    int heard = 0;
    const EventToken token = e.Sub([&](AnimatorEventTriggerID) { ++heard; });
    // Each entry passes 0.5 at the update to 0.7, and 0.9 adds nothing, so two entries give 2.
    // Without re-arming the total would be 1; announcing on every late update would make it 4.
    for (int entry = 0; entry < 2; ++entry) {
        e.OnStateEnter(At(0), 0);
        e.OnStateUpdate(At(0.7f), 0);
        e.OnStateUpdate(At(0.9f), 0);
    }
    EXPECT_EQ(heard, 2);
    e.UnSub(token);
    // A full entry that would raise the count to 3 if the token had not ended the subscription.
    e.OnStateEnter(At(0), 0);
    e.OnStateUpdate(At(0.7f), 0);
    EXPECT_EQ(heard, 2);
}

TEST(AnimatorEventsManagerTest, RoutesEachIdToItsOneCallback) {
    AnimatorTriggerEvent shoot = Trigger(AnimatorTriggerType::StateEnter, AnimatorEventTriggerID::Shoot);
    AnimatorTriggerEvent reload = Trigger(AnimatorTriggerType::StateExit, AnimatorEventTriggerID::FinishReload);
    AnimatorEventsManager events(std::vector<AnimatorTriggerEvent*>{&shoot, &reload});
    std::vector<const char*> calls;
    events.Sub(AnimatorEventTriggerID::Shoot, [&] { calls.push_back("first"); });
    events.Sub(AnimatorEventTriggerID::Shoot, [&] { calls.push_back("second"); });  // replaces the first
    events.Sub(
        AnimatorEventTriggerID::FinishReload, [&] { calls.push_back("reloaded"); }, true);

    // Round one adds "second" and "reloaded"; round two adds only "second", because the exit no
    // longer finds a callback.
    for (int i = 0; i < 2; ++i) {
        shoot.OnStateEnter(At(0), 0);
        reload.OnStateEnter(At(0), 0);
        reload.OnStateExit(At(1), 0);
    }
    // The auto-unsubscribing callback ran once; the id then has no callback until subscribed again.
    EXPECT_EQ(calls, (std::vector<const char*>{"second", "reloaded", "second"}));
    EXPECT_FALSE(events.HasSub(AnimatorEventTriggerID::FinishReload));

    events.UnSub(AnimatorEventTriggerID::Shoot);
    shoot.OnStateEnter(At(0), 0);
    EXPECT_EQ(calls.size(), 3u);
    events.Sub(AnimatorEventTriggerID::Shoot, nullptr);  // an empty callback is allowed
    // The id is announced with nothing to call behind it, and this must pass without a throw.
    shoot.OnStateEnter(At(0), 0);
    events.UnSubAll();
    EXPECT_FALSE(events.HasSub(AnimatorEventTriggerID::Shoot));
}

TEST(AnimatorEventsManagerTest, AutoUnsubKeepsACallbackSubscribedFromInsideIt) {
    AnimatorTriggerEvent shoot = Trigger(AnimatorTriggerType::StateEnter, AnimatorEventTriggerID::Shoot);
    AnimatorEventsManager events(std::vector<AnimatorTriggerEvent*>{&shoot});
    int again = 0;
    events.Sub(
        AnimatorEventTriggerID::Shoot, [&] { events.Sub(AnimatorEventTriggerID::Shoot, [&] { ++again; }); }, true);
    // This entry runs the one-shot callback, which subscribes its successor under the same id
    // while it is still running. If the manager cleared the id after the call returned, it would
    // drop the successor and the next entry would leave the count at 0.
    shoot.OnStateEnter(At(0), 0);
    shoot.OnStateEnter(At(0), 0);
    EXPECT_EQ(again, 1);
}

TEST(AnimatorEventsManagerTest, BehavioursOutlivingTheManagerCallNothing) {
    AnimatorTriggerEvent shoot = Trigger(AnimatorTriggerType::StateEnter, AnimatorEventTriggerID::Shoot);
    int calls = 0;
    {
        AnimatorEventsManager events(std::vector<AnimatorTriggerEvent*>{&shoot});
        events.Sub(AnimatorEventTriggerID::Shoot, [&] { ++calls; });
        shoot.OnStateEnter(At(0), 0);
    }
    // The manager ended with the block above, so its link to the behaviour must have gone with it;
    // otherwise this entry would reach a destroyed object.
    shoot.OnStateEnter(At(0), 0);
    EXPECT_EQ(calls, 1);
}
