/*
 * Cuts picture and node into three by three cells, each axis on its own, and draws each picture
 * cell stretched over its node cell.
 */
#include "engine/gfx/nine_slice.h"

#include <algorithm>
#include <array>

#include "engine/gfx/renderer.h"

namespace engine {
namespace {

// The four edges of the three slices along one axis, on the picture and on the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Cuts cut(float pictureLength, float nodeLength, float low, float high) {
    if (low <= 0) low = pictureLength / 3;
    if (high <= 0) high = pictureLength / 3;
    // Borders that would meet leave a sliver of the picture to stretch.
    const float room = pictureLength - std::min(1.f, pictureLength / 3);
    // Borders of 20 and 20 on a picture of 30 have 29 to share, so each becomes 14.5 and 1 is left
    // between.
    const float fitPicture = std::min(1.f, room / (low + high));
    low *= fitPicture;
    high *= fitPicture;
    // A node too short for both borders shrinks them in proportion: 10 and 30 on a length of 20
    // become 5 and 15.
    const float fitNode = std::min(1.f, nodeLength / (low + high));
    return {{0, low, pictureLength - high, pictureLength}, {0, low * fitNode, nodeLength - high * fitNode, nodeLength}};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

}  // namespace

NineSlice::NineSlice(std::string_view picture, Size size, Insets insets) : Sprite(picture), insets_(insets) {
    Node::setSize(size);
}

void NineSlice::setFrame(SpriteFrame next) {
    const Size kept = size();
    // Asked before the base call, while frame() is still the old one; a node of exactly that
    // frame's size is not held to it.
    const bool stretched = kept != frame().size;
    Sprite::setFrame(std::move(next));
    if (stretched) setSize(kept);
}

void NineSlice::drawPicture(Renderer& renderer, const Affine& toWorld, const Paint& paint) const {
    const Cuts across = cut(frame().size.width, width(), insets_.left, insets_.right);
    // Row 0 is the lowest, so the bottom inset comes first.
    const Cuts up = cut(frame().size.height, height(), insets_.bottom, insets_.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            renderer.drawFramePart(frame(), cell(across.source, up.source, column, row),
                                   cell(across.target, up.target, column, row), toWorld, paint);
        }
    }
}

}  // namespace engine
