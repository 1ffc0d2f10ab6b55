#pragma once
// Writes the current back buffer as a PNG (stb_image_write). Call before swapping buffers.
#include <string>

namespace Screenshot {
// False with `error` naming the file when it cannot be written.
bool Write(const std::string& path, int width, int height, std::string& error);
}  // namespace Screenshot
