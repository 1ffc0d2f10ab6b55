/*
 * Builds the input action set from its JSON text and connects one receiver to its events. The
 * constructor parses the text and caches raw pointers to the map and its two actions, all owned by
 * the asset. SetCallbacks records every handler it adds in _hooks, so the next call can remove
 * exactly those. Dispose ends it all and also runs from the destructor.
 */
#include "util/PlayerInput.h"

// The constructor looks up "Input", "Movement" and "Interact" by these exact names, so renaming
// one here means changing it there too. Each composite entry is followed by its four direction
// parts, which repeat the names up, down, left and right for each device.
const char* const PlayerInput::kJson = R"json({
  "name": "PlayerInput",
  "maps": [{
    "name": "Input",
    "actions": [
      {"name": "Movement", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
      {"name": "Interact", "type": "Button", "expectedControlType": "Button", "initialStateCheck": false}
    ],
    "bindings": [
      {"name": "Joystick_Android", "path": "2DVector(mode=2)", "action": "Movement", "isComposite": true},
      {"name": "up", "path": "<AndroidJoystick>/stick/up", "action": "Movement", "isPartOfComposite": true},
      {"name": "down", "path": "<AndroidJoystick>/stick/down", "action": "Movement", "isPartOfComposite": true},
      {"name": "left", "path": "<AndroidJoystick>/stick/left", "action": "Movement", "isPartOfComposite": true},
      {"name": "right", "path": "<AndroidJoystick>/stick/right", "action": "Movement", "isPartOfComposite": true},
      {"name": "WASD_PC", "path": "2DVector(mode=2)", "action": "Movement", "isComposite": true},
      {"name": "up", "path": "<Keyboard>/w", "action": "Movement", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/s", "action": "Movement", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/a", "action": "Movement", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/d", "action": "Movement", "isPartOfComposite": true},
      {"name": "Gamepad", "path": "2DVector", "action": "Movement", "isComposite": true},
      {"name": "up", "path": "<Gamepad>/leftStick/up", "action": "Movement", "isPartOfComposite": true},
      {"name": "down", "path": "<Gamepad>/leftStick/down", "action": "Movement", "isPartOfComposite": true},
      {"name": "left", "path": "<Gamepad>/leftStick/left", "action": "Movement", "isPartOfComposite": true},
      {"name": "right", "path": "<Gamepad>/leftStick/right", "action": "Movement", "isPartOfComposite": true},
      {"name": "", "path": "<Keyboard>/space", "action": "Interact"},
      {"name": "", "path": "<Mouse>/leftButton", "action": "Interact"},
      {"name": "", "path": "<Touchscreen>/touch*/Press", "action": "Interact"},
      {"name": "", "path": "<Gamepad>/select", "action": "Interact"},
      {"name": "", "path": "<Gamepad>/buttonSouth", "action": "Interact"},
      {"name": "", "path": "<Gamepad>/buttonWest", "action": "Interact"},
      {"name": "", "path": "<Gamepad>/buttonNorth", "action": "Interact"},
      {"name": "", "path": "<Gamepad>/rightShoulder", "action": "Interact"}
    ]
  }],
  "controlSchemes": []
})json";

PlayerInput::PlayerInput() : asset(InputActionAsset::FromJson(kJson)) {
    m_Input = asset->FindActionMap("Input", true);
    m_Input_Movement = m_Input->FindAction("Movement", true);
    m_Input_Interact = m_Input->FindAction("Interact", true);
}

PlayerInput::~PlayerInput() { Dispose(); }

void PlayerInput::Dispose() {
    // Makes a second call harmless, such as the destructor's after an explicit Dispose.
    if (!asset) return;
    asset->Disable();
    // The tokens are dropped without Remove, because the events they refer to belong to the
    // asset's actions, which are destroyed below.
    _hooks.clear();
    m_Input = nullptr;
    m_Input_Movement = m_Input_Interact = nullptr;
    m_InputActionsCallbackInterface = nullptr;
    asset.reset();
}

void PlayerInput::InputActions::SetCallbacks(IInputActions* instance) const {
    PlayerInput& w = *_wrapper;
    // The old handlers have to go first, or the previous receiver would go on being called through
    // its raw pointer.
    if (w.m_InputActionsCallbackInterface) {
        for (auto& [event, token] : w._hooks) event->Remove(token);
        w._hooks.clear();
    }
    // Stored in the wrapper rather than in this view, so every InputActions made from the same
    // wrapper sees the same receiver.
    w.m_InputActionsCallbackInterface = instance;
    if (!instance) return;
    auto hook = [&](InputAction* action, void (IInputActions::*handler)(const InputCallbackContext&)) {
        // Three events for each of two actions give six entries in _hooks. Each handler holds the
        // bare instance pointer, so the receiver must stay alive until it is replaced, unhooked
        // with null, or the set is disposed of.
        for (auto* ev : {&action->started, &action->performed, &action->canceled})
            w._hooks.emplace_back(ev, ev->Add([instance, handler](const InputCallbackContext& c) { (instance->*handler)(c); }));
    };
    hook(w.m_Input_Movement, &IInputActions::OnMovement);
    hook(w.m_Input_Interact, &IInputActions::OnInteract);
}
