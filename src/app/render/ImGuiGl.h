#pragma once
// Draws Dear ImGui draw data (the screen-space UI and the debug overlay) with OpenGL ES 3.0.
// Texture ids in the draw lists are TextureCache ids.
#include <GLES3/gl3.h>

#include <string>

#include "app/render/GlProgram.h"

struct ImDrawData;
class TextureCache;

class ImGuiGl {
public:
    ImGuiGl() = default;
    ~ImGuiGl();
    ImGuiGl(const ImGuiGl&) = delete;
    ImGuiGl& operator=(const ImGuiGl&) = delete;

    bool Init(std::string& error);
    // Returns the number of draw calls issued.
    int Render(const ImDrawData* data, TextureCache& textures);

private:
    GlProgram _program;
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
};
