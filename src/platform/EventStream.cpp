/*
 * Builds one JSON object per event and gives it to the output file and to in-process listeners.
 * Open also adds a log sink that turns log messages into "log" events, and Close removes it before
 * closing the file. The g_inEmit flag, read through Active, drops events raised while another is
 * being delivered.
 */
#include "platform/EventStream.h"

#include <cstdio>
#include <vector>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace {
FILE* g_out = nullptr;
int g_logSink = 0;
bool g_inEmit = false;
int g_nextListener = 1;
std::vector<std::pair<int, EventStream::Listener>>& Listeners() {
    static std::vector<std::pair<int, EventStream::Listener>> listeners;
    return listeners;
}
}  // namespace

namespace EventStream {
bool Open(const std::string& path) {
    // Closing first keeps a second Open from leaving two log sinks behind.
    Close();
    g_out = path == "-" ? stdout : std::fopen(path.c_str(), "w");
    if (!g_out) {
        Log::Error("EventStream: cannot open " + path + " for writing");
        return false;
    }
    // Whole lines reach the file at once, so a reader that follows it (a test driving the window)
    // never sees half an event.
    std::setvbuf(g_out, nullptr, _IOLBF, 1 << 16);
    g_logSink = Log::AddSink([](LogLevel level, const std::string& message) {
        Emit("log", {{"level", LogLevelName(level)}, {"message", message}});
    });
    return true;
}

void Close() {
    if (g_logSink) Log::RemoveSink(g_logSink);
    g_logSink = 0;
    // stdout belongs to the process, so it is flushed and left open.
    if (g_out && g_out != stdout) std::fclose(g_out);
    if (g_out == stdout) std::fflush(stdout);
    g_out = nullptr;
}

bool IsOpen() { return g_out != nullptr; }

// Without the g_inEmit test, a listener that logs would re-enter Emit through the log sink without
// end.
bool Active() { return (g_out || !Listeners().empty()) && !g_inEmit; }

void Emit(std::string_view type, nlohmann::json fields) {
    if (!Active()) return;
    g_inEmit = true;
    nlohmann::json line = {{"frame", Time::frameCount()}, {"time", Time::time()}, {"type", type}};
    if (fields.is_object())
        for (auto& [k, v] : fields.items()) line[k] = v;
    if (g_out) {
        // The replace handler substitutes invalid UTF-8, where the default one would throw.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::fputs(text.c_str(), g_out);
        std::fputc('\n', g_out);
    }
    const auto listeners = Listeners();  // a listener may remove itself
    for (const auto& [token, listener] : listeners) listener(line);
    g_inEmit = false;
}

void EmitButtonShown(std::string_view name, float screenX, float screenY) {
    if (!Active()) return;
    // Flips y: with a height of 720, a point at 700 is written as 20.
    Emit("button_shown", {{"name", name}, {"x", static_cast<int>(screenX)}, {"y", static_cast<int>(Screen::height() - screenY)}});
}

int AddListener(Listener listener) {
    Listeners().emplace_back(g_nextListener, std::move(listener));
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
