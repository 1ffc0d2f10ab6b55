/*
 * Keeps one table from type name to factory, which Register fills and Create looks up to build a
 * behaviour.
 */
#include "platform/animation/StateMachineBehaviourRegistry.h"

#include <unordered_map>

namespace {
std::unordered_map<std::string, StateMachineBehaviourRegistry::Factory>& Factories() {
    // Built on the first call, so it exists however early a type is registered.
    static std::unordered_map<std::string, StateMachineBehaviourRegistry::Factory> factories;
    return factories;
}
}  // namespace

namespace StateMachineBehaviourRegistry {
// Registering a type again replaces its factory.
void Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

bool Has(const std::string& type) { return Factories().count(type) != 0; }

std::unique_ptr<StateMachineBehaviour> Create(const std::string& type, const ContentNode& fields) {
    auto it = Factories().find(type);
    if (it == Factories().end()) return nullptr;
    return it->second(fields);
}
}  // namespace StateMachineBehaviourRegistry
