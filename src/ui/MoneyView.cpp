/*
 * Subscribes to the level's start and finish signals and switches `_root` on and off with them; an
 * empty `_root` turns each handler into a no-op.
 */
#include "ui/MoneyView.h"

#include "platform/GameObject.h"

void MoneyView::DeclareInjection(InjectionPoints& in) {
    InjectedMono::DeclareInjection(in);
    in.Sub(&MoneyView::OnStart);
    in.Sub(&MoneyView::OnFinishLevel);
}

void MoneyView::OnSyncStart() {
    if (_root) _root->SetActive(false);
}
void MoneyView::OnStart(const StartMenu::OnStartLevel&) {
    if (_root) _root->SetActive(true);
}
void MoneyView::OnFinishLevel(const FinishLevelHandler::FinishSignal&) {
    if (_root) _root->SetActive(false);
}
