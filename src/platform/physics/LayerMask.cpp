/*
 * Translates between layer names and bits by searching the 32 names of the current PhysicsSettings
 * on each call, with no cache to refresh.
 */
#include "platform/physics/LayerMask.h"

#include "platform/Log.h"
#include "platform/physics/PhysicsSettings.h"

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0)
            Log::Error("PHYSICS: no layer named \"" + std::string(name) + "\" in physics.json");
        else
            bits |= 1u << layer;
    }
    return LayerMask(bits);
}

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = PhysicsSettings::Current().layerNames;
    // Unnamed layers never match, and if two layers share a name the lowest index wins.
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return PhysicsSettings::Current().layerNames[layer];
}

LayerMask LayerMask::DefaultRaycastLayers() {
    const int ignored = NameToLayer("Ignore Raycast");
    // If the name is layer 2, the mask is 0xFFFFFFFB.
    return ignored < 0 ? Everything() : LayerMask(~(1u << ignored));
}
