#pragma once
// Bobs the floating tutorial arrow over its target and turns it slowly, so it catches the eye.
#include "platform/Component.h"

class TutorialArrow : public Component {
public:
    // Scene data: the moving part (a child of this object), in local units.
    Transform* _body = nullptr;
    float _height = 2.2f;     // rest height above the target
    float _amplitude = 0.35f;
    float _frequency = 1.6f;  // bobs per second
    float _turnSpeed = 90.f;  // degrees per second

    void Update() override;

private:
    void ReportOnScreen();
};
