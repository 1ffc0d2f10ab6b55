/*
 * Level events go to the owned providers through plain loops, while finish, fail and restart share
 * one gate that OnInit reopens.
 */
#include "analytics/AnalyticsHandler.h"

#include "analytics/AzureAnalytics.h"
#include "analytics/GameAnalyticsProvider.h"

void AnalyticsHandler::OnInit() {
    _wasSentTransition = false;
    // Clearing first keeps a second OnInit from doubling the defaults; it also drops whatever
    // AddProvider appended before.
    _providers.clear();
    _providers.push_back(std::make_unique<AzureAnalytics>());
    _providers.push_back(std::make_unique<GameAnalyticsProvider>());
}

void AnalyticsHandler::LevelStart(int index) {
    for (auto& p : _providers) p->LevelStart(index);
}

template <class Fn>
void AnalyticsHandler::SendTransition(Fn&& send) {
    // After LevelFail(3, 40), a Restart(3, 41) stops here, because the three endings share this
    // flag.
    if (_wasSentTransition) return;
    for (auto& p : _providers) send(*p);
    _wasSentTransition = true;
}

void AnalyticsHandler::LevelFinish(int index, int totalSeconds) {
    SendTransition([&](IAnalytics& p) { p.LevelFinish(index, totalSeconds); });
}
void AnalyticsHandler::LevelFail(int index, int totalSeconds) {
    SendTransition([&](IAnalytics& p) { p.FailLevel(index, totalSeconds); });
}
void AnalyticsHandler::Restart(int index, int totalSeconds) {
    SendTransition([&](IAnalytics& p) { p.Restart(index, totalSeconds); });
}
void AnalyticsHandler::CustomEvent(const std::string&) {}
