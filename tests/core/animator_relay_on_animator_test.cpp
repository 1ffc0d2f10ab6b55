// Trigger behaviours made from a controller's animation data announce their ids in playback order
// on a real Animator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/AnimatorBehaviours.h"
#include "core/AnimatorEventsManager.h"
#include "core/AnimatorTriggerEvent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "support/TestWorld.h"

// Builds a controller from JSON, plays it on an Animator in a test world, and checks that the
// behaviours of the attack state announce in order, first to direct subscribers and then through a
// manager. Both tests take the same path: register the behaviour types, parse, attach the
// controller, subscribe, run one frame, then set Hit and run eight more for each attack.
TEST(AnimatorRelayOnAnimator, TriggerEventsFromControllerDataAnnounceInPlaybackOrder) {
    // The JSON names its behaviours by type string, so the types have to be registered before the
    // data can become objects.
    RegisterAnimatorBehaviours();
    ContentIssues issues;
    // The three behaviours fire on entry, at a fraction of the playback and on exit. The _time of
    // 0.5 is a share of the state's length, which is also 0.5, so it falls 0.25 after entry.
    auto controller = AnimatorController::Parse(nlohmann::json::parse(R"({
      "parameters": [{"name": "Hit", "type": "trigger"}],
      "layers": [{"states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Melee_Attack", "length": 0.5, "behaviours": [
          {"type": "AnimatorTriggerEvent", "_triggerType": 0, "_triggerID": 0},
          {"type": "AnimatorTriggerEvent", "_triggerType": 2, "_time": 0.5, "_triggerID": 4},
          {"type": "AnimatorTriggerEvent", "_triggerType": 1, "_triggerID": 1}]}],
        "transitions": [
          {"from": "Any", "to": "Melee_Attack", "canTransitionToSelf": false, "conditions": [{"parameter": "Hit", "mode": "If"}]},
          {"from": "Melee_Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})"),
                                                  "relay.json", issues);
    // The first issue is read only if there is one, since indexing an empty list would break the
    // failure message itself.
    ASSERT_TRUE(controller) << (issues.Empty() ? "" : issues.All()[0].ToString());

    TestWorld w(0.1f);
    auto* animator = w.scene().CreateObject("Player")->AddComponent<Animator>();
    animator->SetController(controller);
    std::vector<AnimatorEventTriggerID> heard;
    // The behaviours come from the controller, so this loop has to follow SetController.
    for (AnimatorTriggerEvent* e : animator->GetBehaviours<AnimatorTriggerEvent>())
        e->Sub([&](AnimatorEventTriggerID id) { heard.push_back(id); });
    using Id = AnimatorEventTriggerID;
    w.Frame();
    animator->SetTrigger("Hit");
    // Eight steps of 0.1 cover the attack's length of 0.5 and leave room for the transition back
    // to Idle, without which the exit behaviour would not announce.
    w.Frames(8);
    EXPECT_EQ(heard, (std::vector<Id>{Id::StartMeleeAttack, Id::Shoot, Id::EndMeleeAttack}));
    animator->SetTrigger("Hit");
    w.Frames(8);
    EXPECT_EQ(heard.size(), 6u) << "entering the state again arms every behaviour again";
}

TEST(AnimatorRelayOnAnimator, TheManagerRoutesTheAnimatorsAnnouncementsAndLeavesThemWhenGone) {
    RegisterAnimatorBehaviours();
    ContentIssues issues;
    auto controller = AnimatorController::Parse(nlohmann::json::parse(R"({
      "parameters": [{"name": "Hit", "type": "trigger"}],
      "layers": [{"states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Melee_Attack", "length": 0.5, "behaviours": [
          {"type": "AnimatorTriggerEvent", "_triggerType": 0, "_triggerID": 0},
          {"type": "AnimatorTriggerEvent", "_triggerType": 2, "_time": 0.5, "_triggerID": 4},
          {"type": "AnimatorTriggerEvent", "_triggerType": 1, "_triggerID": 1}]}],
        "transitions": [
          {"from": "Any", "to": "Melee_Attack", "canTransitionToSelf": false, "conditions": [{"parameter": "Hit", "mode": "If"}]},
          {"from": "Melee_Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]})"),
                                                  "relay.json", issues);
    ASSERT_TRUE(controller) << (issues.Empty() ? "" : issues.All()[0].ToString());

    TestWorld w(0.1f);
    auto* animator = w.scene().CreateObject("Player")->AddComponent<Animator>();
    animator->SetController(controller);
    std::vector<std::string> heard;
    {
        // Built after SetController so that the animator already has behaviours to listen to, and
        // inside a block so that it ends before the animator does.
        AnimatorEventsManager events(*animator);
        events.Sub(AnimatorEventTriggerID::StartMeleeAttack, [&] { heard.push_back("start"); });
        events.Sub(AnimatorEventTriggerID::Shoot, [&] { heard.push_back("shoot"); });
        events.Sub(AnimatorEventTriggerID::EndMeleeAttack, [&] { heard.push_back("end"); }, true);
        w.Frame();
        animator->SetTrigger("Hit");
        w.Frames(8);
        EXPECT_EQ(heard, (std::vector<std::string>{"start", "shoot", "end"}));
        animator->SetTrigger("Hit");
        w.Frames(8);
        // The second attack adds only "start" and "shoot", taking the list from three entries to
        // five.
        EXPECT_EQ(heard, (std::vector<std::string>{"start", "shoot", "end", "start", "shoot"}))
            << "the auto-unsubscribed end callback ran once";
    }
    // A third attack on the same animator: "start" and "shoot" were still subscribed when the
    // manager ended, so a leftover link would raise the count to 7.
    animator->SetTrigger("Hit");
    w.Frames(8);
    EXPECT_EQ(heard.size(), 5u) << "a manager that is gone hears nothing";
}
