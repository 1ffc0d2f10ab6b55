#pragma once
// The money counter; refreshed at the first frame and on every OnUpdateMoney signal.
#include "core/SubSignal.h"
#include "platform/Component.h"
#include "save/PlayerMoney.h"

struct OnUpdateMoney;
class Text;

class MoneyGUI : public Component, public SubSignal {
public:
    // Scene data.
    Text* _moneyText = nullptr;

    void DeclareSignals(SignalHandlers& h) override;
    void UpdateUi(const OnUpdateMoney& data);
    void Start() override;

private:
    void Refresh();
    PlayerMoney _playerMoney{SaveMode::Temporary};
};
