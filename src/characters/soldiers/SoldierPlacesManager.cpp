/*
 * Gathers the places once in Awake, then serves counts and searches from ActivePlaces, which
 * ResetAll rebuilds from that fixed list. ResetAll runs on Initialize and again on each upgrade
 * signal. Free places are counted afresh at every call, since places are taken and released
 * elsewhere.
 */
#include "characters/soldiers/SoldierPlacesManager.h"

#include <algorithm>

#include "characters/soldiers/ISoldiersManager.h"
#include "characters/soldiers/SoldierPlace.h"
#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/signals/OnUpdateUpgrade.h"
#include "util/View.h"

void SoldierPlacesManager::Register() { ServiceLocator::Current()->Register<ISoldierPlacesManager>(this); }

void SoldierPlacesManager::DeclareSignals(SignalHandlers& h) { h.On(this, &SoldierPlacesManager::OnUpgrade); }

void SoldierPlacesManager::Awake() { _allPlaces = gameObject()->GetComponentsInChildren<SoldierPlace>(); }

void SoldierPlacesManager::Start() { GameStatesManager::Current()->Sub(this); }

void SoldierPlacesManager::ResetAll() {
    ActivePlaces.clear();
    // IsActive is read only after the whole list has been reset.
    for (SoldierPlace* p : _allPlaces) p->ResetPlace();
    for (SoldierPlace* p : _allPlaces)
        if (p->IsActive) ActivePlaces.push_back(p);
}

void SoldierPlacesManager::Initialize() { ResetAll(); }

int SoldierPlacesManager::FreePlacesCount() const {
    return static_cast<int>(std::count_if(ActivePlaces.begin(), ActivePlaces.end(), [](SoldierPlace* p) { return p->IsFree(); }));
}

SoldierPlace* SoldierPlacesManager::GetFreePlace() const {
    // Searches from the back: with places A, B, C active and only B taken, C is returned before A.
    for (auto it = ActivePlaces.rbegin(); it != ActivePlaces.rend(); ++it)
        if ((*it)->IsFree()) return *it;
    return nullptr;
}

void SoldierPlacesManager::OnUpgrade(const OnUpdateUpgrade&) {
    // Only the number of active places is compared, so an upgrade that leaves it unchanged moves
    // no soldier.
    const size_t before = ActivePlaces.size();
    ResetAll();
    if (ActivePlaces.size() != before) ServiceLocator::Current()->Get<ISoldiersManager>()->ReplaceUnits(ActivePlaces);
}

void SoldierPlacesManager::OnStartState(GameProgressionState state) {
    if (state != GameProgressionState::Defence) return;
    for (SoldierPlace* p : _allPlaces)
        if (View* v = p->Marker()) v->Disable();
}
