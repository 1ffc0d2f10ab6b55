#include "platform/particles/ParticleEffects.h"

#include <fstream>
#include <map>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/particles/ParticleSystem.h"

namespace ParticleEffects {
namespace {
std::string& Folder() {
    static std::string folder = std::string(IRONHAUL_CONTENT_DIR) + "/particles";
    return folder;
}
}  // namespace

void SetContentFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& ContentFolder() { return Folder(); }

std::optional<nlohmann::json> Load(const std::string& name, std::vector<std::string>& errors) {
    const std::string shown = "particles/" + name + ".json";
    std::ifstream in(Folder() + "/" + name + ".json");
    if (!in) {
        errors.push_back(shown + ": file not found");
        return std::nullopt;
    }
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        errors.push_back(shown + ": " + e.what());
        return std::nullopt;
    }
    Scene scratch("ParticleCheck");
    auto* ps = scratch.CreateObject("Effect")->AddComponent<ParticleSystem>();
    if (!ps->Configure(settings, shown, errors)) return std::nullopt;
    return settings;
}

const Prefab* Template(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Prefab>> templates;
    if (auto it = templates.find(name); it != templates.end()) return it->second.get();
    std::vector<std::string> errors;
    auto settings = Load(name, errors);
    for (const auto& e : errors) Log::Error("PARTICLES: " + e);
    if (!settings) return nullptr;
    auto prefab = std::make_unique<Prefab>();
    prefab->name = name;
    prefab->build = [name, json = *settings](Scene& scene) {
        GameObject* go = scene.CreateObject(name);
        std::vector<std::string> ignored;  // checked when the template was made
        go->AddComponent<ParticleSystem>()->Configure(json, name, ignored);
        return go;
    };
    return templates.emplace(name, std::move(prefab)).first->second.get();
}
}  // namespace ParticleEffects
