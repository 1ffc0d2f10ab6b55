#pragma once
// Fans level events out to the analytics providers, in order. Per scene only the first finish,
// fail or restart is reported; level starts always are. A framework service on the system object.
#include <memory>
#include <string>
#include <vector>

#include "framework/IInitSystem.h"
#include "platform/Component.h"
#include "analytics/IAnalytics.h"

class AnalyticsHandler : public Component, public IInitSystem {
public:
    // Installs the default providers (which report nothing) and clears the sent-transition flag.
    void OnInit() override;
    void LevelStart(int index);
    void LevelFinish(int index, int totalSeconds);
    void LevelFail(int index, int totalSeconds);
    void Restart(int index, int totalSeconds);
    // Not forwarded to the providers.
    void CustomEvent(const std::string& id);

    // Appends a provider (for example LoggerAnalytics) after the defaults.
    void AddProvider(std::unique_ptr<IAnalytics> provider) { _providers.push_back(std::move(provider)); }
    const std::vector<std::unique_ptr<IAnalytics>>& providers() const { return _providers; }

private:
    template <class Fn>
    void SendTransition(Fn&& send);

    std::vector<std::unique_ptr<IAnalytics>> _providers;
    bool _wasSentTransition = false;
};
