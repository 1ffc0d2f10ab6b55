#pragma once
// The framework's injection container, a component on the scene's system object.
//
// It starts on first use (Instance()): the components of its object and active children, then
// every active SingleMono of the scene, become the injectable services (fixed from then on); the
// IInitSystem components of its own object are initialised; the signal bus is added last.
// Each InjectedMono asks it at creation to be injected (FixDependencies). A request made while
// another component is being injected waits until that one's start hooks are done, in request order.
#include <deque>
#include <vector>

#include "framework/GeneralInstaller.h"
#include "framework/Injectable.h"
#include "framework/SignalBus.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class InjectedMono;

class MonoDI : public Component {
public:
    static constexpr const char* SingleMonoOnSystemObjectError =
        "SingleMono must not be put on the system object: use an ordinary scene component there";

    // The container of the active scene (started on first use), or null when the scene has none.
    static MonoDI* Instance();

    void FixDependencies(InjectedMono& injectedMono);
    void ClearObject(InjectedMono& injectedMono);
    void ClearAll() { _signal.Clear(); }

    SignalBus& signalBus() { return _signal; }
    const std::vector<Injectable>& injectables() const { return _toInject; }

private:
    void Init();
    void InjectOne(InjectedMono& injectedMono);

    static inline Handle<MonoDI> _instance;
    std::vector<Injectable> _toInject;
    GeneralInstaller _generalInstaller;
    SignalBus _signal;
    bool _isInjecting = false;
    std::deque<Handle<InjectedMono>> _waitForInject;
};
