#pragma once
// Unit low-poly meshes for the static mesh kinds, as plain triangle lists (no index buffer: every
// face keeps its own corners so the shader can shade it flat). Winding: the cross product
// (b - a) x (c - a) points out of the mesh.
#include <vector>

#include "platform/Math.h"
#include "platform/render/MeshRenderer.h"

enum class MeshDetail { Fine, Coarse, Lowest };

namespace MeshLibrary {
// Box 1x1x1, sphere diameter 1, capsule 1 wide and 2 tall, cylinder diameter 1 and 1 tall,
// plane 1x1 on y = 0 facing +y; all centred on the origin.
// Coarse: fewer faces for meshes drawn by the thousand (body parts): a plain icosahedron for the
// sphere, eight sides for the round ones. Lowest: for bodies a few dozen pixels tall: an octahedron
// for the sphere, six sides and pointed caps for the round ones.
std::vector<Vec3> Build(MeshKind kind, MeshDetail detail = MeshDetail::Fine);

// Appends the 12 triangles of an axis-aligned box.
void AppendBox(std::vector<Vec3>& out, Vec3 center, Vec3 size);
// Appends the 8 triangles of a prism along y filling the box lo..hi: a flat side on +z, an edge on -z.
void AppendPrism(std::vector<Vec3>& out, Vec3 lo, Vec3 hi);
}  // namespace MeshLibrary
