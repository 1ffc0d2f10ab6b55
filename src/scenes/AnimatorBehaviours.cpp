/*
 * Registers one factory per behaviour type name; each takes a content node, declares the keys it
 * accepts and copies the node's values into a new behaviour object.
 */
#include "scenes/AnimatorBehaviours.h"

#include "core/AnimatorTriggerEvent.h"
#include "enemies/RandomAnimatorFloat.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"

namespace {
// These upper bounds follow the last enumerator of each enum, so appending a new last value means
// changing the constant here too, or content cannot use it.
constexpr int LastTriggerType = static_cast<int>(AnimatorTriggerType::NormalizedTime);
constexpr int LastTriggerID = static_cast<int>(AnimatorEventTriggerID::Shoot);
}  // namespace

void RegisterAnimatorBehaviours() {
    StateMachineBehaviourRegistry::Register("AnimatorTriggerEvent", [](const ContentNode& fields) {
        fields.AllowKeys({"type", "_triggerType", "_time", "_triggerID"});
        auto e = std::make_unique<AnimatorTriggerEvent>();
        fields["_triggerType"].Require("expected 0 (state enter), 1 (state exit) or 2 (normalised time)");
        e->_triggerType = static_cast<AnimatorTriggerType>(fields["_triggerType"].Int(0, 0, LastTriggerType));
        e->_time = fields["_time"].Number(0.f, 0.f, 1.f);
        fields["_triggerID"].Require("expected an event id in 0.." + std::to_string(LastTriggerID));
        e->_triggerID = static_cast<AnimatorEventTriggerID>(fields["_triggerID"].Int(0, 0, LastTriggerID));
        return e;
    });
    StateMachineBehaviourRegistry::Register("RandomAnimatorFloat", [](const ContentNode& fields) {
        fields.AllowKeys({"type", "_triggerId", "_ids"});
        auto b = std::make_unique<RandomAnimatorFloat>();
        b->_triggerId = fields["_triggerId"].RequiredString();
        const ContentNode ids = fields["_ids"];
        ids.Require("expected an array of numbers");
        for (const ContentNode& id : ids.Elements()) b->_ids.push_back(id.Number(0.f));
        // An empty array gives the loop above nothing to visit, so it is reported here. The other
        // conditions keep a missing or non-array value from getting this message as well.
        if (ids.Exists() && ids.json()->is_array() && ids.json()->empty()) ids.Fail("expected at least one number");
        return b;
    });
}
