#pragma once
// Turns a scene into FrameData on the CPU: collects the renderer components of active objects,
// groups mesh instances into one batch per mesh kind and material (so the draw count does not grow
// with the number of objects), poses bodies from their rig's baked frames (BakedBodyMesh),
// sorts transparent ones back to front, and lays out world-space text, sprites, health bars, lines
// and particles as camera-facing or object-aligned quads. Knows no GL.
#include <unordered_map>

#include "app/render/BakedBodyMesh.h"
#include "app/render/FrameData.h"
#include "platform/particles/ParticleSystem.h"

class Scene;
class GameObject;
struct ImFont;
class ISpriteSource;
class MeshRenderer;
class SpriteRenderer;
class TextRenderer;
class HealthBarRenderer;
class LineRenderer;
class MeshRig;
class MeshAnimationPlayer;

class FrameBuilder {
public:
    // `font` lays out world text (null: text is skipped); `sprites` resolves sprite names (null: skipped).
    FrameBuilder(const ImFont* font, ISpriteSource* sprites) : _font(font), _sprites(sprites) {}

    void Build(const Scene& scene, const CameraView& camera, float time, FrameData& out);
    // Whether the renderer draws shadows at all (small bodies then get ground shadows instead).
    void SetShadowsEnabled(bool enabled) { _shadowsEnabled = enabled; }

    // Bodies whose bounding sphere is smaller than this on screen (radius in pixels) are drawn with
    // the far mesh and a ground shadow; under DistantBodyPixels (a body about 30 pixels tall) with
    // the distant one, its limbs as ribbons.
    static constexpr float FarBodyPixels = 60.f;
    static constexpr float DistantBodyPixels = 24.f;
    static BodyLod LodFor(float pixelRadius);

private:
    struct Keyed {
        uint32_t key;
        float depth;
        MeshInstance instance;
    };
    void AddMesh(const MeshRenderer& r, const CameraView& camera);
    void AddBody(const MeshRenderer& r, const Mat4& model, Vec4 tint, const CameraView& camera);
    void AddInstance(int mesh, MeshMaterial material, bool castShadows, bool transparent, const Mat4& model, Vec4 color,
                     const CameraView& camera);
    void AddParticles(const ParticleSystem& p, FrameData& out);
    const std::vector<int>& PartMeshes(const MeshRig& rig);
    void AddSprite(const SpriteRenderer& s, FrameData& out);
    void AddText(const TextRenderer& t, FrameData& out);
    void AddHealthBar(const HealthBarRenderer& h, FrameData& out);
    void AddLine(const LineRenderer& l, FrameData& out);
    void AddQuad(FrameData& out, int texture, const Vec3 corners[4], Vec2 uv0, Vec2 uv1, uint32_t color);
    void GroupMeshes(FrameData& out);
    void SetupGroundShadows(const FrameEnvironment& env);
    void AddGroundShadow(Vec3 feet, float scale);
    void EmitGroundShadows(FrameData& out);
    Vec2 WhiteUv() const;
    int PlainTexture() const { return _font ? FontTexture : WhiteTexture; }

    const ImFont* _font;
    ISpriteSource* _sprites;
    Vec3 _camRight{1, 0, 0}, _camUp{0, 1, 0}, _camPos{0.f}, _camForward{0, 0, 1};
    struct Bucket {
        uint32_t key;
        std::vector<MeshInstance> items;
    };
    struct BodyBucket {
        const BakedBodyMesh* mesh;
        MeshMaterial material;
        bool castShadows;
        // Bodies by their place in the shadow map, in drawing order: casting into it, inside it,
        // beyond it. Each group's vertices, and its bodies' view depth and index in the group.
        enum Group { Casts, Receives, Unshadowed, Groups };
        std::vector<BodyVertex> vertices[Groups];
        std::vector<std::pair<float, int>> depths[Groups];
    };
    std::vector<MeshInstance>& OpaqueBucket(uint32_t key);
    BodyBucket& BodyBucketOf(const BakedBodyMesh& mesh, MeshMaterial material, bool castShadows);
    void PoseBody(const MeshAnimationPlayer& player, const BakedBodyMesh& mesh, const Mat4& model,
                  std::vector<BodyVertex>& out);

    std::vector<Bucket> _opaque;          // kept between frames for their capacity
    std::vector<BodyBucket> _bodyBuckets;
    std::vector<Keyed> _transparent;
    Mat4 _light{1.f};
    Vec3 _shadowFocus{0.f};
    std::unordered_map<const MeshRig*, std::vector<int>> _partMeshes;
    std::vector<uint32_t> _partColors;  // of the body being posed
    std::vector<RenderParticle> _particles;
    int _bodies = 0;
    int _particleCount = 0;
    bool _shadowsEnabled = true;
    bool _groundShadows = false;
    Vec3 _groundShadowAxis{1, 0, 0};  // on the ground, away from the sun
    float _groundShadowStretch = 1.f;  // shadow length per unit of body height
    uint32_t _groundShadowColor = 0;
    std::vector<QuadVertex> _groundShadowQuads;
};
