#pragma once
// A buy button standing in the world: shows a can-buy or cannot-buy look, faces the camera and, when
// buying is allowed, calls its action when a tap's camera ray meets its own collider (with the
// purchase sound). A tap on a button that cannot buy shakes its look, shows `_deniedView` (its text
// says why: "NOT ENOUGH MONEY" unless the activation gives another reason) for DeniedSeconds and
// plays the refusal sound; it never calls the action.
// However far the camera is and whatever the screen's shape, the button grows so that its face is at
// least `_minScreenDp` tall and wide on screen (a finger's target); buttons side by side grow apart
// from their `_layoutCentre` with it, so they never overlap.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Screen.h"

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
    TextRenderer* _cannotBuyNote = nullptr;  // the cannot-buy look's second line (its price); may be empty
    Vec2 _faceSize{1.3f, 0.6f};  // a look's face in local units, before the button's own scale
    float _minScreenDp = Screen::MinTouchTargetDp;
    bool _keepsSpacing = false;  // with neighbours: its offset from `_layoutCentre` grows with it
    Vec3 _layoutCentre{0.f};     // in the parent's local space

    static constexpr float DeniedSeconds = 1.2f;
    static constexpr float ShakeSeconds = 0.35f;
    static constexpr float ShakeAmplitude = 0.12f;  // world units, sideways
    static constexpr float MaxGrowth = 4.f;  // a button far away stays a button, not a wall

    bool IsActive() const { return _isActive; }

    void Awake() override;
    // The look and the permission are fixed for this activation; `deniedReason`, when given, replaces
    // the refusal's usual text for it, and `cannotBuyNote` the cannot-buy look's second line.
    void Enable(std::function<void()> onClick, bool isPurchasable, const std::string& deniedReason = {},
                const std::string& cannotBuyNote = {});
    void Disable();
    // Grows the button for this camera and screen (the routine does it every frame while shown).
    void KeepReadable(const Camera& camera);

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
    std::string _usualNote;    // the cannot-buy note the scene gave
    Vec3 _restPosition{0.f};   // the local position the scene gave
};
