#pragma once
// What a replay needs besides the input to start exactly where the recording started.
#include <cstdint>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/replay/BuildInfo.h"

struct ReplayHeader {
    uint64_t seed = 1;
    std::string contentHash;
    std::string scene = "0";  // as --scene takes it
    int screenWidth = 0, screenHeight = 0;
    std::map<std::string, int> prefs;  // the saved progress the run started from
    std::optional<BuildInfo> build;    // the binary that recorded it (older recordings name none)

    nlohmann::json ToJson() const;
    // Throws nlohmann::json::exception naming the missing or mistyped field.
    static ReplayHeader FromJson(const nlohmann::json& j);
};
