#include "level/GameManager.h"

#include "core/Updater.h"

void GameManager::Awake() { Updater::Clear(); }

void GameManager::Update() { Updater::Tick(); }
