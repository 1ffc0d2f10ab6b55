/*
 * Holds the screen settings; each setter raises the revision and emits an event, even when the
 * value is unchanged.
 */
#include "platform/ScreenSettings.h"

#include "platform/EventStream.h"

namespace {
const char* ShadowName(ShadowQuality q) {
    switch (q) {
        case ShadowQuality::Disable: return "disable";
        case ShadowQuality::HardOnly: return "hard";
        case ShadowQuality::All: return "all";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "all";
}
}  // namespace

ScreenSettings& ScreenSettings::Current() {
    // Looked up on every call, so values set on the fallback do not carry over to an engine
    // created later.
    if (Engine* engine = Engine::Current()) return engine->Module<ScreenSettings>();
    static ScreenSettings fallback;
    return fallback;
}

void ScreenSettings::SetSleepTimeout(int value) {
    _sleepTimeout = value;
    ++_revision;
    EventStream::Emit("screen_settings", {{"sleepTimeout", value}});
}

void ScreenSettings::SetShadows(ShadowQuality value) {
    _shadows = value;
    ++_revision;
    EventStream::Emit("screen_settings", {{"shadows", ShadowName(value)}});
}

void ScreenSettings::SetTargetFrameRate(int value) {
    _targetFrameRate = value;
    ++_revision;
    EventStream::Emit("screen_settings", {{"targetFrameRate", value}});
}
