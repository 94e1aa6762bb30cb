/*
 * Fits the design area to the window's shape and publishes the offsets as read-only references
 * into one file-local record, so the next fitScreen call changes what every reader sees.
 */
#include "widgets/screen.h"

namespace {

struct Fit {
    float widthAdjust = 0;
    float heightAdjust = 0;
    float visibleWidth = kDesignSize.width;
};

Fit fit;

}  // namespace

const float& WidthAdjust = fit.widthAdjust;
const float& HeightAdjust = fit.heightAdjust;
const float& IPAD_WIDTH = fit.visibleWidth;

engine::Size fitScreen(engine::Size pixels) {
    constexpr float designAspect = kDesignSize.width / kDesignSize.height;
    const float aspect = pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : designAspect;

    engine::Size visible = kDesignSize;
    // A 2:1 window gives 1136 * 2 / 1.775 = 1280 points of width, so 72 are added on each side.
    if (aspect > designAspect) visible.width *= aspect / designAspect;
    if (aspect < designAspect) visible.height *= designAspect / aspect;

    fit.visibleWidth = visible.width;
    fit.widthAdjust = (visible.width - kDesignSize.width) / 2;
    fit.heightAdjust = visible.height - kDesignSize.height;
    return visible;
}
