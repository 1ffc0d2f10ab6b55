#pragma once
// The level files of the shipped build list, in play order.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/ContentFiles.h"

inline std::vector<std::string> LevelFiles() {
    std::ifstream in(ContentFiles::Resolve("build.json"));
    const nlohmann::json list = nlohmann::json::parse(in);
    std::vector<std::string> files;
    for (const nlohmann::json& scene : list.at("scenes"))
        if (scene.contains("level")) files.push_back(scene.at("level").get<std::string>());
    return files;
}
