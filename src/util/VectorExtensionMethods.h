#pragma once
// Component-wise edits of a 3D vector; each returns a new vector.
#include "platform/Math.h"

class VectorExtensionMethods {
public:
    static Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
    static Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
    static Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
    static Vec3 AddX(Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
    static Vec3 AddY(Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
    static Vec3 AddZ(Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
};
