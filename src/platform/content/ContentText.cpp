#include "platform/content/ContentText.h"

#include <fstream>
#include <sstream>

namespace {
// Line and column (1-based) of a byte offset, for parse messages.
std::string Position(std::string_view text, size_t offset) {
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

namespace ContentText {
std::optional<nlohmann::json> Parse(std::string_view text, const std::string& file, ContentIssues& issues) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // nlohmann prefixes "[json.exception.parse_error.101] parse error at line 3, column 5: "
        const size_t colon = what.find(": ", what.find("parse error"));
        const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
        issues.Add(file, "", "expected valid JSON; " + detail + " (" + Position(text, e.byte ? e.byte - 1 : 0) + ")");
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double (1e400) and the like: the parser names the text it choked on.
        std::string what = e.what();
        const size_t bracket = what.find("] ");
        issues.Add(file, "", "expected valid JSON; " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Read(const std::string& path, const std::string& file, ContentIssues& issues) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        issues.Add(file, "", "cannot be read (no such file)");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file, issues);
}
}  // namespace ContentText
