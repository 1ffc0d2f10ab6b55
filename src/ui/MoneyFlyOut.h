#pragma once
// A money change flies out of the counter: "-150" (red) or "+2" (yellow) drops from where its label
// stands and fades.
// Changes that come while one is still flying add up into one label.
#include <cstdint>

#include "core/SubSignal.h"
#include "platform/Component.h"
#include "save/PlayerMoney.h"

struct OnUpdateMoney;
class Text;

class MoneyFlyOut : public Component, public SubSignal {
public:
    // Scene data.
    Text* _label = nullptr;    // hidden between fly-outs; moves by its transform's local position
    float _distance = 140.f;   // canvas units it drops

    static constexpr float Seconds = 0.9f;

    void DeclareSignals(SignalHandlers& h) override;
    void Start() override;
    void OnMoney(const OnUpdateMoney& data);

private:
    Routine FlyRoutine();
    // The balance changes are measured from: the first the counter shows.
    void TakeBaseline();
    PlayerMoney _playerMoney{SaveMode::Temporary};
    int _lastMoney = 0;
    bool _hasBaseline = false;
    int64_t _flyingSum = 0;  // changes add up beyond 32 bits without overflow
    bool _flying = false;
    RoutineHandle _routine;
};
