#pragma once
// The level progress panel: shown exactly while the latest UiProgressData says so, and its bar
// updated from it. Listens for UiProgressData on the framework bus.
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "platform/Handle.h"
#include "ui/UiProgressData.h"
#include "ui/UiProgressViewBar.h"

class UiProgressView : public InjectedMono {
public:
    // Scene data.
    Handle<GameObject> _panel;
    Handle<UiProgressViewBar> _viewBar;

    void DeclareInjection(InjectionPoints& in) override;
    void SignalOnEvent(const UiProgressData& data);
};
