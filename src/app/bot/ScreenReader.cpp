#include "app/bot/ScreenReader.h"

#include <charconv>

#include "app/scenario/ScenarioRunner.h"
#include "platform/Engine.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* ZonesPath = "Station/PurchaseZones";
constexpr const char* MoneyLabelPath = "HUD/Money/Value";

GameObject* Find(const std::string& path) {
    Engine* e = Engine::Current();
    Scene* scene = e ? e->scene() : nullptr;
    return scene ? scene->Find(path) : nullptr;
}

std::optional<int> Number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    return value;
}
}  // namespace

namespace ScreenReader {
std::vector<ShopOffer> Offers() {
    std::vector<ShopOffer> out;
    GameObject* zones = Find(ZonesPath);
    if (!zones || !zones->activeInHierarchy()) return out;
    for (Transform* child : zones->transform().children()) {
        GameObject* zone = child->gameObject();
        if (!zone->activeInHierarchy()) continue;
        GameObject* label = Find(zone->Path() + "/Price");
        auto* text = label ? label->GetComponent<TextRenderer>() : nullptr;
        const std::optional<int> price = text ? Number(text->text) : std::nullopt;
        if (!price) continue;
        out.push_back({zone->Path(), zone->name(), OfferKindOf(zone->name()), *price, zone->transform().position()});
    }
    return out;
}

std::optional<int> Money() {
    GameObject* label = Find(MoneyLabelPath);
    auto* text = label && label->activeInHierarchy() ? label->GetComponent<Text>() : nullptr;
    return text ? Number(text->text) : std::nullopt;
}

std::optional<Vec3> PlayerPosition() {
    GameObject* player = ScenarioRunner::FindPlayer();
    if (!player || !player->activeInHierarchy()) return std::nullopt;
    return player->transform().position();
}

bool Shown(const std::string& path) {
    GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

std::optional<Vec2> TapPoint(const std::string& path) {
    GameObject* go = Find(path);
    Vec2 screen{0.f};
    std::string problem;
    if (!go || !go->activeInHierarchy() || !ScenarioRunner::ScreenPointOf(*go, screen, problem)) return std::nullopt;
    return screen;
}

std::optional<Vec3> WorldPosition(const std::string& path) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    return go->transform().position();
}
}  // namespace ScreenReader
