#pragma once
// An object ticked once per frame by the Updater while it is added.
class IUpdater {
public:
    IUpdater() = default;
    // A copy is not in the Updater's list, whatever the original is.
    IUpdater(const IUpdater&) {}
    IUpdater& operator=(const IUpdater&) { return *this; }
    virtual ~IUpdater() = default;
    // deltaTime: seconds covered by this frame.
    virtual void GlobalUpdate(float deltaTime) = 0;

private:
    friend class Updater;
    int _updaterSlot = -1;  // position of this object's entry in the Updater's list; -1 when none
};
