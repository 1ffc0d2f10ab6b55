#pragma once
// The spawner as other code sees it: how many enemies are alive, and the kills so far.
#include <cstddef>

struct Prefab;

class IEnemyManager {
public:
    virtual ~IEnemyManager() = default;
    virtual int AliveEnemiesCount() const = 0;
    // Living instances of one template.
    virtual int AliveCount(const Prefab& prefab) const = 0;
    // Enemies killed since the level started.
    virtual int KillsCount() const = 0;
    // Zombies allowed to board that are boarding or riding the train.
    virtual int AttackTrainCount() const = 0;
};
