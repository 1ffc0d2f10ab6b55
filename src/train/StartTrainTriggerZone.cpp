/*
 * Shows or hides the start-train button by firing StartTrainButtonData signals. Two facts decide
 * it: whether the upgrade phase runs and whether the player stands inside. Either may come first,
 * so the phase start and the trigger entry each check the other. A press comes back through the
 * callback in the signal and goes out as StartTrainPressed.
 */
#include "train/StartTrainTriggerZone.h"

#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/StartTrainButtonData.h"
#include "core/signals/StartTrainPressed.h"
#include "platform/Scene.h"
#include "props/IPlayerBody.h"
#include "util/View.h"

void StartTrainTriggerZone::Start() { GameStatesManager::Current()->Sub(this); }

void StartTrainTriggerZone::OnStartState(GameProgressionState state) {
    if (state != GameProgressionState::Upgrade) return;
    _isActive = true;
    if (_view) _view->Enable();
    if (_playerInside) ShowButton();
}

void StartTrainTriggerZone::OnStopState(GameProgressionState state) {
    if (state != GameProgressionState::Upgrade) return;
    if (_view) _view->Disable();
    // The button goes but _playerInside stays, so a player who never steps out gets it again next
    // upgrade phase.
    HideButton();
    _isActive = false;
}

void StartTrainTriggerZone::OnTriggerEnter(Collider& other) {
    if (!IPlayerBody::Of(other)) return;
    _playerInside = true;
    if (_isActive) ShowButton();
}

void StartTrainTriggerZone::OnTriggerExit(Collider& other) {
    if (!IPlayerBody::Of(other)) return;
    _playerInside = false;
    HideButton();
}

void StartTrainTriggerZone::ShowButton() { Signal::Current()->Fire(StartTrainButtonData([this] { OnClickStart(); }, true)); }

void StartTrainTriggerZone::HideButton() { Signal::Current()->Fire(StartTrainButtonData({}, false)); }

void StartTrainTriggerZone::OnClickStart() {
    Signal::Current()->Fire(StartTrainPressed{});
}
