#pragma once
// What the renderer draws for an object: a mesh kind with a colour, in the object's world pose.
// Pure data; the desktop host reads it each frame. Scale the object to size the mesh
// (unit meshes: box 1x1x1, sphere and cylinder diameter 1, capsule 1 wide and 2 tall, plane 1x1 on y=0).
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Body };

class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::Box;
    Vec4 color{1.f, 1.f, 1.f, 1.f};  // "_Color"; alpha < 1 draws it transparent, after the opaque ones
    Vec3 offset{0.f};                  // local offset of the mesh from the object's pivot
    Vec3 size{1.f};                    // local size multiplier on top of the object's scale
    bool castShadows = true;
    std::string bodyRig;               // MeshKind::Body: the rig name of the posed low-poly body
};
