#include "scenes/ContentFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string& RootRef() {
    static std::string root = IRONHAUL_CONTENT_DIR;
    return root;
}

// Line and column (1-based) of a byte offset, for parse messages.
std::string Position(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
}  // namespace

namespace ContentFiles {
const std::string& Root() { return RootRef(); }
void SetRoot(std::string root) { RootRef() = std::move(root); }

std::string Resolve(const std::string& relativePath) {
    if (fs::path(relativePath).is_absolute()) return relativePath;
    const fs::path inContent = fs::path(Root()) / relativePath;
    std::error_code ec;
    // A file named from the working directory (check-content tests/scenes/broken/x.json) is taken as is.
    if (!fs::exists(inContent, ec) && fs::exists(relativePath, ec)) return relativePath;
    return inContent.string();
}

std::string Relative(const std::string& fileName) {
    std::error_code ec;
    const fs::path abs = fs::weakly_canonical(fs::absolute(fileName), ec);
    const fs::path root = fs::weakly_canonical(fs::absolute(Root()), ec);
    const std::string a = abs.string(), r = root.string() + "/";
    if (!ec && a.rfind(r, 0) == 0) return a.substr(r.size());
    return fileName;
}

bool Exists(const std::string& relativePath) {
    std::error_code ec;
    return fs::is_regular_file(Resolve(relativePath), ec);
}

std::optional<nlohmann::json> Load(const std::string& relativePath, ContentIssues& issues) {
    std::ifstream in(Resolve(relativePath), std::ios::binary);
    if (!in) {
        issues.Add(relativePath, "", "cannot be read (no such file)");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // nlohmann prefixes "[json.exception.parse_error.101] parse error at line 3, column 5: "
        const size_t colon = what.find(": ", what.find("parse error"));
        const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
        issues.Add(relativePath, "", "expected valid JSON; " + detail + " (" + Position(text, e.byte ? e.byte - 1 : 0) + ")");
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double (1e400) and the like: the parser names the text it choked on.
        std::string what = e.what();
        const size_t bracket = what.find("] ");
        issues.Add(relativePath, "", "expected valid JSON; " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
        return std::nullopt;
    }
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Resolve(folder), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back((fs::path(folder) / entry.path().filename()).string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace ContentFiles
