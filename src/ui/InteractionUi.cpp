/*
 * World objects ask for a button and give it back through OnSet, and _activeButtons records which
 * owner holds which. That list alone decides what is free, and Update walks it to let keys and
 * gamepad press the lent buttons.
 */
#include "ui/InteractionUi.h"

#include <algorithm>

#include "combat/TrainWeapon.h"
#include "core/GameStatesManager.h"
#include "core/Signal.h"
#include "core/signals/InteractData.h"
#include "platform/EventStream.h"
#include "platform/ui/RectTransform.h"
#include "ui/ButtonGUI.h"
#include "util/ConfirmPress.h"

void InteractionUi::DeclareSignals(SignalHandlers& h) { h.On(this, &InteractionUi::OnSet); }

void InteractionUi::Start() { GameStatesManager::Current()->Sub(this); }

bool InteractionUi::IsLent(const ButtonGUI* button) const {
    return std::any_of(_activeButtons.begin(), _activeButtons.end(), [button](const auto& e) { return e.second == button; });
}

ButtonGUI* InteractionUi::ButtonOf(const GameObject* owner) const {
    for (const auto& [o, b] : _activeButtons)
        if (o == owner) return b;
    return nullptr;
}

void InteractionUi::OnSet(const InteractData& data) {
    auto entry = std::find_if(_activeButtons.begin(), _activeButtons.end(),
                              [&](const auto& e) { return e.first == data.Owner; });
    if (data.Enable) {
        auto free = std::find_if(_buttonsPool.begin(), _buttonsPool.end(), [this](ButtonGUI* b) { return b && !IsLent(b); });
        // With no free button the offer is dropped, not queued.
        if (free == _buttonsPool.end()) return;
        (*free)->Show(data.ButtonSprite, data.OnClick);
        if (auto* rect = (*free)->GetComponent<RectTransform>()) {
            const Vec2 centre = rect->ScreenRect().center();
            // An owner named "Turret" is reported as "Turret/Interact", a missing owner as plain
            // "Interact".
            EventStream::EmitButtonShown((data.Owner ? data.Owner->name() + "/" : std::string()) + "Interact", centre.x, centre.y);
        }
        if (entry != _activeButtons.end())
            entry->second = *free;
        else
            _activeButtons.emplace_back(data.Owner, *free);
        return;
    }
    if (entry == _activeButtons.end()) return;
    entry->second->Hide();
    // Removing the entry is what returns the button to the pool, since IsLent looks only at this
    // list.
    _activeButtons.erase(entry);
}

void InteractionUi::OnStartState(GameProgressionState state) {
    if (state != GameProgressionState::Win && state != GameProgressionState::Lose) return;
    // The entries stay, so these buttons still count as lent until their owners send a disabling
    // signal.
    for (auto& [owner, button] : _activeButtons) button->Disable();
}

// Without a pointer: Space or a gamepad's A takes the offered seat; a gamepad's B leaves it (Space and
// A fire while seated).
void InteractionUi::Update() {
    for (auto& [owner, button] : _activeButtons) {
        if (!owner || !button || !button->HasAction() || !button->gameObject()->activeInHierarchy()) continue;
        const TrainWeapon* turret = owner->GetComponent<TrainWeapon>();
        // An owner without a TrainWeapon counts as not seated, so its button answers to the
        // confirm press.
        const bool seated = turret && turret->IsPlayerSeated();
        if (seated ? ConfirmPress::BackWentDown() : ConfirmPress::Take()) {
            button->OnClick();
            // One press serves one button. The action may also lead back to OnSet, which changes
            // the list this loop is walking, so the loop must end here.
            return;
        }
    }
}
