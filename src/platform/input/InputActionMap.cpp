/*
 * Stores a map's actions and bindings and connects the two. AddBinding finds the action by name,
 * so actions have to be added first; it then parses the control path into a Resolved entry on that
 * action and keeps the binding itself in _bindings. A composite and its parts arrive in separate
 * calls, linked through _openComposite, and share one Resolved entry.
 */
#include "platform/input/InputActionMap.h"

#include <stdexcept>

#include "platform/Log.h"

InputAction* InputActionMap::FindAction(std::string_view name, bool throwIfNotFound) const {
    for (const auto& a : _actions)
        if (a->name() == name) return a.get();
    if (throwIfNotFound)
        throw std::invalid_argument("Cannot find action '" + std::string(name) + "' in map '" + _name + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : _actions) a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : _actions) a->Disable();
}

bool InputActionMap::enabled() const {
    // Without this check the loop would report an empty map as enabled.
    if (_actions.empty()) return false;
    for (const auto& a : _actions)
        if (!a->enabled()) return false;
    return true;
}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string expectedControlType,
                                       bool initialStateCheck) {
    _actions.push_back(std::make_unique<InputAction>(this, std::move(name), type, std::move(expectedControlType),
                                                     initialStateCheck));
    // The reference outlives later additions, since the vector holds pointers and the action
    // itself doesn't move.
    return *_actions.back();
}

namespace {
std::optional<InputControl> ResolveOrWarn(const InputBinding& b, const std::string& mapName) {
    auto c = InputControl::Parse(b.path);
    if (!c)
        Log::Warning("Input: map '" + mapName + "', action '" + b.action + "': unknown control path \"" + b.path +
                     "\"; the binding reads as zero");
    return c;
}

// Reads the single character after "mode=": in "2DVector(mode=2)" the text is found at 9, so index
// 14 holds '2', Analog. No mode, nothing after the sign or another character gives
// DigitalNormalized.
Vector2CompositeMode ParseMode(const std::string& compositePath) {
    const auto at = compositePath.find("mode=");
    if (at == std::string::npos) return Vector2CompositeMode::DigitalNormalized;
    const char m = at + 5 < compositePath.size() ? compositePath[at + 5] : '0';
    if (m == '1') return Vector2CompositeMode::Digital;
    if (m == '2') return Vector2CompositeMode::Analog;
    return Vector2CompositeMode::DigitalNormalized;
}
}  // namespace

void InputActionMap::AddBinding(InputBinding binding) {
    const int index = static_cast<int>(_bindings.size());
    InputAction* action = FindAction(binding.action);
    if (!action)
        Log::Warning("Input: map '" + _name + "': binding \"" + binding.path + "\" names the unknown action '" +
                     binding.action + "'");

    if (binding.isComposite) {
        // A composite with an unknown action closes the open one too, so its parts aren't
        // collected by an earlier composite.
        _openComposite = action ? index : -1;
        if (action) {
            if (binding.path.rfind("2DVector", 0) != 0)
                Log::Warning("Input: map '" + _name + "', action '" + binding.action + "': unknown composite \"" +
                             binding.path + "\"");
            InputAction::Resolved r;
            r.bindingIndex = index;
            r.composite = true;
            r.mode = ParseMode(binding.path);
            action->AddResolved(std::move(r));
        }
    } else if (binding.isPartOfComposite) {
        // The part must name the composite's action. back() is then the composite's entry, as a
        // single binding or another composite would have changed _openComposite.
        if (_openComposite >= 0 && action && action->name() == _bindings[_openComposite].action) {
            InputAction::Resolved& r = action->_resolved.back();
            auto c = ResolveOrWarn(binding, _name);
            if (binding.name == "up") r.up = c;
            else if (binding.name == "down") r.down = c;
            else if (binding.name == "left") r.left = c;
            else if (binding.name == "right") r.right = c;
            else
                Log::Warning("Input: map '" + _name + "', action '" + binding.action + "': unknown composite part '" +
                             binding.name + "'");
        } else {
            Log::Warning("Input: map '" + _name + "': composite part \"" + binding.path + "\" follows no composite");
        }
    } else {
        _openComposite = -1;
        if (action) {
            InputAction::Resolved r;
            r.bindingIndex = index;
            r.control = ResolveOrWarn(binding, _name);
            action->AddResolved(std::move(r));
        }
    }
    // Stored even when nothing was resolved, so that bindingIndex matches the order of the calls.
    // It comes last because the code above still needs the strings that the move takes away.
    _bindings.push_back(std::move(binding));
}
