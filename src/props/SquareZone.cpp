/*
 * Draws points up to half the size either side of the centre, ignoring the object's rotation.
 */
#include "props/SquareZone.h"

#include "platform/Random.h"

Vec3 SquareZone::GetRandomPositionInside() const {
    const Vec3 c = Center();
    const float x = Random::Range(c.x - _size.x / 2, c.x + _size.x / 2);
    const float z = Random::Range(c.z - _size.y / 2, c.z + _size.y / 2);
    return {x, c.y, z};
}
