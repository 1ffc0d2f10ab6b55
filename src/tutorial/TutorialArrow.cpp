/*
 * Derives the body's height and turn from the clock alone, so no error builds up between frames.
 */
#include "tutorial/TutorialArrow.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"

void TutorialArrow::Update() {
    if (!_body) return;
    const float t = Time::time();
    const float phase = 2.f * 3.14159265f * _frequency * t;
    _body->SetLocalPosition({0.f, _height + _amplitude * std::sin(phase), 0.f});
    // At 90 degrees per second, t = 5 gives 450, wrapped to 90.
    _body->SetLocalEulerAngles({0.f, std::fmod(_turnSpeed * t, 360.f), 0.f});
}
