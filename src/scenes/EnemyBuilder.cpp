/*
 * Creates the scene's enemy manager and fills it from the level data: speeds and delay are copied
 * over, then each preset is paired with a route marker and resolved into enemy templates. Markers
 * and the spawn rectangle are looked up by scene path, so the train and the route must be in the
 * scene before Build runs.
 */
#include "scenes/EnemyBuilder.h"

#include "enemies/EnemyManager.h"
#include "enemies/ParticleEmitter.h"
#include "props/SquareZone.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/SceneParts.h"

void EnemyBuilder::Build() {
    GameObject* go = SceneParts::Object(scene, "Enemies", nullptr);
    go->AddComponent<ParticleEmitter>();
    auto* manager = go->AddComponent<EnemyManager>();
    const SpawnerData& s = level.spawner;
    manager->_attackTrainNumber = s.attackTrainNumber;
    manager->_preFinishSpeed = s.preFinishSpeed;
    manager->_preFinishDeaccelerationSpeed = s.preFinishDeaccelerationSpeed;
    manager->_spawnerDelay = s.delay;
    if (GameObject* zone = scene.Find("Train/SpawnerZone")) manager->_spawnerZone = zone->GetComponent<SquareZone>();
    int i = 1;
    for (const SpawnPresetData& p : s.presets) {
        LevelZoneZombiesData zone;
        // Presets are matched to markers by order, counted from 1: the third preset takes Zone_3.
        // A preset without a marker is still added, with no position, and the count moves on so
        // later presets keep their own numbers.
        if (GameObject* marker = scene.Find("Route/SpawnZones/Zone_" + std::to_string(i))) zone.Position = &marker->transform();
        ++i;
        for (const SpawnEnemyData& e : p.enemies) {
            const PrefabData* data = Prefab(e.prefab, "/spawner");
            // An entry whose prefab can't be found or has no enemy block is left out.
            if (data && data->enemy) zone.ZombiesPrefabData.push_back({&EnemyPrefabs::Of(*data), e.count});
        }
        manager->_presets.push_back(std::move(zone));
    }
}
