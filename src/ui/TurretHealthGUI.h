#pragma once
// The health of the turret that matters right now, on the HUD: the one the player mans, or else the
// one that was hit last (for a few seconds after the hit). While the turret is being hit the
// caption turns to "GUN UNDER ATTACK!" and blinks, so a gunner knows boarders are at his back and a
// player on foot knows where to run.
#include <string>
#include <vector>

#include "platform/Component.h"

class GameObject;
class Image;
class Text;
class TrainWeapon;

class TurretHealthGUI : public Component {
public:
    // Scene data.
    GameObject* _panel = nullptr;  // hidden while no turret needs showing
    Image* _fill = nullptr;        // filled image: the health left
    Text* _caption = nullptr;

    static constexpr float WarnSeconds = 2.f;  // how long a hit keeps the warning up
    static constexpr const char* UnderAttack = "GUN UNDER ATTACK!";

    void Start() override;
    void Update() override;
    bool IsShown() const;
    bool IsWarning() const;
    const TrainWeapon* Shown() const;

private:
    struct Watched {
        Handle<TrainWeapon> turret;  // a turret destroyed with its carriage is skipped
        float health;
        float sinceHit;
    };
    std::vector<Watched> _turrets;
    Handle<TrainWeapon> _shown;
    float _shownSinceHit = 1e9f;
    float _time = 0.f;
};
