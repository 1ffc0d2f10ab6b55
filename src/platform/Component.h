#pragma once
// Base of all scene components. The engine calls the hooks below:
//   Awake       once, when the component first becomes active ("at creation")
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first Update ("at the first frame")
//   FixedUpdate every physics step; Update every frame; LateUpdate after the ordinary updates
//   OnTriggerEnter/Exit  trigger contacts of the object's colliders (a child's too when its collider names
//               this object as its event target; see physics/Collider.h)
//   OnDisable   when it stops being active and enabled; OnDestroy just before it is deleted
// An exception escaping a hook is logged and the frame goes on.
#include <string>
#include <string_view>
#include <vector>

#include "platform/FrameHooks.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

class GameObject;
class Transform;
class Scene;
class Collider;
class RequiredReferences;

class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;
    Scene* scene() const;
    // Readable type name for logs ("PlayerController").
    std::string TypeName() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Lower runs earlier in every pass (the bootstrap uses a very low value).
    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A named operation that scene-authored actions can call; false when the name is unknown.
    virtual bool InvokeOperation(std::string_view /*operation*/) { return false; }
    // Names the scene references the component cannot work without (refs.Require("_field", _field));
    // a scene built from the build list fails to build while one is missing (RequiredReferences.h).
    virtual void DeclareRequired(RequiredReferences& /*refs*/) const {}

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Scene;
    friend struct RoutineOwnerAccess;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    int _runningRoutines = 0;
    FrameHooks::Mask _frameHooks = FrameHooks::All;  // the passes that call this component
};

#include "platform/GameObject.h"

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
