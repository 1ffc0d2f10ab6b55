#pragma once
// The bot follows a level's tutorial as a new player does: it walks to where the floating arrow
// stands and taps where the hand points. While either is shown, the tutorial leads and the bot's
// own shopping waits.
#include <optional>

#include "platform/Math.h"

namespace TutorialFollower {
// The fingertip of the tutorial hand on screen, while the hand is shown.
std::optional<Vec2> HandPoint();
// Where the floating tutorial arrow stands in the world, while it is shown.
std::optional<Vec3> ArrowPosition();
}  // namespace TutorialFollower
