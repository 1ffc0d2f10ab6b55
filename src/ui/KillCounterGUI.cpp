/*
 * Each frame the game state decides whether the counter is visible, and the kill count is read
 * from the enemy manager found in Start. The label is rewritten only when the number changes.
 */
#include "ui/KillCounterGUI.h"

#include <string>

#include "core/GameStatesManager.h"
#include "core/ServiceLocator.h"
#include "core/TypeShortName.h"
#include "enemies/IEnemyManager.h"
#include "platform/ui/Text.h"
#include "util/View.h"

void KillCounterGUI::Start() {
    // A scene without a spawner (a test HUD) counts nothing.
    ServiceLocator* services = ServiceLocator::Current();
    if (services && services->Contains(TypeShortName<IEnemyManager>())) _enemies = services->Get<IEnemyManager>();
    if (_view) _view->SetActive(false);
}

int KillCounterGUI::Kills() const { return _enemies ? _enemies->KillsCount() : 0; }

void KillCounterGUI::Update() {
    const GameStatesManager* states = GameStatesManager::Current();
    // Without a states manager the state is Default, which keeps the counter hidden.
    const GameProgressionState s = states ? states->CurrentProgressionState() : GameProgressionState::Default;
    const bool shown = _enemies && (s == GameProgressionState::Defence || s == GameProgressionState::Win ||
                                    s == GameProgressionState::Lose);
    if (_view && _view->IsActive() != shown) _view->SetActive(shown);
    // _shownKills starts at -1, so the first visible frame writes even "KILLS 0".
    if (!shown || !_text || Kills() == _shownKills) return;
    _shownKills = Kills();
    _text->text = "KILLS " + std::to_string(_shownKills);
}
