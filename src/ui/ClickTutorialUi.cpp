/*
 * Turns two signals into starting or stopping the hint; both go through Show, and the position
 * signal moves the rectangle first. Starting shows the view and leaves the animator to a delayed
 * routine, whose handle lets a later start or stop cancel it. OnSyncStart puts the hint into its
 * stopped state.
 */
#include "ui/ClickTutorialUi.h"

#include "core/CoreExceptions.h"
#include "framework/WaitSystem.h"
#include "platform/GameObject.h"

void ClickTutorialUi::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_waitSystem);
    in.Sub(&ClickTutorialUi::OnTutorialPos);
    in.Sub(&ClickTutorialUi::OnTutorialSignal);
}

void ClickTutorialUi::OnSyncStart() { StopAnimation(); }

void ClickTutorialUi::StopAnimation() {
    // A stopped hint must not start animating from a pending start.
    if (_pendingStart.IsRunning()) _pendingStart.Stop();
    if (_view) _view->gameObject()->SetActive(false);
    if (_animator1) {
        _animator1->SetEnabled(false);
        _animator1->gameObject()->SetActive(false);
    }
}

void ClickTutorialUi::StartAnimation() {
    if (_view) _view->gameObject()->SetActive(true);
    // Without this, two quick starts would leave two routines running, and the handle could cancel
    // only the later one.
    if (_pendingStart.IsRunning()) _pendingStart.Stop();
    if (!_waitSystem) throw MissingObjectException("ClickTutorialUi: no WaitSystem on the system object");
    _pendingStart = _waitSystem->WaitRoutine(AnimationDelay, this, [this] {
        // Tested when the delay ends, since the animator handle may be empty by then.
        if (!_animator1) return;
        _animator1->gameObject()->SetActive(true);
        _animator1->SetEnabled(true);
    });
}

void ClickTutorialUi::OnTutorialPos(const ClickTutorialAnchorPositionSignal& signal) {
    if (_view) _view->anchoredPosition = signal.Position;
    Show(signal.IsActive);
}

void ClickTutorialUi::OnTutorialSignal(const ClickTutorialSignal& signal) { Show(signal.IsActive); }

void ClickTutorialUi::Show(bool value) {
    if (value)
        StartAnimation();
    else
        StopAnimation();
}
