/*
 * Keeps one process-wide queue of texts, created on first use, which Post fills at the back and
 * Take empties from the front.
 */
#include "platform/PlayerNotice.h"

#include <algorithm>
#include <deque>

namespace {
std::deque<std::string>& Queue() {
    static std::deque<std::string> queue;
    return queue;
}
}  // namespace

namespace PlayerNotice {
void Post(std::string_view text) {
    auto& q = Queue();
    // Only waiting texts are compared, so a text can be queued again after Take.
    if (std::find(q.begin(), q.end(), text) == q.end()) q.emplace_back(text);
}

std::optional<std::string> Take() {
    auto& q = Queue();
    if (q.empty()) return std::nullopt;
    std::string text = std::move(q.front());
    q.pop_front();
    return text;
}

bool Waiting() { return !Queue().empty(); }

void Clear() { Queue().clear(); }
}  // namespace PlayerNotice
