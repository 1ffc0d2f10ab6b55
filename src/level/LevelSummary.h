#pragma once
// What the player did this level, for the end screens: the enemies killed and the money earned on
// the drive, and whether the level was lost by the player's death. Counting starts with the drive
// and stops when the level is won or lost, so the end screens show the figures of that moment.
#include "core/IGameState.h"
#include "core/SubSignal.h"
#include "platform/Component.h"

class IEnemyManager;
struct PlayerDied;

class LevelSummary : public Component, public IGameState, public SubSignal {
public:
    int Kills() const;
    // The balance's change from the start of the drive (a drive can only earn).
    int MoneyEarned() const;
    bool PlayerDied() const { return _playerDied; }
    bool IsFinal() const { return _final; }

    void Start() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}
    void DeclareSignals(SignalHandlers& h) override;

private:
    void OnPlayerDied(const ::PlayerDied&);
    int KillsNow() const;

    IEnemyManager* _enemies = nullptr;
    bool _driving = false;
    bool _final = false;
    bool _playerDied = false;
    int _startMoney = 0;
    int _startKills = 0;
    int _kills = 0;
    int _earned = 0;
};
