#pragma once
// The level's state machine. For now it owns the frame updater: it empties the Updater at its
// creation and ticks it once per frame, the only place the tick runs.
#include "platform/Component.h"

class GameManager : public Component {
public:
    void Awake() override;
    void Update() override;
};
