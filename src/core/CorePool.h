#pragma once
// Process-wide pool of scene objects that are created and discarded in large numbers (enemies,
// projectiles). One first-in first-out queue of idle elements per template, keyed by the Prefab's
// identity. Elements are never destroyed by the pool; they live until their scene ends.
//
//   auto* zombie = CorePool::Current()->Get<EnemyBehaviour>(zombiePrefab);  // fresh clone or reused
//   ...                                                                     // caller places, activates
//   CorePool::Current()->Return(zombie);                                    // parked under "PoolContainer"
#include <memory>
#include <string>
#include <unordered_map>

#include "core/CoreExceptions.h"
#include "core/CorePoolElement.h"
#include "core/RingQueue.h"
#include "core/TypeShortName.h"
#include "platform/Handle.h"

struct Prefab;
class Scene;
class Transform;

class CorePool {
public:
    // The pool of the running level; null until the first Initialize.
    static CorePool* Current() { return _current.get(); }
    // Replaces Current with a new, empty pool working on the engine's current scene.
    static void Initialize();

    // The oldest idle element of `prefab` (OnPoolGet), or a fresh clone of it in the current scene
    // (OnPoolSpawn, then SourcePrefab set). Throws InvalidCastException when the element is no T.
    template <class T>
    T* Get(const Prefab& prefab) {
        CorePoolElement* element =
            GetElement(prefab, [](GameObject& go) -> CorePoolElement* { return go.GetComponent<T>(); });
        T* typed = dynamic_cast<T*>(element);
        if (!typed) throw InvalidCastException("CorePool: element is no " + TypeShortName<T>());
        return typed;
    }

    // Parks `element` idle under "PoolContainer" at local position (0, 0, 0), with whatever activity it
    // had. Throws InvalidOperationException for an element that did not come from the pool; an element
    // that is already idle is not queued again (logged), so no two users ever share one.
    void Return(CorePoolElement* element);

    // Idle elements of `prefab`.
    size_t IdleCount(const Prefab& prefab) const;

private:
    using FindElement = CorePoolElement* (*)(GameObject&);
    CorePoolElement* GetElement(const Prefab& prefab, FindElement find);
    Transform& SceneContainer();
    static Scene& ActiveScene();

    static inline std::unique_ptr<CorePool> _current;
    std::unordered_map<const Prefab*, RingQueue<Handle<CorePoolElement>>> _poolElements;
    Handle<GameObject> _sceneContainer;
};
