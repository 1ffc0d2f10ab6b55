#include "props/Button3D.h"

#include "platform/camera/Camera.h"
#include "platform/input/InputDevices.h"
#include "platform/physics/Collider.h"
#include "ui/View.h"

void Button3D::Awake() { _collider = GetComponent<Collider>(); }

void Button3D::Enable(std::function<void()> onClick, bool isPurchasable) {
    _isActive = true;
    if (isPurchasable) {
        if (_canBeBoughtView) _canBeBoughtView->Enable();
    } else if (_cannotBeBoughtView) {
        _cannotBeBoughtView->Enable();
    }
    // A new activation replaces the running one.
    _routine.Stop();
    _routine = StartRoutine(ButtonRoutine(std::move(onClick), isPurchasable));
}

void Button3D::Disable() {
    _isActive = false;
    if (_canBeBoughtView) _canBeBoughtView->Disable();
    if (_cannotBeBoughtView) _cannotBeBoughtView->Disable();
}

bool Button3D::PointerWentDown(Vec2& screen) {
    auto& in = InputDevices::Current();
    const auto& touches = in.touchscreen.touches();
    if (!touches.empty() && touches.front().began) {
        screen = touches.front().position;
        return true;
    }
    if (in.mouse.leftButton().wentDown) {
        screen = in.mouse.position();
        return true;
    }
    return false;
}

Routine Button3D::ButtonRoutine(std::function<void()> onClick, bool isPurchasable) {
    while (_isActive) {
        Camera* camera = Camera::main();
        if (camera) transform().LookAt(camera->transform().position());
        Vec2 screen;
        if (isPurchasable && camera && _collider && PointerWentDown(screen)) {
            RaycastHit hit;
            if (_collider->Raycast(camera->ScreenPointToRay(Vec3(screen, 0.f)), hit, 10000.f)) {
                if (onClick) onClick();
                co_return;
            }
        }
        co_await Wait::NextFrame();
    }
}
