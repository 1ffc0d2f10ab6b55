/*
 * Turns the bot's wishes into stick and pointer input, frame by frame. A tap and a held finger are
 * tracked apart: starting a tap lifts the held finger, and FinishTap lifts the tap a frame later.
 * WalkTo steers by the player's shown position and records the nearest approach, from which Stuck
 * tells a blocked walk.
 */
#include "app/bot/BotControls.h"

#include "app/bot/ScreenReader.h"
#include "app/scenario/StickSteering.h"
#include "platform/Time.h"

namespace {
constexpr float StuckProgress = 0.1f;  // metres a walk must gain ...
constexpr double StuckTime = 2.0;      // ... in this time, or it is blocked
}  // namespace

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
    const float distance = glm::length(delta);
    const double now = Time::time();
    // A new target, arrival or a gain of over 0.1 m restarts the clock: from a nearest of 5.0 m,
    // 4.95 leaves it running and 4.85 resets it.
    if (glm::length(target - _walkTarget) > 0.01f || distance < _nearest - StuckProgress || distance <= radius) {
        _walkTarget = target;
        _nearest = distance;
        _nearestAt = now;
    }
    if (distance <= radius) {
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

bool BotControls::Stuck(Vec3 target) const {
    // The clock belongs to the last walk's target, so another target gives false.
    return glm::length(target - _walkTarget) <= 0.01f && Time::time() - _nearestAt > StuckTime;
}
