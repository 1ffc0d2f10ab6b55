/*
 * Judges each press against the other source's last counted press, and records only those that
 * pass.
 */
#include "platform/input/PointerEchoFilter.h"

bool PointerEchoFilter::Down(Source source, uint32_t ms, Vec2 screen, float screenShortSide) {
    const Press& other = Of(source == Source::Mouse ? Source::Finger : Source::Mouse);
    // Unsigned subtraction survives timestamp wraparound: lastMs 4294967200 and ms 100 give 196,
    // still recent.
    const bool recent = other.held || (other.seen && ms - other.lastMs <= EchoMilliseconds);
    if (recent && glm::distance(other.at, screen) <= EchoRadiusFraction * screenShortSide) return false;
    Press& own = Of(source);
    own = {true, true, ms, screen};
    return true;
}

void PointerEchoFilter::Up(Source source, uint32_t ms, Vec2 screen) {
    Press& own = Of(source);
    // A repeated lift must not move the time and point that later echoes are measured from.
    if (!own.held) return;
    own.held = false;
    own.lastMs = ms;
    own.at = screen;
}

void PointerEchoFilter::Reset() { _mouse = _finger = Press{}; }
