/*
 * Takes the kill count and the balance as baselines when the defence phase starts, then reports
 * the differences from them until a win or loss freezes both figures. Start subscribes the object
 * to the phase changes that drive this. Before the drive both figures read 0.
 */
#include "level/LevelSummary.h"

#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "core/TypeShortName.h"
#include "core/signals/PlayerDied.h"
#include "enemies/IEnemyManager.h"
#include "save/PlayerMoney.h"

void LevelSummary::DeclareSignals(SignalHandlers& h) { h.On(this, &LevelSummary::OnPlayerDied); }

void LevelSummary::Start() {
    // A scene without a spawner counts no kills.
    ServiceLocator* services = ServiceLocator::Current();
    if (services && services->Contains(TypeShortName<IEnemyManager>())) _enemies = services->Get<IEnemyManager>();
    if (GameStatesManager* states = GameStatesManager::Current()) states->Sub(this);
}

int LevelSummary::KillsNow() const { return _enemies ? _enemies->KillsCount() : 0; }

int LevelSummary::Kills() const {
    if (_final) return _kills;
    return _driving ? KillsNow() - _startKills : 0;
}

int LevelSummary::MoneyEarned() const {
    if (_final) return _earned;
    return _driving ? PlayerMoney().GetValue() - _startMoney : 0;
}

void LevelSummary::OnPlayerDied(const ::PlayerDied&) {
    // A death after the result is frozen is ignored, so it cannot mark a won level as lost.
    if (!_final) _playerDied = true;
}

void LevelSummary::OnStartState(GameProgressionState state) {
    switch (state) {
        case GameProgressionState::Defence:
            _driving = true;
            _startMoney = PlayerMoney().GetValue();
            _startKills = KillsNow();
            break;
        case GameProgressionState::Win:
        case GameProgressionState::Lose:
            // Read before the lost level's balance is put back to the stored one.
            if (_final) break;
            // Both getters must run before _final is set, because afterwards they return the still
            // empty _kills and _earned. With 120 at the start and 170 now, 50 is frozen.
            _kills = Kills();
            _earned = MoneyEarned();
            _final = true;
            break;
        default: break;
    }
}
