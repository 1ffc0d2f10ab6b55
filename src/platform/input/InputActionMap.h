#pragma once
// A named set of actions with their bindings, in the order the asset lists them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/input/InputBinding.h"

class InputActionAsset;

class InputActionMap {
public:
    InputActionMap(InputActionAsset* asset, std::string name) : _asset(asset), _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    InputActionAsset* asset() const { return _asset; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return _actions; }
    const std::vector<InputBinding>& bindings() const { return _bindings; }

    // Null when missing, or std::invalid_argument naming the action and the map with throwIfNotFound.
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    // True while every action of the map is enabled.
    bool enabled() const;

    InputAction& AddAction(std::string name, InputActionType type, std::string expectedControlType,
                           bool initialStateCheck);
    // Adds a binding; its controls are resolved for its action. Unknown control paths log a warning
    // and read as zero.
    void AddBinding(InputBinding binding);

private:
    InputActionAsset* _asset;
    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
    int _openComposite = -1;  // binding index of the composite that collects the following parts
};
