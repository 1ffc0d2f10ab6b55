#pragma once
// Machine-readable record of what happens in a run: one JSON object per line, each with the
// frame number, the game time and a "type" ("log", "scene_load", "phase_start", "money"...).
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace EventStream {
// "-" writes to stdout. Returns false (and logs) when the file cannot be opened.
bool Open(const std::string& path);
void Close();
bool IsOpen();
// Writes {"frame":..,"time":..,"type":type, ...fields}. Does nothing when no stream is open.
void Emit(std::string_view type, nlohmann::json fields = nlohmann::json::object());
}  // namespace EventStream
