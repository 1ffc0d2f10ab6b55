#pragma once
// The fail screen: shows the number of the lost level; its button reloads the level.
#include "core/SubSignal.h"
#include "platform/Component.h"

struct FailGUIData;
class Button;
class SceneProgression;
class Text;
class View;

class FailGUI : public Component, public SubSignal {
public:
    // Scene data.
    View* _view = nullptr;
    Button* _button = nullptr;
    Text* _levelText = nullptr;

    void DeclareSignals(SignalHandlers& h) override;
    // Named like the win screen's handler.
    void OnEnableWonGUI(const FailGUIData& data);
    void Awake() override;

private:
    SceneProgression* _sceneProgression = nullptr;
};
