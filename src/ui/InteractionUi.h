#pragma once
// A small pool of action buttons that world objects (turrets) borrow over the signal bus to offer
// the player an action. The end of the level hides the lent buttons. Space or a gamepad's A presses
// an offered seat button, a gamepad's B the one that leaves the seat.
#include <utility>
#include <vector>

#include "core/IGameState.h"
#include "core/SubSignal.h"
#include "platform/Component.h"

struct InteractData;
class ButtonGUI;
class GameObject;

class InteractionUi : public Component, public IGameState, public SubSignal {
public:
    // Scene data.
    std::vector<ButtonGUI*> _buttonsPool;

    void DeclareSignals(SignalHandlers& h) override;
    void OnSet(const InteractData& data);
    void Start() override;
    void Update() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}

    // The button lent to `owner`, or null.
    ButtonGUI* ButtonOf(const GameObject* owner) const;

private:
    bool IsLent(const ButtonGUI* button) const;
    std::vector<std::pair<Handle<GameObject>, ButtonGUI*>> _activeButtons;
};
