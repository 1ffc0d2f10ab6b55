#pragma once
// Read-only view on one value of a content file, with its JSON path. Typed reads return the
// default and record an issue ("expected ...") when the value has the wrong type or range, so a
// loader reads a whole file in one pass and reports every problem, never stopping at the first.
//   ContentNode price = wagon["price"];        // path /train/wagons/2/price
//   int p = price.Int(0, 0);                    // issue: "expected a non-negative integer"
#include <cfloat>
#include <climits>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/content/ContentIssues.h"

class ContentNode {
public:
    ContentNode(const nlohmann::json* value, std::string file, std::string path, ContentIssues* issues);

    bool Exists() const { return _value != nullptr; }
    const std::string& path() const { return _path; }
    const std::string& file() const { return _file; }
    const nlohmann::json* json() const { return _value; }
    ContentIssues& issues() const { return *_issues; }

    // Member of an object (absent when this is not an object or has no such key).
    ContentNode operator[](std::string_view key) const;
    // Elements of an array; records "expected an array" when the value is something else.
    std::vector<ContentNode> Elements() const;
    // Elements of an array that are objects; records "expected an object" for each other element.
    std::vector<ContentNode> Objects() const;
    // Members of an object in file order, with their keys.
    std::vector<std::pair<std::string, ContentNode>> Members() const;

    // Records an issue at this node's path.
    void Fail(std::string expected) const;
    // Records "missing; expected ..." when absent. Returns whether it exists.
    bool Require(std::string_view expected) const;
    // Records "expected an object" unless it is one (absent counts as fine).
    bool ExpectObject() const;
    // Records an issue for every key that is not in the list (catches misspelt names).
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    void AllowKeys(const std::vector<std::string_view>& keys) const;

    // Typed reads: absent gives the default; a wrong value records an issue and gives the default.
    int Int(int fallback, int min = INT_MIN, int max = INT_MAX) const;
    float Number(float fallback, float min = -FLT_MAX, float max = FLT_MAX) const;
    bool Bool(bool fallback) const;
    std::string String(std::string fallback = {}) const;
    // A string that must be there ("missing; expected a string" when absent).
    std::string RequiredString() const;
    Vec2 Vector2(Vec2 fallback) const;
    Vec3 Vector3(Vec3 fallback) const;
    Vec4 Color(Vec4 fallback) const;  // [r, g, b] or [r, g, b, a], each in 0..1
    // One of the names; gives the index into `names`, or `fallback` when absent or unknown.
    int Choice(std::initializer_list<std::string_view> names, int fallback) const;
    int Choice(std::span<const std::string_view> names, int fallback) const;
    std::vector<std::string> Strings() const;

private:
    const nlohmann::json* _value;
    std::string _file;
    std::string _path;
    ContentIssues* _issues;
};

// Quotes a name for messages: "Wagon_2".
std::string Quoted(std::string_view name);
