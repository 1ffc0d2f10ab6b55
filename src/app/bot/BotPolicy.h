#pragma once
// How the bot spends money in the upgrade phase.
//   greedy: the most useful affordable purchase, again and again, until nothing is affordable
//   saver:  only carriages and turrets
//   none:   buys nothing
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/ShopOffer.h"

enum class BotPolicy { Greedy, Saver, None };

std::optional<BotPolicy> BotPolicyFromName(std::string_view name);
std::string_view BotPolicyName(BotPolicy policy);
// "greedy, saver, none": for usage messages.
std::string BotPolicyNames();
// Command-line check: empty when `name` is a policy, else what is wrong.
std::string CheckBotPolicy(const std::string& name);

// The offer to buy next with `money`, or none. Turrets fight, carriages open more places, platforms
// only carry containers: that order, the cheaper first among equals. The station only shows offers
// whose dependencies are bought, so choosing among them follows the dependency order.
std::optional<ShopOffer> ChooseOffer(BotPolicy policy, const std::vector<ShopOffer>& offers, int money);

// The weapon kind to install among those a container offers (in the screen's order, "Gatling",
// "Mortar", "Tesla"), given how many of each the train already carries. Greedy spreads its fire over
// the kinds (the one it has fewest of); saver keeps to one kind, so its few turrets share it (the
// one it has most of); ties go to the first offered. Empty when nothing is offered.
std::string ChooseWeapon(BotPolicy policy, const std::vector<std::string>& offered, const std::map<std::string, int>& installed);
