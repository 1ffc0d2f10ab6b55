#pragma once
// Shows an advertisement through the process-wide ads provider and reports success or failure.
// The first AdsSystem to initialise installs the provider; later scenes reuse it.
#include <functional>
#include <memory>

#include "framework/IInitSystem.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "analytics/IAdsProvider.h"

class AdsSystem : public Component, public IInitSystem {
public:
    void OnInit() override;
    // Installs the provider (FakeAdsProvider by default) and initialises it.
    virtual void Init();
    bool IsAvailable();
    // Stops a show still running and starts a new one: onFinish(success), or onFinish(false) when
    // no advertisement is available.
    void ShowAds(std::function<void(bool)> onFinish);

    static IAdsProvider* provider() { return _provider.get(); }
    // Replaces the process-wide provider (tests, a real service).
    static void SetProvider(std::unique_ptr<IAdsProvider> provider) { _provider = std::move(provider); }

private:
    Routine Show(std::function<void(bool)> onFinish);

    static inline std::unique_ptr<IAdsProvider> _provider;
    RoutineHandle _showRoutine;
};
