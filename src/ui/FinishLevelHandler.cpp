/*
 * The first FinishSignal starts a delay that ends in the win or lose panel, and a button press
 * then changes the scene. _wasCalled and _leaving are one-way flags: no code here resets them.
 */
#include "ui/FinishLevelHandler.h"

#include "core/CoreExceptions.h"
#include "framework/WaitSystem.h"
#include "level/MoneySystem.h"
#include "level/SceneProgression.h"
#include "platform/Log.h"
#include "ui/FinishView.h"
#include "util/AnalyticsHandler.h"

void FinishLevelHandler::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_signalBus);
    in.In(_sceneProgression);
    in.In(_analytics);
    in.In(_money);
    in.In(_wait);
    in.Sub(&FinishLevelHandler::OnFinishLevel);
}

void FinishLevelHandler::OnFinishLevel(const FinishSignal& signal) {
    if (_wasCalled) {
        Log::Warning(SecondCallWarning);
        return;
    }
    // Set before the wait starts, so a second signal during the delay is refused too.
    _wasCalled = true;
    if (!_wait) throw MissingObjectException("FinishLevelHandler: no WaitSystem on the system object");
    if (signal.IsWin) {
        _wait->WaitRoutine(_delayOnWin, this, [this, signal] {
            // Points are paid when the delay ends, just before the panel shows: a win with 50 adds
            // 50, one with 0 or less adds nothing.
            if (signal.AmountOfPoints > 0 && _money) _money->Add(signal.AmountOfPoints);
            if (_success) _success->Show(signal.ShowPoints, signal.AmountOfPoints);
        });
    } else {
        _wait->WaitRoutine(_delayOnLose, this, [this, signal] {
            // A loss passes false whatever ShowPoints says, and pays nothing.
            if (_fail) _fail->Show(false, signal.AmountOfPoints);
        });
    }
}

void FinishLevelHandler::OnPressReplay() {
    if (_leaving || !_sceneProgression) return;
    _leaving = true;
    _sceneProgression->ReloadScene();
}

void FinishLevelHandler::OnPressNext() {
    // _leaving is shared with OnPressReplay, so either button blocks both.
    if (_leaving || !_sceneProgression) return;
    _leaving = true;
    // Past the last level of the build list a random one is played.
    _sceneProgression->LoadNextScene(true);
}

bool FinishLevelHandler::Operation(std::string_view operation, bool run) {
    return Named(operation, run, {{"OnPressReplay", [this] { OnPressReplay(); }}, {"OnPressNext", [this] { OnPressNext(); }}});
}
