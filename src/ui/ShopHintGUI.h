#pragma once
// Under the money counter while the player shops at the station: how many of the offers shown there
// the money covers ("YOU CAN BUY 3"), or, when none, how much more the cheapest one needs ("SAVE 120
// FOR THE NEXT"). A thrifty player sees what the money is for; a spender sees what to save for.
// Counts the carriages, platforms and weapon places on sale this phase. Hidden outside the upgrade phase.
#include <string>

#include "core/IGameState.h"
#include "platform/Component.h"
#include "save/PlayerMoney.h"

class Text;

class ShopHintGUI : public Component, public IGameState {
public:
    // Scene data.
    Text* _label = nullptr;
    GameObject* _view = nullptr;  // shown only while shopping

    void Start() override;
    void Update() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState state) override;

    struct Offers {
        int affordable = 0;
        int cheapestOutOfReach = 0;  // 0: nothing left out of reach
    };
    // The offers on sale now against the money.
    Offers Count() const;
    // The line for those offers; empty when nothing is on sale.
    static std::string Line(const Offers& offers, int money);

private:
    void Refresh();
    bool _shopping = false;
    float _nextRefresh = 0.f;
    PlayerMoney _playerMoney{SaveMode::Temporary};
};
