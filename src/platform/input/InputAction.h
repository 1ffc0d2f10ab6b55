#pragma once
// An input action: a value (2D vector) or a button fed by its bindings, with started / performed /
// canceled events. Enabled actions are updated at every frame start and after every on-screen control
// write, so a listener sees every value the controls went through.
//
// Value actions: the binding with the largest actuation drives the value; started + performed when it
// leaves zero, performed on every change, canceled when it returns to zero. With initialStateCheck a
// control already actuated when the action is enabled fires at once.
// Button actions: pressed at an actuation of 0.5 or more; started + performed on the press, canceled
// on the release. A button held while the action is enabled does not count until it is let go.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputCallbackContext.h"
#include "platform/input/InputControl.h"

class InputActionMap;
class InputDevices;

// Mode parameter of a "2DVector" composite.
enum class Vector2CompositeMode { DigitalNormalized = 0, Digital = 1, Analog = 2 };

class InputAction {
public:
    InputAction(InputActionMap* map, std::string name, InputActionType type, std::string expectedControlType,
                bool initialStateCheck);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return _name; }
    InputActionType type() const { return _type; }
    const std::string& expectedControlType() const { return _expectedControlType; }
    bool initialStateCheck() const { return _initialStateCheck; }
    InputActionMap* actionMap() const { return _map; }
    InputActionPhase phase() const { return _phase; }

    void Enable();
    void Disable();
    bool enabled() const { return _devices != nullptr; }

    // The current value; zero while disabled. ReadValue<float>() of a button is its actuation (0..1).
    template <class T>
    T ReadValue() const;
    bool IsPressed() const;               // buttons: held past the press point
    bool WasPressedThisFrame() const;     // buttons: went down during this frame
    bool WasReleasedThisFrame() const;    // buttons: went up during this frame
    bool WasPerformedThisFrame() const;
    bool triggered() const { return WasPerformedThisFrame(); }
    // Path of the control that drives the action now ("" when idle).
    const std::string& activeControl() const { return _activeControl; }

    Event<const InputCallbackContext&> started;
    Event<const InputCallbackContext&> performed;
    Event<const InputCallbackContext&> canceled;

private:
    friend class InputActionMap;
    friend class InputDevices;
    struct Resolved {
        int bindingIndex = -1;                  // index in the map's binding list (the composite's own)
        std::optional<InputControl> control;    // single binding
        bool composite = false;
        Vector2CompositeMode mode = Vector2CompositeMode::DigitalNormalized;
        std::optional<InputControl> up, down, left, right;
    };
    void AddResolved(Resolved r) { _resolved.push_back(std::move(r)); }
    void Update(const InputDevices& devices);
    void ForgetDevices() { _devices = nullptr; }
    void Fire(const Event<const InputCallbackContext&>& ev, InputActionPhase phase);
    bool BindingAllowed(const Resolved& r) const;
    Vec2 ReadBinding(const Resolved& r, const InputDevices& devices, const std::string*& controlPath) const;

    InputActionMap* _map;
    std::string _name;
    InputActionType _type;
    std::string _expectedControlType;
    bool _initialStateCheck;
    std::vector<Resolved> _resolved;

    InputDevices* _devices = nullptr;
    InputActionPhase _phase = InputActionPhase::Disabled;
    Vec2 _value{0.f};
    std::string _activeControl;
    bool _waitForRelease = false;
    long _pressedFrame = -1, _releasedFrame = -1, _performedFrame = -1;
};

template <>
inline Vec2 InputAction::ReadValue<Vec2>() const {
    return enabled() ? _value : Vec2(0.f);
}
template <>
inline float InputAction::ReadValue<float>() const {
    if (!enabled()) return 0.f;
    return _value.y == 0.f ? _value.x : glm::length(_value);
}
