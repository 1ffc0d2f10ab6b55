#pragma once
// Gives a run's engine the game's scenes (content/build.json), as every run does before its first scene.
class Engine;

// False after saying on stderr why the build list cannot be read.
bool SetGameBuildList(Engine& engine);
