#pragma once
// Boarding permission of one zombie, handed out by the spawner.
#include "util/EnumNames.h"

NAMED_ENUM(TrainAttackState,
    Run,            // not yet up behind the train (a new or dead zombie)
    ReadyToAttack,  // waiting behind the rear marker for permission
    AttackTrain     // permitted: boarding or riding the train until it dies
);
