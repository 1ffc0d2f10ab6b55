#pragma once
// Turns a scene into FrameData on the CPU: collects the renderer components of active objects,
// groups mesh instances into one batch per mesh kind and material (so the draw count does not grow
// with the number of objects), sorts transparent ones back to front, and lays out world-space text,
// sprites, health bars and lines as camera-facing or object-aligned quads. Knows no GL.
#include "app/render/FrameData.h"

class Scene;
class GameObject;
struct ImFont;
class ISpriteSource;
class MeshRenderer;
class SpriteRenderer;
class TextRenderer;
class HealthBarRenderer;
class LineRenderer;

class FrameBuilder {
public:
    // `font` lays out world text (null: text is skipped); `sprites` resolves sprite names (null: skipped).
    FrameBuilder(const ImFont* font, ISpriteSource* sprites) : _font(font), _sprites(sprites) {}

    void Build(const Scene& scene, const CameraView& camera, float time, FrameData& out);

private:
    struct Keyed {
        uint32_t key;
        float depth;
        MeshInstance instance;
    };
    void AddMesh(const MeshRenderer& r, const CameraView& camera, float time);
    void AddSprite(const SpriteRenderer& s, FrameData& out);
    void AddText(const TextRenderer& t, FrameData& out);
    void AddHealthBar(const HealthBarRenderer& h, FrameData& out);
    void AddLine(const LineRenderer& l, FrameData& out);
    void AddQuad(FrameData& out, int texture, const Vec3 corners[4], Vec2 uv0, Vec2 uv1, uint32_t color);
    void GroupMeshes(FrameData& out);
    Vec2 WhiteUv() const;
    int PlainTexture() const { return _font ? FontTexture : WhiteTexture; }

    const ImFont* _font;
    ISpriteSource* _sprites;
    Vec3 _camRight{1, 0, 0}, _camUp{0, 1, 0}, _camPos{0.f}, _camForward{0, 0, 1};
    std::vector<Keyed> _opaque, _transparent;
    int _bodies = 0;
};
