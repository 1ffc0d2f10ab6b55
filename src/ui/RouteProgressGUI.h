#pragma once
// The route progress on the HUD during the drive: a bar that fills from where the drive started to
// the finish, with a marker for the train. Shown from the start of the defence phase until the level
// ends; hidden otherwise. While it shows it takes the place of `_replaces` (the level caption), so
// the top of the screen, where the chase is seen from a turret, stays clear.
#include "core/IGameState.h"
#include "platform/Component.h"

class ITrainController;
class Image;
class RectTransform;

class RouteProgressGUI : public Component, public IGameState {
public:
    // Scene data.
    GameObject* _view = nullptr;       // the bar's root
    Image* _fill = nullptr;            // a horizontally filled image
    RectTransform* _marker = nullptr;  // moves along the bar (anchored at its left end)
    float _barStart = 0.f;             // marker x at the start, canvas units
    float _barWidth = 600.f;           // how far the marker travels to the finish
    GameObject* _replaces = nullptr;   // hidden while the bar shows; may be empty

    void Start() override;
    void Update() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}

    // 0 at the drive's start, 1 at the finish, clamped.
    float Progress() const;

private:
    ITrainController* _train = nullptr;
    float _startZ = 0.f;
    float _finishZ = 0.f;
    bool _driving = false;
};
