#pragma once
// A buy button standing in the world: shows a can-buy or cannot-buy look, faces the camera and, when
// buying is allowed, calls its action when a tap's camera ray meets its own collider (with the
// purchase sound). A tap on a button that cannot buy shakes its look, shows `_deniedView` (its text
// says why: "NOT ENOUGH MONEY" unless the activation gives another reason) for DeniedSeconds and
// plays the refusal sound; it never calls the action.
#include <functional>
#include <string>

#include "platform/Component.h"

class Camera;
class Collider;
class TextRenderer;
class View;

class Button3D : public Component {
public:
    // Scene data.
    View* _canBeBoughtView = nullptr;
    View* _cannotBeBoughtView = nullptr;
    View* _deniedView = nullptr;  // may be empty
    TextRenderer* _deniedText = nullptr;  // in the denied view; may be empty

    static constexpr float DeniedSeconds = 1.2f;
    static constexpr float ShakeSeconds = 0.35f;
    static constexpr float ShakeAmplitude = 0.12f;  // world units, sideways

    bool IsActive() const { return _isActive; }

    void Awake() override;
    // The look and the permission are fixed for this activation; `deniedReason`, when given, replaces
    // the refusal's usual text for it.
    void Enable(std::function<void()> onClick, bool isPurchasable, const std::string& deniedReason = {});
    void Disable();

private:
    Routine ButtonRoutine(std::function<void()> onClick, bool isPurchasable);
    // The cannot-buy look shakes sideways and the refusal shows for a moment.
    Routine DeniedRoutine();
    void HideDenied();
    // Tells the event stream where the button is when that changed by a few pixels.
    void ReportScreenPoint(const Camera& camera);
    // The primary pointer went down this frame; its screen position in `screen`.
    static bool PointerWentDown(Vec2& screen);
    bool OnScreen(const Camera& camera) const;

    bool _isActive = false;
    Collider* _collider = nullptr;
    RoutineHandle _routine;
    RoutineHandle _denied;
    Vec3 _lookRest{0.f};  // the cannot-buy look's place, where each shake ends
    Vec2 _reported{-1e9f};  // screen point of the last button_shown event
    std::string _usualDenial;  // the denied text the scene gave
};
