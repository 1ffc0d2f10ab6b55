#pragma once
// The triangles of one rig drawn as a single mesh, each vertex tagged with the index of the part it
// belongs to (the shader poses it with that part's matrix). Two levels of detail:
//   Near: every part, boxes and coarse round parts;
//   Far:  for bodies a few dozen pixels tall: a leaf part that is its box parent's only child (a
//         forearm, a shin) is folded into the parent, which becomes one prism stretched over both in
//         the rest pose (a straight limb), and round parts use the lowest tessellation. Under half
//         the triangles of Near.
#include <string>
#include <vector>

#include "app/render/FrameData.h"
#include "platform/Math.h"
#include "platform/render/MeshRenderer.h"

class MeshRig;

namespace RigMesh {
struct Triangles {
    std::vector<Vec3> positions;  // three per triangle, in the part's unit space
    std::vector<float> parts;     // part index of each position
};

// The static mesh kind of a rig part's "mesh" name (unknown names are boxes).
MeshKind PartKind(const std::string& mesh);
Triangles Build(const MeshRig& rig, BodyLod lod);
}  // namespace RigMesh
