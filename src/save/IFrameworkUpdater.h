#pragma once
// A per-frame tick of the framework's time service (separate from the game's IUpdater).
class IFrameworkUpdater {
public:
    virtual ~IFrameworkUpdater() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};
