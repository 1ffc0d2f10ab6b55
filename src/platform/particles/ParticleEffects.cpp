/*
 * Loads effect settings and turns them into one Prefab per resolved file path. Load reads the JSON
 * and passes it to Check, which tests it by configuring a ParticleSystem in a throwaway scene.
 * Template calls Load when a path is not yet in its static map, logs the problems found, and
 * stores the finished prefab there for later requests.
 */
#include "platform/particles/ParticleEffects.h"

#include <map>
#include <memory>

#include "platform/GameObject.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentNode.h"
#include "platform/particles/ParticleSystem.h"

namespace ParticleEffects {
namespace {
std::string PathOf(const std::string& name) { return "particles/" + name + ".json"; }
}  // namespace

bool Check(const nlohmann::json& settings, const std::string& file, ContentIssues& issues) {
    Scene scratch("ParticleCheck");
    auto* ps = scratch.CreateObject("Effect")->AddComponent<ParticleSystem>();
    return ps->Configure(ContentNode(&settings, file, "", &issues));
}

std::optional<nlohmann::json> Load(const std::string& name, ContentIssues& issues) {
    const std::string path = PathOf(name);
    std::optional<nlohmann::json> settings = ContentFiles::Load(path, issues);
    if (!settings || !Check(*settings, path, issues)) return std::nullopt;
    return settings;
}

const Prefab* Template(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Prefab>> templates;
    const std::string key = ContentFiles::Resolve(PathOf(name));
    if (auto it = templates.find(key); it != templates.end()) return it->second.get();
    ContentIssues issues;
    auto settings = Load(name, issues);
    issues.Log("PARTICLES");
    // A failed load is not stored, so the next request for this name reads the file and logs its
    // problems again.
    if (!settings) return nullptr;
    auto prefab = std::make_unique<Prefab>();
    prefab->name = name;
    // The lambda owns copies of the name and the JSON, so it can build instances long after
    // `settings` is gone.
    prefab->build = [name, json = *settings](Scene& scene) {
        GameObject* go = scene.CreateObject(name);
        ContentIssues ignored;  // checked when the template was made
        go->AddComponent<ParticleSystem>()->Configure(ContentNode(&json, name, "", &ignored));
        return go;
    };
    return templates.emplace(key, std::move(prefab)).first->second.get();
}
}  // namespace ParticleEffects
