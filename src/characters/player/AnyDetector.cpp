/*
 * Queries physics afresh on each call and keeps no result between calls.
 */
#include "characters/player/AnyDetector.h"

#include "platform/physics/Physics.h"

bool AnyDetector::Any() const { return !Physics::OverlapSphere(transform().position(), _radius, _layerMask).empty(); }
