#pragma once
// An enemy that boards the train only with the spawner's permission (the zombie; not the tank).
#include "enemies/TrainAttackState.h"

class ITrainJump {
public:
    virtual ~ITrainJump() = default;
    virtual TrainAttackState AttackTrainState() const = 0;
    virtual void SetAttackTrainState(TrainAttackState state) = 0;
};
