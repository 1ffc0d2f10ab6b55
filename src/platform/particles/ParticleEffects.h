#pragma once
// Particle effect templates from content/particles/<name>.json (ParticleSystem::Configure settings).
//   const Prefab* blood = ParticleEffects::Template("hit_blood");
//   GameObject* fx = scene.Instantiate(*blood);   // an object with a configured ParticleSystem
// Each name has one Prefab for the whole run, so pools and emitters can key on its address.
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
// Folder of the effect files (default: the build's content/particles).
void SetContentFolder(std::string folder);
const std::string& ContentFolder();
}  // namespace ParticleEffects
