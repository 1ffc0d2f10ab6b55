#pragma once
// A parsed input action set: maps of actions and bindings, read from JSON text:
//   {"name": "PlayerInput",
//    "maps": [{"name": "Input",
//              "actions": [{"name": "Movement", "type": "Value", "expectedControlType": "Vector2",
//                           "initialStateCheck": true}, ...],
//              "bindings": [{"name": "WASD_PC", "path": "2DVector(mode=2)", "action": "Movement",
//                            "isComposite": true},
//                           {"name": "up", "path": "<Keyboard>/w", "action": "Movement",
//                            "isPartOfComposite": true}, ...]}],
//    "controlSchemes": []}
// Composite "2DVector" modes: 0 parts as buttons and the vector normalised (default), 1 parts as buttons,
// 2 analog (part values used as they are).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentIssues.h"
#include "platform/input/InputActionMap.h"

class InputActionAsset {
public:
    // Every problem goes to `issues` under the name `file`; null when there was any.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, const std::string& file, ContentIssues& issues);
    // The game's built-in sets: a fault is a bug, thrown as std::invalid_argument with every issue
    // ("input actions: /maps/0/actions/1/type: expected one of ...").
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text);

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return _maps; }
    const std::vector<std::string>& controlSchemes() const { return _controlSchemes; }

    InputActionMap* FindActionMap(std::string_view name, bool throwIfNotFound = false) const;
    // "Map/Action" or just "Action" (first map that has it).
    InputAction* FindAction(std::string_view actionNameOrPath, bool throwIfNotFound = false) const;
    bool Contains(const InputAction* action) const;
    // Index (over bindings()) of the first binding matching the mask, or -1; `action` gets its action.
    int FindBinding(const InputBinding& mask, InputAction** action) const;

    void Enable();
    void Disable();

    // Every action of every map, maps in order.
    std::vector<InputAction*> actions() const;
    std::vector<InputBinding> bindings() const;
    auto begin() const { return _actionList.begin(); }
    auto end() const { return _actionList.end(); }

    // When set, only bindings matching the mask are used.
    std::optional<InputBinding> bindingMask;
    // When set, only bindings to these devices are used.
    std::optional<std::vector<InputControl::Device>> devices;

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<std::string> _controlSchemes;
    std::vector<InputAction*> _actionList;
};
