#pragma once
// Counts the enemies of the current scene from the event stream, for `expect count KIND OP N`:
//   enemies            living enemies (spawned, not yet killed)
//   kills              enemies killed
//   boarding           zombies allowed to board that are boarding or aboard
//   TEMPLATE           living enemies of one template ("zombie", "tank")
//   peak:KIND          the highest value KIND has had in this scene (caps hold: peak:zombie <= 4)
// Everything starts again at each scene load.
#include <map>
#include <nlohmann/json.hpp>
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
};
