// A node that shows one picture. Its size is the picture's untrimmed canvas and its anchor starts at the centre.
#pragma once

#include <string_view>

#include "engine/gfx/paint.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // A picture that is nowhere is reported as missing and leaves the sprite blank.
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFrame frame);

    // The picture. Changing it changes the size too.
    const SpriteFrame& frame() const { return frame_; }
    const std::string& pictureName() const { return frame_.name; }
    virtual void setFrame(SpriteFrame frame);
    // A picture that is nowhere is reported as missing; the old one stays and the result is false.
    bool setPicture(std::string_view picture);

    // Flipping mirrors the picture inside its canvas and leaves the children alone.
    bool flippedX() const { return flippedX_; }
    bool flippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void setBlend(Blend blend) { blend_ = blend; }
    bool grayscale() const { return grayscale_; }
    void setGrayscale(bool grayscale) { grayscale_ = grayscale; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    // Draws the canvas over the node's size; `toWorld` has the flips in it.
    virtual void drawPicture(Renderer& renderer, const Affine& toWorld, const Paint& paint) const;

private:
    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool grayscale_ = false;
};

}  // namespace engine
