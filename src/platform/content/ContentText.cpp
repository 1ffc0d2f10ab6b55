#include "platform/content/ContentText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

namespace {
using nlohmann::json;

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

std::string EscapePointer(std::string_view key) {
    std::string out;
    for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return out;
}

// Stops the parse at the first array or object nested too deep, or holding too many elements.
struct OverLimit {
    std::string path;
    std::string expected;
};

// Follows the parse event by event to know the JSON path of the value being read: each open array
// counts its elements, each open object remembers its keys (so a second one is caught).
class Shape {
public:
    Shape(const std::string& file, ContentIssues& issues) : _file(file), _issues(issues) {}

    bool operator()(int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                if (static_cast<int>(_open.size()) >= ContentText::MaxDepth)
                    throw OverLimit{PathOfNext(), "expected at most " + std::to_string(ContentText::MaxDepth) +
                                                     " levels of nested arrays and objects"};
                _open.push_back({event == json::parse_event_t::object_start, PathOfNext(), 0, {}, {}});
                break;
            case json::parse_event_t::key: {
                Level& object = _open.back();
                object.key = parsed.get<std::string>();
                if (object.keys.size() == ContentText::MaxElements)
                    throw OverLimit{object.path, "expected at most " + std::to_string(ContentText::MaxElements) +
                                                    " members in an object"};
                if (!object.keys.insert(object.key).second)
                    _issues.Add(_file, object.path + "/" + EscapePointer(object.key),
                                "expected each key once in an object; " + Quoted(object.key) + " is there twice");
                break;
            }
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                _open.pop_back();
                ValueDone();
                break;
            case json::parse_event_t::value: ValueDone(); break;
        }
        return true;
    }

private:
    struct Level {
        bool object;
        std::string path;
        size_t count;  // elements read so far (arrays)
        std::string key;  // the member being read (objects)
        std::set<std::string> keys;
    };

    static std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

    std::string PathOfNext() const {
        if (_open.empty()) return "";
        const Level& parent = _open.back();
        return parent.path + "/" + (parent.object ? EscapePointer(parent.key) : std::to_string(parent.count));
    }

    void ValueDone() {
        if (_open.empty() || _open.back().object) return;
        if (++_open.back().count > ContentText::MaxElements)
            throw OverLimit{_open.back().path,
                           "expected at most " + std::to_string(ContentText::MaxElements) + " elements in an array"};
    }

    const std::string& _file;
    ContentIssues& _issues;
    std::vector<Level> _open;
};

std::string Refusal(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "cannot be read (a folder, not a file)";
    if (S_ISFIFO(st.st_mode)) return "cannot be read (a pipe, not a regular file)";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "cannot be read (a device, not a regular file)";
    if (S_ISSOCK(st.st_mode)) return "cannot be read (a socket, not a regular file)";
    return "cannot be read (not a regular file)";
}

std::string TooLarge() { return "cannot be read (larger than " + std::to_string(ContentText::MaxBytes >> 20) + " MiB)"; }
}  // namespace

namespace ContentText {
std::optional<json> Parse(std::string_view text, const std::string& file, ContentIssues& issues) {
    const size_t before = issues.Count();
    Shape shape(file, issues);
    try {
        json parsed = json::parse(text, std::ref(shape));
        if (issues.Count() != before) return std::nullopt;  // a key twice
        return parsed;
    } catch (const OverLimit& e) {
        issues.Add(file, e.path, e.expected);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // nlohmann prefixes "[json.exception.parse_error.101] parse error at line 3, column 5: "
        const size_t colon = what.find(": ", what.find("parse error"));
        const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
        issues.Add(file, "", "expected valid JSON; " + detail + " (" + Position(text, e.byte ? e.byte - 1 : 0) + ")");
    } catch (const json::exception& e) {
        // A number too large for a double (1e400) and the like: the parser names the text it choked on.
        std::string what = e.what();
        const size_t bracket = what.find("] ");
        issues.Add(file, "", "expected valid JSON; " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }
    return std::nullopt;
}

bool ReadBytes(const std::string& path, const std::string& file, std::string& out, ContentIssues& issues) {
    // Non-blocking open: a FIFO opens at once and is then refused by its type.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        issues.Add(file, "", errno == ENOENT ? "cannot be read (no such file)"
                                             : "cannot be read (" + std::string(std::strerror(errno)) + ")");
        return false;
    }
    struct stat st {};
    std::string problem;
    if (::fstat(fd, &st) != 0) problem = "cannot be read (" + std::string(std::strerror(errno)) + ")";
    else if (!S_ISREG(st.st_mode)) problem = Refusal(st);
    else if (static_cast<unsigned long long>(st.st_size) > MaxBytes) problem = TooLarge();
    out.clear();
    if (problem.empty()) {
        // Read to the end, but never past the cap (a file may grow while it is read).
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = "cannot be read (" + std::string(std::strerror(errno)) + ")";
                break;
            }
            if (n == 0) break;
            out.append(buffer, static_cast<size_t>(n));
            if (out.size() > MaxBytes) {
                problem = TooLarge();
                break;
            }
        }
    }
    ::close(fd);
    if (problem.empty()) return true;
    out.clear();
    issues.Add(file, "", problem);
    return false;
}

std::optional<json> Read(const std::string& path, const std::string& file, ContentIssues& issues) {
    std::string text;
    if (!ReadBytes(path, file, text, issues)) return std::nullopt;
    return Parse(text, file, issues);
}
}  // namespace ContentText
