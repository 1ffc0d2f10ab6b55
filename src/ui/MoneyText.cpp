/*
 * Writes the balance as a plain integer at sync start, once injection has run; a missing money
 * system or text throws.
 */
#include "ui/MoneyText.h"

#include <string>

#include "core/CoreExceptions.h"
#include "level/MoneySystem.h"
#include "platform/ui/Text.h"

void MoneyText::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.In(_money);
    in.Get(_text);
}

void MoneyText::OnSyncStart() {
    if (!_money || !_text) throw MissingObjectException("MoneyText needs a MoneySystem and a Text");
    _text->text = std::to_string(_money->PlayerMoney());
}
