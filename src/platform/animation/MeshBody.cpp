#include "platform/animation/MeshBody.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"
#include "platform/animation/AnimationContentCache.h"

using nlohmann::json;

namespace {
std::shared_ptr<const MeshBody> ParseBody(const std::string& text, const std::string& file,
                                          std::vector<std::string>& errors) {
    const size_t before = errors.size();
    auto error = [&](const std::string& path, const std::string& what) { errors.push_back(file + ": " + path + ": " + what); };
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        error("/", e.what());
        return nullptr;
    }
    if (!root.is_object() || !root.contains("rig") || !root["rig"].is_string()) {
        error("/rig", "expected the name of a rig");
        return nullptr;
    }
    auto body = std::make_shared<MeshBody>();
    body->name = root.value("name", file);
    body->rig = MeshRig::Load(root["rig"].get<std::string>());
    if (!body->rig) error("/rig", "rig '" + root["rig"].get<std::string>() + "' could not be loaded");
    if (root.contains("scale")) {
        if (!root["scale"].is_number() || root["scale"].get<float>() <= 0.f) error("/scale", "expected a number above 0");
        else body->scale = root["scale"].get<float>();
    }
    std::map<std::string, Vec4> colors;
    json jc = root.value("colors", json::object());
    if (!jc.is_object()) {
        error("/colors", "expected an object of role colours");
        jc = json::object();
    }
    for (auto it = jc.begin(); it != jc.end(); ++it) {
        const json& c = *it;
        if (!c.is_array() || (c.size() != 3 && c.size() != 4)) {
            error("/colors/" + it.key(), "expected [r, g, b] or [r, g, b, a]");
            continue;
        }
        Vec4 v(1.f);
        for (size_t i = 0; i < c.size(); ++i) v[static_cast<int>(i)] = c[i].is_number() ? c[i].get<float>() : 1.f;
        colors[it.key()] = v;
    }
    if (body->rig) {
        const Vec4 fallback = colors.count("default") ? colors["default"] : Vec4(1.f);
        for (const RigPart& p : body->rig->parts) {
            auto found = colors.find(p.role);
            body->partColors.push_back(found != colors.end() ? found->second : fallback);
        }
    }
    if (errors.size() != before) return nullptr;
    return body;
}
}  // namespace

std::shared_ptr<const MeshBody> MeshBody::Parse(const std::string& text, const std::string& file,
                                                std::vector<std::string>& errors) {
    try {
        return ParseBody(text, file, errors);
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(file + ": /: unexpected value (" + e.what() + ")");
        return nullptr;
    }
}

std::shared_ptr<const MeshBody> MeshBody::Load(const std::string& bodyName) {
    return LoadAnimationContent<MeshBody>("bodies", bodyName);
}
