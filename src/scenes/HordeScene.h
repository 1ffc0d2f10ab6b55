#pragma once
// A defence drive under siege, for measuring and watching the enemies' full logic: a train of three
// carriages driving along +z, the player and 20 crew targets on its decks, 8 deck guns that shoot the
// nearest enemy in range at a Gatling's rate, and the real spawner keeping `zombies` zombies alive
// behind it (they wait in the band behind the rear, board ten at a time, fight on the deck, die, are
// handed back to the pool and come out again). The defence phase starts at the first frame.
class Scene;

namespace HordeScene {
constexpr int Crew = 20;
constexpr int Guns = 8;

void Build(Scene& scene, int zombies);
}  // namespace HordeScene
