#pragma once
// Short messages for the player about something the game could not do for them (a damaged save
// recovered, a save that cannot be written). Lower layers post them; the HUD shows each one once.
// Posted messages wait until a screen takes them, so one posted before the first scene loads is
// still seen.
#include <optional>
#include <string>
#include <string_view>

namespace PlayerNotice {
// Queues `text` (lines separated by '\n'); the same text already waiting is not queued twice.
void Post(std::string_view text);
// The oldest message not shown yet, removed from the queue.
std::optional<std::string> Take();
bool Waiting();
void Clear();
}  // namespace PlayerNotice
