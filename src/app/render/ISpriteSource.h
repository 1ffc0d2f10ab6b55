#pragma once
// Resolves a sprite name (a file under content/sprites/ without ".png") to a quad texture id.
#include <string>

#include "platform/Math.h"

class ISpriteSource {
public:
    virtual ~ISpriteSource() = default;
    // Texture id (>= 3) of the sprite; a missing sprite yields the marked placeholder's id.
    virtual int SpriteTexture(const std::string& name) = 0;
};
