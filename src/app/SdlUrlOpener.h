#pragma once
// Opens web addresses with the desktop's browser (SDL_OpenURL). Browser::OpenURL checks them first.
#include "platform/Browser.h"

class SdlUrlOpener : public IUrlOpener {
public:
    void Open(const std::string& url) override;
};
