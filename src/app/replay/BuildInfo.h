#pragma once
// The build a recording was made with: a replay on another build may take other floating-point
// paths, so a divergence there says so instead of blaming the game.
#include <nlohmann/json.hpp>
#include <string>

struct BuildInfo {
    std::string version;
    std::string compiler;
    std::string flags;

    // This binary's.
    static BuildInfo Current();
    std::string Describe() const;  // "0.9.0, GCC 12.2.0, -O2 -g -DNDEBUG"

    nlohmann::json ToJson() const;
    // Throws nlohmann::json::exception naming the missing or mistyped field.
    static BuildInfo FromJson(const nlohmann::json& j);
    bool operator==(const BuildInfo&) const = default;
};
