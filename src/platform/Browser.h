#pragma once
// Opening a web address in the platform's browser. Only http:// and https:// addresses without
// spaces or control characters are opened; anything else is logged and ignored, so content can
// never make the platform open a file, run a program or reach another scheme.
#include <memory>
#include <string>
#include <string_view>

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

namespace Browser {
// True when `url` is an address OpenURL would open.
bool IsWebAddress(std::string_view url);
// Opens `url` through the installed opener; false (and an error line) when it is refused.
bool OpenURL(std::string_view url);
// Installs the opener (the host's; headless runs log the address). Returns the previous one.
std::unique_ptr<IUrlOpener> Install(std::unique_ptr<IUrlOpener> opener);
}  // namespace Browser
