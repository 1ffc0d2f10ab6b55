#pragma once
// A win or lose panel: shown with an optional earnings line and the level number; its button's
// collect action runs the scene-bound action.
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "platform/Handle.h"
#include "platform/SceneAction.h"
#include "platform/ui/Text.h"

class SceneProgression;

class FinishView : public InjectedMono {
public:
    // Scene data.
    Handle<GameObject> _earn;     // may be empty
    Handle<Text> _earnText;       // may be empty
    Handle<Text> _levelText;      // may be empty
    Handle<GameObject> _view;
    SceneAction _onPress;

    void DeclareInjection(InjectionPoints& in) override;
    void OnSyncStart() override;
    void Show(bool showEarn, int amountEarn);
    void OnCollect();
    bool Operation(std::string_view operation, bool run) override;

private:
    SceneProgression* _sceneProgression = nullptr;
};
