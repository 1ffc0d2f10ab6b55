#pragma once
// The triangles of one rig drawn as a single mesh, each vertex tagged with the index of the part it
// belongs to (the shader poses it with that part's matrix). Two levels of detail:
//   Near: every part, boxes and coarse round parts;
//   Far:  for bodies a few dozen pixels tall: a leaf part that is its box parent's only child (a
//         forearm, a shin) is folded into the parent, which becomes one prism stretched over both in
//         the rest pose (a straight limb), and round parts use the lowest tessellation. Under half
//         the triangles of Near.
//   Distant: for bodies a couple of dozen pixels tall: as Far, but each such limb is a ribbon, a
//         strip from the parent's joint to the child's free end that is turned to face the camera
//         when the body is posed (two triangles instead of a prism's eight, and it follows the
//         child's swing); the other boxes but the biggest (the trunk) are ribbons over their
//         upright axis.
#include <string>
#include <vector>

#include "app/render/FrameData.h"
#include "platform/Math.h"
#include "platform/render/MeshRenderer.h"

class MeshRig;

namespace RigMesh {
// A limb drawn as a camera-facing strip, `halfWidth` (rig units) to each side of its axis.
struct Ribbon {
    int topPart;
    Vec3 top;  // the axis's end at the joint, in topPart's unit space
    int bottomPart;
    Vec3 bottom;  // its free end, in bottomPart's unit space
    float halfWidth;
};

struct Triangles {
    std::vector<Vec3> positions;  // three per triangle, in the part's unit space
    std::vector<float> parts;     // part index of each position
    std::vector<Ribbon> ribbons;  // Distant level only
};

// The static mesh kind of a rig part's "mesh" name (unknown names are boxes).
MeshKind PartKind(const std::string& mesh);
Triangles Build(const MeshRig& rig, BodyLod lod);
}  // namespace RigMesh
