#pragma once
// Process-wide physics settings from content/physics.json: layer names, the layer collision matrix
// and gravity.
//
//   {
//     "gravity": [0, -9.81, 0],
//     "layers": { "Default": 0, "Player": 8, "Enemy": 9 },
//     "ignoreCollisions": [["Enemy", "Enemy"]]
//   }
//
// Every pair of layers interacts unless listed in "ignoreCollisions". The matrix decides which trigger
// pairs raise events and what a CharacterController bumps into; queries use their own layer masks.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/content/ContentIssues.h"

struct PhysicsSettings {
    Vec3 gravity{0.f, -9.81f, 0.f};
    std::array<std::string, 32> layerNames;  // "" = unnamed
    std::array<uint32_t, 32> collisionMasks;  // bit j of entry i: layers i and j interact

    PhysicsSettings();
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    // Parses the JSON text of `file`; on failure records every problem, returns false and leaves `out` alone.
    static bool Parse(std::string_view json, const std::string& file, PhysicsSettings& out, ContentIssues& issues);
    // Reads a content file ("physics.json") through ContentFiles.
    static bool Load(const std::string& file, PhysicsSettings& out, ContentIssues& issues);
    // Builds the settings from a parsed document (check-content hands its own).
    static bool Build(const nlohmann::json& json, const std::string& file, PhysicsSettings& out, ContentIssues& issues);

    // The settings in force. Loaded from the content's physics.json on first use; a missing or
    // broken file logs a "PHYSICS: ..." error and leaves the defaults (one "Default" layer, all pairs interact).
    static PhysicsSettings& Current();
    static void SetCurrent(const PhysicsSettings& settings);
};
