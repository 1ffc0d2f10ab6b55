#pragma once
// A sprite drawn over its rectangle, tinted by `color`. An empty sprite draws a plain coloured
// rectangle. Filled images draw only `fillAmount` (0..1) of the rectangle, from the fill origin.
#include <string>

#include "platform/ui/Graphic.h"

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    std::string sprite;  // sprite name under content/sprites/ (without extension)
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0 left / bottom, 1 right / top
    float fillAmount = 1.f;
    bool preserveAspect = false;
};
