#pragma once
// Hand-built scenes for looking at and measuring the renderer, selectable by name with
// `ironhaul play --scene NAME`:
//   render-test    every mesh kind, a hologram, world text and sprite, a health bar, a bolt
//   zombies-10     a train under siege by 10 zombies, run by the real game logic (scenes/HordeScene.h)
//   zombies-1000   the same with 1,000 zombies (the benchmark scene)
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace TestScenes {
// The scene of that name, or null.
const SceneDefinition* Find(const std::string& name);
std::vector<std::string> Names();

// Points of the render-test scene that tests look at in its screenshot.
namespace RenderTest {
inline const Vec3 CameraPosition{0.8f, 9.5f, -8.5f};
inline const Vec3 CameraTarget{0.8f, 0.f, 4.5f};
inline const Vec3 WagonTop{-2.4f, 2.1f, 5.5f};       // rust box
inline const Vec3 HologramCenter{2.6f, 1.2f, 10.5f};  // teal hologram
inline const Vec3 ZoneCenter{2.5f, 0.02f, -0.9f};     // teal zone on the ground
inline const Vec3 PriceLabel{2.5f, 0.06f, -0.9f};      // yellow price
inline const Vec3 Ground{-2.8f, 0.f, -1.6f};           // dusty ground
}  // namespace RenderTest

// Builds a still crowd of `zombies` posed around a train (the renderer's benchmark).
void BuildZombieScene(Scene& scene, int zombies);
}  // namespace TestScenes
