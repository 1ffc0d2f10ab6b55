/*
 * Turns each event into one JSON object and hands it to the open output, if there is one, and then
 * to the in-process listeners, which work without a stream too. While a stream is open, a log sink
 * feeds log messages back through Emit as "log" events. Close removes that sink before it reports
 * a write failure, so the report does not re-enter the stream.
 */
#include "platform/EventStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace {
FILE* g_out = nullptr;
std::string g_path;
int g_writeError = 0;  // errno of the first line that could not be written
int g_logSink = 0;
// Set while Emit runs. Active() is then false, so an event or log line raised by a listener is
// dropped instead of recursing.
bool g_inEmit = false;
int g_nextListener = 1;
std::vector<std::pair<int, EventStream::Listener>>& Listeners() {
    static std::vector<std::pair<int, EventStream::Listener>> listeners;
    return listeners;
}
}  // namespace

namespace EventStream {
bool Open(const std::string& path) {
    Close();
    g_out = path == "-" ? stdout : std::fopen(path.c_str(), "w");
    if (!g_out) {
        Log::Error("EventStream: cannot open " + path + " for writing: " + std::strerror(errno));
        return false;
    }
    g_path = path == "-" ? "standard output" : path;
    g_writeError = 0;
    // Whole lines reach the file at once, so a reader that follows it (a test driving the window)
    // never sees half an event.
    std::setvbuf(g_out, nullptr, _IOLBF, 1 << 16);
    g_logSink = Log::AddSink([](LogLevel level, const std::string& message) {
        Emit("log", {{"level", LogLevelName(level)}, {"message", message}});
    });
    return true;
}

bool Close() {
    if (g_logSink) Log::RemoveSink(g_logSink);
    g_logSink = 0;
    if (!g_out) return true;
    if (std::fflush(g_out) != 0 && !g_writeError) g_writeError = errno;
    // Catches a failure the stream flagged earlier without leaving an errno here; the first
    // recorded error wins.
    if (std::ferror(g_out) && !g_writeError) g_writeError = EIO;
    if (g_out != stdout && std::fclose(g_out) != 0 && !g_writeError) g_writeError = errno;
    g_out = nullptr;
    if (!g_writeError) return true;
    Log::Error("EventStream: cannot write the events to " + g_path + ": " + std::strerror(g_writeError) +
               "; the stream is incomplete");
    return false;
}

bool IsOpen() { return g_out != nullptr; }

bool Active() { return (g_out || !Listeners().empty()) && !g_inEmit; }

void Emit(std::string_view type, nlohmann::json fields) {
    if (!Active()) return;
    g_inEmit = true;
    // Fields are merged afterwards, so one named "frame", "time" or "type" replaces the standard
    // value.
    nlohmann::json line = {{"frame", Time::frameCount()}, {"time", Time::time()}, {"type", type}};
    if (fields.is_object())
        for (auto& [k, v] : fields.items()) line[k] = v;
    if (g_out) {
        // Invalid UTF-8 is replaced, since the default handler would throw.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if ((std::fputs(text.c_str(), g_out) < 0 || std::fputc('\n', g_out) == EOF) && !g_writeError) g_writeError = errno;
    }
    const auto listeners = Listeners();  // a listener may remove itself
    for (const auto& [token, listener] : listeners) listener(line);
    g_inEmit = false;
}

void EmitButtonShown(std::string_view name, float screenX, float screenY) {
    if (!Active()) return;
    // Flips y to a top-left origin: at height 720, screenY 700 becomes 20.
    Emit("button_shown", {{"name", name}, {"x", static_cast<int>(screenX)}, {"y", static_cast<int>(Screen::height() - screenY)}});
}

int AddListener(Listener listener) {
    Listeners().emplace_back(g_nextListener, std::move(listener));
    // Returns the token just stored, then advances; tokens start at 1.
    return g_nextListener++;
}

void RemoveListener(int token) {
    auto& l = Listeners();
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->first == token) {
            l.erase(it);
            return;
        }
}
}  // namespace EventStream
