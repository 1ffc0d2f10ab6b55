#pragma once
// Owns the train's boarding markers and hands them to enemies. At the start of the defence phase it
// keeps only the jump points grouped with the rearmost take-off spot, the active center points and
// the rearmost active last point.
#include <vector>

#include "core/IGameService.h"
#include "core/IGameState.h"
#include "platform/Component.h"
#include "train/ITrainJumpPositions.h"

class TrainJumpPoints : public Component, public ITrainJumpPositions, public IGameService, public IGameState {
public:
    // Scene data.
    std::vector<TrainJumpPoint*> _jumpPoints;
    std::vector<TrainLastPoint*> _lastPoints;
    std::vector<TrainCenterPoint*> _centerPoints;

    TrainJumpPoint* GetJumpPoint() override;
    TrainCenterPoint* GetCenterPoint() override;
    TrainJumpPoint* GetJumpPoint(Vec3 position) override;
    TrainLastPoint* GetLastPoint() override;

    void Register() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState state) override;
    void Start() override;
    // Authoring: refills the three lists from this object and its children, inactive ones included.
    void Fix();

    const std::vector<TrainJumpPoint*>& AvailableJumpPoints() const { return _availableJumpPoints; }
    const std::vector<TrainCenterPoint*>& AvailableCenterPoints() const { return _availableCenterPoints; }

private:
    void SelectAvailable();
    // Enemies may ask before this component hears of the defence phase (the spawner's first tick
    // runs inside the same notification): the markers are then chosen at the first request.
    void EnsureSelected();

    std::vector<TrainJumpPoint*> _availableJumpPoints;
    std::vector<TrainCenterPoint*> _availableCenterPoints;
    TrainLastPoint* _lastPoint = nullptr;
    bool _selected = false;  // chosen for the running defence phase
};
