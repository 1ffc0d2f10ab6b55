/*
 * Sets up a scene around one system object that carries the framework components, and gives the
 * test an empty key-value store of its own. A test adds its screen with Object() and reaches the
 * shared bus and money through the accessors. The store is swapped when the fixture is built and
 * put back when it ends.
 */
#pragma once
// A scene with the framework's system object (container, progression, analytics, money, waits)
// over an in-memory store, for the framework's screens.
#include "framework/MonoDI.h"
#include "framework/WaitSystem.h"
#include "level/MoneySystem.h"
#include "level/SceneProgression.h"
#include "platform/KeyValueStore.h"
#include "support/TestWorld.h"
#include "support/UiFixture.h"
#include "analytics/AnalyticsHandler.h"

struct FrameworkUiFixture {
    // Declared before the world, so the in-memory store is in place before the components are
    // created.
    std::unique_ptr<IKeyValueStore> previousStore = PlayerPrefs::Install(std::make_unique<InMemoryKeyValueStore>());
    TestWorld world{0.1f};
    GameObject* system;

    FrameworkUiFixture() {
        system = world.scene().CreateObject("System");
        system->AddComponent<MonoDI>();
        system->AddComponent<AnalyticsHandler>();
        system->AddComponent<MoneySystem>();
        system->AddComponent<WaitSystem>();
        system->AddComponent<SceneProgression>();
    }
    ~FrameworkUiFixture() { PlayerPrefs::Install(std::move(previousStore)); }

    SignalBus& bus() { return system->GetComponent<MonoDI>()->signalBus(); }
    MoneySystem& money() { return *system->GetComponent<MoneySystem>(); }
    GameObject* Object(const std::string& name, GameObject* parent = nullptr) {
        return world.scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
};
