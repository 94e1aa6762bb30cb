#include "engine/gfx/sprite.h"

#include "engine/gfx/frame_cache.h"
#include "engine/gfx/renderer.h"

namespace engine {

Sprite::Sprite() : Sprite(SpriteFrame{}) {}

Sprite::Sprite(std::string_view picture) : Sprite(frameNamed(picture)) {}

Sprite::Sprite(SpriteFrame frame) : frame_(std::move(frame)) {
    setAnchor({0.5, 0.5});
    Node::setSize(frame_.size);
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setSize(frame_.size);
}

bool Sprite::setPicture(std::string_view picture) {
    auto frame = findFrame(picture);
    if (!frame) {
        // Reported as missing unless it is there but cannot be read now; it then shows once it can.
        SpriteFrame blank = frameNamed(picture);
        if (!blank.unreadableNow) return false;
        frame = std::move(blank);
    }
    setFrame(std::move(*frame));
    return true;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    // A picture that could not be read as the sprite was made is asked for again; it is drawn from the next frame on,
    // placed by its own size.
    if (!frame_.texture && frame_.unreadableNow) {
        if (SpriteFrame again = frameNamed(frame_.name); !again.unreadableNow) setFrame(std::move(again));
        return;
    }
    if (!frame_.texture) return;
    Paint paint = paintOf(*this);
    paint.blend = blend_;
    paint.grayscale = grayscale_;
    // Most sprites are drawn as they are, which needs no flip multiplied in.
    if (!flippedX_ && !flippedY_) {
        drawPicture(renderer, toWorld, paint);
        return;
    }
    const Affine flip{.a = flippedX_ ? -1.f : 1.f,
                      .d = flippedY_ ? -1.f : 1.f,
                      .tx = flippedX_ ? width() : 0,
                      .ty = flippedY_ ? height() : 0};
    drawPicture(renderer, toWorld * flip, paint);
}

void Sprite::drawPicture(Renderer& renderer, const Affine& toWorld, const Paint& paint) const {
    if (size() == frame_.size) {
        renderer.drawFrame(frame_, toWorld, paint);
    } else {
        renderer.drawFramePart(frame_, {{}, frame_.size}, {{}, size()}, toWorld, paint);
    }
}

}  // namespace engine
