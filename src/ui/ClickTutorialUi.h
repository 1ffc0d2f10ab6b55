#pragma once
// A tap hint placed and switched by framework signals: the hint's rectangle shows at once and its
// animation starts half a second later (a newer start replaces a pending one).
#include "framework/ISignal.h"
#include "framework/InjectedMono.h"
#include "framework/InjectionPoints.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/RectTransform.h"

class WaitSystem;

class ClickTutorialUi : public InjectedMono {
public:
    struct ClickTutorialSignal : ISignal {
        bool IsActive = false;
    };
    struct ClickTutorialAnchorPositionSignal : ISignal {
        bool IsActive = false;
        Vec2 Position{0.f};
    };
    static constexpr float AnimationDelay = 0.5f;

    // Scene data.
    Handle<RectTransform> _view;
    Handle<Component> _animator1;  // the hint's animator: enabled, with its object, when it plays

    void DeclareInjection(InjectionPoints& in) override;
    void OnSyncStart() override;
    void OnTutorialPos(const ClickTutorialAnchorPositionSignal& signal);
    void OnTutorialSignal(const ClickTutorialSignal& signal);
    void Show(bool value);
    void StartAnimation();
    void StopAnimation();

private:
    WaitSystem* _waitSystem = nullptr;
    RoutineHandle _pendingStart;
};
