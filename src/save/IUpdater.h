#pragma once
// The framework's per-frame tick, ticked by a TimeService (a separate interface from the game's
// own ::IUpdater of the frame updater).
namespace Framework {
class IUpdater {
public:
    virtual ~IUpdater() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};
}  // namespace Framework
