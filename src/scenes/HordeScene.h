#pragma once
// A defence drive under siege, for measuring and watching the fight's full logic: a train of three
// carriages driving along +z, a player-shaped target and 20 hired soldiers on its decks, 8 Gatlings each manned
// by a mechanic, and the real spawner keeping `zombies` zombies alive behind it (they wait in the
// band behind the rear, board ten at a time, fight on the deck, die, are handed back to the pool and
// come out again). The crew and guns are sturdy, so the fight keeps its shape; beyond 1,000 the spawn
// area widens with the horde, so every size has one density. The defence phase starts at once.
class Scene;

namespace HordeScene {
constexpr int Crew = 20;
constexpr int Guns = 8;

void Build(Scene& scene, int zombies);
}  // namespace HordeScene
