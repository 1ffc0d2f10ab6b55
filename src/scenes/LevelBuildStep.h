#pragma once
// Shared ground of the level builders (station, train, player, events): the scene being built,
// the level data, where problems go, and what one builder leaves for the next (the purchase zones
// by name, the train). Builders run in a fixed order inside the scene's build phase.
#include <map>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "save/SaveDataDependencies.h"
#include "platform/content/ContentIssues.h"
#include "scenes/LevelData.h"
#include "scenes/PrefabData.h"
#include "save/SaveKeys.h"

struct LevelBuildState {
    std::map<std::string, GameObject*> purchaseZones;  // by zone name, built by StationBuilder
    GameObject* train = nullptr;                       // built by TrainBuilder
};

class LevelBuildStep {
public:
    LevelBuildStep(Scene& scene, const LevelData& level, ContentIssues& issues, LevelBuildState& state)
        : scene(scene), level(level), issues(issues), purchaseZones(state.purchaseZones), train(state.train) {}

protected:
    // A save record of a key the parser has checked.
    template <class Record>
    static Record RecordOf(const std::string& key, const std::string& mode) {
        Record r;
        SaveKeys::ToRecord(key, mode == "Instant" ? SaveMode::Instant : SaveMode::Temporary, r);
        return r;
    }
    // Bought-flag prerequisites, read in the temporary view so purchases of this level count.
    static SaveDataDependencies Dependencies(const std::vector<std::string>& keys);
    // A prefab by name; a missing or broken one is reported at `user` (a JSON path).
    const PrefabData* Prefab(const std::string& name, const std::string& user);
    // The prefab's parts below `parent`.
    void Body(GameObject* parent, const std::string& prefab, const std::string& user);
    // A ground marking; with `trigger`, a trigger volume of the zone's size standing on it.
    GameObject* Zone(GameObject* parent, const ZoneData& z, Vec4 color, bool trigger);

    Scene& scene;
    const LevelData& level;
    ContentIssues& issues;
    std::map<std::string, GameObject*>& purchaseZones;
    GameObject*& train;
};
