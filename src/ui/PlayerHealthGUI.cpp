/*
 * Start finds the player's health, and Update polls it with the game state, first settling whether
 * the panel shows and then refreshing the bar and the text.
 */
#include "ui/PlayerHealthGUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "combat/HealthManager.h"
#include "core/GameStatesManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PlayerHealthGUI::Start() {
    // A scene without a player (a test HUD) shows nothing.
    if (GameObject* player = scene()->Find("Player")) _health = player->GetComponent<HealthManager>();
    if (_panel) _panel->SetActive(false);
}

bool PlayerHealthGUI::IsShown() const { return _panel && _panel->activeSelf(); }

void PlayerHealthGUI::Update() {
    const HealthManager* health = _health.Get();
    const GameStatesManager* states = GameStatesManager::Current();
    const GameProgressionState s = states ? states->CurrentProgressionState() : GameProgressionState::Default;
    // The test for a positive total also protects the division for the bar below.
    const bool shown = health && health->TotalHealth > 0.f &&
                       (s == GameProgressionState::Upgrade || s == GameProgressionState::Defence);
    if (_panel && _panel->activeSelf() != shown) _panel->SetActive(shown);
    if (!shown) return;
    const float left = std::max(health->Health, 0.f);
    if (_fill) _fill->fillAmount = std::clamp(left / health->TotalHealth, 0.f, 1.f);
    // With 0.2 of 100 left the text reads "HP 1/100"; health below zero has already been raised to
    // 0.
    const int points = static_cast<int>(std::ceil(left));
    const int total = static_cast<int>(std::ceil(health->TotalHealth));
    // A drop from 57.9 to 57.2 still reads 58, so the text is left alone while the bar moves.
    if (!_text || (points == _shownHealth && total == _shownTotal)) return;
    _shownHealth = points;
    _shownTotal = total;
    _text->text = fmt::format("HP {0}/{1}", points, total);
}
