#pragma once
// "KILLS N" on the HUD while the train drives and on the end screens: the enemies killed this level.
#include "platform/Component.h"

class IEnemyManager;
class Text;
class View;

class KillCounterGUI : public Component {
public:
    // Scene data.
    View* _view = nullptr;
    Text* _text = nullptr;

    void Start() override;
    void Update() override;
    int Kills() const;

private:
    IEnemyManager* _enemies = nullptr;
    int _shownKills = -1;
};
