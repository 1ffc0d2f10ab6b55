/*
 * Hands the engine a newly created build list, turning a BuildListError into a message and false.
 */
#include "app/GameBuildList.h"

#include <cstdio>

#include "platform/Engine.h"
#include "scenes/BuildList.h"

bool SetGameBuildList(Engine& engine) {
    try {
        engine.SetBuildList(BuildList::Create());
        return true;
    } catch (const BuildListError& e) {
        std::fprintf(stderr, "ironhaul: %s\n", e.what());
        return false;
    }
}
