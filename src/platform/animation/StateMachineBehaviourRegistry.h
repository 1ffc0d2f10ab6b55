#pragma once
// Makes state behaviours from their content description. Animator controllers list behaviours per
// state as {"type": "AnimatorTriggerEvent", ...fields}; game code registers a factory per type once at
// start-up (before controllers load), since the engine layer knows no game types:
//   StateMachineBehaviourRegistry::Register("RandomAnimatorFloat", [](const nlohmann::json& j) {
//       auto b = std::make_unique<RandomAnimatorFloat>();
//       b->_triggerId = j.at("_triggerId").get<std::string>();
//       return b;
//   });
// A factory throws (any std::exception) for bad fields; the loader reports it with the JSON path.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/animation/StateMachineBehaviour.h"

namespace StateMachineBehaviourRegistry {
using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& fields)>;

void Register(const std::string& type, Factory factory);
bool Has(const std::string& type);
// Null when the type is not registered.
std::unique_ptr<StateMachineBehaviour> Create(const std::string& type, const nlohmann::json& fields);
}  // namespace StateMachineBehaviourRegistry
