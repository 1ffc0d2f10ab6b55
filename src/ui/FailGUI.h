#pragma once
// The fail screen: says what happened (the player died, or the train was lost), shows the number of
// the lost level and what the player did in it (kills, money earned on the drive, which he keeps);
// its button reloads the level.
#include "core/SubSignal.h"
#include "platform/Component.h"

struct FailGUIData;
class Button;
class LevelSummary;
class SceneProgression;
class Text;
class View;

class FailGUI : public Component, public SubSignal {
public:
    // Scene data.
    View* _view = nullptr;
    Button* _button = nullptr;
    Text* _levelText = nullptr;
    Text* _titleText = nullptr;   // PlayerDiedTitle or TrainLostTitle
    Text* _causeText = nullptr;   // the line under the title
    Text* _killsText = nullptr;   // "KILLS {0}"
    Text* _earnedText = nullptr;  // "EARNED ${0} - YOURS TO KEEP"

    static constexpr const char* PlayerDiedTitle = "YOU DIED";
    static constexpr const char* PlayerDiedCause = "THE ZOMBIES GOT YOU";
    static constexpr const char* TrainLostTitle = "TRAIN LOST";
    static constexpr const char* TrainLostCause = "THE DRIVE WAS LOST";

    void DeclareSignals(SignalHandlers& h) override;
    // Named like the win screen's handler.
    void OnEnableWonGUI(const FailGUIData& data);
    void Awake() override;

private:
    SceneProgression* _sceneProgression = nullptr;
    LevelSummary* _summary = nullptr;
};
