#pragma once
// The one way to content files. A content path is relative to the content folder ("levels/level_1.json")
// and stays inside it: never absolute, no "..", no backslash. The folder is chosen once at start-up:
// the command line's --content, else the content/ folder found beside the executable; never a path
// built into the program.
//   if (auto level = ContentFiles::Load("levels/level_1.json", issues)) ...   // issues name the file
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentIssues.h"

namespace ContentFiles {
// The content folder (an absolute path; empty when none was chosen and none is beside the executable).
const std::string& Root();
// Chooses the content folder of the run. False (with `why`) when it is not a folder.
bool UseRoot(const std::string& folder, std::string& why);
// Points the readers at another folder, unchecked (tests with a folder of their own).
void SetRoot(std::string root);
// The content folder beside a program in `executableDir`: its content/, else ../content (a build
// folder inside the source tree). Empty when neither holds a build.json.
std::string FindBeside(const std::string& executableDir);

// Why `path` is not a content path; empty when it is one.
std::string PathProblem(std::string_view path);
// File name of a content path under the root; an absolute file name (a file named on the command
// line) stays as it is; a path that would leave the content folder gives "".
std::string Resolve(const std::string& path);
// Content path of a file name: the part after the content root, or the name as given.
std::string Relative(const std::string& fileName);
// Reads and parses a content path (or an absolute file name). Every problem, a path that leaves the
// content folder included, is an issue naming it; nothing is read then.
std::optional<nlohmann::json> Load(const std::string& path, ContentIssues& issues);
// Sorted content paths of the *.json files in a folder of the content ("levels").
std::vector<std::string> List(const std::string& folder);
// Sorted content paths of every *.json file under the root.
std::vector<std::string> All();
bool Exists(const std::string& path);
}  // namespace ContentFiles
