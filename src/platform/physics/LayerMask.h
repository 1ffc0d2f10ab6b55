#pragma once
// A set of physics layers (bit i = layer i, 32 layers). Layer names come from content/physics.json
// (PhysicsSettings); an object's layer is GameObject::layer().
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class LayerMask {
public:
    uint32_t value = 0xFFFFFFFFu;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // What rays hit unless told otherwise: every layer but the one named "Ignore Raycast".
    static LayerMask DefaultRaycastLayers();
    static constexpr LayerMask Layer(int layer) { return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u); }

    // Mask of the named layers; an unknown name is logged as an error and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Layer index of a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr bool operator==(const LayerMask&) const = default;
};
