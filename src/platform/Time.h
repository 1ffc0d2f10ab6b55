#pragma once
// Game clock, set by the engine at the start of each frame and each fixed step.
#include <cstdint>

class Time {
public:
    // Seconds of game time since the engine started, this frame's deltaTime included: the sum of
    // every frame's deltaTime so far (1/60 in the first frame of a 60 fps run, not 0). Constant
    // through the frame, fixed steps included.
    static float time() { return _time; }
    // Seconds covered by this frame (the fixed step inside FixedUpdate), clamped to maximumDeltaTime.
    static float deltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float unscaledDeltaTime() { return _deltaTime; }
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static float maximumDeltaTime() { return 0.333f; }
    static int64_t frameCount() { return _frameCount; }

private:
    friend class Engine;
    friend class TimeOverride;
    static inline float _time = 0.f;
    static inline float _deltaTime = 0.f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline int64_t _frameCount = 0;
    static inline bool _inFixedStep = false;
};

// Lets a unit test set the clock directly, without running an engine.
class TimeOverride {
public:
    static void Set(float time, float deltaTime) {
        Time::_time = time;
        Time::_deltaTime = deltaTime;
    }
    static void SetFrame(int64_t frame) { Time::_frameCount = frame; }
};
