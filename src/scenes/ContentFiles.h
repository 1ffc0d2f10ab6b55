#pragma once
// Finds and parses content files. Paths are relative to the content folder
// ("levels/01.json"); the folder is the build's content/ unless a run or test points elsewhere.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentIssues.h"

namespace ContentFiles {
const std::string& Root();
void SetRoot(std::string root);
// File name of a content path (under the root); a path that exists only from the working
// directory is kept as it is.
std::string Resolve(const std::string& relativePath);
// Content path of a file name: the part after the content root, or the name as given.
std::string Relative(const std::string& fileName);
// Parses a file. A missing file or broken JSON records one issue (with line and column) and
// gives nothing.
std::optional<nlohmann::json> Load(const std::string& relativePath, ContentIssues& issues);
// Sorted content paths of the *.json files in a folder of the content ("levels").
std::vector<std::string> List(const std::string& folder);
bool Exists(const std::string& relativePath);
}  // namespace ContentFiles
