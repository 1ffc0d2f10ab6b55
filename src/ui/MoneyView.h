#pragma once
// A money panel shown between the level's start (OnStartLevel) and its finish (FinishSignal).
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "platform/Handle.h"
#include "ui/FinishLevelHandler.h"
#include "ui/StartMenu.h"

class MoneyView : public InjectedMono {
public:
    // Scene data.
    Handle<GameObject> _root;

    void DeclareInjection(InjectionPoints& in) override;
    void OnSyncStart() override;
    void OnStart(const StartMenu::OnStartLevel& signal);
    void OnFinishLevel(const FinishLevelHandler::FinishSignal& signal);
};
