#pragma once
// Machine-readable record of what happens in a run: one JSON object per line, each with the
// frame number, the game time and a "type" ("log", "scene_load", "phase_start", "money"...).
// Types that scenario runs wait on and read, with their fields:
//   scene_load  {"index": build index, "name": scene name}
//   phase_start, phase_stop  {"phase": "Intro" | "Upgrade" | "Defence" | "Win" | "Lose"}
//   money       {"value": the balance after each OnUpdateMoney}
//   pref        {"key": key, "value": value} for each instant write to the key-value store
//   level_end   {"result": "win" | "lose"}
//   damage      {"kind": "Player" | "Enemy", "object": name, "amount": hit, "health": left}
//   death       {"kind": enemy template or "player", "soldier", "mechanic"..., "side": "Enemy" | "Player"}
//   install, destroyed  {"container": path, "weapon": "Gatling" | "Mortar" | "Tesla"}
//   seat        {"turret": path, "user": "Player" | "Bot"}
//   sound, music  {"name": sound name} (platform/audio/Audio.h)
//   button_shown  {"name": which button, "x", "y": its centre in window pixels, origin top left, as
//                  X11 and SDL mouse events count}: a buy button (again whenever it moves on screen)
//                  or the start button offered to the player, so a test driving the real window
//                  knows where to click
//   notice      {"text": the message} shown to the player (platform/PlayerNotice.h)
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace EventStream {
// "-" writes to stdout. Returns false (and logs) when the file cannot be opened.
bool Open(const std::string& path);
// Closes the file; false (and an error naming the file and the reason is logged) when a line of it
// could not be written (a full disk): the stream is then incomplete.
bool Close();
bool IsOpen();
// True when an event would go anywhere (a file or a listener): lets hot paths skip building fields.
bool Active();
// Writes {"frame":..,"time":..,"type":type, ...fields}. Does nothing when no stream is open.
void Emit(std::string_view type, nlohmann::json fields = nlohmann::json::object());
// A button_shown line for a point in screen pixels with the origin bottom left (the engine's).
void EmitButtonShown(std::string_view name, float screenX, float screenY);
// In-process readers (scenario runs wait on events and read them): each gets every line that
// Emit builds, whether or not a file is open. Returns a token for RemoveListener.
using Listener = std::function<void(const nlohmann::json& line)>;
int AddListener(Listener listener);
void RemoveListener(int token);
}  // namespace EventStream
