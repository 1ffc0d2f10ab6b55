#pragma once
// The win screen: shows the level's money reward and what the player did this level (kills, money
// earned on the drive); its button runs the level's continue action, which pays that reward, saves
// and loads the next level.
#include <memory>

#include "core/SubSignal.h"
#include "level/LevelMoneyReward.h"
#include "platform/Component.h"

struct WonGUIData;
class Button;
class LevelSummary;
class SceneProgression;
class Text;
class View;

class WinGUI : public Component, public SubSignal {
public:
    // Scene data.
    View* _view = nullptr;
    Button* _button = nullptr;
    Text* _moneyText = nullptr;
    std::shared_ptr<const LevelMoneyReward> _rewardsConfigs;
    Text* _killsText = nullptr;   // "KILLS {0}"
    Text* _earnedText = nullptr;  // "EARNED ${0}"

    void DeclareSignals(SignalHandlers& h) override;
    void OnEnableWonGUI(const WonGUIData& data);
    void Awake() override;

private:
    int Reward() const;
    SceneProgression* _sceneProgression = nullptr;
    LevelSummary* _summary = nullptr;
    bool _continued = false;
};
