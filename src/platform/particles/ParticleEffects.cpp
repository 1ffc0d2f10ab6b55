/*
 * Loads particle effect files and turns them into cached prefabs. Load reads the JSON and tries it
 * on a scratch system; Template keeps the accepted settings inside a build function that
 * configures a new object per instance.
 */
#include "platform/particles/ParticleEffects.h"

#include <map>
#include <memory>

#include "platform/GameObject.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ContentText.h"
#include "platform/particles/ParticleSystem.h"

namespace ParticleEffects {
namespace {
std::string& Folder() {
    static std::string folder = std::string(IRONHAUL_CONTENT_DIR) + "/particles";
    return folder;
}
}  // namespace

// Templates already made keep their settings; only later loads use the new folder.
void SetContentFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& ContentFolder() { return Folder(); }

std::optional<nlohmann::json> Load(const std::string& name, ContentIssues& issues) {
    const std::string shown = "particles/" + name + ".json";
    std::optional<nlohmann::json> settings = ContentText::Read(Folder() + "/" + name + ".json", shown, issues);
    if (!settings) return std::nullopt;
    // The real Configure does the checking, so the accepted keys and ranges are defined in one
    // place. The scene is discarded on return.
    Scene scratch("ParticleCheck");
    auto* ps = scratch.CreateObject("Effect")->AddComponent<ParticleSystem>();
    if (!ps->Configure(ContentNode(&*settings, shown, "", &issues))) return std::nullopt;
    return settings;
}

const Prefab* Template(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Prefab>> templates;
    if (auto it = templates.find(name); it != templates.end()) return it->second.get();
    ContentIssues issues;
    auto settings = Load(name, issues);
    issues.Log("PARTICLES");
    // A failure is not cached: the next request reads the file and logs again.
    if (!settings) return nullptr;
    auto prefab = std::make_unique<Prefab>();
    prefab->name = name;
    // Name and settings are captured by value because the prefab outlives this call.
    prefab->build = [name, json = *settings](Scene& scene) {
        GameObject* go = scene.CreateObject(name);
        ContentIssues ignored;  // checked when the template was made
        go->AddComponent<ParticleSystem>()->Configure(ContentNode(&json, name, "", &ignored));
        return go;
    };
    return templates.emplace(name, std::move(prefab)).first->second.get();
}
}  // namespace ParticleEffects
