/*
 * Turns names and zones from the level data into scene objects; a failed prefab lookup becomes an
 * entry in the shared issue list, so building carries on and later problems are collected too.
 */
#include "scenes/LevelBuildStep.h"

#include "platform/content/ContentNode.h"
#include "scenes/SceneParts.h"

using namespace SceneParts;

SaveDataDependencies LevelBuildStep::Dependencies(const std::vector<std::string>& keys) {
    SaveDataDependencies d;
    for (const std::string& key : keys) d._dependencies.push_back(RecordOf<BoolSaveData>(key, "Temporary"));
    return d;
}

const PrefabData* LevelBuildStep::Prefab(const std::string& name, const std::string& user) {
    ContentIssues found;
    const PrefabData* p = PrefabFiles::Find(name, found);
    // Find must leave at least one issue whenever it returns null, because front() needs a
    // non-empty list.
    if (!p) issues.Add(level.file, user, "expected a prefab named " + Quoted(name) + "; " + found.All().front().ToString());
    return p;
}

void LevelBuildStep::Body(GameObject* parent, const std::string& prefab, const std::string& user) {
    if (const PrefabData* p = Prefab(prefab, user)) AddPrefabParts(scene, *p, parent);
}

GameObject* LevelBuildStep::Zone(GameObject* parent, const ZoneData& z, Vec4 color, bool trigger) {
    GameObject* go = Object(scene, z.name, parent, z.position);
    Mesh(go, MeshKind::Plane, color, {z.size.x, 1.f, z.size.z}, {0.f, 0.02f, 0.f})->material = MeshMaterial::Unlit;
    // Raised by half its height so the volume stands on the zone's position: height 2 puts the
    // centre at 1, spanning 0 to 2.
    if (trigger) Trigger(go, z.size, {0.f, z.size.y * 0.5f, 0.f});
    return go;
}
