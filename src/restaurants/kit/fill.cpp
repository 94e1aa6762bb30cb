#include "restaurants/kit/fill.h"

#include <algorithm>

#include "engine/gfx/renderer.h"

using namespace engine;

namespace {

// The liquid's own edge is soft, and the mask keeps what is more than half covered.
constexpr float kEdgeAlpha = 0.5f;

}  // namespace

Fill::Fill(std::string_view picture, const PartStyle& style) : Part(picture, style) {}

void Fill::setLevel(float level) {
    level_ = std::clamp(level, 0.f, 1.f);
}

void Fill::pose() {
    Part::pose();
    level_ = 1;
}

void Fill::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible() || level_ <= 0) return;
    const Affine here = parentToWorld * toParent();
    // Full, it is its own shape and needs no mask, which would cost draw calls.
    if (level_ >= 1) return drawSubtree(renderer, here);

    // The mask follows the picture's alpha alone, whatever the part's opacity, and is mirrored as the picture is.
    Paint shape = paintOf(*this);
    shape.color = {};
    const Affine flip{.a = flippedX() ? -1.f : 1.f,
                      .d = flippedY() ? -1.f : 1.f,
                      .tx = flippedX() ? width() : 0,
                      .ty = flippedY() ? height() : 0};
    renderer.beginMask(kEdgeAlpha, false);
    drawPicture(renderer, here * flip, shape);
    renderer.endMask();
    const float drop = (1 - level_) * frame().trimmed.size.height;
    drawSubtree(renderer, here * Affine::translation({0, -drop}));
    renderer.popClip();
}
