#pragma once
// A scene owns its game objects and runs their component lifecycle.
//
// Loading is two-phase: between BeginBuild() and EndBuild() objects and components are only
// constructed; EndBuild() then runs Awake/OnEnable for every active component in execution order,
// so a bootstrap component sees the whole level. Start runs before a component's first Update.
// Passes walk a snapshot: components added during a pass wait for the next one.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Scene;

// A named factory for a template object; its address is its identity (pools key on it).
struct Prefab {
    std::string name;
    std::function<GameObject*(Scene&)> build;
};

// Per-scene engine service (collision world, tweens, cameras, UI...). Created on first use through
// Scene::Module<T>() with a constructor taking Scene&; destroyed after the scene's objects.
class SceneModule {
public:
    virtual ~SceneModule() = default;
    virtual void OnFrameBegin(float /*dt*/) {}
    virtual void OnFixedStep(float /*fixedDt*/) {}  // after the FixedUpdate pass
    virtual void OnAfterRoutines(float /*dt*/) {}   // tweens
    virtual void OnAfterLateUpdate(float /*dt*/) {}  // camera rig
};

class Scene {
public:
    explicit Scene(std::string name = "Scene", int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return _roots; }
    size_t objectCount() const { return _objectCount; }

    // By unique path ("Train/Wagon_2") or, failing that, the first object with that name.
    GameObject* Find(std::string_view pathOrName, bool includeInactive = true) const;
    // Calls fn for every object depth first in hierarchy order.
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

    // The first object, depth first in hierarchy order, for which pred(GameObject&) holds; stops there.
    template <class Pred>
    GameObject* FindObject(Pred&& pred) const {
        GameObject* found = nullptr;
        VisitUntil([&](GameObject& go) {
            if (pred(go)) found = &go;
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        T* found = nullptr;
        VisitUntil([&](GameObject& go) {
            if (includeInactive || go.activeInHierarchy()) found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    // The first T for which `pred` holds, in FindAll's order; allocates nothing, for per-frame checks.
    template <class T, class Pred>
    T* FindFirstWhere(Pred&& pred, bool includeInactive = false) const {
        T* found = nullptr;
        VisitUntil([&](GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return false;
            for (const auto& c : go.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed && pred(*t)) {
                    found = t;
                    return true;
                }
            return false;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitUntil([&](GameObject& go) {
            if (includeInactive || go.activeInHierarchy())
                for (T* t : go.GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    // Calls fn(T&) for every live component whose type is exactly T (not a subclass), in creation
    // order, inactive and disabled ones included. Costs only as much as there are such components, so
    // the renderer walks its kinds this way instead of the whole scene.
    template <class T, class Fn>
    void ForEachOfExactType(Fn&& fn) const {
        const auto it = _byType.find(std::type_index(typeid(T)));
        if (it == _byType.end()) return;
        for (Component* c : it->second) fn(static_cast<T&>(*c));
    }
    // Calls fn(T&) for every live component that is a T, subclasses included, inactive and disabled
    // ones too: one type test per concrete type, then as ForEachOfExactType (creation order within a
    // concrete type; the concrete types in no set order).
    template <class T, class Fn>
    void ForEachOfKind(Fn&& fn) const {
        for (const auto& [type, components] : _byType) {
            if (components.empty() || !dynamic_cast<T*>(components.front())) continue;
            for (Component* c : components) fn(static_cast<T&>(*c));
        }
    }

    // Builds the prefab under `parent` at the world pose and awakens it at once.
    GameObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Deferred to the end of the frame, or after `delay` seconds of game time.
    void Destroy(GameObject* object, float delay = 0.f);
    void Destroy(Component* component, float delay = 0.f);

    template <class T>
    T& Module() {
        auto it = _moduleIndex.find(std::type_index(typeid(T)));
        if (it != _moduleIndex.end()) return static_cast<T&>(*_modules[it->second]);
        _modules.push_back(std::make_unique<T>(*this));
        _moduleIndex.emplace(std::type_index(typeid(T)), _modules.size() - 1);
        return static_cast<T&>(*_modules.back());
    }
    template <class T>
    T* FindModule() const {
        auto it = _moduleIndex.find(std::type_index(typeid(T)));
        return it == _moduleIndex.end() ? nullptr : static_cast<T*>(_modules[it->second].get());
    }
    const std::vector<std::unique_ptr<SceneModule>>& modules() const { return _modules; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneBuild;  // BeginBuild, EndBuild
    friend class Engine;      // the frame passes

    void BeginBuild();
    void EndBuild();
    void WakePending();
    // Frame passes, called by the engine in its frame order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroys();

    // Depth first in hierarchy order until fn(GameObject&) returns true; objects created meanwhile
    // are visited only when they hang below one not yet visited.
    template <class Fn>
    bool VisitUntil(Fn&& fn) const {
        const size_t roots = _roots.size();
        for (size_t i = 0; i < roots && i < _roots.size(); ++i)
            if (VisitTreeUntil(*_roots[i], fn)) return true;
        return false;
    }
    template <class Fn>
    static bool VisitTreeUntil(GameObject& go, Fn& fn) {
        if (go._destroyed) return false;
        if (fn(go)) return true;
        const auto& children = go._transform.children();
        for (size_t i = 0; i < children.size(); ++i)
            if (VisitTreeUntil(*children[i]->gameObject(), fn)) return true;
        return false;
    }
    void Unindex(Component* component);
    void Register(Component* component);
    void WakeComponent(Component* component);  // Awake (once) + OnEnable when active and enabled
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    bool RunDueDestroys();  // false when none was due
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void DeleteObject(GameObject* object);
    void MergeNewComponents();
    template <class Fn>
    void RunPass(FrameHooks::Mask hookBit, const char* hook, Fn&& fn);
    void ForgetComponents(const auto& isGone);

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    int _buildDepth = 0;
    size_t _objectCount = 0;
    std::vector<GameObject*> _roots;
    std::vector<std::unique_ptr<GameObject>> _owned;
    // Per frame hook (FrameHooks bit order), the components that override it, sorted by (execution
    // order, creation).
    std::vector<Component*> _passes[FrameHooks::Count];
    std::vector<Component*> _newComponents;  // merged at the start of the next pass
    std::vector<Component*> _pendingWake;    // built but not yet awakened
    std::vector<Handle<Component>> _pendingStart;
    std::vector<Handle<Component>> _startBatch;  // the batch RunStarts walks
    bool _hasNullComponents = false;
    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double time;
    };
    std::vector<PendingDestroy> _destroyQueue;
    std::vector<PendingDestroy> _dueDestroys;  // storage of the round being destroyed
    std::unordered_map<std::type_index, std::vector<Component*>> _byType;  // creation order
    std::vector<std::unique_ptr<SceneModule>> _modules;
    std::unordered_map<std::type_index, size_t> _moduleIndex;
};
