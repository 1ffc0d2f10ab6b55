/*
 * Carries a start overlay from its appearance to the level start signal. Input and the named
 * operation both end in OnClick(), which lets one start through and plays the optional pulse as a
 * routine before AnnounceStart(). The bus has to be injected by then, or no signal is sent.
 */
#include "ui/StartMenu.h"

#include <cmath>

#include "framework/SignalBus.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/InputDevices.h"
#include "ui/PrimaryPointer.h"

void StartMenu::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_signalBus);
}

void StartMenu::Start() { StartRoutine(ShowAfterAFrame()); }

Routine StartMenu::ShowAfterAFrame() {
    co_await Wait::NextFrame();
    if (_view) _view->SetActive(true);
}

void StartMenu::Update() {
    // A key counts as the tap on the desktop, so a keyboard player is not left behind the overlay.
    if (IsTap && (PrimaryPointer::WasReleasedThisFrame() || InputDevices::Current().keyboard.AnyKeyWentDown())) OnClick();
}

void StartMenu::OnClick() {
    if (_clicked) return;  // one start per scene, also while the pulse plays
    _clicked = true;
    auto continuation = [this] { AnnounceStart(); };
    if (!_squashObject) {
        continuation();
        return;
    }
    StartRoutine(Squash(continuation));
}

Routine StartMenu::Squash(std::function<void()> continuation) {
    Transform& t = _squashObject->transform();
    const Vec3 rest = t.localScale();
    for (float elapsed = 0.f; elapsed < SquashSeconds;) {
        co_await Wait::NextFrame();
        elapsed += Time::deltaTime();
        const float phase = std::min(elapsed / SquashSeconds, 1.f);
        // Half a sine wave dips the scale and brings it back: phase 0.5 gives 1 - 0.15 * 1 = 0.85,
        // phase 0 gives 1.
        const float squash = 1.f - (1.f - SquashScale) * std::sin(phase * 3.14159265f);
        // The object may be gone after a wait, so the handle is tested before the reference is
        // used.
        if (_squashObject) t.SetLocalScale(rest * squash);
    }
    // Restores the exact scale, as the sine of a rounded pi is not quite 0. The continuation runs
    // even if the object is gone, so the level still starts.
    if (_squashObject) t.SetLocalScale(rest);
    continuation();
}

void StartMenu::AnnounceStart() {
    if (_signalBus) _signalBus->Fire(OnStartLevel{});
    if (_view) _view->SetActive(false);
    gameObject()->SetActive(false);
}

bool StartMenu::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"OnClick", [this] { OnClick(); }}});
}
