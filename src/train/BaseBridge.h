#pragma once
// A bridge piece between the station and the train that slides open and shut.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"

class BaseBridge : public Component {
public:
    // Scene data.
    Vec3 _finalLocalPosition{-1.84f, 1.35f, 4.59f};  // local position of the open bridge

    // While true, Open and Close do nothing (the tutorials hold the bridge).
    bool Freeze = false;

    void Start() override;
    // Slides to the open position in 1 s, from wherever the bridge stands.
    void Open();
    // Slides back to the shut position in 0.5 s.
    void Close();
    bool Operation(std::string_view operation, bool run) override;

private:
    void MoveTo(Vec3 target, float duration);
    Tween _tween;
    Vec3 _startPosition{0.f};
};
