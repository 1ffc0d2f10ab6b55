#pragma once
// The tutorial hand on the HUD. It registers as ITutorialGUI; the level tutorials place it over the
// button to press. A world target is projected through the main camera every frame, so the hand
// follows the button while the camera moves.
#include "core/IGameService.h"
#include "platform/Component.h"
#include "tutorial/ITutorialGUI.h"

class Camera;
class RectTransform;
class View;

class TutorialGUI : public Component, public ITutorialGUI, public IGameService {
public:
    // Scene data: the hand's view; its RectTransform's pivot is the fingertip.
    View* _hand = nullptr;

    void Register() override;
    void Enable(Vec3 globalPosition, bool toScreen) override;
    void Disable() override;
    void LateUpdate() override;

    bool IsShown() const;
    // Where the fingertip points, screen pixels.
    Vec2 ScreenPoint() const;

private:
    void Place();
    bool _convertToScreen = false;
    Vec3 _globalPosition{0.f};
    Camera* _camera = nullptr;
};
