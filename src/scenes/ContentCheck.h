#pragma once
// Validation of content files by kind, as `ironhaul check-content` and the loaders run it.
// The kind comes from the folder a file sits in: levels/, prefabs/, config/; other JSON files
// are checked for well-formed JSON.
#include <string>
#include <vector>

#include "platform/content/ContentIssues.h"

namespace ContentCheck {
// Checks one file, given as a content path ("levels/03.json") or a file name.
void File(const std::string& file, ContentIssues& issues);
// Every file the game loads: levels, prefabs and configs (and any other JSON in the content).
std::vector<std::string> AllFiles();
}  // namespace ContentCheck
