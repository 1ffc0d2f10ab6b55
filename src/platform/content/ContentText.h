#pragma once
// Parses the JSON text of a content file. A missing file or broken JSON records one issue naming the
// file (with line and column for a syntax error) and gives nothing, so every reader reports alike.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/ContentIssues.h"

namespace ContentText {
std::optional<nlohmann::json> Parse(std::string_view text, const std::string& file, ContentIssues& issues);
// Reads `path` from disk; issues name it as `file` (its content path, "animation/player.json").
std::optional<nlohmann::json> Read(const std::string& path, const std::string& file, ContentIssues& issues);
}  // namespace ContentText
