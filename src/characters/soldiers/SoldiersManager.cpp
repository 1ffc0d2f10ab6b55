#include "characters/soldiers/SoldiersManager.h"

#include <algorithm>
#include <deque>

#include "characters/soldiers/ISoldierPlacesManager.h"
#include "characters/soldiers/SoldierPlace.h"
#include "characters/soldiers/SoldierStateMachine.h"
#include "combat/HealthManager.h"
#include "core/ServiceLocator.h"
#include "platform/Scene.h"
#include "characters/MultiplierUtils.h"

void SoldiersManager::Register() { ServiceLocator::Current()->Register<ISoldiersManager>(this); }

void SoldiersManager::Start() { _placesManager = ServiceLocator::Current()->Get<ISoldierPlacesManager>(); }

const SoldierUpgradeConfig& SoldiersManager::Config() const {
    static const SoldierUpgradeConfig empty;
    return _upgradeConfig ? *_upgradeConfig : empty;
}

void SoldiersManager::Initialize() {
    if (!_placesManager) _placesManager = ServiceLocator::Current()->Get<ISoldierPlacesManager>();
    // Hires beyond the free places stay counted but are not spawned.
    const int n = std::clamp(TotalSoldiers(), 0, _placesManager->FreePlacesCount());
    for (int i = 0; i < n; ++i) Spawn();
}

bool SoldiersManager::CanAddSoldier() const {
    // A dead soldier keeps its place for the rest of the level, so the count alone is not enough:
    // the new soldier needs a free place to stand on.
    return _placesManager && _soldierPrefab && TotalSoldiers() < _placesManager->ActivePlacesCount() &&
           _placesManager->ExistsFreePlaces();
}

void SoldiersManager::AddSoldier() {
    if (!CanAddSoldier()) return;
    _soldiersNumberSaveData.IncrementValue(1);
    Spawn();
}

int SoldiersManager::AddSoldierPrice() const { return MultiplierUtils::CalculateMultiplier(_buyUnitsPrice, TotalSoldiers()); }

void SoldiersManager::Spawn() {
    SoldierPlace* place = _placesManager->GetFreePlace();
    if (!place || !_soldierPrefab) return;
    GameObject* go = scene()->Instantiate(*_soldierPrefab, place->Position(), place->Rotation(), &place->transform());
    auto* soldier = go ? go->GetComponent<SoldierStateMachine>() : nullptr;
    if (!soldier) return;
    // Numbered in spawn order, so every soldier of the level has a path of its own.
    go->SetName("Soldier_" + std::to_string(++_spawned));
    place->Take(go);
    soldier->Place = place;
    // Made before the soldier's own subscription (at its first frame), so this runs first on death.
    if (HealthManager* health = soldier->Health()) health->OnDeath.Add([this, soldier] { OnSoldierDeath(soldier); });
    RefreshStats(*soldier);
    _activeSoldiers.emplace_back(soldier);
}

void SoldiersManager::RefreshStats(SoldierStateMachine& soldier) const {
    const SoldierUpgradeConfig& c = Config();
    const int h = SoldiersHealthLevel();
    const int d = SoldiersDamageLevel();
    soldier.UpdateData(c.Health(h), c.FireDelay(d), c.FireDamage(d), c.MeleeDamage(d), c.RangedWeaponID(d), c.MeleeWeaponID(d));
}

std::vector<SoldierStateMachine*> SoldiersManager::ActiveSoldiers() const { return LiveTargets(_activeSoldiers); }

void SoldiersManager::RefreshAll() {
    for (SoldierStateMachine* s : ActiveSoldiers()) RefreshStats(*s);
}

void SoldiersManager::OnSoldierDeath(SoldierStateMachine* soldier) {
    // The place stays taken by the body for the rest of the level; the hire is lost.
    if (soldier->Place) soldier->Place->ResetPlace();
    _soldiersNumberSaveData.DecrementValue(1);
    std::erase(_activeSoldiers, Handle<SoldierStateMachine>(soldier));
}

void SoldiersManager::ReplaceUnits(const std::vector<SoldierPlace*>& places) {
    std::vector<SoldierPlace*> ordered = places;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](SoldierPlace* a, SoldierPlace* b) { return a->Position().z < b->Position().z; });
    const std::vector<SoldierStateMachine*> alive = ActiveSoldiers();
    std::deque<SoldierStateMachine*> queue(alive.begin(), alive.end());
    for (SoldierPlace* place : ordered) {
        if (!place->IsActive || !place->IsFree() || queue.empty()) break;
        queue.front()->MoveToPlace(place);
        queue.pop_front();
    }
}

void SoldiersManager::Raise(const Track& track) {
    if (track.Upgrade()) RefreshAll();
}
