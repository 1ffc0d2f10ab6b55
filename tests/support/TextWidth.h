#pragma once
// How wide a line of text is drawn, in the fonts the game draws with: DejaVu Sans for screen text,
// DejaVu Sans Bold for bold screen text and for text in the world. Lets a test hold a label to its box.
//   TextWidth::Of("SAVE 120", 28.f, true) <= box width
#include <imgui.h>

#include <string_view>

namespace TextWidth {
inline ImFont* Font(bool bold) {
    static ImFontAtlas* atlas = nullptr;
    static ImFont* fonts[2] = {nullptr, nullptr};
    if (!atlas) {
        atlas = new ImFontAtlas();
        fonts[0] = atlas->AddFontFromFileTTF("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32.f);
        fonts[1] = atlas->AddFontFromFileTTF("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 48.f);
        atlas->Build();
    }
    return fonts[bold ? 1 : 0];
}

// The width of `text` drawn `size` tall (in the units `size` is given in); -1 when the font is missing.
inline float Of(std::string_view text, float size, bool bold) {
    ImFont* font = Font(bold);
    if (!font) return -1.f;
    return font->CalcTextSizeA(size, 1e9f, 0.f, text.data(), text.data() + text.size()).x;
}
}  // namespace TextWidth
