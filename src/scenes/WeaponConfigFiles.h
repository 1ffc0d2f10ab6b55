#pragma once
// The train weapon configs: content/config/gatling.json, mortar.json and tesla.json, kind
// "TrainWeaponConfig":
//   {"kind": "TrainWeaponConfig", "health": 120, "activationLevel": 1,
//    "startInteractIcon": "turret", "stopInteractIcon": "arrow",
//    "levels": [{"damage": 2, "fireDelay": 0.15, "price": 0}, ...]}
// The level table needs at least one row: both upgrade tracks index it.
#include <memory>
#include <string>
#include <string_view>

#include "save/TrainWeaponID.h"
#include "platform/content/ContentIssues.h"

class TrainWeaponConfig;

namespace WeaponConfigFiles {
inline constexpr std::string_view Kind = "TrainWeaponConfig";
// "config/gatling.json" for Gatling, and so on.
std::string PathOf(TrainWeaponID kind);
// The validated asset, or null with the problems in `issues`.
std::shared_ptr<const TrainWeaponConfig> Load(const std::string& file, ContentIssues& issues);
}  // namespace WeaponConfigFiles
