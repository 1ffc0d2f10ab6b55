/*
 * Sends each message to stderr, if its level passes the threshold, and then to each registered
 * sink. One mutex guards the sink table and the stderr settings, but the sinks themselves run
 * after it is released. LogCapture is such a sink, registered for its own lifetime.
 */
#include "platform/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace {
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextToken = 1;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Warning;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "error";
        case LogLevel::Warning: return "warning";
        case LogLevel::Info: return "info";
    }
    return "info";
}

namespace Log {
void Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Lower numbers are more severe: with the default Warning (1), Error (0) and Warning print
        // and Info (2) does not.
        if (s.stderrEnabled && static_cast<int>(level) <= static_cast<int>(s.stderrLevel))
            std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
        // Calling the sinks from a copy lets one of them log or change the sink table without
        // deadlocking on the non-recursive mutex. A sink added meanwhile first sees the next
        // message.
        sinks = s.sinks;
    }
    const std::string text(message);
    for (auto& [token, sink] : sinks) sink(level, text);
}
void Error(std::string_view message) { Write(LogLevel::Error, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Info(std::string_view message) { Write(LogLevel::Info, message); }

int AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Tokens count up from 1 and are not handed out again after removal.
    int token = s.nextToken++;
    s.sinks.emplace(token, std::move(sink));
    return token;
}
void RemoveSink(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(token);
}
void SetStderrLevel(LogLevel mostVerbose) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = mostVerbose;
}
void SetStderrEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}
}  // namespace Log

LogCapture::LogCapture() {
    // The sink captures this, so the object must stay at one address and unregister in its
    // destructor.
    _token = Log::AddSink([this](LogLevel level, const std::string& message) { _entries.push_back({level, message}); });
}
LogCapture::~LogCapture() { Log::RemoveSink(_token); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : _entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : _entries) n += e.level == level;
    return n;
}
