/*
 * Translates policy names to and from the enum and makes the two shopping choices: which offer to
 * buy and which weapon kind to install. ChooseOffer drops offers the policy forbids or the money
 * does not cover, then takes the lowest rank. ChooseWeapon compares how many of each kind are
 * installed. Nothing here keeps state between calls.
 */
#include "app/bot/BotPolicy.h"

#include <array>
#include <tuple>

namespace {
constexpr std::array<std::pair<BotPolicy, std::string_view>, 3> kNames = {
    {{BotPolicy::Greedy, "greedy"}, {BotPolicy::Saver, "saver"}, {BotPolicy::None, "none"}}};

bool Allowed(BotPolicy policy, OfferKind kind) {
    switch (policy) {
        case BotPolicy::Greedy: return true;
        case BotPolicy::Saver: return kind != OfferKind::Platform;
        case BotPolicy::None: return false;
    }
    return false;
}

int Usefulness(OfferKind kind) {
    switch (kind) {
        case OfferKind::Turret: return 0;
        case OfferKind::Carriage: return 1;
        case OfferKind::Platform: return 2;
    }
    return 3;
}
}  // namespace

std::optional<BotPolicy> BotPolicyFromName(std::string_view name) {
    for (auto [policy, n] : kNames)
        if (n == name) return policy;
    return std::nullopt;
}

std::string_view BotPolicyName(BotPolicy policy) {
    for (auto [p, n] : kNames)
        if (p == policy) return n;
    return "?";
}

std::string BotPolicyNames() {
    std::string out;
    for (auto [p, n] : kNames) out += (out.empty() ? "" : ", ") + std::string(n);
    return out;
}

std::string CheckBotPolicy(const std::string& name) {
    return BotPolicyFromName(name) ? std::string() : "unknown policy '" + name + "' (expected one of " + BotPolicyNames() + ")";
}

std::optional<ShopOffer> ChooseOffer(BotPolicy policy, const std::vector<ShopOffer>& offers, int money) {
    const ShopOffer* best = nullptr;
    // Tuples compare left to right, so price matters only within one kind and the name only
    // settles equal prices. With 100 money, a turret at 80 beats a carriage at 50, because 0 is
    // less than 1.
    auto rank = [](const ShopOffer& o) { return std::tuple(Usefulness(o.kind), o.price, o.name); };
    for (const ShopOffer& o : offers) {
        if (!Allowed(policy, o.kind) || o.price > money) continue;
        if (!best || rank(o) < rank(*best)) best = &o;
    }
    return best ? std::optional<ShopOffer>(*best) : std::nullopt;
}

std::string ChooseWeapon(BotPolicy policy, const std::vector<std::string>& offered, const std::map<std::string, int>& installed) {
    auto count = [&](const std::string& kind) {
        const auto it = installed.find(kind);
        return it == installed.end() ? 0 : it->second;
    };
    const std::string* best = nullptr;
    for (const std::string& kind : offered) {
        // Strict comparisons keep the first offered on a tie. With two Gatlings installed and
        // Gatling, Mortar, Tesla offered, greedy picks Mortar and saver Gatling.
        const bool better = !best || (policy == BotPolicy::Saver ? count(kind) > count(*best) : count(kind) < count(*best));
        if (better) best = &kind;
    }
    return best ? *best : std::string();
}
