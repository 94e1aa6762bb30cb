/*
 * Widens or heightens the design size to the screen's proportions and publishes the margins.
 */
#include "foundation/screen.h"

engine::Size fitScreen(engine::Size pixels) {
    constexpr float designAspect = kDesignSize.width / kDesignSize.height;
    // An empty size counts as the design shape, which avoids dividing by zero.
    const float aspect = pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : designAspect;

    engine::Size visible = kDesignSize;
    if (aspect > designAspect) visible.width *= aspect / designAspect;
    if (aspect < designAspect) visible.height *= designAspect / aspect;

    IPAD_WIDTH = visible.width;
    WidthAdjust = (visible.width - kDesignSize.width) / 2;
    HeightAdjust = visible.height - kDesignSize.height;
    return visible;
}
