#pragma once
// Opens web addresses in the desktop's browser (Browser has already checked the address).
#include "platform/Browser.h"

class SdlUrlOpener : public IUrlOpener {
public:
    void Open(const std::string& url) override;
};
