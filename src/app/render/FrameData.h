#pragma once
// Everything the GL renderer needs to draw one frame, prepared on the CPU by FrameBuilder: mesh
// instances grouped into instanced batches, world-space quads (text, sprites, health bars, lines,
// particles) grouped by texture, the light, fog and sky.
#include <cstdint>
#include <vector>

#include "app/render/CameraView.h"
#include "platform/Math.h"
#include "platform/render/MeshRenderer.h"

// Mesh slots: the static kinds in MeshKind order (bodies are drawn as their parts).
inline constexpr int StaticMeshCount = 5;

struct MeshInstance {
    Mat4 model;
    Vec4 color;
};

// One instanced draw: `count` instances starting at `first` in FrameData::instances.
struct MeshBatch {
    int mesh = 0;
    MeshMaterial material = MeshMaterial::Lit;
    bool castShadows = true;
    int first = 0;
    int count = 0;
};

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t color;  // RGBA8, red in the low byte
};

class BakedBodyMesh;

// Level of detail of a body's mesh, chosen per body from its size on screen (see RigMesh).
enum class BodyLod : uint8_t { Near, Far, Distant };

// One vertex of a posed body, already in world space.
struct BodyVertex {
    Vec3 position;
    uint32_t color;  // RGBA8, red in the low byte
};

// One draw of `count` opaque bodies of one baked mesh (a rig at one level of detail): body k is
// bodyVertices[firstVertex + k * mesh->vertexCount() ...]. The first `shadowCasters` bodies are those
// inside the shadow map; the rest are only in view.
struct BodyBatch {
    const BakedBodyMesh* mesh = nullptr;
    BodyLod lod = BodyLod::Near;
    MeshMaterial material = MeshMaterial::Lit;
    bool castShadows = true;
    int firstVertex = 0;
    int count = 0;
    int shadowCasters = 0;  // the first ones cast into the shadow map
    int receivers = 0;      // the first ones can lie in the map; the rest skip the lookup (full light)
};

// Texture ids of quad batches: 0 plain white, 1 the font atlas, 2 a soft round particle, 3.. sprites
// (see ISpriteSource).
inline constexpr int WhiteTexture = 0;
inline constexpr int FontTexture = 1;
inline constexpr int ParticleTexture = 2;

// `count` quads (4 vertices each) from quad `first`. Ground shadows are soft dots too, but their
// shape is computed in the shader instead of read from the texture (there are a thousand of them).
struct QuadBatch {
    int texture = WhiteTexture;
    int first = 0;
    int count = 0;
    bool groundShadows = false;
};

struct FrameEnvironment {
    Vec3 lightDirection{0.f, -1.f, 0.f};  // where the light shines to
    Vec3 lightColor{1.f};
    bool shadows = true;
    Vec3 skyColor{0.6f, 0.7f, 0.8f};
    Vec3 horizonColor{0.8f};
    Vec3 ambientSky{0.4f};
    Vec3 ambientGround{0.3f};
    bool fog = true;
    float fogStart = 25.f;
    float fogEnd = 140.f;
    Vec3 hologramTint{0.15f, 0.95f, 0.9f};
};

struct FrameData {
    CameraView camera;
    FrameEnvironment environment;
    float time = 0.f;
    std::vector<MeshInstance> instances;
    std::vector<MeshBatch> opaque;       // any order
    std::vector<MeshBatch> transparent;  // back to front
    std::vector<BodyVertex> bodyVertices;  // of the opaque bodies
    std::vector<BodyBatch> bodyBatches;
    std::vector<QuadVertex> quadVertices;
    std::vector<QuadBatch> quadBatches;  // drawn after the meshes, in order (ground shadows first)
    int bodies = 0;                      // posed bodies this frame
    int particles = 0;

    void Clear() {
        instances.clear();
        opaque.clear();
        transparent.clear();
        bodyVertices.clear();
        bodyBatches.clear();
        quadVertices.clear();
        quadBatches.clear();
        bodies = 0;
        particles = 0;
    }
};

inline uint32_t PackColor(Vec4 c) {
    auto b = [](float v) { return static_cast<uint32_t>(glm::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return b(c.x) | (b(c.y) << 8) | (b(c.z) << 16) | (b(c.w) << 24);
}
