#pragma once
// Applies what game code asked of the screen: screensaver, shadows, frame cap.
#include <cstdint>

class SceneRenderer;
class ScreenSettings;

class ScreenSettingsApplier {
public:
    static constexpr int DefaultFrameRate = 60;

    explicit ScreenSettingsApplier(SceneRenderer& renderer) : _renderer(renderer) {}
    // Does nothing while the settings have not changed since the last call.
    void Apply(const ScreenSettings& s);
    int frameRate = DefaultFrameRate;

private:
    SceneRenderer& _renderer;
    uint64_t _revision = ~0ull;
};
