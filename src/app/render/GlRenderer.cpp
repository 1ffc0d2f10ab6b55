/*
 * Draws a prepared FrameData with GLES 3: a depth pass from the light, then posed bodies, static
 * meshes, the sky, transparent meshes and finally textured quads. Init has to succeed before the
 * first Render, since it builds the programs, vertex arrays and shadow map that the passes use.
 * Render uploads the instance and body vertex data once, and the shadow and main passes both read
 * it through byte offsets taken from each batch. The passes also share the light matrix and the GL
 * depth, blend and cull state, so their order matters.
 */
#include "app/render/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <tuple>

#include "app/render/BakedBodyMesh.h"
#include "app/render/MeshLibrary.h"
#include "app/render/ShadowFrustum.h"
#include "app/render/Shaders.h"
#include "app/render/TextureCache.h"

namespace {
void Uniform3(GLint loc, Vec3 v) { glUniform3f(loc, v.x, v.y, v.z); }
}  // namespace

GlRenderer::GlRenderer() = default;

// Has to run while the GL context that created these objects is still current, because each
// release is a GL call.
GlRenderer::~GlRenderer() {
    auto release = [](Mesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    };
    for (Mesh& m : _meshes) release(m);
    for (auto& [mesh, indices] : _crowdIndices) glDeleteBuffers(1, &indices.ibo);
    glDeleteVertexArrays(1, &_bodyVao);
    glDeleteVertexArrays(1, &_quadVao);
    glDeleteBuffers(1, &_quadIbo);
    glDeleteVertexArrays(1, &_skyVao);
    if (_distantShadowSampler) glDeleteSamplers(1, &_distantShadowSampler);
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTex) glDeleteTextures(1, &_shadowTex);
}

// Stops at the first program that fails to build, leaving its log in `error`; no meshes, vertex
// arrays or shadow map exist then, so rendering must not follow a false result.
bool GlRenderer::Init(std::string& error) {
    for (int q = 0; q < ShadowQualities; ++q) {
        // The array index is the quality level and the define is the number of taps: 0 gives 0, 1
        // gives 1, 2 gives 4. Render relies on this when it picks a program by quality.
        const std::string taps = "#define SHADOW_TAPS " + std::to_string(q == 2 ? 4 : q) + "\n";
        if (!_lit[q].Build("lit", Shaders::MeshVertex, Shaders::MeshFragment, taps, error) ||
            !_litBody[q].Build("lit body", Shaders::MeshVertex, Shaders::MeshFragment, "#define BODY\n" + taps, error))
            return false;
    }
    if (!_hologram.Build("hologram", Shaders::MeshVertex, Shaders::MeshFragment, "#define HOLOGRAM\n#define SHADOW_TAPS 0\n", error) ||
        !_shadow.Build("shadow", Shaders::MeshVertex, Shaders::MeshFragment, "#define SHADOW\n", error) ||
        !_shadowBody.Build("shadow body", Shaders::MeshVertex, Shaders::MeshFragment, "#define BODY\n#define SHADOW\n", error) ||
        !_sky.Build("sky", Shaders::SkyVertex, Shaders::SkyFragment, "", error) ||
        !_quad.Build("quad", Shaders::QuadVertex, Shaders::QuadFragment, "", error) ||
        !_groundShadow.Build("ground shadow", Shaders::QuadVertex, Shaders::QuadFragment, "#define GROUND_SHADOW\n", error))
        return false;
    // A bound sampler object replaces the texture's own parameters entirely, so the compare mode
    // and function are repeated here; without them the shadow lookup would no longer be a depth
    // comparison. The difference from the shadow texture is the nearest filter, which makes one
    // comparison instead of blending neighbours.
    glGenSamplers(1, &_distantShadowSampler);
    glSamplerParameteri(_distantShadowSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_distantShadowSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_distantShadowSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_distantShadowSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_distantShadowSampler, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(_distantShadowSampler, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    // Locations 1 to 4 take the columns of the model matrix and 5 the colour, each advancing once
    // per instance. The enable flags and divisors are kept by the bound vertex array; DrawBatch
    // sets the pointers, as they depend on the batch.
    auto bindInstanceAttributes = [&]() {
        glBindBuffer(GL_ARRAY_BUFFER, _instances.id());
        for (int a = 1; a <= 5; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    };
    // Static kinds.
    for (int k = 0; k < StaticMeshCount; ++k) {
        // Pushed in MeshKind order, because DrawBatch uses a batch's mesh number directly as the
        // index into _meshes.
        _meshes.push_back(Upload(MeshLibrary::Build(static_cast<MeshKind>(k))));
        glBindVertexArray(_meshes.back().vao);
        bindInstanceAttributes();
    }
    glBindVertexArray(0);

    // World quads: 4 vertices each, drawn with a shared index buffer.
    glGenVertexArrays(1, &_quadVao);
    glBindVertexArray(_quadVao);
    glGenBuffers(1, &_quadIbo);
    // Each attribute pointer below captures the buffer bound here and is not set again in
    // QuadPass, so refilling _quadVertices has to keep the same buffer name.
    glBindBuffer(GL_ARRAY_BUFFER, _quadVertices.id());
    // The vertex array remembers this binding. QuadPass depends on it: it binds _quadVao and then
    // fills and draws from the index buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    // Posed bodies: world-space positions and colours; the pointers are set per batch.
    glGenVertexArrays(1, &_bodyVao);
    glBindVertexArray(_bodyVao);
    glEnableVertexAttribArray(0);
    // Colour sits at location 5 as it does for instanced meshes. Locations 1 to 4 stay disabled
    // because the positions are already in world space and need no model matrix.
    glEnableVertexAttribArray(5);
    glBindVertexArray(0);
    // Has no attributes: the sky is drawn as three bare vertices, so its vertex shader has to
    // derive their positions by itself.
    glGenVertexArrays(1, &_skyVao);

    SetShadowResolution(_shadowSize);
    return true;
}

// Turns a triangle list into an indexed mesh by merging exactly equal points: A B C A C D becomes
// four corners with indices 0 1 2 0 2 3. The linear search suits small meshes, and 16-bit indices
// limit a mesh to 65536 distinct corners. The new vertex array is left bound, and the caller owns
// the GL objects.
GlRenderer::Mesh GlRenderer::Upload(const std::vector<Vec3>& tris) {
    // Shared corners: the shader shades each face flat from position derivatives, so vertices need
    // no per-face normal and can be indexed.
    std::vector<Vec3> corners;
    std::vector<uint16_t> indices;
    for (const Vec3& p : tris) {
        auto it = std::find(corners.begin(), corners.end(), p);
        // Inserting may reallocate the vector, so the iterator is taken from insert's result; the
        // old one would be invalid for the index computed next.
        if (it == corners.end()) it = corners.insert(corners.end(), p);
        indices.push_back(static_cast<uint16_t>(it - corners.begin()));
    }
    Mesh m;
    m.indices = static_cast<int>(indices.size());
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Vec3), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    return m;
}

// The mesh's triangles for `bodies` bodies laid out one after the other, grown by doubling.
GLuint GlRenderer::CrowdIndices(const BakedBodyMesh& mesh, int bodies) {
    // Buffers are keyed by the mesh's address, so batches that share a baked mesh share one index
    // list. The element buffer binding belongs to the current vertex array, so _bodyVao must be
    // bound before this call or another array would lose its own indices.
    CrowdIndexBuffer& b = _crowdIndices[&mesh];
    if (!b.ibo) glGenBuffers(1, &b.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    if (bodies > b.bodies) {
        // Growth at least doubles: with room for 10 bodies, a request for 12 makes room for 20.
        // Smaller requests reuse the list, since its start is the same for any crowd size.
        b.bodies = std::max(bodies, b.bodies * 2);
        const std::vector<uint16_t>& one = mesh.indices();
        std::vector<uint32_t> all;
        all.reserve(one.size() * static_cast<size_t>(b.bodies));
        for (int k = 0; k < b.bodies; ++k)
            for (uint16_t i : one) all.push_back(static_cast<uint32_t>(k * mesh.vertexCount() + i));
        // Indices are 32-bit because they run across the whole crowd: with 100 vertices per body,
        // index 7 of body 2 becomes 207, and a large crowd passes the 16-bit limit.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, all.size() * sizeof(uint32_t), all.data(), GL_STATIC_DRAW);
    }
    return b.ibo;
}

// One non-instanced draw for the whole crowd: the software rasteriser pays for every instance of an
// instanced draw (a vertex run and an allocation each), but little for a long index list.
void GlRenderer::DrawBodies(const BodyBatch& b, int first, int bodies, RenderStats& stats) {
    if (bodies <= 0) return;
    glBindVertexArray(_bodyVao);
    glBindBuffer(GL_ARRAY_BUFFER, _bodyVertices.id());
    const auto base = reinterpret_cast<const char*>(static_cast<size_t>(b.firstVertex) * sizeof(BodyVertex));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BodyVertex), base + offsetof(BodyVertex, position));
    glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BodyVertex), base + offsetof(BodyVertex, color));
    // The range is reached by skipping indices, so the list has to cover the skipped bodies too,
    // not just the drawn ones.
    CrowdIndices(*b.mesh, first + bodies);
    const size_t perBody = b.mesh->indices().size();
    // The start is a byte offset into the index buffer: with 60 indices per body, first = 3 starts
    // at 3 * 60 * 4 = 720.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(perBody * bodies), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(first) * perBody * sizeof(uint32_t)));
    stats.drawCalls++;
    stats.instances += bodies;
}

// Replaces the shadow map, deleting the old one first. A size of zero or less leaves no
// framebuffer, which Render takes as shadows being off. Otherwise the default framebuffer is bound
// on return.
void GlRenderer::SetShadowResolution(int texels) {
    if (_shadowFbo) glDeleteFramebuffers(1, &_shadowFbo);
    if (_shadowTex) glDeleteTextures(1, &_shadowTex);
    _shadowFbo = _shadowTex = 0;
    _shadowSize = texels;
    if (texels <= 0) return;
    glGenTextures(1, &_shadowTex);
    glBindTexture(GL_TEXTURE_2D, _shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // With the compare mode below, linear filtering can blend the results of neighbouring depth
    // comparisons, softening the edge even with a single tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTex, 0);
    // The framebuffer has a depth attachment alone, so colour writes and reads are turned off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 GlRenderer::LightMatrix(const FrameData& frame) const {
    return ShadowFrustum::LightViewProjection(frame.camera, frame.environment.lightDirection, _shadowSize);
}

// Draws with the program already in use. GLES 3.0 has no base instance parameter, so the attribute
// pointers are moved to the batch's first instance: at 80 bytes per instance, first = 10 puts the
// matrix at byte 800 and the colour at 864.
void GlRenderer::DrawBatch(const MeshBatch& b, RenderStats& stats) {
    const Mesh& m = _meshes[b.mesh];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instances.id());
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const size_t base = static_cast<size_t>(b.first) * sizeof(MeshInstance);
    for (int c = 0; c < 4; ++c)
        glVertexAttribPointer(1 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + c * sizeof(Vec4)));
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    glDrawElementsInstanced(GL_TRIANGLES, m.indices, GL_UNSIGNED_SHORT, nullptr, b.count);
    stats.drawCalls++;
    stats.instances += b.count;
}

// Needs _lightMatrix, the uploaded vertex data and the depth writes that Render sets up
// beforehand; with depth writes off, even the clear would do nothing. It leaves the viewport at
// the map's size and the default framebuffer bound.
void GlRenderer::ShadowPass(const FrameData& frame, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that a lit surface does not shadow
    // itself through rounding.
    glPolygonOffset(1.5f, 3.f);
    for (const MeshBatch& b : frame.opaque) {
        // Planes are left out of the map, though they still receive shadows in the main pass.
        if (!b.castShadows || b.material != MeshMaterial::Lit || b.mesh == static_cast<int>(MeshKind::Plane)) continue;
        GlProgram& p = _shadow;
        p.Use();
        glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, &_lightMatrix[0][0]);
        DrawBatch(b, stats);
    }
    _shadowBody.Use();
    glUniformMatrix4fv(_shadowBody.Uniform("uViewProj"), 1, GL_FALSE, &_lightMatrix[0][0]);
    for (const BodyBatch& b : frame.bodyBatches)  // the casters come first
        if (b.shadowCasters > 0 && b.castShadows && b.material == MeshMaterial::Lit) DrawBodies(b, 0, b.shadowCasters, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Uniforms belong to a program, so each scene program Render may use in a frame has to pass
// through here first. Leaves `p` in use and texture unit 2 active.
void GlRenderer::SetSceneUniforms(GlProgram& p, const FrameData& frame) {
    const FrameEnvironment& env = frame.environment;
    p.Use();
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, &frame.camera.viewProjection[0][0]);
    glUniformMatrix4fv(p.Uniform("uLightViewProj"), 1, GL_FALSE, &_lightMatrix[0][0]);
    Uniform3(p.Uniform("uCamPos"), frame.camera.position);
    // The direction must not be zero, since normalizing it would give NaN and spoil the lighting.
    Uniform3(p.Uniform("uLightDir"), glm::normalize(env.lightDirection));
    Uniform3(p.Uniform("uLightColor"), env.lightColor);
    Uniform3(p.Uniform("uAmbSky"), env.ambientSky);
    Uniform3(p.Uniform("uAmbGround"), env.ambientGround);
    Uniform3(p.Uniform("uFogColor"), env.horizonColor);
    Uniform3(p.Uniform("uTint"), env.hologramTint);
    glUniform2f(p.Uniform("uFog"), env.fog ? env.fogStart : 0.f, env.fog ? env.fogEnd : 0.f);
    glUniform1f(p.Uniform("uTime"), frame.time);
    // The lower bound of 1 avoids a division by zero when the shadow map is turned off and its
    // size is 0.
    glUniform2f(p.Uniform("uShadowTexel"), 1.f / std::max(_shadowSize, 1), 1.f / std::max(_shadowSize, 1));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _shadowTex);
    glUniform1i(p.Uniform("uShadow"), 2);
}

RenderStats GlRenderer::Render(const FrameData& frame, TextureCache& textures) {
    RenderStats stats;
    const CameraView& cam = frame.camera;
    _instances.Fill(frame.instances.data(), frame.instances.size() * sizeof(MeshInstance));
    _bodyVertices.Fill(frame.bodyVertices.data(), frame.bodyVertices.size() * sizeof(BodyVertex));

    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets the sky pass at the far plane, where its depth equals the cleared value
    // of 1.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the mesh winding is outward-counter-clockwise in a left-handed world
    // Computed even without shadows, because SetSceneUniforms sends it to the lit programs either
    // way.
    _lightMatrix = LightMatrix(frame);
    if (frame.environment.shadows && _shadowFbo) ShadowPass(frame, stats);

    // Set after the shadow pass, which changes the viewport to the size of its map.
    glViewport(0, 0, cam.width, cam.height);
    glClearColor(frame.environment.horizonColor.x, frame.environment.horizonColor.y, frame.environment.horizonColor.z, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // 0 no shadows, 1 one tap, 2 four taps; far bodies, a few pixels per face, take one tap.
    const int quality = frame.environment.shadows && _shadowFbo ? (_softShadows ? 2 : 1) : 0;
    GlProgram& lit = _lit[quality];
    SetSceneUniforms(lit, frame);
    SetSceneUniforms(_hologram, frame);
    SetSceneUniforms(_litBody[quality], frame);
    // At quality 2 the bodies beyond the near level use the one-tap program, so it needs this
    // frame's uniforms as well.
    if (quality > 1) SetSceneUniforms(_litBody[1], frame);
    // The programs without shadows draw bodies outside the map and the ground around it, even when
    // shadows are on.
    if (quality > 0) {
        SetSceneUniforms(_lit[0], frame);
        SetSceneUniforms(_litBody[0], frame);
    }
    // Bodies (near first) before the big static meshes such as the ground, which they hide. Those the
    // map cannot reach skip the shadow lookup: they would find full light.
    for (const BodyBatch& b : frame.bodyBatches) {
        // Near bodies get the full quality and the others at most one tap: quality 2 gives program
        // 1 for a far body, while quality 0 stays 0.
        GlProgram& receiving = _litBody[b.lod != BodyLod::Near ? std::min(quality, 1) : quality];
        glBindSampler(2, b.lod == BodyLod::Distant ? _distantShadowSampler : 0);
        // Splits the batch at `receivers`: with 100 bodies and 30 receivers, 0 to 29 look up the
        // shadow map and 30 to 99 take the program without it. An empty part is skipped.
        for (auto [p, first, count] : {std::tuple(&receiving, 0, b.receivers), std::tuple(&_litBody[0], b.receivers, b.count - b.receivers)}) {
            if (count <= 0) continue;
            p->Use();
            glUniform1f(p->Uniform("uUnlit"), b.material == MeshMaterial::Unlit ? 1.f : 0.f);
            DrawBodies(b, first, count, stats);
        }
    }
    // Gives unit 2 back to the texture's own filter; otherwise the static meshes would inherit the
    // last body batch's sampler.
    glBindSampler(2, 0);
    for (const MeshBatch& b : frame.opaque) {
        if (quality > 0 && DrawGroundSplit(frame, b, lit, stats)) continue;
        GlProgram& p = lit;
        p.Use();
        glUniform1f(p.Uniform("uUnlit"), b.material == MeshMaterial::Unlit ? 1.f : 0.f);
        DrawBatch(b, stats);
    }
    // Sky where nothing opaque was drawn: at the far plane, after everything that can hide it.
    glDepthMask(GL_FALSE);
    _sky.Use();
    const Mat4 inv = glm::inverse(cam.viewProjection);
    glUniformMatrix4fv(_sky.Uniform("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    Uniform3(_sky.Uniform("uSky"), frame.environment.skyColor);
    Uniform3(_sky.Uniform("uHorizon"), frame.environment.horizonColor);
    glBindVertexArray(_skyVao);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    stats.drawCalls++;

    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: drawing alpha 0.25 over 1 gives
    // 0.25 + 0.75 = 1, where the colour factors would give 0.0625 + 0.75 = 0.8125.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const MeshBatch& b : frame.transparent) {
        GlProgram& p = b.material == MeshMaterial::Hologram ? _hologram : lit;
        p.Use();
        glUniform1f(p.Uniform("uUnlit"), b.material == MeshMaterial::Unlit ? 1.f : 0.f);
        DrawBatch(b, stats);
    }
    QuadPass(frame, textures, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return stats;
}

// Draws level ground in screen pieces so that the shadow lookup is paid for just inside the box
// the map can reach. Returns false before drawing anything if the batch does not qualify, and the
// caller then draws it whole.
bool GlRenderer::DrawGroundSplit(const FrameData& frame, const MeshBatch& b, GlProgram& shadowed, RenderStats& stats) {
    if (b.mesh != static_cast<int>(MeshKind::Plane) || b.material != MeshMaterial::Lit) return false;
    float y0 = 1e30f, y1 = -1e30f;
    for (int i = b.first; i < b.first + b.count; ++i) {
        const Mat4& m = frame.instances[i].model;
        // The second matrix column is the plane's local up axis in world space. The limit of
        // 0.9999 allows a tilt of about 0.8 degrees, and the absolute value accepts a plane turned
        // upside down.
        const Vec3 up = glm::normalize(Vec3(m[1]));
        if (std::abs(up.y) < 0.9999f) return false;  // a tilted plane: drawn whole
        // One height range spans the planes of the batch, so a single box has to serve them all.
        y0 = std::min(y0, m[3].y);
        y1 = std::max(y1, m[3].y);
    }
    ShadowFrustum::PixelBox box;
    if (!ShadowFrustum::GroundBox(frame.camera, _lightMatrix, y0, y1, box)) return false;
    const int w = frame.camera.width, h = frame.camera.height;
    // Strips above, below, left and right of the box, with y counted from the bottom. In a 1000 by
    // 600 view, a 500 by 300 box at (200, 100) leaves {0, 400, 1000, 200}, {0, 0, 1000, 100}, {0,
    // 100, 200, 300} and {700, 100, 300, 300}. They neither overlap nor leave gaps, so each pixel
    // is covered once.
    const ShadowFrustum::PixelBox around[4] = {{0, box.y + box.height, w, h - box.y - box.height},
                                               {0, 0, w, box.y},
                                               {0, box.y, box.x, box.height},
                                               {box.x + box.width, box.y, w - box.x - box.width, box.height}};
    const int instancesBefore = stats.instances;
    glEnable(GL_SCISSOR_TEST);
    _lit[0].Use();
    glUniform1f(_lit[0].Uniform("uUnlit"), 0.f);
    // With an empty box the first strip alone is drawn; when the box's y and height are 0 it spans
    // the whole view.
    for (const ShadowFrustum::PixelBox& p : box.width > 0 ? std::span(around) : std::span(around, 1)) {
        // A box touching the edge of the view leaves empty strips, and glScissor rejects negative
        // sizes.
        if (p.width <= 0 || p.height <= 0) continue;
        glScissor(p.x, p.y, p.width, p.height);
        DrawBatch(b, stats);
    }
    if (box.width > 0) {
        shadowed.Use();
        glUniform1f(shadowed.Uniform("uUnlit"), 0.f);
        glScissor(box.x, box.y, box.width, box.height);
        DrawBatch(b, stats);
    }
    glDisable(GL_SCISSOR_TEST);
    // Draw calls still count each piece: one plane drawn in five pieces adds five calls but one
    // instance.
    stats.instances = instancesBefore + b.count;  // drawn in parts, counted once
    return true;
}

// Expects Render to have turned blending on and depth writes off. Batches are drawn in the given
// order, which decides how overlapping quads blend.
void GlRenderer::QuadPass(const FrameData& frame, TextureCache& textures, RenderStats& stats) {
    if (frame.quadBatches.empty()) return;
    const size_t quads = frame.quadVertices.size() / 4;
    glBindVertexArray(_quadVao);
    _quadVertices.Fill(frame.quadVertices.data(), frame.quadVertices.size() * sizeof(QuadVertex));
    // The index pattern is the same for any quads, so it is rebuilt just when more are needed than
    // ever before. Quad 2 gets 8 9 10 8 10 11, two triangles sharing a diagonal.
    if (quads > _quadIndexCapacity) {
        _quadIndexCapacity = std::max(quads, _quadIndexCapacity * 2);
        std::vector<uint32_t> idx;
        idx.reserve(_quadIndexCapacity * 6);
        for (uint32_t q = 0; q < _quadIndexCapacity; ++q)
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + i);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint32_t), idx.data(), GL_STATIC_DRAW);
    }
    // Quads may be seen from either side, so culling is off here and restored at the end for the
    // mesh passes.
    glDisable(GL_CULL_FACE);
    for (GlProgram* p : {&_groundShadow, &_quad}) {
        p->Use();
        glUniformMatrix4fv(p->Uniform("uViewProj"), 1, GL_FALSE, &frame.camera.viewProjection[0][0]);
        Uniform3(p->Uniform("uCamPos"), frame.camera.position);
        Uniform3(p->Uniform("uFogColor"), frame.environment.horizonColor);
        glUniform2f(p->Uniform("uFog"), frame.environment.fog ? frame.environment.fogStart : 0.f,
                    frame.environment.fog ? frame.environment.fogEnd : 0.f);
        glUniform1i(p->Uniform("uTex"), 0);
    }
    // SetSceneUniforms left unit 2 active; without this switch the quad textures would be bound
    // over the shadow map while uTex reads unit 0.
    glActiveTexture(GL_TEXTURE0);
    for (const QuadBatch& b : frame.quadBatches) {
        (b.groundShadows ? _groundShadow : _quad).Use();
        glBindTexture(GL_TEXTURE_2D, textures.Gl(b.texture));
        // `first` counts quads, at six 4-byte indices each, so first = 10 starts at byte 240.
        glDrawElements(GL_TRIANGLES, b.count * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.first) * 6 * sizeof(uint32_t)));
        stats.drawCalls++;
        stats.quads += b.count;
    }
    glEnable(GL_CULL_FACE);
}
