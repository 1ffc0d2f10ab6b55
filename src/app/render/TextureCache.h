#pragma once
// GL textures of the quad pass and the UI: a white pixel, the font atlas, and the sprites of
// content/sprites/ loaded on first use (PNG via stb_image). A missing or unreadable sprite is
// logged once and drawn as a marked placeholder (magenta and black checks with a cross).
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "app/render/ISpriteSource.h"

class TextureCache : public ISpriteSource {
public:
    explicit TextureCache(std::string spriteDir);
    ~TextureCache() override;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Uploads the font atlas pixels (RGBA8) as texture id FontTexture.
    void SetFontAtlas(const unsigned char* rgba, int width, int height);
    int SpriteTexture(const std::string& name) override;
    // Pixel size of a texture id (0 x 0 for an unknown id).
    Vec2 Size(int id) const;
    GLuint Gl(int id) const;
    bool IsPlaceholder(int id) const { return id == _placeholder; }

private:
    int Add(GLuint texture, int width, int height);
    int Placeholder();

    std::string _spriteDir;
    struct Entry {
        GLuint texture;
        int width, height;
    };
    std::vector<Entry> _textures;
    std::unordered_map<std::string, int> _sprites;
    int _placeholder = -1;
};
