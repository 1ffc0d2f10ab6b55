#pragma once
// A switch that, when a chosen phase starts, raises one of two scene actions depending on whether
// the listed purchases have all been made; optionally waits for them and raises the positive later.
#include "core/IGameState.h"
#include "platform/Component.h"
#include "platform/SceneAction.h"
#include "save/SaveDataDependencies.h"

class DependenciesInteractable : public Component, public IGameState {
public:
    // Scene data.
    SaveDataDependencies _dependencies;
    GameProgressionState _gamestate = GameProgressionState::Default;
    bool _useSub = true;
    SceneAction _positive;
    SceneAction _negative;

    void Start() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}
    void Check();
    bool Operation(std::string_view operation, bool run) override;
};
