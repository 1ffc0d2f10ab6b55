#pragma once
// A buy button standing in the world: shows a can-buy or cannot-buy look, faces the camera and, when
// buying is allowed, calls its action when a tap's camera ray meets its own collider.
#include <functional>

#include "platform/Component.h"

class Camera;
class Collider;
class View;

class Button3D : public Component {
public:
    // Scene data.
    View* _canBeBoughtView = nullptr;
    View* _cannotBeBoughtView = nullptr;

    bool IsActive() const { return _isActive; }

    void Awake() override;
    // The look and the permission are fixed for this activation.
    void Enable(std::function<void()> onClick, bool isPurchasable);
    void Disable();

private:
    Routine ButtonRoutine(std::function<void()> onClick, bool isPurchasable);
    // The primary pointer went down this frame; its screen position in `screen`.
    static bool PointerWentDown(Vec2& screen);

    bool _isActive = false;
    Collider* _collider = nullptr;
    RoutineHandle _routine;
};
