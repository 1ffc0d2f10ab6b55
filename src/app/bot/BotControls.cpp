#include "app/bot/BotControls.h"

#include "app/bot/ScreenReader.h"
#include "app/scenario/StickSteering.h"

bool BotControls::FinishTap() {
    if (!_tapped) return false;
    _input.PointerUp(*_tapped);
    _tapped.reset();
    return true;
}

bool BotControls::Tap(const std::string& path) {
    const std::optional<Vec2> at = ScreenReader::TapPoint(path);
    if (!at) return false;
    TapAt(*at);
    return true;
}

void BotControls::TapAt(Vec2 screen) {
    Release();
    _input.PointerDown(screen);
    _tapped = screen;
}

bool BotControls::WalkTo(Vec3 target, float radius) {
    const std::optional<Vec3> at = ScreenReader::PlayerPosition();
    if (!at) return false;
    Vec3 delta = target - *at;
    delta.y = 0.f;
    if (glm::length(delta) <= radius) {
        Stop();
        return true;
    }
    _input.SetJoystick(StickSteering::Towards(delta));
    return false;
}

void BotControls::Hold(Vec2 screen) {
    if (_held) _input.PointerMove(screen);
    else _input.PointerDown(screen);
    _held = screen;
}

void BotControls::Release() {
    if (_held) _input.PointerUp(*_held);
    _held.reset();
}
