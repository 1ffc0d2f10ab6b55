/*
 * Reads the framebuffer as RGBA bytes, turns the rows upright, makes them opaque and hands them to
 * the PNG writer.
 */
#include "app/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace Screenshot {
bool Write(const std::string& path, int width, int height, std::string& error) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top. The window has no meaningful alpha.
    std::vector<unsigned char> flipped(pixels.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // With a height of 3, output row 0 is copied from GL row 2.
    for (int y = 0; y < height; ++y) std::memcpy(&flipped[y * row], &pixels[(height - 1 - y) * row], row);
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    // Cleared so an error left by an earlier call is not reported as the cause; zero leaves the
    // cause out.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        error = "cannot write screenshot " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    return true;
}
}  // namespace Screenshot
