#pragma once
// What the bot sees: only what is drawn for the player. Objects shown in the world (their
// positions, as the camera projects them), purchase zones with their price labels and buy
// buttons, and the HUD's buttons and labels. Nothing here reads game state behind the screen.
#include <optional>
#include <string>
#include <vector>

#include "app/bot/ShopOffer.h"
#include "platform/Math.h"

class GameObject;

namespace ScreenReader {
// The purchase zones shown on the station now.
std::vector<ShopOffer> Offers();
// The money the HUD shows, if it shows one.
std::optional<int> Money();
// The player's figure in the world.
std::optional<Vec3> PlayerPosition();
// Whether the object at this path is shown.
bool Shown(const std::string& path);
// Where a tap on the object lands, if it is on screen.
std::optional<Vec2> TapPoint(const std::string& path);
std::optional<Vec3> WorldPosition(const std::string& path);
}  // namespace ScreenReader
