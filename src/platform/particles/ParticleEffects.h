#pragma once
// Particle effect templates from content/particles/<name>.json (ParticleSystem::Configure settings).
//   const Prefab* blood = ParticleEffects::Template("hit_blood");
//   GameObject* fx = scene.Instantiate(*blood);   // an object with a configured ParticleSystem
// Each name has one Prefab for the whole run, so pools and emitters can key on its address.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace ParticleEffects {
// The effect's template, or null (errors logged) when its file is missing or broken.
const Prefab* Template(const std::string& name);
// The settings of an effect file, checked by configuring a scratch system; problems go to `errors`
// as "<file>/<key>: <what>".
std::optional<nlohmann::json> Load(const std::string& name, std::vector<std::string>& errors);
// Folder of the effect files (default: the build's content/particles).
void SetContentFolder(std::string folder);
const std::string& ContentFolder();
}  // namespace ParticleEffects
