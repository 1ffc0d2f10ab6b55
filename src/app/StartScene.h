#pragma once
// Loads the scene a command line names: a build index ("0", "2") or a test scene ("render-test").
#include <string>

class Engine;

// False with `error` naming the scene and what is accepted when it is unknown.
bool StartScene(Engine& engine, const std::string& scene, std::string& error);
