#include "platform/physics/PhysicsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/Log.h"

namespace {
using json = nlohmann::json;

std::optional<PhysicsSettings>& Installed() {
    static std::optional<PhysicsSettings> settings;
    return settings;
}

struct ParseError {
    std::string path, what;
};

int LayerIndex(const PhysicsSettings& s, const json& name, const std::string& path) {
    if (!name.is_string()) throw ParseError{path, "expected a layer name"};
    for (int i = 0; i < 32; ++i)
        if (!s.layerNames[i].empty() && s.layerNames[i] == name.get<std::string>()) return i;
    throw ParseError{path, "unknown layer \"" + name.get<std::string>() + "\""};
}
}  // namespace

PhysicsSettings::PhysicsSettings() {
    layerNames[0] = "Default";
    collisionMasks.fill(0xFFFFFFFFu);
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (collisionMasks[a] >> b) & 1u;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (collide) {
        collisionMasks[a] |= 1u << b;
        collisionMasks[b] |= 1u << a;
    } else {
        collisionMasks[a] &= ~(1u << b);
        collisionMasks[b] &= ~(1u << a);
    }
}

bool PhysicsSettings::Parse(std::string_view text, std::string_view source, PhysicsSettings& out, std::string& error) {
    PhysicsSettings s;
    s.layerNames.fill("");
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw ParseError{"", "expected an object"};
        if (root.contains("gravity")) {
            const json& g = root["gravity"];
            if (!g.is_array() || g.size() != 3 || !g[0].is_number() || !g[1].is_number() || !g[2].is_number())
                throw ParseError{"/gravity", "expected an array of three numbers"};
            s.gravity = Vec3(g[0].get<float>(), g[1].get<float>(), g[2].get<float>());
        }
        if (!root.contains("layers") || !root["layers"].is_object())
            throw ParseError{"/layers", "expected an object of layer names and indices"};
        for (const auto& [name, index] : root["layers"].items()) {
            const std::string path = "/layers/" + name;
            if (name.empty()) throw ParseError{path, "layer names must not be empty"};
            if (!index.is_number_integer() || index.get<int>() < 0 || index.get<int>() > 31)
                throw ParseError{path, "expected an integer from 0 to 31"};
            std::string& slot = s.layerNames[index.get<int>()];
            if (!slot.empty()) throw ParseError{path, "layer " + std::to_string(index.get<int>()) + " is already \"" + slot + "\""};
            slot = name;
        }
        if (root.contains("ignoreCollisions")) {
            const json& list = root["ignoreCollisions"];
            if (!list.is_array()) throw ParseError{"/ignoreCollisions", "expected an array of layer name pairs"};
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string path = "/ignoreCollisions/" + std::to_string(i);
                if (!list[i].is_array() || list[i].size() != 2) throw ParseError{path, "expected a pair of layer names"};
                s.SetLayersCollide(LayerIndex(s, list[i][0], path + "/0"), LayerIndex(s, list[i][1], path + "/1"), false);
            }
        }
        for (const auto& [key, value] : root.items())
            if (key != "gravity" && key != "layers" && key != "ignoreCollisions")
                throw ParseError{"/" + key, "unknown key"};
    } catch (const json::parse_error& e) {
        error = std::string(source) + ": " + e.what();
        return false;
    } catch (const ParseError& e) {
        error = std::string(source) + ": " + (e.path.empty() ? "/" : e.path) + ": " + e.what;
        return false;
    }
    out = s;
    return true;
}

bool PhysicsSettings::LoadFile(const std::string& path, PhysicsSettings& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the file";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, out, error);
}

PhysicsSettings& PhysicsSettings::Current() {
    auto& settings = Installed();
    if (!settings) {
        settings.emplace();
        PhysicsSettings loaded;
        std::string error;
        if (LoadFile(std::string(IRONHAUL_CONTENT_DIR) + "/physics.json", loaded, error))
            *settings = loaded;
        else
            Log::Error("PHYSICS: " + error);
    }
    return *settings;
}

void PhysicsSettings::SetCurrent(const PhysicsSettings& settings) { Installed() = settings; }
