#pragma once
// What the renderer draws for an object: a mesh kind with a material and a colour, in the object's
// world pose. Pure data; the desktop host reads it each frame. Scale the object to size the mesh
// (unit meshes: box 1x1x1, sphere and cylinder diameter 1 (cylinder 1 tall), capsule 1 wide and 2 tall,
// plane 1x1 on y=0 facing up; all centred on the pivot).
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/MaterialPropertyBlock.h"

// Body: the rig parts of the MeshAnimationPlayer on the same object, in its current pose, each part
// coloured by the body and tinted by `color`.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Body };

// Lit: flat-shaded, lit by the scene's directional light, casts and receives shadows.
// Unlit: the colour as is (glows, markers). Hologram: the scene's hologram tint times "_Color",
// transparent, brighter at grazing angles.
enum class MeshMaterial { Lit, Unlit, Hologram };

class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::Box;
    MeshMaterial material = MeshMaterial::Lit;
    Vec4 color{1.f, 1.f, 1.f, 1.f};  // "_Color"; alpha < 1 draws it transparent, after the opaque ones
    Vec3 offset{0.f};                  // local offset of the mesh from the object's pivot
    Vec3 size{1.f};                    // local size multiplier on top of the object's scale
    bool castShadows = true;

    // Per-renderer overrides; a "_Color" set here replaces `color`.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

    // The colour the renderer draws with: the block's "_Color" when set, else `color`.
    Vec4 EffectiveColor() const {
        static const int colorId = MaterialPropertyBlock::PropertyToID("_Color");
        return _block.GetColor(colorId, color);
    }
    bool IsTransparent() const { return material == MeshMaterial::Hologram || EffectiveColor().w < 0.999f; }

private:
    MaterialPropertyBlock _block;
};
