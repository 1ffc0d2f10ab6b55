#pragma once
// The player's own health on the HUD, from the station to the end of the drive: a bar and
// "HP {0}/{1}" (whole points, rounded up, so a living player never reads 0).
#include "platform/Component.h"
#include "platform/Handle.h"

class HealthManager;
class Image;
class Text;

class PlayerHealthGUI : public Component {
public:
    // Scene data.
    GameObject* _panel = nullptr;  // hidden in the intro and on the end screens
    Image* _fill = nullptr;        // filled image: the health left
    Text* _text = nullptr;

    void Start() override;
    void Update() override;
    bool IsShown() const;

private:
    Handle<HealthManager> _health;
    int _shownHealth = -1;
    int _shownTotal = -1;
};
