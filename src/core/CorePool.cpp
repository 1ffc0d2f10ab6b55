/*
 * Reuses objects built from prefabs through one queue of idle elements per prefab. GetElement
 * hands out the oldest living idle element or builds a new one, and Return parks it under a
 * container object in the active scene. The queues hold handles, so elements destroyed while idle
 * read as null and are skipped.
 */
#include "core/CorePool.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void CorePool::Initialize() { _current = std::make_unique<CorePool>(); }

Scene& CorePool::ActiveScene() {
    Engine* engine = Engine::Current();
    if (!engine || !engine->scene()) throw InvalidOperationException("CorePool: no scene is loaded");
    return *engine->scene();
}

CorePoolElement* CorePool::GetElement(const Prefab& prefab, FindElement find) {
    // Keyed by the prefab's address, not its name or content.
    auto& queue = _poolElements[&prefab];
    while (!queue.empty()) {
        CorePoolElement* element = queue.front().Get();
        queue.pop_front();
        if (!element) continue;  // destroyed while idle (for example by its scene's teardown)
        element->_idleInPool = false;
        element->OnPoolGet();
        return element;
    }
    Scene& scene = ActiveScene();
    GameObject* clone = scene.Instantiate(prefab);
    if (!clone) throw MissingObjectException("CorePool: prefab '" + prefab.name + "' built no object");
    CorePoolElement* element = find(*clone);
    if (!element) {
        // Without this the unusable clone would stay in the scene after the throw.
        scene.Destroy(clone);
        throw InvalidCastException("CorePool: prefab '" + prefab.name + "' has no pool element of the requested type");
    }
    // A new element gets OnPoolSpawn here, a reused one OnPoolGet. SourcePrefab is not yet set
    // while this hook runs.
    element->OnPoolSpawn();
    element->SourcePrefab = &prefab;
    return element;
}

void CorePool::Return(CorePoolElement* element) {
    if (!element) throw MissingObjectException("CorePool.Return: no element given");
    if (!element->SourcePrefab)
        throw InvalidOperationException("CorePool.Return: " + element->gameObject()->name() +
                                        " did not come from the pool");
    // Queued twice, one element would be handed to two users.
    if (element->_idleInPool) {
        Log::Error("CorePool.Return: " + element->gameObject()->name() + " is already idle in the pool; the second return is ignored");
        return;
    }
    auto& queue = _poolElements[element->SourcePrefab];
    // Set before the hook, so a nested return of the same element is caught by the check above.
    element->_idleInPool = true;
    element->OnPoolReturn();
    Transform& container = SceneContainer();
    element->transform().SetParent(&container);
    element->transform().SetLocalPosition(Vec3(0.f));
    // Queued last, so a request made during OnPoolReturn cannot receive this element half
    // returned.
    queue.push_back(Handle<CorePoolElement>(element));
}

size_t CorePool::IdleCount(const Prefab& prefab) const {
    auto it = _poolElements.find(&prefab);
    if (it == _poolElements.end()) return 0;
    size_t n = 0;
    it->second.ForEach([&](const Handle<CorePoolElement>& h) {
        // Dead handles stay queued until GetElement reaches them, so the queue's size would count
        // too many.
        if (h) ++n;
    });
    return n;
}

Transform& CorePool::SceneContainer() {
    GameObject* container = _sceneContainer.Get();
    // A container left from another scene is not reused; returned elements belong under the active
    // one.
    if (!container || container->scene() != &ActiveScene()) {
        container = ActiveScene().CreateObject("PoolContainer");
        _sceneContainer = container;
    }
    return container->transform();
}
