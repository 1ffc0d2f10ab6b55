#pragma once
// A scene-authored action: a list of simple operations bound in content, run in order
// (activate or deactivate an object, call a named operation of a component).
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class SceneAction {
public:
    void AddSetActive(GameObject* target, bool active);
    void AddCall(Component* target, std::string operation);
    void Invoke() const;
    bool Empty() const { return _ops.empty(); }
    size_t Count() const { return _ops.size(); }

private:
    struct Op {
        Handle<GameObject> object;
        Handle<Component> component;
        bool active = false;
        std::string operation;
    };
    std::vector<Op> _ops;
};
