/*
 * Checks a web address and hands it to a replaceable opener held in one function-local static.
 * OpenURL runs IsWebAddress first, so the installed opener receives only text that passed it.
 * Until Install supplies another opener, the address is just logged.
 */
#include "platform/Browser.h"

#include <cctype>

#include "platform/Log.h"

namespace {
class LoggingOpener : public IUrlOpener {
public:
    void Open(const std::string& url) override { Log::Info("OpenURL: " + url); }
};

std::unique_ptr<IUrlOpener>& Slot() {
    static std::unique_ptr<IUrlOpener> opener = std::make_unique<LoggingOpener>();
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

namespace Browser {
bool IsWebAddress(std::string_view url) {
    size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    if (url.size() == hostStart || url[hostStart] == '/') return false;  // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        std::string shown(url);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        Log::Error("OpenURL: refusing to open '" + shown + "': only http:// and https:// addresses are opened");
        return false;
    }
    Slot()->Open(std::string(url));
    return true;
}

std::unique_ptr<IUrlOpener> Install(std::unique_ptr<IUrlOpener> opener) {
    auto previous = std::move(Slot());
    // Null brings the logging opener back, so OpenURL has an object to call.
    Slot() = opener ? std::move(opener) : std::make_unique<LoggingOpener>();
    return previous;
}
}  // namespace Browser
