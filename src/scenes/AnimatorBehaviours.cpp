/*
 * Maps two behaviour names to factories that each fill a new behaviour from its JSON object.
 * Fields read with at() are required, and a missing key or a wrong type throws out of the factory;
 * only _time may be left out, and then it is 0.
 */
#include "scenes/AnimatorBehaviours.h"

#include "core/AnimatorTriggerEvent.h"
#include "enemies/RandomAnimatorFloat.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"

void RegisterAnimatorBehaviours() {
    StateMachineBehaviourRegistry::Register("AnimatorTriggerEvent", [](const nlohmann::json& j) {
        auto e = std::make_unique<AnimatorTriggerEvent>();
        e->_triggerType = static_cast<AnimatorTriggerType>(j.at("_triggerType").get<int>());
        e->_time = j.value("_time", 0.f);
        e->_triggerID = static_cast<AnimatorEventTriggerID>(j.at("_triggerID").get<int>());
        return e;
    });
    StateMachineBehaviourRegistry::Register("RandomAnimatorFloat", [](const nlohmann::json& j) {
        auto b = std::make_unique<RandomAnimatorFloat>();
        b->_triggerId = j.at("_triggerId").get<std::string>();
        b->_ids = j.at("_ids").get<std::vector<float>>();
        return b;
    });
}
