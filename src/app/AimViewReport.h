#pragma once
// While the player aims a turret, reports twenty times a second where the crosshair is and where the
// nearest enemies on screen are, as "aim_view" events in window pixels (top-left origin), like
// button_shown: what a test driving the real window needs to drag the crosshair as a player would.
// Each target is the enemy's body, where a crosshair over it makes the turret aim at him.
class Scene;

class AimViewReport {
public:
    static constexpr float IntervalSeconds = 0.05f;
    static constexpr int MaxTargets = 3;

    // After a frame; only while the event stream is open.
    void AfterTick(Scene* scene);

private:
    float _next = 0.f;
};
