/*
 * Creates one object under the shared ObjectName, adds the injection container and then the
 * framework services to it, and returns it so that the caller can attach more components.
 */
#include "scenes/FrameworkSystemBuilder.h"

#include "framework/MonoDI.h"
#include "framework/WaitSystem.h"
#include "level/MoneySystem.h"
#include "level/SceneProgression.h"
#include "platform/Scene.h"
#include "analytics/AdsSystem.h"
#include "analytics/AnalyticsHandler.h"

GameObject* FrameworkSystemBuilder::Build(Scene& scene) {
    GameObject* system = scene.CreateObject(ObjectName);
    system->AddComponent<MonoDI>();
    system->AddComponent<AnalyticsHandler>();
    system->AddComponent<MoneySystem>();
    system->AddComponent<WaitSystem>();
    system->AddComponent<AdsSystem>();
    system->AddComponent<SceneProgression>();
    return system;
}
