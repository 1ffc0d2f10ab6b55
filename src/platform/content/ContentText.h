#pragma once
// Reads and parses the JSON text of a content file. Every problem is one issue naming the file, so
// every reader reports alike:
//   - a file that is missing, not a regular file (a folder, a FIFO, a device) or larger than MaxBytes;
//   - broken JSON (with line and column);
//   - arrays and objects nested deeper than MaxDepth (the path of the first one too deep);
//   - an array or object of more than MaxElements (its path);
//   - a key given twice in one object (its path).
// The depth limit keeps every later walk of a document (range checks, copies, dumps) shallow; the
// element limit keeps what is built from one (prefab parts, upgrade rows, purchase zones) small,
// where many thousands made building and checking a level take minutes.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/ContentIssues.h"

namespace ContentText {
constexpr size_t MaxBytes = 16u << 20;  // 16 MiB; the largest shipped file is under 100 KiB
constexpr int MaxDepth = 64;            // nested arrays and objects; shipped files nest under 10
constexpr size_t MaxElements = 256;     // in one array or object; shipped files have at most 26

std::optional<nlohmann::json> Parse(std::string_view text, const std::string& file, ContentIssues& issues);
// Reads `path` from disk (never blocks on a FIFO, never reads past MaxBytes); issues name it as `file`
// (its content path, "animation/player.json").
std::optional<nlohmann::json> Read(const std::string& path, const std::string& file, ContentIssues& issues);
// The bytes of a file, with the same refusals as Read; false (an issue recorded) when refused.
bool ReadBytes(const std::string& path, const std::string& file, std::string& out, ContentIssues& issues);
}  // namespace ContentText
