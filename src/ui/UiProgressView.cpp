/*
 * Subscribes to level progress and hands each signal to the panel and then the bar, skipping
 * whichever is unset.
 */
#include "ui/UiProgressView.h"

#include "platform/GameObject.h"

void UiProgressView::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.Sub(&UiProgressView::SignalOnEvent);
}

void UiProgressView::SignalOnEvent(const UiProgressData& data) {
    if (_panel) _panel->SetActive(data.IsActiveView);
    if (_viewBar) _viewBar->UpdateData(data);
}
