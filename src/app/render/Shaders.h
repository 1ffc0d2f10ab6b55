#pragma once
// GLSL ES 3.00 sources of the renderer (the version line is added when compiling).
namespace Shaders {
// Instanced meshes. Defines: BODY (posed rig parts from the part texture), HOLOGRAM (the hologram
// look), SHADOW (depth only).
extern const char* MeshVertex;
extern const char* MeshFragment;
extern const char* SkyVertex;
extern const char* SkyFragment;
extern const char* QuadVertex;
extern const char* QuadFragment;
extern const char* UiVertex;
extern const char* UiFragment;
}  // namespace Shaders
