#pragma once
// Runs one level from its first frame to the end: resolves the level's managers, sets up the saved
// crew, drives the train into the base (Intro), waits for the player to start it (Upgrade), runs the
// drive to the finish (Defence) and ends in Win or Lose. Every phase is announced through the
// GameStatesManager. At the end the win or fail screen's button hands over to the SceneProgression
// on this object; leaving a won level pays the level's money reward first. It also owns the frame
// updater: cleared at creation, ticked every frame.
#include <memory>

#include "level/GameState.h"
#include "platform/Component.h"
#include "core/GameBootstrapper.h"
#include "core/GameProgressionState.h"
#include "core/SubSignal.h"
#include "core/signals/OnUpdateMoney.h"
#include "level/LevelMoneyReward.h"
#include "save/PlayerMoney.h"

class ITrainController;
class ISoldierPlacesManager;
class ISoldiersManager;
class IMechanicsManager;
class SceneProgression;

struct PlayerDied;
struct StartTrainPressed;

class GameManager : public Component, public SubSignal {
public:
    // Scene data: the money paid for winning each level (none: a win pays nothing).
    std::shared_ptr<const LevelMoneyReward> _rewardsConfigs;

    // The player died: the drive ends as lost unless the finish was reached first.
    void OnLose();
    // The start button was pressed: ends the upgrade phase.
    void StartTrain();

    GameState CurrentGameState() const { return _currentGameState; }

    // Right after the bootstrap, so the updater is cleared before any component of the level adds
    // itself to it, whatever the order the level was built in.
    int ExecutionOrder() const override { return GameBootstrapper::BootstrapExecutionOrder + 1; }
    void Awake() override;
    void Start() override;
    void Update() override;
    // The player's death and the start button reach the level as signals.
    void DeclareSignals(SignalHandlers& h) override;

private:
    void OnPlayerDied(const PlayerDied&) { OnLose(); }
    void OnStartTrainPressed(const StartTrainPressed&) { StartTrain(); }
    // After a loss every change of the balance (a kill paid by a shot still in flight) is stored at
    // once, so what the money display shows is what the reload finds.
    void OnMoneyChanged(const OnUpdateMoney&);
    Routine LevelRoutine();
    void Fix();
    void Initialize();
    void StartPhase(GameProgressionState state);
    void StopPhase();
    void LoseState();
    void LoadNextScene();
    void PayReward();
    void ReloadScene();
    SceneProgression& Progression() const;

    ITrainController* _trainController = nullptr;
    ISoldierPlacesManager* _soldierPlacesManager = nullptr;
    ISoldiersManager* _soldiersManager = nullptr;
    IMechanicsManager* _mechanicsManager = nullptr;
    bool _trainStarted = false;
    GameState _currentGameState = GameState::Play;
    PlayerMoney _playerMoney{SaveMode::Temporary};
    int _startDefenceMoney = 0;
    bool _rewardPaid = false;
    bool _moneyKept = false;  // the lost level's money is stored
};
