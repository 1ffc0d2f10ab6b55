#pragma once
// A label with the player-facing level number: "LEVEL 3", or "3" without the prefix.
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"

class SceneProgression;
class Text;

class LevelText : public InjectedMono {
public:
    // Scene data.
    bool _usePrefix = true;

    void DeclareInjection(InjectionPoints& in) override;
    void OnSyncStart() override;

private:
    SceneProgression* _sceneProgression = nullptr;
    Text* _text = nullptr;
};
