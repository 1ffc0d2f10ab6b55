#pragma once
// The component of the first scene (build index 0): prepares the device (never sleep, hard and
// soft shadows, then a 60 fps target, a frame apart) and jumps to the saved level.
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"

class SceneProgression;

class FirstScene : public InjectedMono {
public:
    static constexpr int TargetFrameRate = 60;

    void DeclareInjection(InjectionPoints& in) override;
    void Start() override;
    void Init() {}

private:
    Routine StartSequence();

    SceneProgression* _sceneProgression = nullptr;
};
