#pragma once
// Past the tutorials nobody shows the way to START. Once the player has bought something in this
// upgrade phase, or the money covers nothing on sale, the tutorial's arrow floats over the start
// zone (the direction indicator points there while it is out of view) and, once the player stands
// on the start zone, the hand shows the START button. It keeps out of the way while a level
// tutorial runs, and ends with the upgrade phase.
#include "core/IGameState.h"
#include "platform/Component.h"
#include "save/PlayerMoney.h"

class DirectionIndicator;
class ITutorialGUI;
class LevelTutorial;
class ShopHintGUI;
class TutorialCaption;
class View;

class StartGuide : public Component, public IGameState {
public:
    // Scene data.
    View* _arrow = nullptr;
    GameObject* _startTrainZone = nullptr;
    GameObject* _startTrainView = nullptr;    // the start-train panel, active while the player stands in the zone
    GameObject* _startTrainButton = nullptr;  // a screen element
    TutorialCaption* _caption = nullptr;      // may be empty

    enum class Stage { Idle, Waiting, Pointing, OnZone };
    Stage CurrentStage() const { return _stage; }

    void Start() override;
    void Update() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState state) override;

private:
    // Bought something this phase, or nothing on sale is affordable.
    bool Wanted() const;
    bool TutorialRuns() const;
    void Enter(Stage stage);
    void PointAtZone();
    void HideAll();

    Stage _stage = Stage::Idle;
    int _moneyAtStart = 0;
    PlayerMoney _playerMoney{SaveMode::Temporary};
    DirectionIndicator* _indicator = nullptr;
    ITutorialGUI* _hand = nullptr;
    const ShopHintGUI* _shop = nullptr;
    const LevelTutorial* _tutorial = nullptr;  // the level's own, if it has one; lives with the scene
};
