/*
 * Rebuilds the level's singletons in a fixed order, then has the listed services register.
 * Registration comes last because Register() goes through ServiceLocator::Current(), which until
 * then is null or the previous level's registry.
 */
#include "core/GameBootstrapper.h"

#include <algorithm>

#include "core/CorePool.h"
#include "core/GameStatesManager.h"
#include "core/IGameService.h"
#include "core/ServiceLocator.h"
#include "core/Signal.h"
#include "platform/Scene.h"

namespace {
// Function-local, so the list exists on first use even when AddLevelReset is called during another
// source file's static initialization.
std::vector<void (*)()>& LevelResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void GameBootstrapper::AddLevelReset(void (*reset)()) { LevelResets().push_back(reset); }

void GameBootstrapper::Awake() {
    Signal::Initialize(*scene());
    for (void (*reset)() : LevelResets()) reset();
    ServiceLocator::Initialize();
    CorePool::Initialize();
    GameStatesManager::Initialize();
    RegisterServices();
}

void GameBootstrapper::RegisterServices() {
    for (const Handle<Component>& entry : _initServices) {
        Component* listed = entry.Get();
        if (!listed) continue;
        for (IGameService* service : listed->gameObject()->GetComponents<IGameService>()) service->Register();
    }
}

void GameBootstrapper::FindAllServices() {
    std::vector<Handle<Component>> list;
    std::vector<const GameObject*> seen;
    for (IGameService* service : scene()->FindAll<IGameService>(true)) {
        auto* component = dynamic_cast<Component*>(service);
        if (!component) continue;
        const GameObject* owner = component->gameObject();
        // Two services on one object yield one entry: RegisterServices walks all services of that
        // object, so a second entry would register each of them twice.
        if (std::find(seen.begin(), seen.end(), owner) != seen.end()) continue;
        seen.push_back(owner);
        list.emplace_back(component);
    }
    _initServices = std::move(list);
}
