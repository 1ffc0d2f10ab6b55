#pragma once
// The zombie's animation driver: each call starts its animation and returns at once.
#include <string_view>

#include "platform/Component.h"

class UniversalEnemyAnimator : public Component {
public:
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Attack = "Attack";
    static constexpr std::string_view Death = "Death";
    static constexpr std::string_view Jump = "Jump";

    virtual void SetRun() = 0;
    virtual void SetIdle() = 0;
    virtual void SetAttack() = 0;
    virtual void SetJump() = 0;
    virtual void SetDeath() = 0;
};
