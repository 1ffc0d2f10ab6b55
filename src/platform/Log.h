#pragma once
// Engine log: error / warning / info lines to stderr and to any number of extra sinks
// (tests capture them, the event stream records them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Error, Warning, Info };

const char* LogLevelName(LogLevel level);

namespace Log {
using Sink = std::function<void(LogLevel, const std::string&)>;

void Error(std::string_view message);
void Warning(std::string_view message);
void Info(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Returns a token for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int token);
// Info lines on stderr are off by default in tests and headless runs; errors and warnings always print.
void SetStderrLevel(LogLevel mostVerbose);
void SetStderrEnabled(bool enabled);
}  // namespace Log

// Records every line logged while it lives; used by tests to assert exact messages.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    // True when some line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    int _token;
};
