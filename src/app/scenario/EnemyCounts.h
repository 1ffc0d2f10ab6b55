#pragma once
// Counts the enemies of the current scene from the event stream, for `expect count KIND OP N`:
//   enemies            living enemies (spawned, not yet killed)
//   kills, kills:TEMPLATE   enemies killed, of one template
//   kills_by:WEAPON    enemies killed by a blow of one weapon kind (gatling, mortar, tesla, melee)
//   strikes, strike_hits    tank smashes, and the train-side targets they hurt
//   reward:TEMPLATE    money the kills of one template paid
//   boarding           zombies allowed to board that are boarding or aboard
//   TEMPLATE           living enemies of one template ("zombie", "tank")
//   fallen:KIND        deaths on the train's side ("player", "soldier", "mechanic", "gatling")
//   late_spawns        enemies spawned after the train passed the pre-finish marker
//   peak:KIND          the highest value KIND has had in this scene (caps hold: peak:zombie <= 4)
// Everything starts again at each scene load.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class EnemyCounts {
public:
    void Record(const std::string& type, const nlohmann::json& line);
    // 0 for a template not seen in this scene.
    int Get(const std::string& kind) const;

private:
    void Change(const std::string& kind, int delta);

    std::map<std::string, int> _now;
    std::map<std::string, int> _peak;
    bool _preFinish = false;
    std::string _paying;       // template of the kill just reported, until the next event
    std::optional<int> _money;  // the last balance reported
};
