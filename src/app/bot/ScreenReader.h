#pragma once
// What the bot sees: only what is drawn for the player. Objects shown in the world (their
// positions, as the camera projects them), purchase zones with their price labels and buy
// buttons, and the HUD's buttons and labels. Nothing here reads game state behind the screen.
#include <map>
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
// Where a world point shows on screen, if it does.
std::optional<Vec2> ScreenPoint(Vec3 world);

// A buy button shown on screen: the object to tap and the price it shows (0 for a zone's button,
// whose price is on the zone's label).
struct ShownButton {
    std::string path;
    int price = 0;
};
// The buy buttons under `path` that show their can-buy look: a zone's buttons over the hologram
// (the CanBuy face) and an upgrade screen's buttons that show their price in the buying face.
std::vector<ShownButton> BuyButtons(const std::string& path);
// How many turrets of each kind ("Gatling", "Mortar", "Tesla") stand installed on the train.
std::map<std::string, int> InstalledTurrets();
// The buy button (zone name, or screen button path below its root) shown nearest the screen point.
std::optional<std::string> NearestBuyButton(Vec2 screen);
// The upgrade screen now open (its panel's path), if one is.
std::optional<std::string> OpenScreen();
// Buttons of the open screen's tab bar, in order.
std::vector<std::string> ScreenTabs(const std::string& panel);

// The turrets standing installed on the train with no mechanic at them.
std::vector<std::string> FreeTurrets();
// The interaction button the HUD shows (a turret lends it to the player beside it), if any.
std::optional<std::string> InteractionButton();
// While the player sits at a turret: where the crosshair is on screen.
std::optional<Vec2> Crosshair();
// The decks of the carriages the train shows (their centres).
std::vector<Vec3> Decks();
// The living zombies and tanks on screen, as world positions.
std::vector<Vec3> Enemies();
}  // namespace ScreenReader
