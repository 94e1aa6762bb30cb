// SVG to pixels.
#pragma once

#include <mutex>

#include "bake.h"
#include "engine/gfx/image.h"

namespace bake {

engine::PixelSize pixelsOf(double width, double height);

// A whole SVG file of `width` by `height` design points around (0, 0).
std::string svgDocument(const std::string& svg, double width, double height);

// A picture without its clear margins.
struct Cutout {
    engine::PixelSize full;
    int left = 0;
    int top = 0;
    engine::Image image;

    static Cutout of(const engine::Image& whole);
    std::string encode() const;
    static Cutout decode(const std::string& bytes);
};

class Renderer {
public:
    explicit Renderer(const Bake& bake);

    // Covers all but the SVG that decides the pixels.
    const Key& key() const { return key_; }
    // Renders `width` by `height` design points around (0, 0).
    engine::Image render(const std::string& svg, double width, double height) const;
    // The same at another size in pixels.
    engine::Image render(const std::string& svg, double width, double height, engine::PixelSize pixels) const;

private:
    const Bake& bake_;
    Key key_;
};

}  // namespace bake
