/*
 * Turns the state of bound controls into an action's value, phase and events. Enable links the
 * action to the current devices and adds it to their enabled list. Update then reads the allowed
 * bindings, keeps the one with the largest magnitude and compares it with the phase to decide
 * which events fire. Fire builds its context from the members, so value and active control are set
 * before it is called. A null _devices marks the action as off, and Update and Disable then return
 * at once.
 */
#include "platform/input/InputAction.h"

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputDevices.h"

namespace {
// Magnitude from which a control counts as pressed, shared by buttons, digital composite parts and
// IsPressed.
constexpr float kPressPoint = 0.5f;
}

InputAction::InputAction(InputActionMap* map, std::string name, InputActionType type, std::string expectedControlType,
                         bool initialStateCheck)
    : _map(map),
      _name(std::move(name)),
      _type(type),
      _expectedControlType(std::move(expectedControlType)),
      _initialStateCheck(initialStateCheck) {}

InputAction::~InputAction() {
    // The enabled list was given this pointer, so it must be removed before the action is gone. No
    // canceled event fires here.
    if (_devices) _devices->RemoveEnabled(this);
}

void InputAction::Enable() {
    if (_devices) return;
    _devices = &InputDevices::Current();
    _phase = InputActionPhase::Waiting;
    _value = Vec2(0.f);
    _activeControl.clear();
    _devices->AddEnabled(this);
    if (_type == InputActionType::Button && !_initialStateCheck) {
        // A button already held when the action comes on must be let go before it counts.
        const std::string* path = nullptr;
        float actuation = 0.f;
        for (const Resolved& r : _resolved)
            if (BindingAllowed(r)) actuation = std::max(actuation, glm::length(ReadBinding(r, *_devices, path)));
        _waitForRelease = actuation >= kPressPoint;
        return;
    }
    // Other actions take the present state at once, so a control already held can fire started and
    // performed inside Enable.
    Update(*_devices);
}

void InputAction::Disable() {
    if (!_devices) return;
    const bool active = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    _devices->RemoveEnabled(this);
    // Listeners that were told of a start also get its end, with a zero value.
    if (active) {
        _value = Vec2(0.f);
        _activeControl.clear();
        Fire(canceled, InputActionPhase::Canceled);
    }
    _devices = nullptr;
    _phase = InputActionPhase::Disabled;
    _value = Vec2(0.f);
}

// The binding mask and the device list must both let a binding through; without an asset nothing
// is filtered. A composite passes when at least one of its parts is on a listed device.
bool InputAction::BindingAllowed(const Resolved& r) const {
    const InputActionAsset* asset = _map ? _map->asset() : nullptr;
    if (!asset) return true;
    const InputBinding& b = _map->bindings()[r.bindingIndex];
    if (asset->bindingMask && !b.Matches(*asset->bindingMask)) return false;
    if (asset->devices) {
        auto usesDevice = [&](const std::optional<InputControl>& c) {
            if (!c) return false;
            for (auto d : *asset->devices)
                if (d == c->device()) return true;
            return false;
        };
        if (r.composite) return usesDevice(r.up) || usesDevice(r.down) || usesDevice(r.left) || usesDevice(r.right);
        return usesDevice(r.control);
    }
    return true;
}

// Returns the binding's value and points controlPath at the control's own string. The path is left
// as it was when there is no control or when each composite part reads zero.
Vec2 InputAction::ReadBinding(const Resolved& r, const InputDevices& d, const std::string*& controlPath) const {
    if (!r.composite) {
        if (!r.control) return Vec2(0.f);
        controlPath = &r.control->path();
        if (_type == InputActionType::Button || r.control->valueType() != InputControl::ValueType::Vector2)
            return Vec2(r.control->ReadFloat(d), 0.f);
        return r.control->ReadVector2(d);
    }
    auto part = [&](const std::optional<InputControl>& c) {
        if (!c) return 0.f;
        const float v = c->ReadFloat(d);
        if (v != 0.f) controlPath = &c->path();
        if (r.mode == Vector2CompositeMode::Analog) return v;
        return v >= kPressPoint ? 1.f : 0.f;
    };
    // Opposite parts cancel out: left and right held together give x = 0.
    Vec2 v(part(r.right) - part(r.left), part(r.up) - part(r.down));
    // Up and right together give (1, 1), which becomes about (0.71, 0.71), so diagonals are no
    // stronger than straight directions. The length test avoids normalizing a zero vector.
    if (r.mode == Vector2CompositeMode::DigitalNormalized && glm::length(v) > 0.f) v = glm::normalize(v);
    return v;
}

void InputAction::Update(const InputDevices& d) {
    if (!_devices) return;
    Vec2 best(0.f);
    float bestActuation = 0.f;
    static const std::string none;
    const std::string* bestPath = &none;  // a control's own path: no copy per frame
    for (const Resolved& r : _resolved) {
        if (!BindingAllowed(r)) continue;
        const std::string* path = &none;
        const Vec2 v = ReadBinding(r, d, path);
        const float actuation = glm::length(v);
        // Strictly greater, so on a tie the earlier binding wins and a control at rest is never
        // chosen.
        if (actuation > bestActuation) {
            bestActuation = actuation;
            best = v;
            bestPath = path;
        }
    }
    if (_type == InputActionType::Button) best = Vec2(bestActuation, 0.f);

    const bool active = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    if (_type == InputActionType::Button) {
        const bool pressed = bestActuation >= kPressPoint;
        _value = best;
        // While waiting, the value reads zero and no event fires. The update that sees the release
        // just clears the flag, so the next press is the first to count.
        if (_waitForRelease) {
            if (!pressed) _waitForRelease = false;
            _value = Vec2(0.f);
            return;
        }
        // Events fire on crossing the press point, not on each change: readings of 0.3, 0.6, 0.8,
        // 0.4 fire started and performed at 0.6, nothing at 0.8 and canceled at 0.4.
        if (pressed && !active) {
            _activeControl = *bestPath;
            _pressedFrame = d.frame();
            Fire(started, InputActionPhase::Started);
            _performedFrame = d.frame();
            Fire(performed, InputActionPhase::Performed);
        } else if (!pressed && active) {
            _releasedFrame = d.frame();
            _activeControl.clear();
            Fire(canceled, InputActionPhase::Canceled);
            _phase = InputActionPhase::Waiting;
        }
        return;
    }

    if (bestActuation > 0.f) {
        // Compared before _value is overwritten; a stick held still fires performed once and then
        // stays quiet until it moves.
        const bool changed = best != _value;
        _value = best;
        _activeControl = *bestPath;
        if (!active) {
            Fire(started, InputActionPhase::Started);
            _performedFrame = d.frame();
            Fire(performed, InputActionPhase::Performed);
        } else if (changed) {
            _performedFrame = d.frame();
            Fire(performed, InputActionPhase::Performed);
        }
    } else if (active) {
        _value = Vec2(0.f);
        _activeControl.clear();
        Fire(canceled, InputActionPhase::Canceled);
        // Handlers of canceled see the Canceled phase; only afterwards does the action go back to
        // waiting.
        _phase = InputActionPhase::Waiting;
    }
}

void InputAction::Fire(const Event<const InputCallbackContext&>& ev, InputActionPhase phase) {
    _phase = phase;
    InputCallbackContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.value = _value;
    ctx.controlPath = _activeControl;
    ev.Invoke(ctx);
}

bool InputAction::IsPressed() const {
    if (!enabled()) return false;
    if (_type == InputActionType::Button)
        return _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    // Other types have no press of their own, so the length of the value is measured against the
    // press point.
    return glm::length(_value) >= kPressPoint;
}

// The stored frame numbers outlast the phase, so a press and a release handled in the same frame
// make both queries true.
bool InputAction::WasPressedThisFrame() const { return enabled() && _pressedFrame == _devices->frame(); }
bool InputAction::WasReleasedThisFrame() const { return enabled() && _releasedFrame == _devices->frame(); }
bool InputAction::WasPerformedThisFrame() const { return enabled() && _performedFrame == _devices->frame(); }
