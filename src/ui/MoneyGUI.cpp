/*
 * Start and the money signal both lead to Refresh, which reads the balance anew instead of using
 * the signal's content.
 */
#include "ui/MoneyGUI.h"

#include <fmt/format.h>

#include "core/Signal.h"
#include "core/signals/OnUpdateMoney.h"
#include "platform/EventStream.h"
#include "platform/ui/Text.h"

void MoneyGUI::DeclareSignals(SignalHandlers& h) { h.On(this, &MoneyGUI::UpdateUi); }

void MoneyGUI::Start() { Refresh(); }

void MoneyGUI::UpdateUi(const OnUpdateMoney&) { Refresh(); }

void MoneyGUI::Refresh() {
    const int money = _playerMoney.GetValue();
    if (_moneyText) _moneyText->text = fmt::format("{0}", money);
    // Emitted at each refresh, even without a bound text.
    EventStream::Emit("money", {{"value", money}});
}
