/*
 * Appends a scene's UI items to an ImGui draw list in the order UiModule returns them, so later
 * items cover earlier ones. Item rectangles measure y upwards from the bottom of the screen while
 * ImGui measures it downwards from the top, so both painters flip it with screenHeight. Images
 * refer to textures by cache id, which has to be turned into a GL name when the list is rendered.
 */
#include "app/render/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/render/FrameData.h"
#include "app/render/TextureCache.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace {
ImU32 ToImColor(Vec4 c) { return PackColor(c); }  // both RGBA8 with red in the low byte

ImTextureID TextureId(int id) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)); }

void PaintImage(const UiDrawItem& item, ImDrawList& list, TextureCache& textures, float screenHeight) {
    const Image& image = *item.image;
    // The top edge: on a 600 pixel screen, y = 50 with height 100 gives 450.
    Vec2 min(item.rect.x, screenHeight - item.rect.y - item.rect.height);
    Vec2 max = min + Vec2(item.rect.width, item.rect.height);
    const int texture = image.sprite.empty() ? WhiteTexture : textures.SpriteTexture(image.sprite);
    if (image.preserveAspect && texture != WhiteTexture) {
        const Vec2 size = textures.Size(texture);
        if (size.x > 0 && size.y > 0) {
            // The smaller ratio keeps the whole sprite inside: 100 x 50 in a 200 x 200 rectangle
            // scales by 2 and is centred as 200 x 100.
            const float scale = std::min(item.rect.width / size.x, item.rect.height / size.y);
            const Vec2 fitted = size * scale, center = (min + max) * 0.5f;
            min = center - fitted * 0.5f;
            max = center + fitted * 0.5f;
        }
    }
    Vec2 uv0(0.f), uv1(1.f);
    // Rectangle and texture coordinates are cut by the same fraction, so the picture is cropped,
    // not squeezed. This follows the aspect fit, so the fraction applies to the fitted picture.
    if (image.type == ImageType::Filled) {
        const float f = std::clamp(image.fillAmount, 0.f, 1.f);
        if (f <= 0.f) return;
        // Screen y grows downwards here: a bottom (origin 0) vertical fill keeps the lower part.
        if (image.fillMethod == FillMethod::Horizontal) {
            // For a width of 200 and f = 0.25, origin 0 keeps 0 to 50 with u up to 0.25; the other
            // origin keeps 150 to 200 with u from 0.75.
            if (image.fillOrigin == 0) max.x = min.x + (max.x - min.x) * f, uv1.x = f;
            else min.x = max.x - (max.x - min.x) * f, uv0.x = 1.f - f;
        } else {
            if (image.fillOrigin == 0) min.y = max.y - (max.y - min.y) * f, uv0.y = 1.f - f;
            else max.y = min.y + (max.y - min.y) * f, uv1.y = f;
        }
    }
    if (texture == WhiteTexture) {
        list.AddRectFilled(ImVec2(min.x, min.y), ImVec2(max.x, max.y), ToImColor(item.color));
    } else {
        list.AddImage(TextureId(texture), ImVec2(min.x, min.y), ImVec2(max.x, max.y), ImVec2(uv0.x, uv0.y),
                      ImVec2(uv1.x, uv1.y), ToImColor(item.color));
    }
}

void PaintText(const UiDrawItem& item, ImDrawList& list, ImFont* font, float screenHeight) {
    const Text& text = *item.text;
    if (text.text.empty() || item.fontSizePixels <= 0.f || !font) return;
    const float size = item.fontSizePixels;
    const float top = screenHeight - item.rect.y - item.rect.height;
    const float lineHeight = size * 1.15f;
    // Lines of the label, each aligned on its own.
    std::vector<std::string_view> lines;
    // The lines are views into the component's string, so it must stay unchanged until they are
    // drawn.
    std::string_view all = text.text;
    for (size_t start = 0;;) {
        const size_t nl = all.find('\n', start);
        lines.push_back(all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        // A trailing newline adds an empty last line, which counts towards the block height.
        start = nl + 1;
    }
    const int a = static_cast<int>(text.alignment);
    // An alignment of 5 gives column 2 and row 1: right, middle.
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 center/middle, 2 right/lower
    const float blockHeight = lineHeight * lines.size();
    float y = top + (row == 0 ? 0.f : row == 1 ? (item.rect.height - blockHeight) * 0.5f : item.rect.height - blockHeight);
    const ImU32 color = ToImColor(item.color);
    // Clip to the rectangle widened a little, so labels never spill across the screen.
    const ImVec2 clipMin(item.rect.x - size, top - size * 0.5f);
    const ImVec2 clipMax(item.rect.x + item.rect.width + size, top + item.rect.height + size * 0.5f);
    // True intersects this with the clip rectangle already in force, so an outer clip still holds.
    list.PushClipRect(clipMin, clipMax, true);
    for (std::string_view line : lines) {
        const char* b = line.data();
        const char* e = b + line.size();
        // A wrap width of zero turns wrapping off; only newlines break a label.
        const float w = font->CalcTextSizeA(size, 1e9f, 0.f, b, e).x;
        const float x = item.rect.x + (column == 0 ? 0.f : column == 1 ? (item.rect.width - w) * 0.5f : item.rect.width - w);
        // Whole pixels keep glyphs sharp; half of the extra line height goes above the text.
        list.AddText(font, size, ImVec2(std::floor(x), std::floor(y + (lineHeight - size) * 0.5f)), color, b, e);
        y += lineHeight;
    }
    list.PopClipRect();
}
}  // namespace

int UiPainter::Paint(const Scene& scene, ImDrawList& list, float screenHeight) {
    const UiModule* ui = scene.FindModule<UiModule>();
    if (!ui) return 0;
    int drawn = 0;
    for (const UiDrawItem& item : ui->BuildDrawList()) {
        if (item.kind == UiDrawItem::Kind::Image && item.image) PaintImage(item, list, _textures, screenHeight);
        else if (item.kind == UiDrawItem::Kind::Text && item.text)
            PaintText(item, list, item.text->bold ? _bold : _regular, screenHeight);
        else continue;
        // Counts items handed to a painter, even if it then draws nothing, as for an empty label
        // or a zero fill.
        ++drawn;
    }
    return drawn;
}
