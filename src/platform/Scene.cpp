/*
 * Creates, wakes, updates and destroys the objects of a scene. Register puts a new component in
 * _newComponents and either wakes it or parks it in _pendingWake; EnableComponent queues it in
 * _pendingStart, and MergeNewComponents sorts it into the pass lists. The passes skip a component
 * until RunStarts has started it. Destroy only queues a request; ProcessDestroys carries it out,
 * and takes a component out of the lists of raw pointers before its memory goes.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <iterator>
#include <optional>
#include <string>

#include "platform/HookGuard.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Time.h"

namespace {
// A lower execution order runs first and equal orders fall back to the creation serial, so order 0
// with serial 9 runs before order 5 with serial 2.
bool RunsBefore(const Component* a, const Component* b) {
    const int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->CreationSerial() < b->CreationSerial();
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    for (auto& owned : _owned)
        for (auto& c : owned->_components) RoutineScheduler::StopOwnedBy(c.get());
    // DestroyNow erases each root from _roots, so the loop walks a copy.
    const auto roots = _roots;
    for (GameObject* r : roots) DestroyNow(r);
    _owned.clear();
    // Modules go last, so OnDestroy hooks and component destructors can still reach them.
    _modules.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(this, std::move(name));
    GameObject* go = owned.get();
    // DeleteObject finds the owning slot through this index, without a search.
    go->_ownedIndex = _owned.size();
    _owned.push_back(std::move(owned));
    ++_objectCount;
    if (parent) {
        go->_transform._parent = parent;
        parent->_children.push_back(&go->_transform);
        go->_activeInHierarchy = parent->gameObject()->activeInHierarchy();
    } else {
        _roots.push_back(go);
    }
    return go;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    VisitUntil([&](GameObject& go) {
        fn(go);
        return false;
    });
}

namespace {
// The rest of `path` after the segment `siblings[at]` goes by ("Name", or "Name#k" for the k-th of
// its name among its siblings, as GameObject::Path writes it); nullopt when the path does not start
// with it. A segment ends at a '/' or at the end of the path.
template <class List, class ToObject>
std::optional<std::string_view> AfterSegment(const List& siblings, size_t at, std::string_view path, ToObject toObject) {
    const std::string& name = toObject(siblings[at])->name();
    if (!path.starts_with(name)) return std::nullopt;
    std::string_view rest = path.substr(name.size());
    int sameNameBefore = 0;
    for (size_t i = 0; i < at; ++i) sameNameBefore += toObject(siblings[i])->name() == name;
    // Only the second and later namesakes carry a number. With two siblings named "Wagon", the
    // path "Wagon#2/Door" fails for the first, whose rest "#2/Door" does not start with '/', and
    // leaves "/Door" for the second.
    if (sameNameBefore > 0) {
        const std::string index = "#" + std::to_string(sameNameBefore + 1);
        if (!rest.starts_with(index)) return std::nullopt;
        rest.remove_prefix(index.size());
    }
    if (!rest.empty() && rest.front() != '/') return std::nullopt;
    return rest;
}
}  // namespace

GameObject* Scene::Find(std::string_view pathOrName, bool includeInactive) const {
    // Down the hierarchy one segment at a time: a lookup costs the siblings along its path, and no
    // path string is built (the bot and the scripts look objects up by path every frame). The first
    // match depth first wins, as a walk of the whole scene would find it.
    const auto root = [](GameObject* go) { return go; };
    const auto child = [](Transform* t) { return t->gameObject(); };
    const auto below = [&](const auto& self, const auto& level, std::string_view path, auto toObject) -> GameObject* {
        for (size_t i = 0; i < level.size(); ++i) {
            GameObject* go = toObject(level[i]);
            if (go->_destroyed) continue;
            const std::optional<std::string_view> rest = AfterSegment(level, i, path, toObject);
            if (!rest) continue;
            if (rest->empty()) {
                // An inactive match that is not wanted does not end the search; later siblings are
                // still tried.
                if (includeInactive || go->activeInHierarchy()) return go;
            } else if (GameObject* found = self(self, go->_transform.children(), rest->substr(1), child)) {
                return found;
            }
        }
        return nullptr;
    };
    if (GameObject* byPath = below(below, _roots, pathOrName, root)) return byPath;
    // No path matched, so the text is now compared with the bare name of objects at any depth.
    GameObject* byName = nullptr;
    VisitUntil([&](GameObject& go) {
        if ((includeInactive || go.activeInHierarchy()) && go.name() == pathOrName) byName = &go;
        return byName != nullptr;
    });
    return byName;
}

void Scene::Register(Component* c) {
    _newComponents.push_back(c);
    // typeid(*c) yields the dynamic type, so the component must be fully constructed before it is
    // registered.
    _byType[std::type_index(typeid(*c))].push_back(c);
    if (!_loaded || _buildDepth > 0)
        _pendingWake.push_back(c);
    else
        WakeComponent(c);
}

void Scene::WakeComponent(Component* c) {
    if (!_loaded || c->_destroyed || !c->_gameObject->activeInHierarchy()) return;
    if (!c->_awoken) {
        // Set before the hook runs, so a nested wake from inside Awake cannot call it a second
        // time.
        c->_awoken = true;
        GuardedHook(c, "Awake", [&] { c->Awake(); });
    }
    // Awake may have disabled, deactivated or destroyed the component, so the conditions are
    // tested again.
    if (c->_enabled && !c->_destroyed && c->_gameObject->activeInHierarchy()) EnableComponent(c);
}

void Scene::EnableComponent(Component* c) {
    if (c->_enableCalled) return;
    c->_enableCalled = true;
    GuardedHook(c, "OnEnable", [&] { c->OnEnable(); });
    // A component switched off and on before its Start is queued more than once; RunStarts skips
    // the repeats by _started.
    if (!c->_started) _pendingStart.emplace_back(c);
}

void Scene::DisableComponent(Component* c) {
    // OnDisable runs only to match an earlier OnEnable, so a component that was never enabled gets
    // none.
    if (!c->_enableCalled) return;
    c->_enableCalled = false;
    GuardedHook(c, "OnDisable", [&] { c->OnDisable(); });
}

void Scene::BeginBuild() { ++_buildDepth; }

void Scene::EndBuild() {
    // Builds nest, and only the outermost end wakes anything: from depth 2 the first call stops at
    // 1, the second reaches 0 and marks the scene loaded.
    if (_buildDepth > 0) --_buildDepth;
    if (_buildDepth > 0) return;
    _loaded = true;
    WakePending();
}

void Scene::WakePending() {
    // Components created by these hooks are woken at once by Register, after the batch order.
    auto batch = std::move(_pendingWake);
    _pendingWake.clear();
    std::stable_sort(batch.begin(), batch.end(), RunsBefore);
    // Handles, because a hook early in the batch may destroy a component whose turn is still to
    // come.
    std::vector<Handle<Component>> handles(batch.begin(), batch.end());
    for (auto& h : handles)
        if (Component* c = h.Get()) WakeComponent(c);
}

GameObject* Scene::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
    if (!prefab.build) {
        Log::Error("Instantiate: prefab '" + prefab.name + "' has no builder");
        return nullptr;
    }
    // The prefab wakes as one batch once it is whole; a scene that is not loaded yet wakes it with
    // everything else when it loads.
    ++_buildDepth;
    GameObject* go = nullptr;
    try {
        go = prefab.build(*this);
    } catch (const std::exception& e) {
        Log::Error("Instantiate " + prefab.name + ": " + e.what());
    }
    if (go) {
        // The pose is in world space, so it is set after the parent. Both happen before
        // WakePending, so Awake sees the final place.
        if (parent) go->transform().SetParent(parent, false);
        go->transform().SetPosition(position);
        go->transform().SetRotation(rotation);
    }
    // A prefab built inside another prefab's builder leaves the depth above 0, so its components
    // wait for the outer one.
    if (--_buildDepth == 0 && _loaded) WakePending();
    return go;
}

GameObject* Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    const Vec3 p = parent ? parent->position() : Vec3(0.f);
    const Quat r = parent ? parent->rotation() : Math::Identity();
    return Instantiate(prefab, p, r, parent);
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object || object->_destroyed) return;
    // A negative delay counts as none: at time 12, a delay of -3 is due at 12 and one of 0.5 at
    // 12.5. Queuing an object twice destroys it once, since the second handle reads as empty by
    // then.
    _destroyQueue.push_back({object, {}, static_cast<double>(Time::time()) + std::max(0.f, delay)});
}

void Scene::Destroy(Component* component, float delay) {
    if (!component || component->_destroyed) return;
    _destroyQueue.push_back({{}, component, static_cast<double>(Time::time()) + std::max(0.f, delay)});
}

void Scene::MergeNewComponents() {
    if (_newComponents.empty()) return;
    for (Component* c : _newComponents) {
        if (c->_destroyed) continue;
        for (int pass = 0; pass < FrameHooks::Count; ++pass) {
            if (!(c->_frameHooks & (1u << pass))) continue;
            std::vector<Component*>& list = _passes[pass];
            // Inserting at the upper bound keeps the list sorted without sorting it again.
            list.insert(std::upper_bound(list.begin(), list.end(), c, RunsBefore), c);
        }
    }
    _newComponents.clear();
}

template <class Fn>
void Scene::RunPass(FrameHooks::Mask hookBit, const char* hook, Fn&& fn) {
    MergeNewComponents();
    // The mask must have exactly one bit set, whose position is the list index: 0b100 picks
    // _passes[2].
    const std::vector<Component*>& list = _passes[std::countr_zero(hookBit)];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Disabled components stay in the list and are passed over, so enabling one again needs no
        // new insertion.
        if (c->_destroyed || !c->_started || !c->_enableCalled) continue;
        GuardedHook(c, hook, [&] { fn(c); });
    }
}

void Scene::RunStarts() {
    MergeNewComponents();
    auto before = [](const Handle<Component>& a, const Handle<Component>& b) {
        const Component* ca = a.Get();
        const Component* cb = b.Get();
        // Empty handles sort behind the live ones and two empty ones count as equal, which keeps
        // this the strict ordering the sorts require.
        if (!ca || !cb) return ca != nullptr && cb == nullptr;
        return RunsBefore(ca, cb);
    };
    // A Start hook may enable further components; they land in _pendingStart and are started by
    // another turn of this loop, within the same call.
    while (!_pendingStart.empty()) {
        // Swapped with a kept batch, so both keep their capacity; a few late starts (a pooled object's
        // parts shown for the first time) are ordered in place, without a sort's scratch buffer.
        std::vector<Handle<Component>>& batch = _startBatch;
        batch.clear();
        batch.swap(_pendingStart);
        // The short form is an insertion sort: with orders 1, 3, 2 the third entry's upper bound
        // is the 3, and the rotation gives 1, 2, 3. Equal entries keep their order, as in the
        // stable sort.
        if (batch.size() <= 16)
            for (auto it = batch.begin(); it != batch.end(); ++it) std::rotate(std::upper_bound(batch.begin(), it, *it, before), it, it + 1);
        else
            std::stable_sort(batch.begin(), batch.end(), before);
        for (auto& h : batch) {
            Component* c = h.Get();
            // A component disabled before its turn is dropped here; EnableComponent queues it
            // again later because _started is still false.
            if (!c || c->_started || c->_destroyed || !c->_enableCalled) continue;
            c->_started = true;
            GuardedHook(c, "Start", [&] { c->Start(); });
        }
    }
}

void Scene::RunFixedUpdate() {
    RunPass(FrameHooks::FixedUpdate, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunPass(FrameHooks::Update, "Update", [](Component* c) { c->Update(); });
}
void Scene::RunLateUpdate() {
    RunPass(FrameHooks::LateUpdate, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void Scene::ProcessDestroys() {
    // Destroying may queue more destroys (OnDestroy hooks); those due now run in the same call, up to
    // a bound so that hooks destroying each other in a loop cannot hang the frame.
    constexpr int MaxRounds = 8;
    for (int round = 0; round < MaxRounds && !_destroyQueue.empty(); ++round) {
        if (!RunDueDestroys()) return;
    }
    const double now = Time::time();
    // Requests with a later time are left out of the count, since they are meant to stay queued.
    const auto due = std::count_if(_destroyQueue.begin(), _destroyQueue.end(),
                                   [&](const PendingDestroy& d) { return d.time <= now + 1e-9; });
    if (due > 0)
        Log::Warning("Scene " + _name + ": destroys queued by OnDestroy hooks " + std::to_string(MaxRounds) +
                     " rounds deep; " + std::to_string(due) + " left for the next frame");
}

bool Scene::RunDueDestroys() {
    // One clock reading serves both the copy and the erase, so they agree on which requests belong
    // to this round.
    const double now = Time::time();
    auto isDue = [now](const PendingDestroy& d) { return d.time <= now + 1e-9; };
    std::vector<PendingDestroy> due = std::move(_dueDestroys);  // reuses the last round's storage
    due.clear();
    std::copy_if(_destroyQueue.begin(), _destroyQueue.end(), std::back_inserter(due), isDue);
    std::erase_if(_destroyQueue, isDue);
    // Requests made by the hooks go to _destroyQueue, not to this list, so the loop is not
    // disturbed and they wait for the next round.
    for (auto& d : due) {
        if (GameObject* go = d.object.Get())
            DestroyNow(go);
        else if (Component* c = d.component.Get())
            DestroyComponentNow(c);
    }
    const bool any = !due.empty();
    _dueDestroys = std::move(due);
    return any;
}

void Scene::DestroyNow(GameObject* root) {
    if (root->_destroyed) return;
    std::vector<GameObject*> doomed;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->_destroyed) continue;
        // The whole subtree is marked before any hook runs, so hooks can no longer find these
        // objects through Find or queue them again through Destroy.
        go->_destroyed = true;
        doomed.push_back(go);
        const auto& ch = go->_transform.children();
        // Pushed in reverse, so the first child is popped first and doomed lists parents before
        // children in hierarchy order.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // Every component in the subtree is disabled before the first OnDestroy, so no OnDestroy hook
    // meets a part that is still enabled.
    for (GameObject* go : doomed)
        for (auto& c : go->_components) {
            DisableComponent(c.get());
            RoutineScheduler::StopOwnedBy(c.get());
        }
    for (GameObject* go : doomed)
        for (auto& c : go->_components) {
            c->_destroyed = true;
            // A component that never woke has nothing to undo and gets no OnDestroy.
            if (c->_awoken) GuardedHook(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
            // Stopped a second time because OnDisable or OnDestroy may have started new routines.
            RoutineScheduler::StopOwnedBy(c.get());
        }
    for (GameObject* go : doomed)
        for (auto& c : go->_components) Unindex(c.get());
    ForgetComponents([](Component* c) { return c->_destroyed; });
    if (root->_transform.parent())
        root->_transform.DetachFromParent();
    else
        _roots.erase(std::remove(_roots.begin(), _roots.end(), root), _roots.end());
    // Walking backwards deletes children before their parents.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) DeleteObject(*it);
}

void Scene::DestroyComponentNow(Component* c) {
    if (c->_destroyed) return;
    DisableComponent(c);
    RoutineScheduler::StopOwnedBy(c);
    c->_destroyed = true;
    if (c->_awoken) GuardedHook(c, "OnDestroy", [&] { c->OnDestroy(); });
    RoutineScheduler::StopOwnedBy(c);
    // Unindex reads the dynamic type, so it has to come before the component is freed by the last
    // statement.
    Unindex(c);
    ForgetComponents([c](Component* other) { return other == c; });
    auto& list = c->_gameObject->_components;
    std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

// Drops destroyed components from the pass lists and the queues (not from _pendingStart, whose
// handles read as empty once the component is gone).
void Scene::ForgetComponents(const auto& isGone) {
    for (auto& list : _passes) std::erase_if(list, isGone);
    std::erase_if(_newComponents, isGone);
    std::erase_if(_pendingWake, isGone);
}

void Scene::Unindex(Component* c) {
    const auto it = _byType.find(std::type_index(typeid(*c)));
    // Erasing in place keeps the remaining components in creation order, which ForEachOfExactType
    // relies on. An emptied list stays in the map.
    if (it != _byType.end()) std::erase(it->second, c);
}

void Scene::DeleteObject(GameObject* go) {
    const size_t index = go->_ownedIndex;
    // DestroyNow has already deleted the children, so the pointers are dropped without being
    // followed.
    go->_transform._children.clear();
    go->_transform._parent = nullptr;
    // The last object fills the gap, so removal moves a single entry. Deleting index 1 of 5 puts
    // the object from slot 4 into slot 1 and updates its stored index; _owned is therefore not in
    // creation order.
    if (index != _owned.size() - 1) {
        std::swap(_owned[index], _owned.back());
        _owned[index]->_ownedIndex = index;
    }
    _owned.pop_back();
    --_objectCount;
}
