#pragma once
// Validation of content files by kind, as `ironhaul check-content` and the loaders run it.
// The kind comes from the file's name and folder (levels/, prefabs/, config/, particles/,
// animation/, animation/rigs/, animation/bodies/, build.json, physics.json); a file elsewhere is
// checked as the kind its top-level keys suggest, and the guess is reported. Every kind is also
// checked against the number ranges of ContentRanges.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentIssues.h"

namespace ContentCheck {
// "level", "prefab", "config", "particles", "animator", "rig", "body", "build", "physics", "json".
const std::vector<std::string>& Kinds();
// The kind given by the file's place in the content, if it has one.
std::optional<std::string> KindOfPath(const std::string& relativePath);
// The kind a file's top-level keys suggest ("json" when none fits).
std::string KindOfContent(const nlohmann::json& root);

// Checks one file, given as a content path ("levels/03.json") or a file name, as `kind` (empty:
// from its place, else guessed). Returns the kind it was checked as.
std::string File(const std::string& file, ContentIssues& issues, const std::string& kind = {});
// Every file the game loads: levels, prefabs and configs (and any other JSON in the content).
std::vector<std::string> AllFiles();
// What a run checks before it starts: every content file, as check-content checks it, so a run never
// plays a file the checker refuses.
void Preflight(ContentIssues& issues);
}  // namespace ContentCheck
