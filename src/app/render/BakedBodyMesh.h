#pragma once
// A rig's mesh at one level of detail with every baked animation frame posed in advance: for each
// frame of each clip (and for the rest pose) the object-space position of every vertex. Drawing a
// body is then one instance of this mesh: blend the two frames its player shows and move them into
// the world (FrameBuilder::AddBody). No part matrices per body and nothing per vertex on the GPU but
// the view transform, which suits a software rasteriser: its cost per instanced draw and per texture
// fetch in the vertex stage is what a crowd made expensive.
#include <memory>
#include <vector>

#include "app/render/FrameData.h"
#include "platform/Math.h"

class MeshRig;

class BakedBodyMesh {
public:
    // A camera-facing limb (RigMesh::Ribbon): vertices first, first + 1 at the joint and first + 2,
    // first + 3 at the free end are baked in pairs on the axis; posing spreads each pair to
    // -halfWidth and +halfWidth across it.
    struct Ribbon {
        int first;
        float halfWidth;
    };

    // Baked on first use and kept for the process (with the rig), so frame data may point at it.
    static const BakedBodyMesh& Of(const std::shared_ptr<const MeshRig>& rig, BodyLod lod);
    BakedBodyMesh(std::shared_ptr<const MeshRig> rig, BodyLod lod);

    const MeshRig& rig() const { return *_rig; }
    BodyLod lod() const { return _lod; }
    int vertexCount() const { return static_cast<int>(_parts.size()); }
    // Triangles over the vertices, outward winding (as MeshLibrary's unit meshes).
    const std::vector<uint16_t>& indices() const { return _indices; }
    // The rig part each vertex belongs to (its colour).
    const std::vector<int>& vertexParts() const { return _parts; }
    const std::vector<Ribbon>& ribbons() const { return _ribbons; }
    // Vertex positions of a baked frame of a clip, vertexCount() of them; clip -1 is the rest pose.
    const Vec3* Frame(int clip, int frame) const;

private:
    std::shared_ptr<const MeshRig> _rig;  // held so the rig outlives the cache keyed by its address
    BodyLod _lod;
    std::vector<uint16_t> _indices;
    std::vector<int> _parts;
    std::vector<Ribbon> _ribbons;
    std::vector<Vec3> _frames;     // frame after frame, vertexCount() positions each; the rest pose first
    std::vector<int> _clipFirst;  // first frame of each clip in _frames
};
