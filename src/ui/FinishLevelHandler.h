#pragma once
// Shows the win or lose panel a little after FinishSignal (once per scene), pays a win's points,
// and binds the panels' buttons to replaying or moving on (the first press leaves the level; the
// scene is being replaced, so a second one must not count another level).
#include "framework/ISignal.h"
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "platform/Handle.h"

class AnalyticsHandler;
class FinishView;
class MoneySystem;
class SceneProgression;
class SignalBus;
class WaitSystem;

class FinishLevelHandler : public InjectedMono {
public:
    struct FinishSignal : ISignal {
        bool IsWin = false;
        int AmountOfPoints = 0;
        bool ShowPoints = false;
    };
    static constexpr const char* SecondCallWarning = "Ignore second time call";

    // Scene data.
    Handle<FinishView> _success;
    Handle<FinishView> _fail;
    float _delayOnWin = 2.f;
    float _delayOnLose = 2.f;

    void DeclareInjection(InjectionPoints& in) override;
    void OnFinishLevel(const FinishSignal& signal);
    void OnPressReplay();
    void OnPressNext();
    bool Operation(std::string_view operation, bool run) override;

private:
    SignalBus* _signalBus = nullptr;
    SceneProgression* _sceneProgression = nullptr;
    AnalyticsHandler* _analytics = nullptr;
    MoneySystem* _money = nullptr;
    WaitSystem* _wait = nullptr;
    bool _wasCalled = false;
    bool _leaving = false;
};
