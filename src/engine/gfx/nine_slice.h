// A picture that stretches to the node's size (`setSize`) while its corners keep theirs.
#pragma once

#include "engine/gfx/sprite.h"

namespace engine {

// The widths of the fixed border, in points. A side left at 0 takes a third of the picture.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

class NineSlice : public Sprite {
public:
    using Sprite::Sprite;
    NineSlice() = default;
    NineSlice(std::string_view picture, Size size, Insets insets = {});

    const Insets& insets() const { return insets_; }
    void setInsets(const Insets& insets) { insets_ = insets; }

    // A stretched picture keeps its size.
    void setFrame(SpriteFrame frame) override;

protected:
    void drawPicture(Renderer& renderer, const Affine& toWorld, const Paint& paint) const override;

private:
    Insets insets_;
};

}  // namespace engine
