/*
 * Builds the list of services on first use, then injects components one at a time. A request made
 * by a running start hook is queued, and the outermost FixDependencies call drains the queue
 * before it returns. One component's hooks therefore never run inside another's.
 */
#include "framework/MonoDI.h"

#include <exception>

#include "framework/IInitSystem.h"
#include "framework/InjectedMono.h"
#include "framework/SingleMono.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "util/SceneObjectUtils.h"

MonoDI* MonoDI::Instance() {
    if (MonoDI* cached = _instance.Get()) return cached;
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->scene() : nullptr;
    MonoDI* found = scene ? scene->FindFirst<MonoDI>(false) : nullptr;
    // Cached before Init, so an OnInit that calls Instance gets this container instead of starting
    // it again.
    _instance = found;
    if (found) found->Init();
    return found;
}

void MonoDI::Init() {
    // In() takes the first match, so these services win over scene SingleMonos that fit the same
    // interface.
    for (Component* c : gameObject()->GetComponentsInChildren<Component>(false)) _toInject.push_back({c, nullptr});
    if (!gameObject()->GetComponentsInChildren<SingleMono>(false).empty()) Log::Error(SingleMonoOnSystemObjectError);
    for (SingleMono* single : SceneObjectUtils::Find<SingleMono>(*scene())) _toInject.push_back({single, nullptr});
    for (IInitSystem* system : gameObject()->GetComponents<IInitSystem>()) system->OnInit();
    _toInject.push_back({{}, &_signal});
}

void MonoDI::FixDependencies(InjectedMono& injectedMono) {
    if (_isInjecting) {
        _waitForInject.emplace_back(&injectedMono);
        return;
    }
    InjectOne(injectedMono);
    // Hooks run here append to the same queue: if A creates B and C, and B creates D, the order is
    // A, B, C, D.
    while (!_waitForInject.empty()) {
        InjectedMono* next = _waitForInject.front().Get();
        _waitForInject.pop_front();
        // Null when the component was destroyed while waiting.
        if (next) InjectOne(*next);
    }
}

void MonoDI::InjectOne(InjectedMono& injectedMono) {
    _isInjecting = true;
    // A component whose hooks fail is logged; the components waiting behind it are still injected.
    try {
        _generalInstaller.Inject(injectedMono, _toInject);
        // Subscribed after the fields are filled, so a signal fired from OnSyncStart already
        // reaches this component's own handlers.
        _generalInstaller.SubscribeSignals(_signal, injectedMono);
        injectedMono.OnSyncStart();
        injectedMono.OnSyncAfterStart();
        if (injectedMono.gameObject()->activeInHierarchy())
            injectedMono.StartRoutine(injectedMono.OnSyncLastCallRoutine());
    } catch (const std::exception& e) {
        Log::Error("MonoDI: injecting " + injectedMono.TypeName() + " failed: " + e.what());
    }
    _isInjecting = false;
}

void MonoDI::ClearObject(InjectedMono& injectedMono) { _generalInstaller.UnSubscribeSignals(_signal, injectedMono); }
