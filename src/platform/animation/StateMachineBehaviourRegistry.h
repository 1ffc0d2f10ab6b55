#pragma once
// Makes state behaviours from their content description. Animator controllers list behaviours per
// state as {"type": "AnimatorTriggerEvent", ...fields}; game code registers a factory per type once at
// start-up (before controllers load), since the engine layer knows no game types. A factory reads the
// fields with ContentNode's typed reads, so a bad field is an issue with its file and JSON path:
//   StateMachineBehaviourRegistry::Register("RandomAnimatorFloat", [](const ContentNode& fields) {
//       auto b = std::make_unique<RandomAnimatorFloat>();
//       b->_triggerId = fields["_triggerId"].RequiredString();
//       return b;
//   });
// The controller reader makes each behaviour once to check it; a behaviour with an issue is refused.
#include <functional>
#include <memory>
#include <string>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/content/ContentNode.h"

namespace StateMachineBehaviourRegistry {
using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const ContentNode& fields)>;

void Register(const std::string& type, Factory factory);
bool Has(const std::string& type);
// Null when the type is not registered.
std::unique_ptr<StateMachineBehaviour> Create(const std::string& type, const ContentNode& fields);
}  // namespace StateMachineBehaviourRegistry
