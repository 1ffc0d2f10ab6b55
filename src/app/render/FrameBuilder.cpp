/*
 * Flattens a scene's active renderers into the arrays of a FrameData: instanced meshes, posed body
 * vertices and textured world quads. Build first derives the light, ground shadow and camera state
 * that the Add methods read, then walks the scene one renderer kind at a time. Meshes and bodies
 * wait in buckets until GroupMeshes orders them into batches, while sprites, text, bars, lines and
 * particles are written straight out as quads. Ground shadows are gathered apart and put in front
 * of those quads at the end.
 */
#include "app/render/FrameBuilder.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "app/render/BakedBodyMesh.h"
#include "app/render/ISpriteSource.h"
#include "app/render/RigMesh.h"
#include "app/render/ShadowFrustum.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/animation/MeshAnimationPlayer.h"
#include "platform/render/HealthBarRenderer.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace {
// Batch key: mesh slot, material, shadow casting.
uint32_t KeyOf(int mesh, MeshMaterial material, bool castShadows) {
    // Bit 0 is the shadow flag, bits 1 to 7 the material and the rest the mesh, so a material
    // value must stay below 128. Mesh 3 with material 2, casting, gives 768 + 4 + 1 = 773, which
    // BatchOf splits back into the same three.
    return (static_cast<uint32_t>(mesh) << 8) | (static_cast<uint32_t>(material) << 1) | (castShadows ? 1u : 0u);
}
// Inverse of KeyOf; GroupMeshes fills in the range of instances.
MeshBatch BatchOf(uint32_t key) {
    MeshBatch b;
    b.mesh = static_cast<int>(key >> 8);
    b.material = static_cast<MeshMaterial>((key >> 1) & 0x7f);
    b.castShadows = key & 1u;
    return b;
}

// Settings come from the scene's RenderSettings or, without one, from a default-constructed one.
// The first light on an active object is the sun. If that component is disabled, the fixed warm
// light below takes over and later lights are not tried.
FrameEnvironment EnvironmentOf(const Scene& scene) {
    FrameEnvironment env;
    static const RenderSettings defaults;
    const RenderSettings* found = scene.FindModule<RenderSettings>();
    const RenderSettings& rs = found ? *found : defaults;
    env.skyColor = rs.skyColor;
    env.horizonColor = rs.horizonColor;
    env.ambientSky = rs.ambientSky;
    env.ambientGround = rs.ambientGround;
    env.fog = rs.fog;
    env.fogStart = rs.fogStart;
    env.fogEnd = rs.fogEnd;
    env.hologramTint = rs.hologramTint;
    const Light* light = nullptr;
    scene.ForEachOfExactType<Light>([&](const Light& l) {
        if (!light && l.gameObject()->activeInHierarchy()) light = &l;
    });
    if (light && light->isActiveAndEnabled()) {
        env.lightDirection = glm::normalize(light->transform().forward());
        env.lightColor = light->color * light->intensity;
        env.shadows = light->shadows;
    } else {
        env.lightDirection = glm::normalize(Vec3(-0.45f, -1.f, 0.55f));
        env.lightColor = Vec3(1.f, 0.93f, 0.8f);
    }
    return env;
}
}  // namespace

void FrameBuilder::Build(const Scene& scene, const CameraView& camera, float time, FrameData& out) {
    out.Clear();
    out.camera = camera;
    out.time = time;
    out.environment = EnvironmentOf(scene);
    // The light matrix and focus must be set before the meshes are walked, because AddBody tests
    // each body against them.
    _light = ShadowFrustum::LightViewProjection(camera, out.environment.lightDirection, 0);
    _shadowFocus = ShadowFrustum::Focus(camera);
    SetupGroundShadows(out.environment);
    // glm matrices are indexed column first, so these elements are the first row of the view
    // matrix: the camera's right axis in world space. The second row gives its up axis.
    _camRight = glm::normalize(Vec3(camera.view[0][0], camera.view[1][0], camera.view[2][0]));
    _camUp = glm::normalize(Vec3(camera.view[0][1], camera.view[1][1], camera.view[2][1]));
    _camPos = camera.position;
    _camForward = camera.forward;
    // Only the contents are dropped. The buckets stay, so their vectors keep their capacity from
    // frame to frame, and GroupMeshes has to skip those left empty.
    for (Bucket& b : _opaque) b.items.clear();
    for (BodyBucket& b : _bodyBuckets)
        for (int g = 0; g < BodyBucket::Groups; ++g) {
            b.vertices[g].clear();
            b.depths[g].clear();
        }
    _transparent.clear();
    _bodies = 0;
    _particleCount = 0;

    // One walk per kind over the scene's list of it: no scene traversal, no casts.
    auto each = [&scene]<class T>(auto&& add) {
        scene.ForEachOfExactType<T>([&](const T& c) {
            if (c.isActiveAndEnabled()) add(c);
        });
    };
    each.operator()<MeshRenderer>([&](const MeshRenderer& m) { AddMesh(m, camera); });
    // Quads reach the output in the order of these calls, and AddQuad merges only neighbours, so
    // reordering them changes both the layering and the batches.
    each.operator()<TextRenderer>([&](const TextRenderer& t) { AddText(t, out); });
    each.operator()<SpriteRenderer>([&](const SpriteRenderer& s) { AddSprite(s, out); });
    each.operator()<HealthBarRenderer>([&](const HealthBarRenderer& h) { AddHealthBar(h, out); });
    each.operator()<LineRenderer>([&](const LineRenderer& l) { AddLine(l, out); });
    each.operator()<ParticleSystem>([&](const ParticleSystem& p) { AddParticles(p, out); });
    // Grouping needs the complete buckets, so it follows the walks. Ground shadows come after all
    // other quads because they shift the batches already written.
    GroupMeshes(out);
    EmitGroundShadows(out);
    out.bodies = _bodies;
    out.particles = _particleCount;
}

// The smaller threshold is tested first, so DistantBodyPixels has to be below FarBodyPixels for
// the middle level ever to be chosen.
BodyLod FrameBuilder::LodFor(float pixelRadius) {
    return pixelRadius < DistantBodyPixels ? BodyLod::Distant : pixelRadius < FarBodyPixels ? BodyLod::Far : BodyLod::Near;
}

void FrameBuilder::AddMesh(const MeshRenderer& r, const CameraView& camera) {
    Mat4 model = r.transform().localToWorldMatrix();
    // Each call multiplies on the right, so a vertex is scaled by size first, then moved by
    // offset, then taken to the world. The offset is therefore in the object's own units and not
    // multiplied by size.
    model = glm::translate(model, r.offset);
    model = glm::scale(model, r.size);
    const Vec4 color = r.EffectiveColor();
    if (r.mesh == MeshKind::Body) {
        AddBody(r, model, color, camera);
        return;
    }
    AddInstance(static_cast<int>(r.mesh), r.material, r.castShadows, r.IsTransparent(), model, color, camera);
}

void FrameBuilder::AddInstance(int mesh, MeshMaterial material, bool castShadows, bool transparent, const Mat4& model,
                               Vec4 color, const CameraView& camera) {
    if (transparent) {
        // Depth is the distance of the instance's origin along the view axis, the value
        // GroupMeshes sorts by. The key drops the shadow flag, so transparent instances are never
        // marked as casters and can merge whatever the renderer's setting.
        const float depth = glm::dot(Vec3(model[3]) - camera.position, camera.forward);
        _transparent.push_back({KeyOf(mesh, material, false), depth, {model, color}});
    } else {
        OpaqueBucket(KeyOf(mesh, material, castShadows)).push_back({model, color});
    }
}

std::vector<MeshInstance>& FrameBuilder::OpaqueBucket(uint32_t key) {
    for (Bucket& b : _opaque)
        if (b.key == key) return b.items;
    // A new key is sorted into place, which moves other buckets, so the bucket is looked up again;
    // that second call finds it at once. A returned reference holds only until the next new key is
    // added.
    _opaque.push_back({key, {}});
    std::sort(_opaque.begin(), _opaque.end(), [](const Bucket& a, const Bucket& b) { return a.key < b.key; });
    return OpaqueBucket(key);
}

// Meshes are compared by address, which works because BakedBodyMesh::Of returns one object per rig
// and level. Adding a bucket may move the others, so use the reference before asking for another.
FrameBuilder::BodyBucket& FrameBuilder::BodyBucketOf(const BakedBodyMesh& mesh, MeshMaterial material, bool castShadows) {
    for (BodyBucket& b : _bodyBuckets)
        if (b.mesh == &mesh && b.material == material && b.castShadows == castShadows) return b;
    _bodyBuckets.push_back({&mesh, material, castShadows, {}, {}});
    return _bodyBuckets.back();
}

// The body's two baked frames blended, in the world, coloured per part by the body times the tint.
void FrameBuilder::PoseBody(const MeshAnimationPlayer& player, const BakedBodyMesh& mesh, const Mat4& model,
                            std::vector<BodyVertex>& out) {
    // A negative clip means the rest pose. Frame ignores the frame number then, so both ends of
    // the blend are the same positions and the weight has no effect.
    const int clip = player.clipIndex();
    const FrameBlend blend = clip >= 0 ? mesh.rig().BlendAt(clip, player.normalizedTime()) : FrameBlend{};
    const Vec3* from = mesh.Frame(clip, blend.from);
    const Vec3* to = mesh.Frame(clip, blend.to);
    const float scale = player.meshBody()->scale;
    const Mat4 m = scale == 1.f ? model : model * glm::scale(Mat4(1.f), Vec3(scale));
    const std::vector<int>& parts = mesh.vertexParts();
    const size_t start = out.size();
    // The resize can move the array, so the write pointer is taken after it. The bodies already in
    // the group stay in front.
    out.resize(start + parts.size());
    BodyVertex* v = out.data() + start;
    // The affine transform spelt out: this loop runs for every vertex of the crowd.
    const Vec3 x(m[0]), y(m[1]), z(m[2]), origin(m[3]);
    const float w = blend.weight;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Vec3 local = from[i] + (to[i] - from[i]) * w;
        // The colours are those AddBody has just put in _partColors for this body, one per part,
        // so it must fill them before calling.
        v[i] = {origin + x * local.x + y * local.y + z * local.z, _partColors[parts[i]]};
    }
    // Ribbons turned to the camera: (axis x to-camera) is across the limb, in the screen's plane.
    const float across = glm::length(x);
    for (const BakedBodyMesh::Ribbon& r : mesh.ribbons()) {
        BodyVertex* q = v + r.first;
        // Until spread, both vertices of a pair lie on the limb's axis, so one of each gives its
        // ends. They are copied first because the writes below overwrite them.
        const Vec3 top = q[0].position, bottom = q[2].position;
        const Vec3 side = glm::cross(bottom - top, _camPos - top);
        const float length = glm::length(side);
        if (length < 1e-6f) continue;  // the limb points at the camera: nothing to spread
        const Vec3 offset = side * (r.halfWidth * across / length);
        q[0].position = top - offset;
        q[1].position = top + offset;
        q[2].position = bottom - offset;
        q[3].position = bottom + offset;
    }
}

// A dark soft ellipse on the ground from the feet away from the sun, about as long as the body's
// shadow would be.
void FrameBuilder::AddGroundShadow(Vec3 feet, float scale) {
    const float halfWidth = 0.35f * scale;
    const float length = 1.8f * scale * _groundShadowStretch;
    // At scale 1 and stretch 1 the length is 1.8: the centre lies 0.9 from the feet and the quad
    // reaches 1.25 each way, from 0.35 behind the feet to 2.15 ahead. The lift of 0.03 keeps it
    // from fighting the ground for depth.
    const Vec3 center = feet + _groundShadowAxis * (length * 0.5f) + Vec3(0.f, 0.03f, 0.f);
    const Vec3 along = _groundShadowAxis * (length * 0.5f + halfWidth);
    const Vec3 side = Vec3(-_groundShadowAxis.z, 0.f, _groundShadowAxis.x) * halfWidth;
    const Vec3 c[4] = {center - along - side, center + along - side, center + along + side, center - along + side};
    _groundShadowQuads.push_back({c[0], {0, 1}, _groundShadowColor});
    _groundShadowQuads.push_back({c[1], {1, 1}, _groundShadowColor});
    _groundShadowQuads.push_back({c[2], {1, 0}, _groundShadowColor});
    _groundShadowQuads.push_back({c[3], {0, 0}, _groundShadowColor});
}

void FrameBuilder::SetupGroundShadows(const FrameEnvironment& env) {
    _groundShadows = _shadowsEnabled && env.shadows;
    _groundShadowQuads.clear();
    // With shadows off the quad list is already empty and AddBody checks the flag, so the values
    // below may stay stale.
    if (!_groundShadows) return;
    const Vec3 light = glm::normalize(env.lightDirection);
    const Vec3 flat(light.x, 0.f, light.z);
    const float flatLength = glm::length(flat);
    // A sun straight overhead has no horizontal direction, so any axis will do: the stretch is
    // then near 0 and the shadow is a patch about as long as it is wide.
    _groundShadowAxis = flatLength > 1e-3f ? flat / flatLength : Vec3(1, 0, 0);
    // Horizontal over vertical light is the shadow's length per unit of height: 1 for a sun at 45
    // degrees. The floor on the divisor and the cap of 2.5 keep a low sun from drawing endless
    // shadows.
    _groundShadowStretch = std::min(flatLength / std::max(-light.y, 1e-3f), 2.5f);
    // As dark as the shadow map's shadow on flat ground: only the ambient light is left.
    const float ndl = std::max(-light.y, 0.f);
    const Vec3 lit = env.ambientSky + env.lightColor * ndl;
    // The share of light that remains in shadow. Ambient summing to 0.6 against 1.5 in full light
    // gives 0.4, hence an opacity of 0.8 * 0.6 = 0.48.
    const float shade = (env.ambientSky.x + env.ambientSky.y + env.ambientSky.z) / std::max(lit.x + lit.y + lit.z, 1e-3f);
    _groundShadowColor = PackColor(Vec4(0, 0, 0, 0.8f * (1.f - std::clamp(shade, 0.f, 1.f))));
}

// Ground shadows go under every other world quad, as one batch.
void FrameBuilder::EmitGroundShadows(FrameData& out) {
    if (_groundShadowQuads.empty()) return;
    const int count = static_cast<int>(_groundShadowQuads.size() / 4);
    // Batch starts count quads, not vertices. With 3 shadows inserted in front, a batch that began
    // at quad 0 now begins at 3.
    for (QuadBatch& b : out.quadBatches) b.first += count;
    out.quadBatches.insert(out.quadBatches.begin(), QuadBatch{ParticleTexture, 0, count, true});
    out.quadVertices.insert(out.quadVertices.begin(), _groundShadowQuads.begin(), _groundShadowQuads.end());
}

// Unit mesh of each rig part, at the part's own index. It is worked out once per rig and then
// found by the rig's address.
const std::vector<int>& FrameBuilder::PartMeshes(const MeshRig& rig) {
    auto it = _partMeshes.find(&rig);
    if (it != _partMeshes.end()) return it->second;
    std::vector<int> meshes;
    for (const RigPart& part : rig.parts) meshes.push_back(static_cast<int>(RigMesh::PartKind(part.mesh)));
    return _partMeshes.emplace(&rig, std::move(meshes)).first->second;
}

// An opaque body is one instance of its rig's baked mesh in the animation player's current frame,
// coloured by the body and tinted by the renderer's colour; a see-through one is drawn part by part.
void FrameBuilder::AddBody(const MeshRenderer& r, const Mat4& model, Vec4 tint, const CameraView& camera) {
    const auto* player = r.GetComponent<MeshAnimationPlayer>();
    const MeshRig* rig = player ? player->rig() : nullptr;
    // The part loops index the player's parts and the rig's parts together, so their counts must
    // agree. Otherwise the body is skipped, and only the first such body in the process is logged.
    if (!rig || player->partCount() != static_cast<int>(rig->parts.size())) {
        static bool warned = false;
        if (!warned)
            Log::Warning("RENDER: " + r.gameObject()->Path() +
                         " has a Body mesh but no MeshAnimationPlayer with a loaded body; nothing drawn");
        warned = true;
        return;
    }
    const int parts = player->partCount();
    // Bounds: a sphere around a standing body, pivot at the feet.
    const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    // At scale 1 the sphere runs from 0.4 below the feet to 2.4 above them.
    const Vec3 center = Vec3(model * Vec4(0, 1, 0, 1));
    const float radius = 1.4f * scale;
    const bool inView = camera.SphereVisible(center, radius);
    // A body out of view counts as Near so that it can still pass the caster test below: its
    // shadow may fall into the picture.
    const BodyLod lod = inView ? LodFor(camera.PixelRadius(center, radius)) : BodyLod::Near;
    // Small bodies get a soft ground shadow instead of a place in the shadow map.
    const bool casts = lod == BodyLod::Near && r.castShadows && glm::distance(center, _shadowFocus) < ShadowFrustum::BodyRadius &&
                       ShadowFrustum::Covers(_light, center, radius);
    if (!inView && !casts) return;
    // A level other than Near implies the body is in view and is not a caster, so no body gets
    // both kinds of shadow.
    if (lod != BodyLod::Near && r.castShadows && _groundShadows) AddGroundShadow(Vec3(model[3]), scale);
    if (!r.IsTransparent() && tint.w >= 0.999f && r.material != MeshMaterial::Hologram) {
        // Opaque bodies of one rig and level of detail are drawn together.
        bool opaqueParts = true;
        _partColors.clear();
        for (int i = 0; i < parts; ++i) {
            const Vec4 color = player->PartColor(i) * tint;
            // One see-through part sends the whole body down the part-by-part path. The bucket is
            // touched only after this check, so nothing has to be undone.
            opaqueParts &= color.w >= 0.999f;
            _partColors.push_back(PackColor(color));
        }
        if (opaqueParts) {
            const BakedBodyMesh& mesh = BakedBodyMesh::Of(player->meshBody()->rig, lod);
            BodyBucket& bucket = BodyBucketOf(mesh, r.material, r.castShadows);
            // A texel of margin: the renderer snaps the map to whole texels.
            const int group = casts                                                      ? BodyBucket::Casts
                              : ShadowFrustum::Covers(_light, center, radius + 0.1f) ? BodyBucket::Receives
                                                                                     : BodyBucket::Unshadowed;
            auto& depths = bucket.depths[group];
            // The second value is the body's index within its group. Depths and vertices must grow
            // together, as GroupMeshes finds body k at k times the mesh's vertex count.
            depths.emplace_back(glm::dot(center - camera.position, camera.forward), static_cast<int>(depths.size()));
            PoseBody(*player, mesh, model, bucket.vertices[group]);
            ++_bodies;
            return;
        }
        // A see-through part: draw this body part by part below.
    }
    const std::vector<int>& meshes = PartMeshes(*rig);
    const bool transparent = r.IsTransparent();
    for (int i = 0; i < parts; ++i) {
        const Vec4 color = player->PartColor(i) * tint;
        // Parts are judged one by one: under an opaque renderer only those with alpha below 0.999
        // join the sorted transparent list.
        AddInstance(meshes[i], r.material, r.castShadows, transparent || color.w < 0.999f, model * player->PartMatrix(i),
                    color, camera);
    }
    ++_bodies;
}

void FrameBuilder::GroupMeshes(FrameData& out) {
    size_t opaqueCount = 0;
    for (const Bucket& b : _opaque) opaqueCount += b.items.size();
    out.instances.reserve(opaqueCount + _transparent.size());
    // Opaque: one batch per key.
    for (const Bucket& b : _opaque) {
        if (b.items.empty()) continue;
        MeshBatch batch = BatchOf(b.key);
        batch.first = static_cast<int>(out.instances.size());
        batch.count = static_cast<int>(b.items.size());
        out.instances.insert(out.instances.end(), b.items.begin(), b.items.end());
        out.opaque.push_back(batch);
    }
    // Transparent: back to front, neighbours with the same key merged.
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const Keyed& a, const Keyed& b) { return a.depth > b.depth; });
    // Only runs of equal keys merge. Sorted keys A A B A make three batches, because joining the
    // last A to the first two would draw it before B, which is farther away.
    for (size_t i = 0; i < _transparent.size();) {
        MeshBatch batch = BatchOf(_transparent[i].key);
        batch.first = static_cast<int>(out.instances.size());
        size_t j = i;
        for (; j < _transparent.size() && _transparent[j].key == _transparent[i].key; ++j)
            out.instances.push_back(_transparent[j].instance);
        batch.count = static_cast<int>(j - i);
        out.transparent.push_back(batch);
        i = j;
    }
    // Bodies: one batch per baked mesh, material and shadow flag.
    for (BodyBucket& b : _bodyBuckets) {
        // The counts are cumulative: 3 casters, 5 receivers and 2 unshadowed bodies give 3, 8 and
        // 10. Each is thus the length of a prefix of the batch, which holds only while the group
        // constants are numbered in that same order.
        const int casters = static_cast<int>(b.depths[BodyBucket::Casts].size());
        const int receivers = casters + static_cast<int>(b.depths[BodyBucket::Receives].size());
        const int bodies = receivers + static_cast<int>(b.depths[BodyBucket::Unshadowed].size());
        if (bodies == 0) continue;
        out.bodyBatches.push_back({b.mesh, b.mesh->lod(), b.material, b.castShadows,
                                   static_cast<int>(out.bodyVertices.size()), bodies, casters, receivers});
        // Near bodies first within each group, so the depth test rejects what they hide before it is shaded.
        const size_t n = static_cast<size_t>(b.mesh->vertexCount());
        for (int g = 0; g < BodyBucket::Groups; ++g) {
            // Only the small depth and index pairs are sorted; the vertices stay where they are
            // and are copied once, in the final order.
            std::sort(b.depths[g].begin(), b.depths[g].end());
            const std::vector<BodyVertex>& vertices = b.vertices[g];
            for (const auto& [depth, body] : b.depths[g])
                out.bodyVertices.insert(out.bodyVertices.end(), vertices.begin() + body * n, vertices.begin() + (body + 1) * n);
        }
    }
}

// The font atlas has a white texel; sampling it leaves a quad's vertex colour unchanged, so plain
// shapes can be drawn from the text's texture.
Vec2 FrameBuilder::WhiteUv() const {
    if (!_font || !_font->ContainerAtlas) return Vec2(0.5f);
    const ImVec2 uv = _font->ContainerAtlas->TexUvWhitePixel;
    return {uv.x, uv.y};
}

// Corners run bottom left, bottom right, top right, top left, and uv0 is the image's top left. A
// quad joins only the latest batch, and only if the texture matches, which preserves the order of
// submission.
void FrameBuilder::AddQuad(FrameData& out, int texture, const Vec3 c[4], Vec2 uv0, Vec2 uv1, uint32_t color) {
    if (out.quadBatches.empty() || out.quadBatches.back().texture != texture) {
        const int first = static_cast<int>(out.quadVertices.size() / 4);
        out.quadBatches.push_back({texture, first, 0});
    }
    out.quadBatches.back().count++;
    out.quadVertices.push_back({c[0], {uv0.x, uv1.y}, color});
    out.quadVertices.push_back({c[1], {uv1.x, uv1.y}, color});
    out.quadVertices.push_back({c[2], {uv1.x, uv0.y}, color});
    out.quadVertices.push_back({c[3], {uv0.x, uv0.y}, color});
}

void FrameBuilder::AddSprite(const SpriteRenderer& s, FrameData& out) {
    if (!_sprites || s.sprite.empty()) return;
    const int texture = _sprites->SpriteTexture(s.sprite);
    const Transform& t = s.transform();
    Vec3 center, right, up;
    if (s.billboard) {
        // A billboard's offset is added in world units, untouched by the object's rotation and
        // scale. In the other branch it goes through the full matrix.
        center = t.position() + s.offset;
        const Vec3 scale = t.lossyScale();
        right = _camRight * (s.size.x * 0.5f * scale.x);
        up = _camUp * (s.size.y * 0.5f * scale.y);
    } else {
        const Mat4 m = t.localToWorldMatrix();
        center = Vec3(m * Vec4(s.offset, 1.f));
        // A fourth component of 0 leaves the translation out, so this is a direction and not a
        // point.
        right = Vec3(m * Vec4(s.size.x * 0.5f, 0, 0, 0));
        up = Vec3(m * Vec4(0, s.size.y * 0.5f, 0, 0));
    }
    const Vec3 corners[4] = {center - right - up, center + right - up, center + right + up, center - right + up};
    AddQuad(out, texture, corners, {0, 0}, {1, 1}, PackColor(s.color));
}

void FrameBuilder::AddText(const TextRenderer& t, FrameData& out) {
    if (!_font || t.text.empty()) return;
    const Transform& tr = t.transform();
    Vec3 origin, right, up;
    // Text of size 0.5 in a 32 pixel font gives 1/64 of a unit per pixel.
    const float scale = t.fontSize / _font->FontSize;  // world units per font pixel
    if (t.billboard) {
        origin = tr.position() + t.offset;
        const Vec3 s = tr.lossyScale();
        right = _camRight * scale * s.x;
        up = _camUp * scale * s.y;
    } else {
        const Mat4 m = tr.localToWorldMatrix();
        origin = Vec3(m * Vec4(t.offset, 1.f));
        right = Vec3(m * Vec4(scale, 0, 0, 0));
        up = Vec3(m * Vec4(0, scale, 0, 0));
    }
    // Measure the line in font pixels, then place glyphs; y grows downwards in font space.
    const char* begin = t.text.c_str();
    const char* end = begin + t.text.size();
    const float width = _font->CalcTextSizeA(_font->FontSize, 1e9f, 0.f, begin, end).x;
    const float startX = t.alignment == TextAlignment::Left ? 0.f
                         : t.alignment == TextAlignment::Center ? -width * 0.5f
                                                                 : -width;
    auto emit = [&](Vec2 shift, Vec4 color) {
        float x = startX;
        for (const char* s = begin; s < end;) {
            unsigned int c = 0;
            const int n = ImTextCharFromUtf8(&c, s, end);
            // An undecodable byte still advances by one, so the loop is sure to end.
            s += n > 0 ? n : 1;
            const ImFontGlyph* g = _font->FindGlyph(static_cast<ImWchar>(c));
            if (!g) continue;
            // Glyphs without ink, such as the space, emit no quad but still advance the pen.
            if (g->Visible) {
                // Subtracting half the font size centres the line vertically on the origin. In a
                // 32 pixel font, a glyph top at 4 becomes -12, and at() turns that into 12 pixels
                // above.
                const float y0 = g->Y0 - _font->FontSize * 0.5f, y1 = g->Y1 - _font->FontSize * 0.5f;
                auto at = [&](float gx, float gy) { return origin + right * (gx + shift.x) - up * (gy + shift.y); };
                const Vec3 corners[4] = {at(x + g->X0, y1), at(x + g->X1, y1), at(x + g->X1, y0), at(x + g->X0, y0)};
                AddQuad(out, FontTexture, corners, {g->U0, g->V0}, {g->U1, g->V1}, PackColor(color));
            }
            x += g->AdvanceX;
        }
    };
    // The outline is four copies of the line, shifted by 6% of the font size, and is emitted first
    // so that the text follows it. Each visible glyph then costs five quads instead of one.
    if (t.outlineColor.w > 0.f) {
        const float o = _font->FontSize * 0.06f;
        for (Vec2 d : {Vec2(-o, 0), Vec2(o, 0), Vec2(0, -o), Vec2(0, o)}) emit(d, t.outlineColor);
    }
    emit(Vec2(0), t.color);
}

void FrameBuilder::AddHealthBar(const HealthBarRenderer& h, FrameData& out) {
    const float fill = std::clamp(h.fill, 0.f, 1.f);
    if (h.hideWhenFull && fill >= 1.f) return;
    const Vec3 center = h.transform().position() + h.offset;
    const Vec3 right = _camRight * (h.size.x * 0.5f), up = _camUp * (h.size.y * 0.5f);
    const Vec2 uv = WhiteUv();
    const Vec3 back[4] = {center - right - up, center + right - up, center + right + up, center - right + up};
    AddQuad(out, PlainTexture(), back, uv, uv, PackColor(h.backColor));
    // The fill sits a hair in front of the back plate, inset by a thin border.
    const Vec3 front = center - _camForward * 0.01f;
    const Vec3 r = right * 0.94f, u = up * 0.7f;
    const Vec3 left = front - r;
    // The bar is two half-widths long, measured from its left edge: a fill of 0.25 ends half of r
    // from the left, a quarter of the full width.
    const Vec3 fillRight = left + r * (2.f * fill);
    if (fill > 0.f) {
        const Vec3 bar[4] = {left - u, fillRight - u, fillRight + u, left + u};
        AddQuad(out, PlainTexture(), bar, uv, uv, PackColor(h.fillColor));
    }
}

void FrameBuilder::AddParticles(const ParticleSystem& p, FrameData& out) {
    if (p.particleCount() == 0) return;
    // The list is a member reused by each system, so its memory is kept; it has to be emptied
    // before the next system fills it.
    _particles.clear();
    p.GetRenderParticles(_particles);
    for (const RenderParticle& particle : _particles) {
        const Vec3 right = _camRight * (particle.size * 0.5f), up = _camUp * (particle.size * 0.5f);
        const Vec3 c = particle.position;
        const Vec3 corners[4] = {c - right - up, c + right - up, c + right + up, c - right + up};
        AddQuad(out, ParticleTexture, corners, {0, 0}, {1, 1}, PackColor(particle.color));
    }
    _particleCount += static_cast<int>(_particles.size());
}

void FrameBuilder::AddLine(const LineRenderer& l, FrameData& out) {
    if (l.positions.size() < 2) return;
    const Mat4 m = l.useWorldSpace ? Mat4(1.f) : l.transform().localToWorldMatrix();
    const Vec2 uv = WhiteUv();
    // A faint wide glow under a bright core.
    const struct {
        float width;
        Vec4 color;
    } layers[2] = {{l.width * 3.f, Vec4(Vec3(l.color), l.color.w * 0.3f)},
                   {l.width, Vec4(glm::mix(Vec3(l.color), Vec3(1.f), 0.5f), l.color.w)}};
    for (const auto& layer : layers) {
        // All segments of the glow come before any of the core, so the glow of one segment never
        // follows the core of its neighbour.
        for (size_t i = 0; i + 1 < l.positions.size(); ++i) {
            const Vec3 a = Vec3(m * Vec4(l.positions[i], 1.f)), b = Vec3(m * Vec4(l.positions[i + 1], 1.f));
            // Perpendicular to both the segment and the line from its middle to the camera, so the
            // strip turns its flat side to the viewer.
            Vec3 side = glm::cross(b - a, _camPos - (a + b) * 0.5f);
            // A segment of no length, or one pointing at the camera, has no such direction, and
            // normalising it would divide by zero.
            if (glm::dot(side, side) < 1e-12f) continue;
            side = glm::normalize(side) * (layer.width * 0.5f);
            const Vec3 corners[4] = {a - side, b - side, b + side, a + side};
            AddQuad(out, PlainTexture(), corners, uv, uv, PackColor(layer.color));
        }
    }
}
