#include "ui/MoneyFlyOut.h"

#include <fmt/format.h>

#include <cstdint>

#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "platform/EventStream.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace {
const Vec4 kSpent{1.f, 0.35f, 0.25f, 1.f};
const Vec4 kEarned{1.f, 0.84f, 0.2f, 1.f};
}  // namespace

void MoneyFlyOut::DeclareSignals(SignalHandlers& h) { h.On(this, &MoneyFlyOut::OnMoney); }

void MoneyFlyOut::Start() {
    TakeBaseline();
    if (_label) _label->gameObject()->SetActive(false);
}

void MoneyFlyOut::TakeBaseline() {
    if (_hasBaseline) return;
    _lastMoney = _playerMoney.GetValue();
    _hasBaseline = true;
}

void MoneyFlyOut::OnMoney(const OnUpdateMoney&) {
    const int money = _playerMoney.GetValue();
    // A signal before the first frame (the level's own objects settling in as it loads) tells the
    // balance the counter starts with: it is no change the player saw happen.
    if (!_hasBaseline) {
        TakeBaseline();
        return;
    }
    // The balance wraps at the 32-bit edge; the change is taken the same way (a gain of 1 at the top
    // is +1), in unsigned arithmetic, which has no overflow.
    const auto change = static_cast<int32_t>(static_cast<uint32_t>(money) - static_cast<uint32_t>(_lastMoney));
    _lastMoney = money;
    if (change == 0 || !_label) return;
    _flyingSum = _flying ? _flyingSum + change : change;
    _label->text = _flyingSum < 0 ? fmt::format("-{0}", -_flyingSum) : fmt::format("+{0}", _flyingSum);
    _label->color = _flyingSum < 0 ? kSpent : kEarned;
    EventStream::Emit("money_flyout", {{"change", _flyingSum}, {"money", money}});
    _routine.Stop();
    _routine = StartRoutine(FlyRoutine());
}

Routine MoneyFlyOut::FlyRoutine() {
    _flying = true;
    _label->gameObject()->SetActive(true);
    const Vec4 color = _label->color;
    for (float t = 0.f; t < Seconds; t += Time::deltaTime()) {
        const float u = t / Seconds;
        // Fast at first, then slowing: halfway through, the label is 75% down, 105 of 140 units.
        _label->transform().SetLocalPosition({0.f, -_distance * (1.f - (1.f - u) * (1.f - u)), 0.f});
        // Opaque for the first 60% of the flight, then fading; at u = 0.8 alpha is 0.5.
        _label->color = Vec4(color.x, color.y, color.z, u < 0.6f ? 1.f : (1.f - u) / 0.4f);
        co_await Wait::NextFrame();
    }
    _label->gameObject()->SetActive(false);
    _label->transform().SetLocalPosition(Vec3(0.f));
    _flying = false;
}
