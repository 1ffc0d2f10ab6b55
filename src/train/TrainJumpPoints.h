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
    TrainLastPoint* GetLastPoint() override { return _lastPoint; }

    void Register() override;
    void OnStartState(GameProgressionState state) override;
    void OnStopState(GameProgressionState) override {}
    void Start() override;
    // Authoring: refills the three lists from this object and its children, inactive ones included.
    void Fix();

    const std::vector<TrainJumpPoint*>& AvailableJumpPoints() const { return _availableJumpPoints; }
    const std::vector<TrainCenterPoint*>& AvailableCenterPoints() const { return _availableCenterPoints; }

private:
    void SelectAvailable();

    std::vector<TrainJumpPoint*> _availableJumpPoints;
    std::vector<TrainCenterPoint*> _availableCenterPoints;
    TrainLastPoint* _lastPoint = nullptr;
};
