#pragma once
// The start-train panel, shown while the player stands in the start zone. The Space key presses its
// button (a gamepad's A too), and only while the panel is shown (so the train never leaves without the player).
#include "core/SubSignal.h"
#include "platform/Component.h"

struct StartTrainButtonData;
class Button;
class View;

class StartTrainGUI : public Component, public SubSignal {
public:
    // Scene data.
    View* _view = nullptr;
    Button* _startTrainButton = nullptr;

    void DeclareSignals(SignalHandlers& h) override;
    void EnableButton(const StartTrainButtonData& data);
    void Update() override;
};
