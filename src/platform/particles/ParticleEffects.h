#pragma once
// Particle effect templates from the content's particles/<name>.json (ParticleSystem::Configure settings).
//   const Prefab* blood = ParticleEffects::Template("hit_blood");
//   GameObject* fx = scene.Instantiate(*blood);   // an object with a configured ParticleSystem
// Each effect file has one Prefab for the whole run, so pools and emitters can key on its address.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/Scene.h"
#include "platform/content/ContentIssues.h"

namespace ParticleEffects {
// The effect's template, or null (errors logged) when its file is missing or broken.
const Prefab* Template(const std::string& name);
// The settings of an effect file, checked by configuring a scratch system; problems go to `issues`.
std::optional<nlohmann::json> Load(const std::string& name, ContentIssues& issues);
// Checks settings read from `file` the same way; false when there was a problem.
bool Check(const nlohmann::json& settings, const std::string& file, ContentIssues& issues);
}  // namespace ParticleEffects
