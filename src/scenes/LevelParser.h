#pragma once
// Reads and validates a level file. Every problem is recorded (file, JSON path, what was
// expected); a level with any issue is not built. Defaults apply where the file is silent.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/content/ContentIssues.h"
#include "scenes/LevelData.h"

namespace LevelParser {
// `file` is a content path ("levels/01.json").
std::optional<LevelData> Load(const std::string& file, ContentIssues& issues);
// Parses an already loaded document (tests feed inline JSON this way).
std::optional<LevelData> Parse(const nlohmann::json& json, const std::string& file, ContentIssues& issues);
}  // namespace LevelParser
