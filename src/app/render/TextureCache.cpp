/*
 * Owns GL textures and hands out integer ids that index _textures. Entries are not removed while
 * the cache lives, so an id stays valid even when the font atlas replaces the texture behind it.
 * The order of the constructor's three Add calls fixes the ids of the built-in textures.
 * SpriteTexture remembers the result for each name, failures included. A GL context must be
 * current from construction to destruction.
 */
#include "app/render/TextureCache.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>

#include "app/render/FrameData.h"
#include "platform/Log.h"

namespace {
// Returns with the new texture still bound to GL_TEXTURE_2D.
GLuint Upload(const unsigned char* rgba, int w, int h, bool smooth) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The mipmap filter set above needs the full chain; without it the texture would be incomplete
    // and not sample properly.
    if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
    return t;
}

// Names are plain relative paths inside the sprite folder: no "..", no absolute path.
bool IsSafeName(const std::string& name) {
    // Two dots are refused anywhere, so "a..b" fails as well, while "icons/heart" passes.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.' || c == ' '))
            return false;
    return true;
}
}  // namespace

TextureCache::TextureCache(std::string spriteDir) : _spriteDir(std::move(spriteDir)) {
    const unsigned char white[4] = {255, 255, 255, 255};
    Add(Upload(white, 1, 1, false), 1, 1);  // WhiteTexture
    Add(Upload(white, 1, 1, false), 1, 1);  // FontTexture until the atlas is set
    // ParticleTexture: a soft round dot.
    const int n = 32;
    std::vector<unsigned char> dot(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres mapped to -1..1: x = 0 gives -0.96875 and x = 16 gives 0.03125.
            const float dx = (x + 0.5f) / n * 2.f - 1.f, dy = (y + 0.5f) / n * 2.f - 1.f;
            const float a = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            // Opaque out to a distance of 0.375, where 0.625 * 1.6 reaches 1, then fading to zero
            // at the inscribed circle.
            dot[(y * n + x) * 4 + 3] = static_cast<unsigned char>(255.f * std::min(1.f, a * 1.6f));
        }
    Add(Upload(dot.data(), n, n, true), n, n);
}

TextureCache::~TextureCache() {
    for (auto& e : _textures) glDeleteTextures(1, &e.texture);
}

int TextureCache::Add(GLuint texture, int width, int height) {
    _textures.push_back({texture, width, height});
    return static_cast<int>(_textures.size()) - 1;
}

void TextureCache::SetFontAtlas(const unsigned char* rgba, int width, int height) {
    glDeleteTextures(1, &_textures[FontTexture].texture);
    // Uploaded without mipmaps, then switched to linear filtering so that glyphs scale smoothly.
    GLuint t = Upload(rgba, width, height, false);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _textures[FontTexture] = {t, width, height};
}

int TextureCache::Placeholder() {
    // Built on the first failure and shared by all later ones.
    if (_placeholder >= 0) return _placeholder;
    const int n = 32;
    std::vector<unsigned char> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool cross = x == y || x == n - 1 - y || x == 0 || y == 0 || x == n - 1 || y == n - 1;
            // Checks of 8 pixels: x = 9, y = 1 gives 1 + 0, which is odd and so dark.
            const bool check = ((x / 8) + (y / 8)) % 2 == 0;
            unsigned char* p = &px[(y * n + x) * 4];
            p[0] = cross ? 255 : check ? 255 : 30;
            p[1] = cross ? 255 : check ? 0 : 30;
            p[2] = cross ? 255 : check ? 255 : 30;
            p[3] = 255;
        }
    _placeholder = Add(Upload(px.data(), n, n, false), n, n);
    return _placeholder;
}

int TextureCache::SpriteTexture(const std::string& name) {
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    int id = -1;
    if (!IsSafeName(name)) {
        Log::Error("RENDER: sprite name \"" + name + "\" is not a plain file name under content/sprites/; drawing a placeholder");
    } else {
        const std::string path = _spriteDir + "/" + name + ".png";
        int w = 0, h = 0, channels = 0;
        // The final 4 makes stb_image expand any file to RGBA, the layout Upload expects.
        unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
        if (pixels) {
            id = Add(Upload(pixels, w, h, true), w, h);
            stbi_image_free(pixels);
        } else {
            Log::Warning("RENDER: missing sprite \"" + name + "\" (" + path + ": " + stbi_failure_reason() +
                         "); drawing a placeholder");
        }
    }
    if (id < 0) id = Placeholder();
    // Placeholders are stored too, so a bad name is logged and looked up on disk no more than
    // once.
    _sprites.emplace(name, id);
    return id;
}

Vec2 TextureCache::Size(int id) const {
    if (id < 0 || id >= static_cast<int>(_textures.size())) return Vec2(0);
    return Vec2(_textures[id].width, _textures[id].height);
}

GLuint TextureCache::Gl(int id) const {
    // An unknown id draws as white, which leaves the vertex colour unchanged.
    if (id < 0 || id >= static_cast<int>(_textures.size())) return _textures[WhiteTexture].texture;
    return _textures[id].texture;
}
