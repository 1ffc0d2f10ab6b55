#pragma once
// Owns the soldier places below it and says which are usable and free. Re-checks them after every
// purchase and asks the soldiers manager to redistribute when their number changes.
#include <vector>

#include "characters/soldiers/ISoldierPlacesManager.h"
#include "core/IGameService.h"
#include "core/IGameState.h"
#include "core/SubSignal.h"
#include "platform/Component.h"

struct OnUpdateUpgrade;

class SoldierPlacesManager : public Component, public ISoldierPlacesManager, public IGameService, public IGameState,
                             public SubSignal {
public:
    void Initialize() override;
    int ActivePlacesCount() const override { return static_cast<int>(ActivePlaces.size()); }
    bool ExistsFreePlaces() const override { return FreePlacesCount() > 0; }
    int FreePlacesCount() const override;
    SoldierPlace* GetFreePlace() const override;

    // Registers under ISoldierPlacesManager.
    void Register() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}
    void DeclareSignals(SignalHandlers& h) override;
    void OnUpgrade(const OnUpdateUpgrade& data);

    void Awake() override;
    void Start() override;

    std::vector<SoldierPlace*> ActivePlaces;

private:
    void ResetAll();
    std::vector<SoldierPlace*> _allPlaces;
};
