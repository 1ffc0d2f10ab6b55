#pragma once
// A label with the framework balance in plain decimal, written when the component starts.
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"

class MoneySystem;
class Text;

class MoneyText : public InjectedMono {
public:
    void DeclareInjection(InjectionPoints& in) override;
    void OnSyncStart() override;

private:
    MoneySystem* _money = nullptr;
    Text* _text = nullptr;
};
