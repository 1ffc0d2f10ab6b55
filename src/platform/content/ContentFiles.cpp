/*
 * Turns content paths into file names under one root folder held for the whole process, and lists
 * or loads the JSON found there. Load checks the path, resolves it against the root and hands the
 * file to the text reader. Paths are judged by their text alone, before the disk is touched.
 * Changing the root affects later calls only; strings already returned keep the old folder.
 */
#include "platform/content/ContentFiles.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/ContentText.h"

namespace fs = std::filesystem;

namespace {
std::string Absolute(const fs::path& folder) {
    std::error_code ec;
    const fs::path abs = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    return ec ? folder.string() : abs.string();
}

// Relies on the Linux link to the running executable; where it can't be read, the root starts out
// empty.
std::string BesideThisProgram() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : ContentFiles::FindBeside(self.parent_path().string());
}

// The search beside the program runs once, on the first call from any function here, even when
// that call is about to replace the root.
std::string& RootRef() {
    static std::string root = BesideThisProgram();
    return root;
}
}  // namespace

namespace ContentFiles {
const std::string& Root() { return RootRef(); }

// On failure the current root stays as it was; `why` is written only then.
bool UseRoot(const std::string& folder, std::string& why) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        why = folder + ": " + (fs::exists(folder, ec) ? "not a folder" : "no such folder");
        return false;
    }
    RootRef() = Absolute(folder);
    return true;
}

void SetRoot(std::string root) { RootRef() = std::move(root); }

std::string FindBeside(const std::string& executableDir) {
    std::error_code ec;
    // For a program in /app/bin this tries /app/bin/content, then /app/content; a folder without
    // build.json is passed over.
    for (const fs::path& candidate : {fs::path(executableDir) / "content", fs::path(executableDir).parent_path() / "content"})
        if (fs::is_regular_file(candidate / "build.json", ec)) return Absolute(candidate);
    return {};
}

std::string PathProblem(std::string_view path) {
    const std::string_view expected = "expected a path inside the content folder (relative, without \"..\")";
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return std::string(expected);
    size_t start = 0;
    // `<=` lets a trailing slash produce one last empty part: "levels/" yields "levels", then ""
    // at start 7, and is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return std::string(expected);
        start = end + 1;
    }
    return {};
}

std::string Resolve(const std::string& path) {
    if (fs::path(path).is_absolute()) return path;
    if (!PathProblem(path).empty()) return {};
    return (fs::path(Root()) / path).string();
}

std::string Relative(const std::string& fileName) {
    std::error_code ec;
    const fs::path abs = fs::weakly_canonical(fs::absolute(fileName), ec);
    const fs::path root = fs::weakly_canonical(fs::absolute(Root()), ec);
    // The added slash stops a root /data/content from matching /data/content2/a.json.
    const std::string a = abs.string(), r = root.string() + "/";
    if (!ec && !Root().empty() && a.rfind(r, 0) == 0) return a.substr(r.size());
    return fileName;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    const std::string file = Resolve(path);
    return !file.empty() && fs::is_regular_file(file, ec);
}

std::optional<nlohmann::json> Load(const std::string& path, ContentIssues& issues) {
    // Checked here as well as in Resolve, which returns only an empty name and would lose the
    // reason.
    if (!fs::path(path).is_absolute())
        if (std::string problem = PathProblem(path); !problem.empty()) {
            issues.Add(path, "", "cannot be read: " + problem);
            return std::nullopt;
        }
    return ContentText::Read(Resolve(path), path, issues);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const std::string dir = Resolve(folder);
    if (dir.empty()) return out;
    // Subfolders are not entered, and a folder that can't be opened gives an empty list. The
    // folder is put back in front of each name, so results can go straight to Load.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            out.push_back((fs::path(folder) / entry.path().filename()).string());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> All() {
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path root = Root();
    if (root.empty()) return out;
    // Stepping with increment(ec) avoids the exception `++` could throw; an error ends the walk
    // with the paths gathered so far.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            out.push_back(fs::relative(it->path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace ContentFiles
