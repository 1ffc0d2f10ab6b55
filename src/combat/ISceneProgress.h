#pragma once
// What the world reads of the level progression: the number of the level being played (1 on a
// fresh save). The level's progression implements it; a weapon container unlocks its turrets by it.
class ISceneProgress {
public:
    virtual ~ISceneProgress() = default;
    virtual int TotalFinishedScenes() const = 0;
};
