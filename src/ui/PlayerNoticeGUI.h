#pragma once
// Shows the messages the game posts for the player (PlayerNotice: a damaged save recovered, a save
// that cannot be written, a full disk) under the top row of the HUD, one at a time, each for
// Seconds of real time. Each shown message is also written to the event stream as "notice".
#include "platform/Component.h"

class GameObject;
class Text;

class PlayerNoticeGUI : public Component {
public:
    // Scene data.
    GameObject* _panel = nullptr;  // hidden while no message shows
    Text* _text = nullptr;

    static constexpr float Seconds = 6.f;

    void Start() override;
    void Update() override;
    bool IsShown() const { return _left > 0.f; }

private:
    void ShowNext();
    float _left = 0.f;
};
