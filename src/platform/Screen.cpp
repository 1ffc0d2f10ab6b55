#include "platform/Screen.h"

#include <algorithm>

void Screen::SetSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
}
