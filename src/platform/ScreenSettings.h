#pragma once
// Device screen settings that game code sets and the host applies (screensaver, the renderer's
// shadows, the frame cap). One per engine; the host reads it every frame and applies changes.
#include <cstdint>

#include "platform/Engine.h"

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };  // All: hard and soft shadows

class ScreenSettings : public EngineModule {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // The settings of the running engine (a process-wide fallback when there is none).
    static ScreenSettings& Current();

    int sleepTimeout() const { return _sleepTimeout; }
    ShadowQuality shadows() const { return _shadows; }
    // Frames per second the host aims for; -1 lets the platform decide.
    int targetFrameRate() const { return _targetFrameRate; }
    // Increases with every change, so the host applies only what changed.
    uint64_t revision() const { return _revision; }

    void SetSleepTimeout(int value);
    void SetShadows(ShadowQuality value);
    void SetTargetFrameRate(int value);

private:
    int _sleepTimeout = SystemSetting;
    ShadowQuality _shadows = ShadowQuality::All;
    int _targetFrameRate = -1;
    uint64_t _revision = 0;
};
