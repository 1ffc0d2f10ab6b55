#pragma once
// Tap-to-start overlay: shown a frame after the scene starts; the first tap (primary pointer
// released) squashes the menu, announces OnStartLevel on the framework bus, hides the view and
// turns the menu's own object off.
#include "framework/ISignal.h"
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "platform/Handle.h"

class SignalBus;

class StartMenu : public InjectedMono {
public:
    struct OnStartLevel : ISignal {};

    static constexpr float SquashSeconds = 0.25f;
    static constexpr float SquashScale = 0.85f;  // at the middle of the pulse

    // Scene data.
    Handle<GameObject> _view;
    bool IsTap = true;
    Handle<GameObject> _squashObject;  // may be empty: then no pulse

    void DeclareInjection(InjectionPoints& in) override;
    void Start() override;
    void Update() override;
    void OnClick();
    bool Operation(std::string_view operation, bool run) override;

private:
    Routine ShowAfterAFrame();
    Routine Squash(std::function<void()> continuation);
    void AnnounceStart();

    SignalBus* _signalBus = nullptr;
    bool _clicked = false;
};
