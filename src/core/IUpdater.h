#pragma once
// An object ticked once per frame by the Updater while it is added.
class IUpdater {
public:
    virtual ~IUpdater() = default;
    // deltaTime: seconds covered by this frame.
    virtual void GlobalUpdate(float deltaTime) = 0;
};
