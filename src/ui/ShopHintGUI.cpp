/*
 * Keeps a one-line money hint current during the upgrade phase. The state callbacks switch polling
 * on and off, Update() limits how often it runs, and Refresh() passes the result of Count()
 * through Line() to the label. An empty line hides the view.
 */
#include "ui/ShopHintGUI.h"

#include "combat/TrainWeaponContainer.h"
#include "core/GameStatesManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "train/TrainPurchase.h"

namespace {
constexpr float RefreshEvery = 0.25f;  // seconds; a purchase shows within a blink
}

void ShopHintGUI::Start() {
    GameStatesManager::Current()->Sub(this);
    if (_view) _view->SetActive(false);
}

void ShopHintGUI::OnStartState(GameProgressionState state) {
    _shopping = state == GameProgressionState::Upgrade;
    // Lets the next Update() refresh at once instead of waiting for a deadline left from before.
    _nextRefresh = 0.f;
    if (_view) _view->SetActive(false);
}

void ShopHintGUI::OnStopState(GameProgressionState state) {
    // The end of some other state must not stop the hint.
    if (state != GameProgressionState::Upgrade) return;
    _shopping = false;
    if (_view) _view->SetActive(false);
}

void ShopHintGUI::Update() {
    if (!_shopping || Time::time() < _nextRefresh) return;
    _nextRefresh = Time::time() + RefreshEvery;
    Refresh();
}

ShopHintGUI::Offers ShopHintGUI::Count() const {
    const int money = _playerMoney.GetValue();
    Offers offers;
    // Each price is compared with the full sum, not with what earlier offers would leave. Money
    // 100 and prices 50, 100, 180 and 150 give affordable 2 and cheapestOutOfReach 150; the 0
    // there means none found yet.
    const auto add = [&](int price) {
        if (price <= money) ++offers.affordable;
        else if (offers.cheapestOutOfReach == 0 || price < offers.cheapestOutOfReach) offers.cheapestOutOfReach = price;
    };
    for (TrainPurchase* p : scene()->FindAll<TrainPurchase>())
        if (p->_purchasableData.CanBePurchased()) add(p->_purchasableData.Price);
    // An empty weapon place whose carriage or platform is bought is on sale.
    for (TrainWeaponContainer* c : scene()->FindAll<TrainWeaponContainer>())
        if (c->_dependencies.Check() && !c->InstalledCandidate()) add(c->_price);
    return offers;
}

std::string ShopHintGUI::Line(const Offers& offers, int money) {
    if (offers.affordable > 0) return "YOU CAN BUY " + std::to_string(offers.affordable);
    // Reached only when nothing is affordable, so the price exceeds the money and the difference
    // is positive: 150 - 30 = 120.
    if (offers.cheapestOutOfReach > 0) return "SAVE " + std::to_string(offers.cheapestOutOfReach - money) + " FOR THE NEXT";
    return {};
}

void ShopHintGUI::Refresh() {
    const std::string line = Line(Count(), _playerMoney.GetValue());
    if (_label) _label->text = line;
    if (_view) _view->SetActive(!line.empty());
}
