#pragma once
// GLSL ES 3.00 sources of the renderer (the version line is added when compiling).
namespace Shaders {
// Instanced meshes. Defines: BODY (pose from the vertex animation texture), LIT (light, shadow and
// fog varyings), HOLOGRAM (the hologram look), SHADOW (depth only).
extern const char* MeshVertex;
extern const char* MeshFragment;
extern const char* SkyVertex;
extern const char* SkyFragment;
extern const char* QuadVertex;
extern const char* QuadFragment;
extern const char* UiVertex;
extern const char* UiFragment;
}  // namespace Shaders
