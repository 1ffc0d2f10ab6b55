/*
 * Plays the turret commands, each called once per frame until it returns something other than
 * Running. Seat walks the player to the turret and taps its button; Aim drags the crosshair onto a
 * target with a held finger; Fire holds the trigger and keeps tracking that target. The target,
 * the finger's state and the last release frame are kept between calls, so Fire goes on with what
 * Aim chose. A finger put down must be lifted through the same object, and Release does this for
 * the drag.
 */
#include "app/scenario/TurretScenarioSteps.h"

#include "app/scenario/StickSteering.h"
#include "characters/player/PlayerController.h"
#include "combat/HealthManager.h"
#include "combat/IDamageableFinder.h"
#include "combat/TrainWeapon.h"
#include "core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/AimingGUI.h"
#include "ui/ButtonGUI.h"
#include "ui/InteractionUi.h"

namespace {
// The crosshair covers a target within this many pixels; a drag moves it at most this far a frame.
constexpr float CoverPixels = 14.f;
constexpr float DragStep = 40.f;
// Inside the turret's zone, which is 2.6 wide.
constexpr float SeatReach = 1.15f;

Scene* ActiveScene() {
    Engine* e = Engine::Current();
    return e ? e->scene() : nullptr;
}

// Found by its component, not by the tag or name the runner uses for walking.
PlayerController* Player() {
    Scene* scene = ActiveScene();
    return scene ? scene->FindFirst<PlayerController>() : nullptr;
}

// `screen` is written whenever there is a camera, even on false, so its value counts only when the
// result is true.
bool OnScreen(Vec3 world, Vec2& screen) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    const Vec3 p = camera->WorldToScreenPoint(world);
    screen = {p.x, p.y};
    return p.z > 0.f && p.x >= 0.f && p.y >= 0.f && p.x <= Camera::screenWidth() && p.y <= Camera::screenHeight();
}

// Where the turret aims at a target: the ground under it.
Vec3 Ground(const HealthManager& h) {
    Vec3 p = h.AimPosition();
    p.y = 0.f;
    return p;
}
}  // namespace

// Each call checks the goal first, then the time limit, then walks or taps. The stick is set to
// zero on the way out of the walk, so the player does not drift off the turret.
TurretScenarioSteps::Result TurretScenarioSteps::Seat(const ScenarioStep& s, int frame, float elapsed,
                                                     std::string& problem) {
    Scene* scene = ActiveScene();
    GameObject* go = scene ? scene->Find(s.target) : nullptr;
    TrainWeapon* turret = go ? go->GetComponent<TrainWeapon>() : nullptr;
    PlayerController* player = Player();
    if (!turret || !player) {
        problem = !go ? "no object " + s.target + " in the scene" : !turret ? s.target + " is no turret" : "no player";
        return Result::Failed;
    }
    // Tested before anything else, so a player who already sits there finishes at once.
    if (turret->User() == player) {
        _input.SetJoystick(Vec2(0.f));
        return Result::Done;
    }
    if (elapsed > 60.f) {
        _input.SetJoystick(Vec2(0.f));
        problem = "the player did not take the turret in 60 s" +
                  std::string(go->activeInHierarchy() ? "" : " (the turret is not installed)");
        return Result::Failed;
    }
    const Vec3 delta = go->transform().position() - player->transform().position();
    // Height is dropped: an offset of (1, 5, 0.5) measures about 1.12 and is close enough to tap.
    if (glm::length(Vec3(delta.x, 0.f, delta.z)) > SeatReach) {
        _input.SetJoystick(StickSteering::Towards(delta));
        return Result::Running;
    }
    // Repeated each frame in the zone, which stops the walk as soon as the player arrives.
    _input.SetJoystick(Vec2(0.f));
    // In the zone: tap the interaction button the turret lends, once it is shown.
    if (_fingerDown) {
        // The press from an earlier call ends here, at the same point, one frame after it began.
        _input.PointerUp(_tapPoint);
        _fingerDown = false;
        return Result::Running;
    }
    auto* lending = scene->FindFirst<InteractionUi>();
    ButtonGUI* button = lending ? lending->ButtonOf(go) : nullptr;
    auto* rect = button ? button->gameObject()->GetComponent<RectTransform>() : nullptr;
    // Presses start only on frames divisible by ten. If the press on frame 20 is lifted on 21
    // without effect, the next try comes on 30, which leaves the game time to react.
    if (!rect || !button->gameObject()->activeInHierarchy() || frame % 10 != 0) return Result::Running;
    _tapPoint = rect->ScreenRect().center();
    _input.PointerDown(_tapPoint);
    _fingerDown = true;
    return Result::Running;
}

// False with an empty `problem` means nothing suitable right now and the caller may try again; a
// filled `problem` means waiting will not help.
bool TurretScenarioSteps::PickTarget(const std::string& name, std::string& problem) {
    // Remembered beyond this call, because Fire may switch targets only in this mode.
    _nearest = name == "nearest";
    _target.Reset();
    Scene* scene = ActiveScene();
    if (!scene) return false;
    if (!_nearest) {
        GameObject* go = scene->Find(name);
        HealthManager* h = go ? go->GetComponent<HealthManager>() : nullptr;
        if (!h) problem = go ? name + " has no health to aim at" : "no object " + name + " in the scene";
        _target = h;
        return h != nullptr;
    }
    IDamageableFinder* finder = ServiceLocator::TryGetCurrent<IDamageableFinder>();
    PlayerController* player = Player();
    if (!finder || !player) return false;
    const Vec3 from = player->transform().position();
    for (IDamageable* d : finder->GetAllInRange(DamageableType::Enemy, from, 1000.f, true, false)) {
        auto* h = dynamic_cast<HealthManager*>(d);
        Vec2 screen;
        // The first enemy in the finder's order whose ground point is on screen is taken; those
        // outside the view are passed over, as the crosshair cannot reach them.
        if (h && OnScreen(Ground(*h), screen)) {
            _target = h;
            return true;
        }
    }
    return false;
}

// Turns false once the target is gone, dead, hidden or off screen, which is what makes the callers
// look for another.
bool TurretScenarioSteps::TargetScreenPoint(Vec2& screen) const {
    HealthManager* h = _target.Get();
    return h && h->IsAlive() && h->gameObject()->activeInHierarchy() && OnScreen(Ground(*h), screen);
}

// Moves the finger one step and tells whether the crosshair was already close enough at the start
// of this call. It does nothing unless aiming is active.
bool TurretScenarioSteps::DragCrosshairTowards(Vec2 screen) {
    Scene* scene = ActiveScene();
    auto* aiming = scene ? scene->FindFirst<AimingGUI>() : nullptr;
    if (!aiming || !aiming->IsAiming()) return false;
    const Vec2 cross = Vec2(aiming->ScreenPosition());
    const Vec2 gap = screen - cross;
    if (!_fingerDown) {
        // A finger lifted this frame cannot go down again before the next.
        if (Time::frameCount() == _releasedFrame) return false;
        // The drag moves the crosshair by the finger's motion, wherever the finger goes down.
        _finger = cross;
        _input.PointerDown(_finger);
        _fingerDown = true;
        // No drag is needed if the crosshair already covers the target when the finger goes down.
        return glm::length(gap) <= CoverPixels;
    }
    const float length = glm::length(gap);
    // A gap of 100 pixels moves the finger 40, a gap of 25 moves it the full 25. Below half a
    // pixel it rests.
    if (length > 0.5f) _finger += length > DragStep ? gap / length * DragStep : gap;
    _input.PointerMove(_finger);
    return length <= CoverPixels;
}

void TurretScenarioSteps::Release() {
    if (_fingerDown) _input.PointerUp(_finger);
    _fingerDown = false;
    // Noted so that the next drag waits for a later frame before pressing again.
    _releasedFrame = Time::frameCount();
}

TurretScenarioSteps::Result TurretScenarioSteps::Aim(const ScenarioStep& s, int, float elapsed, std::string& problem) {
    Vec2 screen;
    // The short circuit keeps the current target while it can be seen; a new one is picked only
    // after it is lost, then checked in the same frame.
    if (!TargetScreenPoint(screen) && !(PickTarget(s.target, problem) && TargetScreenPoint(screen))) {
        // A named object that is missing fails at once, while an empty screen gets 30 s for an
        // enemy to appear.
        if (!problem.empty() || elapsed > 30.f) {
            Release();
            if (problem.empty()) problem = "nothing to aim at on screen in 30 s";
            return Result::Failed;
        }
        return Result::Running;
    }
    if (DragCrosshairTowards(screen)) {
        // Lifts the finger but keeps the target, so a following fire step can track it.
        Release();
        return Result::Done;
    }
    if (elapsed > 10.f) {
        Release();
        problem = "the crosshair did not reach the target in 10 s (is the player seated at a turret?)";
        return Result::Failed;
    }
    return Result::Running;
}

TurretScenarioSteps::Result TurretScenarioSteps::Fire(const ScenarioStep& s, int, float elapsed, std::string& problem) {
    // Checked before pressing, so "fire 0" does not hold the trigger at all.
    if (elapsed >= s.number) {
        _input.SetKey("space", false);
        Release();
        return Result::Done;
    }
    // The result is ignored on purpose of input without keys: on a touch screen the held finger
    // fires instead.
    _input.SetKey("space", true);
    Vec2 screen;
    // A lost target is replaced only in nearest mode; a named one is not swapped for another.
    // `problem` has no effect here, as Fire does not return Failed.
    if (!TargetScreenPoint(screen) && _nearest) PickTarget("nearest", problem);
    if (TargetScreenPoint(screen)) DragCrosshairTowards(screen);
    else if (!_fingerDown) {
        // Nothing to track: a finger held still on the crosshair keeps the trigger down.
        Scene* scene = ActiveScene();
        if (auto* aiming = scene ? scene->FindFirst<AimingGUI>() : nullptr) DragCrosshairTowards(Vec2(aiming->ScreenPosition()));
    }
    return Result::Running;
}
