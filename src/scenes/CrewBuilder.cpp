/*
 * Hangs a "Crew" object in the scene with one child per manager, and fills the managers' fields
 * from the level's data. The crew counts, soldier health and soldier damage use records opened as
 * "Temporary". The prefabs set here are recipes: this code makes no soldier or mechanic itself.
 */
#include "scenes/CrewBuilder.h"

#include "characters/mechanics/MechanicsManager.h"
#include "characters/soldiers/SoldiersManager.h"
#include "scenes/CrewTemplates.h"
#include "scenes/ProjectilePrefabs.h"
#include "scenes/SceneParts.h"

using namespace SceneParts;

void CrewBuilder::Build() {
    GameObject* crew = Object(scene, "Crew", nullptr);
    auto* s = Object(scene, "Soldiers", crew)->AddComponent<SoldiersManager>();
    s->_soldiersNumberSaveData = RecordOf<IntSaveData>(SaveKeys::Key(SavableName::Unit_Number, UnitID::Soldier), "Temporary");
    s->_soldiersHealthSaveData = RecordOf<IntSaveData>(level.crew.soldierHealthSave, "Temporary");
    s->_soldiersDamageSavedata = RecordOf<IntSaveData>(level.crew.soldierDamageSave, "Temporary");
    s->_buyUnitsPrice = {level.crew.soldierHirePrice.x, level.crew.soldierHirePrice.y};
    s->_upgradeConfig = ConfigFiles::ToAsset(level.soldierUpgrades);
    // Reads the same upgrade table as the config above, so a weapon named in one of its rows also
    // has its object in the soldier's hand.
    s->_soldierPrefab = CrewTemplates::Soldier(level.soldierUpgrades, &ProjectilePrefabs::Tracer(), level.crew.soldierPriority);
    auto* m = Object(scene, "Mechanics", crew)->AddComponent<MechanicsManager>();
    m->_mechanicsNumberSaveData = RecordOf<IntSaveData>(SaveKeys::Key(SavableName::Unit_Number, UnitID::Mechanic), "Temporary");
    m->_buyUnitsPrice = {level.crew.mechanicHirePrice.x, level.crew.mechanicHirePrice.y};
    m->_mechanicPrefab = CrewTemplates::Mechanic();
}
