/*
 * Wraps a JSON value together with its file and pointer path, so that a failed read can say
 * exactly where it happened. Nodes are made by descending from a root, each extending its parent's
 * path, and an absent value is a node with a null pointer. Typed reads pass absence over silently
 * and record an issue only for a value that is present but wrong; Require is what makes a value
 * mandatory. Nodes point into the parsed document and the issue list without owning them, so both
 * must outlive every node.
 */
#include "platform/content/ContentNode.h"

#include <fmt/format.h>

#include <cmath>

namespace {
// JSON Pointer escaping, done in one pass so the "~" of an inserted "~1" isn't escaped again:
// "a/b" becomes "a~1b".
std::string EscapePointer(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

// Special ranges are tested before the general ones. With no upper limit, min 5 gives "an integer
// >= 5"; 1 and 9 give "1..9".
std::string IntExpectation(int min, int max) {
    if (min == 0 && max == INT_MAX) return "expected a non-negative integer";
    if (min == 1 && max == INT_MAX) return "expected a positive integer";
    if (min == INT_MIN && max == INT_MAX) return "expected an integer";
    if (max == INT_MAX) return "expected an integer >= " + std::to_string(min);
    return "expected an integer in " + std::to_string(min) + ".." + std::to_string(max);
}

// The shortest text that reads back as the same float: 0.01f prints "0.01", not its double expansion.
std::string FormatNumber(float v) { return fmt::format("{}", v); }

std::string NumberExpectation(float min, float max) {
    // The lowest float is -FLT_MAX; FLT_MIN is the smallest positive normal one.
    if (min == -FLT_MAX && max == FLT_MAX) return "expected a number";
    if (min == 0.f && max == FLT_MAX) return "expected a non-negative number";
    if (max == FLT_MAX) return "expected a number >= " + FormatNumber(min);
    return "expected a number in " + FormatNumber(min) + ".." + FormatNumber(max);
}
}  // namespace

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

ContentNode::ContentNode(const nlohmann::json* value, std::string file, std::string path, ContentIssues* issues)
    : _value(value), _file(std::move(file)), _path(std::move(path)), _issues(issues) {}

// A missing child still gets its full path, so root["a"]["b"] can report /a/b even when "a" is
// absent.
ContentNode ContentNode::operator[](std::string_view key) const {
    const nlohmann::json* child = nullptr;
    if (_value && _value->is_object()) {
        auto it = _value->find(key);
        if (it != _value->end()) child = &*it;
    }
    return ContentNode(child, _file, _path + "/" + EscapePointer(key), _issues);
}

std::vector<ContentNode> ContentNode::Elements() const {
    std::vector<ContentNode> out;
    if (!_value) return out;
    if (!_value->is_array()) {
        Fail("expected an array");
        return out;
    }
    for (size_t i = 0; i < _value->size(); ++i)
        out.emplace_back(&(*_value)[i], _file, _path + "/" + std::to_string(i), _issues);
    return out;
}

// Rejected elements are left out, so an index in the result may differ from the one in the file;
// each node's path keeps the original.
std::vector<ContentNode> ContentNode::Objects() const {
    std::vector<ContentNode> out;
    for (const ContentNode& e : Elements()) {
        if (e._value->is_object()) out.push_back(e);
        else e.Fail("expected an object");
    }
    return out;
}

// Members come in the iteration order of nlohmann::json, which by default sorts them by key.
std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    std::vector<std::pair<std::string, ContentNode>> out;
    if (!_value) return out;
    if (!_value->is_object()) {
        Fail("expected an object");
        return out;
    }
    for (auto it = _value->begin(); it != _value->end(); ++it)
        out.emplace_back(it.key(), ContentNode(&it.value(), _file, _path + "/" + EscapePointer(it.key()), _issues));
    return out;
}

// Dereferences the issue list unchecked, so a node that may fail needs one.
void ContentNode::Fail(std::string expected) const { _issues->Add(_file, _path, std::move(expected)); }

bool ContentNode::Require(std::string_view expected) const {
    if (_value) return true;
    Fail("missing; " + std::string(expected));
    return false;
}

bool ContentNode::ExpectObject() const {
    if (!_value || _value->is_object()) return true;
    Fail("expected an object");
    return false;
}

void ContentNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
    AllowKeys(std::vector<std::string_view>(keys));
}

// Each issue sits at the unknown key's own path, not at this object's. A non-object is passed over
// here, since ExpectObject reports it.
void ContentNode::AllowKeys(const std::vector<std::string_view>& keys) const {
    if (!_value || !_value->is_object()) return;
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        bool known = false;
        for (std::string_view k : keys) known = known || k == it.key();
        if (known) continue;
        std::string list;
        for (std::string_view k : keys) list += (list.empty() ? "" : ", ") + Quoted(k);
        _issues->Add(_file, _path + "/" + EscapePointer(it.key()), "unknown key; expected one of " + list);
    }
}

int ContentNode::Int(int fallback, int min, int max) const {
    if (!_value) return fallback;
    if (_value->is_number_integer()) {
        // Read as 64 bits so the range is checked before narrowing: 3000000000 exceeds INT_MAX and
        // is refused instead of wrapping.
        const int64_t v = _value->get<int64_t>();
        if (v >= min && v <= max) return static_cast<int>(v);
    } else if (_value->is_number_float()) {
        // 3.0 is accepted as 3; 2.5 is not an integer.
        const double d = _value->get<double>();
        if (std::floor(d) == d && d >= min && d <= max) return static_cast<int>(d);
    }
    Fail(IntExpectation(min, max));
    // The fallback isn't held to min..max, so a caller can pass one outside the range to recognise
    // a value that was absent or refused.
    return fallback;
}

float ContentNode::Number(float fallback, float min, float max) const {
    if (!_value) return fallback;
    if (_value->is_number()) {
        const double v = _value->get<double>();
        // Compared as a double before the cast: 1e39 is finite there but beyond FLT_MAX, so it is
        // refused.
        if (std::isfinite(v) && v >= min && v <= max) return static_cast<float>(v);
    }
    Fail(NumberExpectation(min, max));
    return fallback;
}

bool ContentNode::Bool(bool fallback) const {
    if (!_value) return fallback;
    if (_value->is_boolean()) return _value->get<bool>();
    Fail("expected true or false");
    return fallback;
}

std::string ContentNode::String(std::string fallback) const {
    if (!_value) return fallback;
    if (_value->is_string()) return _value->get<std::string>();
    Fail("expected a string");
    return fallback;
}

// Records at most one issue: when absent, Require reports it and String stays silent; when of the
// wrong type, only String reports it.
std::string ContentNode::RequiredString() const {
    Require("expected a string");
    return String();
}

namespace {
// `out` may be partly written when this returns false, so use it only on true. A shorter array
// that is still allowed leaves the remaining entries as the caller set them.
bool ReadFloats(const nlohmann::json* v, size_t minCount, size_t maxCount, float* out) {
    if (!v || !v->is_array() || v->size() < minCount || v->size() > maxCount) return false;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) return false;
        const double d = (*v)[i].get<double>();
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;  // beyond a float: no cast
        out[i] = static_cast<float>(d);
    }
    return true;
}
}  // namespace

Vec2 ContentNode::Vector2(Vec2 fallback) const {
    if (!_value) return fallback;
    float f[2];
    if (ReadFloats(_value, 2, 2, f)) return {f[0], f[1]};
    Fail("expected an array of 2 numbers");
    return fallback;
}

Vec3 ContentNode::Vector3(Vec3 fallback) const {
    if (!_value) return fallback;
    float f[3];
    if (ReadFloats(_value, 3, 3, f)) return {f[0], f[1], f[2]};
    Fail("expected an array of 3 numbers");
    return fallback;
}

Vec4 ContentNode::Color(Vec4 fallback) const {
    if (!_value) return fallback;
    // Alpha is preset to 1, so [1, 0, 0] reads as opaque red.
    float f[4] = {0, 0, 0, 1};
    if (ReadFloats(_value, 3, 4, f)) {
        bool inRange = true;
        for (float c : f) inRange = inRange && c >= 0.f && c <= 1.f;
        if (inRange) return {f[0], f[1], f[2], f[3]};
    }
    Fail("expected a colour [r, g, b] or [r, g, b, a] with components in 0..1");
    return fallback;
}

int ContentNode::Choice(std::initializer_list<std::string_view> names, int fallback) const {
    // The span borrows the list's array, which lives until the caller's full expression ends.
    return Choice(std::span<const std::string_view>(names.begin(), names.size()), fallback);
}

// The result is a position, so the order of `names` must match what the caller maps it to: "high"
// in {"low", "high"} gives 1. Matching is exact, case included, and the first of two equal names
// wins.
int ContentNode::Choice(std::span<const std::string_view> names, int fallback) const {
    if (!_value) return fallback;
    if (_value->is_string()) {
        int i = 0;
        for (std::string_view n : names) {
            if (n == _value->get_ref<const std::string&>()) return i;
            ++i;
        }
    }
    // Reached by an unknown name and by a value that isn't a string; both get the list of accepted
    // names.
    std::string list;
    for (std::string_view n : names) list += (list.empty() ? "" : ", ") + Quoted(n);
    Fail("expected one of " + list);
    return fallback;
}

// Elements that aren't strings are reported and skipped, so the result can be shorter than the
// array.
std::vector<std::string> ContentNode::Strings() const {
    std::vector<std::string> out;
    for (const ContentNode& e : Elements()) {
        if (e.json()->is_string()) out.push_back(e.json()->get<std::string>());
        else e.Fail("expected a string");
    }
    return out;
}
