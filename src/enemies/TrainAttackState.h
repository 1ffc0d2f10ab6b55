#pragma once
// Boarding permission of one zombie, handed out by the spawner.
#include <array>
#include <cstdint>
#include <string_view>

#include "save/EnumNames.h"

enum class TrainAttackState : int32_t {
    Run = 0,            // not yet up behind the train (a new or dead zombie)
    ReadyToAttack = 1,  // waiting behind the rear marker for permission
    AttackTrain = 2,    // permitted: boarding or riding the train until it dies
};

template <>
struct EnumTraits<TrainAttackState> {
    static constexpr std::array<std::string_view, 3> Names{"Run", "ReadyToAttack", "AttackTrain"};
};
