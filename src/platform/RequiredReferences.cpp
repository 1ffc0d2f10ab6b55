/*
 * Gathers readable lines about references that components declare but do not have set: MissingIn
 * hands each component a fresh collector, which DeclareRequired can fill through Require, and
 * joins the results.
 */
#include "platform/RequiredReferences.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void RequiredReferences::Require(const char* field, const void* reference) {
    if (reference) return;
    // A component without an object is reported with "?" in place of the path.
    const GameObject* object = _owner.gameObject();
    _missing.push_back((object ? object->Path() : std::string("?")) + ": " + _owner.TypeName() + "." + field +
                       " is not set");
}

std::vector<std::string> RequiredReferences::MissingIn(const Scene& scene) {
    std::vector<std::string> all;
    scene.ForEachObject([&](GameObject& object) {
        for (const auto& component : object.components()) {
            RequiredReferences refs(*component);
            component->DeclareRequired(refs);
            all.insert(all.end(), refs.missing().begin(), refs.missing().end());
        }
    });
    return all;
}
