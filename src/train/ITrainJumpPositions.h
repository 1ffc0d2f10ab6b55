#pragma once
// Where enemies board the train. The available markers are fixed when the defence phase starts.
#include "platform/Math.h"

class TrainJumpPoint;
class TrainCenterPoint;
class TrainLastPoint;

class ITrainJumpPositions {
public:
    virtual ~ITrainJumpPositions() = default;
    // A random available jump point; null when none is available.
    virtual TrainJumpPoint* GetJumpPoint() = 0;
    // A random available center point; null when none is available.
    virtual TrainCenterPoint* GetCenterPoint() = 0;
    // A random available jump point on the side of the train where `position` lies.
    virtual TrainJumpPoint* GetJumpPoint(Vec3 position) = 0;
    // The rearmost active last point.
    virtual TrainLastPoint* GetLastPoint() = 0;
};
