/*
 * Reads the transforms on every call, so the answers follow the moving train.
 */
#include "train/TrainJumpPoint.h"

Vec3 TrainJumpPoint::EndJumpPosition() const { return transform().position(); }
Vec3 TrainJumpPoint::EndJumpLocalPosition() const { return transform().localPosition(); }
Vec3 TrainJumpPoint::StartJumpPosition() const {
    return _startJumpPosition ? _startJumpPosition->position() : transform().position();
}
// A deactivated parent also makes the point inactive.
bool TrainJumpPoint::IsActive() const { return gameObject()->activeInHierarchy(); }
