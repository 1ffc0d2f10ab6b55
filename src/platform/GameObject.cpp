/*
 * Attaches components to an object, builds its path and keeps its cached active state current.
 * SetActive and OnHierarchyChanged both lead to PropagateActivation, which compares the new state
 * with the cached one, has the scene wake or disable the components, then goes down to the
 * children. The root list belongs to the scene but is updated here when an object gains or loses
 * its parent.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <map>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/SmallCopy.h"
#include "platform/Scene.h"

GameObject::GameObject(Scene* scene, std::string name) : _scene(scene), _name(std::move(name)), _transform(this) {}

GameObject::~GameObject() = default;

bool GameObject::IsDestroyed(const Component* c) { return c->_destroyed; }

void GameObject::Attach(std::unique_ptr<Component> component, FrameHooks::Mask hooks) {
    Component* c = component.get();
    c->_gameObject = this;
    c->_frameHooks = hooks;
    _components.push_back(std::move(component));
    // Comes last, so the scene receives a component that already has its owner, hook mask and
    // place in the list.
    _scene->Register(c);
}

std::string GameObject::Path() const {
    std::string segment = _name;
    const Transform* parent = _transform.parent();
    const auto& siblings = parent ? parent->children() : std::vector<Transform*>{};
    int sameNameBefore = 0;
    if (parent) {
        for (Transform* t : siblings) {
            if (t == &_transform) break;
            sameNameBefore += t->gameObject()->_name == _name;
        }
    } else {
        for (GameObject* r : _scene->roots()) {
            if (r == this) break;
            sameNameBefore += r->_name == _name;
        }
    }
    // The first of equal names stays bare; after two earlier siblings named "Gun", this one
    // becomes "Gun#3".
    if (sameNameBefore > 0) segment += "#" + std::to_string(sameNameBefore + 1);
    return parent ? parent->gameObject()->Path() + "/" + segment : segment;
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value || _destroyed) return;
    _activeSelf = value;
    PropagateActivation();
}

void GameObject::OnHierarchyChanged() {
    auto& roots = _scene->_roots;
    const auto at = std::find(roots.begin(), roots.end(), this);
    if (!_transform.parent() && at == roots.end()) roots.push_back(this);
    if (_transform.parent() && at != roots.end()) roots.erase(at);
    PropagateActivation();
}

void GameObject::PropagateActivation() {
    const Transform* parent = _transform.parent();
    // Uses the parent's cached flag, so a parent must be updated before its children.
    const bool nowActive = _activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
    // No change here means none below, so the walk ends: switching on an object under an inactive
    // parent runs no hooks.
    if (nowActive == _activeInHierarchy) return;
    _activeInHierarchy = nowActive;
    // Walk a copy of the list: a hook may add components. Most objects have a handful, copied
    // to the stack, so pooled objects coming and going allocate nothing.
    SmallCopy<Component*, 16> comps(_components.size());
    for (size_t i = 0; i < _components.size(); ++i) comps[i] = _components[i].get();
    for (Component* c : comps) {
        if (c->_destroyed) continue;
        if (nowActive) {
            _scene->WakeComponent(c);
        } else {
            _scene->DisableComponent(c);
            RoutineScheduler::StopOwnedBy(c);
        }
        if (_activeInHierarchy != nowActive) return;  // a hook flipped us again; that call finished the job
    }
    const std::vector<Transform*>& list = _transform.children();
    // Copied after the component hooks, so children they added or removed are accounted for, and
    // hooks further down cannot upset this walk.
    SmallCopy<Transform*, 16> children(list.size());
    std::copy(list.begin(), list.end(), children.begin());
    for (Transform* child : children) child->gameObject()->PropagateActivation();
}
