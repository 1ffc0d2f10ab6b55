/*
 * Clamps size and insets as they are stored, so the safe area and dp scale computed from them stay
 * positive.
 */
#include "platform/Screen.h"

#include <algorithm>

void Screen::SetSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
}

void Screen::SetSafeAreaInsets(const ScreenInsets& insets) {
    _insets = {std::max(0, insets.left), std::max(0, insets.top), std::max(0, insets.right), std::max(0, insets.bottom)};
}

ScreenArea Screen::safeArea() {
    const float left = static_cast<float>(std::min(_insets.left, _width - 1));
    const float bottom = static_cast<float>(std::min(_insets.bottom, _height - 1));
    // Insets of 600 left and right on a 1080-wide screen give 480 - 600 = -120, raised to 1.
    const float width = std::max(1.f, static_cast<float>(_width - _insets.right) - left);
    const float height = std::max(1.f, static_cast<float>(_height - _insets.top) - bottom);
    return {left, bottom, width, height};
}

float Screen::PixelsPerDp() {
    const ScreenArea area = safeArea();
    // 1080x1920 without insets gives 1080 / 360 = 3.
    return std::min(area.width, area.height) / ShortSideDp;
}
