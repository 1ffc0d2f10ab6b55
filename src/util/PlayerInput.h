#pragma once
// The game's input action set "PlayerInput": one map "Input" with "Movement" (2D vector: the on-screen
// joystick, WASD, the gamepad's left stick) and "Interact" (button: space, left mouse button, any touch,
// the gamepad's select). Each user makes its own and enables it:
//   _input = std::make_unique<PlayerInput>(); _input->Enable();
//   Vec2 move = _input->Input().Movement()->ReadValue<Vec2>();
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/InputActionAsset.h"
#include "util/IInputActions.h"

class PlayerInput {
public:
    // The action set in its text form.
    static const char* const kJson;

    PlayerInput();
    ~PlayerInput();
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    // A view on the "Input" map.
    class InputActions {
    public:
        explicit InputActions(PlayerInput* wrapper) : _wrapper(wrapper) {}
        InputAction* Movement() const { return _wrapper->m_Input_Movement; }
        InputAction* Interact() const { return _wrapper->m_Input_Interact; }
        InputActionMap* Get() const { return _wrapper->m_Input; }
        void Enable() const { Get()->Enable(); }
        void Disable() const { Get()->Disable(); }
        bool enabled() const { return Get()->enabled(); }
        // Unhooks the previous receiver's handlers, then hooks `instance` (may be null) to the started,
        // performed and canceled events of both actions.
        void SetCallbacks(IInputActions* instance) const;

    private:
        PlayerInput* _wrapper;
    };
    InputActions Input() { return InputActions(this); }

    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }
    // Destroys the parsed action set; the wrapper is unusable afterwards.
    void Dispose();

    InputActionAsset& GetAsset() const { return *asset; }
    const std::optional<InputBinding>& bindingMask() const { return asset->bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask) { asset->bindingMask = std::move(mask); }
    const std::optional<std::vector<InputControl::Device>>& devices() const { return asset->devices; }
    void SetDevices(std::optional<std::vector<InputControl::Device>> list) { asset->devices = std::move(list); }
    const std::vector<std::string>& controlSchemes() const { return asset->controlSchemes(); }
    bool Contains(const InputAction* action) const { return asset->Contains(action); }
    auto begin() const { return asset->begin(); }
    auto end() const { return asset->end(); }
    std::vector<InputBinding> bindings() const { return asset->bindings(); }
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return asset->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const InputBinding& bindingMask, InputAction** action) const {
        return asset->FindBinding(bindingMask, action);
    }

    IInputActions* callbacks() const { return m_InputActionsCallbackInterface; }

private:
    std::unique_ptr<InputActionAsset> asset;
    InputActionMap* m_Input = nullptr;
    InputAction* m_Input_Movement = nullptr;
    InputAction* m_Input_Interact = nullptr;
    IInputActions* m_InputActionsCallbackInterface = nullptr;
    std::vector<std::pair<Event<const InputCallbackContext&>*, EventToken>> _hooks;
};
