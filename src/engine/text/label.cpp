/*
 * Lays out a label's text when it is first needed and draws it as glyph pictures from the shared
 * atlas. Setters that affect the layout drop the cache, and the next measurement or draw builds it
 * again through laidOut(). Drawing then picks a glyph size for the current zoom, refreshes the
 * glyph layers if their look changed, and paints from back to front, clipped where the text spills
 * out of its box.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/renderer.h"
#include "engine/io/missing.h"
#include "engine/text/font_table.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// In ems.
constexpr float kUnderlineDrop = 0.17f;
constexpr float kUnderlineThickness = 0.07f;
// A clipped label still shows the tails of the letters on its edges. In points.
constexpr float kClipMargin = 3;

// Glyphs are drawn larger than they show, which keeps them crisp between pixels, and on a ladder of sizes, so that
// labels share them and a zoom needs only a few. Large glyphs gain nothing from being drawn larger still.
int rasterSize(float pixelsPerEm) {
    constexpr float kLeast = 12, kMost = 384, kLargeFrom = 64, kRungsPerOctave = 2;
    // For 20 pixels the wanted size is 28, about 2.4 rungs above 12, so the third rung is taken:
    // 12 * 2^1.5, or 34. Between 64 and 89.6 pixels it stays at 89.6, and above that it is the
    // shown size itself.
    const float wanted = std::max(std::min(pixelsPerEm * 1.4f, kLargeFrom * 1.4f), pixelsPerEm);
    const float rung = std::ceil(std::log2(std::clamp(wanted, kLeast, kMost) / kLeast) * kRungsPerOctave);
    return static_cast<int>(std::lround(kLeast * std::exp2(rung / kRungsPerOctave)));
}

// The glyphs of a layout as pictures, placed in the label's space.
class GlyphLayer {
public:
    // Compares the look but not the layout, which works because a layer lives in the same Cache as
    // its layout. The first call builds the frames, since rasterSize() gives at least 12 and
    // `look_` starts at 0 pixels.
    void update(const TextLayout& layout, const GlyphRequest& look) {
        if (look == look_) return;
        look_ = look;
        frames_.clear();
        spill_ = 0;
        const float pointsPerPixel = layout.fontSize / static_cast<float>(look.pixelsPerEm);
        GlyphRequest request = look;
        for (const PlacedGlyph& placed : layout.glyphs) {
            request.glyph = placed.glyph;
            SpriteFrame frame = glyphFrame(*placed.font, request);
            frame.trimmed = {placed.origin + frame.trimmed.origin * pointsPerPixel,
                             frame.trimmed.size * pointsPerPixel};
            // A blank glyph has no texture and must not count towards the spill.
            if (!frame.texture) continue;
            const Rect& ink = frame.trimmed;
            spill_ = std::max(
                {spill_, -ink.left(), -ink.bottom(), ink.right() - layout.size.width, ink.top() - layout.size.height});
            frames_.push_back(std::move(frame));
        }
    }

    // How far the ink reaches past the box, at the most. Marks that combine stack past the lines that hold them.
    float spill() const { return spill_; }

    void draw(Renderer& renderer, const Affine& toWorld, const Paint& paint) const {
        for (const SpriteFrame& frame : frames_) renderer.drawFrame(frame, toWorld, paint);
    }

private:
    GlyphRequest look_;
    std::vector<SpriteFrame> frames_;
    float spill_ = 0;
};

// The overflow is added on both sides, whichever way the text is aligned: a text 130 wide in a box
// of 100 reaches from -30 to 130 without a margin.
Rect reachOf(const TextLayout& layout, float margin) {
    const Vec2 spill{std::max(0.f, layout.textSize.width - layout.size.width) + margin,
                     std::max(0.f, layout.textSize.height - layout.size.height) + margin};
    return {-spill, {layout.size.width + 2 * spill.x, layout.size.height + 2 * spill.y}};
}

void drawUnderlines(const TextLayout& layout, Renderer& renderer, const Affine& toWorld, const Paint& paint) {
    for (const TextLine& line : layout.lines) {
        // The corner is the lower left one, so at 20 points the line fills the space from 3.4 to 2
        // points below the origin.
        const Vec2 corner = line.origin - Vec2{0, kUnderlineDrop * layout.fontSize};
        renderer.drawRect({corner, {line.width, kUnderlineThickness * layout.fontSize}}, toWorld, paint);
    }
}

void checkFont(const std::string& font) {
    if (!font.empty() && !hasFont(font)) reportMissing("font", font);
}

}  // namespace

// Layout and layers are dropped together, so no layer outlives the layout it was built from.
struct Label::Cache {
    TextLayout layout;
    GlyphLayer fill;
    GlyphLayer outline;
};

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), style_{.font = std::move(font), .fontSize = fontSize} {
    checkFont(style_.font);
    setAnchor({0.5, 0.5});
}

Label::~Label() = default;

template <class T>
void Label::change(T& field, T value) {
    // An equal value keeps the cache, so setting the same text every frame costs no new layout.
    if (field == value) return;
    field = std::move(value);
    cache_.reset();
}

void Label::setText(std::string text) {
    change(text_, std::move(text));
}

void Label::setFontSize(float size) {
    change(style_.fontSize, size);
}

void Label::setBox(Size box) {
    change(style_.box, box);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    change(style_.horizontal, horizontal);
    change(style_.vertical, vertical);
}

void Label::setOverflow(Overflow overflow) {
    change(style_.overflow, overflow);
}

void Label::setWrap(bool wrap) {
    change(style_.wrap, wrap);
}

void Label::fitInto(Size box) {
    setBox(box);
    setAlignment(HAlign::Center, VAlign::Center);
    setOverflow(Overflow::Shrink);
}

// The layout does not depend on outline, shadow or boldness, so these setters leave the cache
// alone. A changed look is noticed by GlyphLayer::update() at the next draw.
void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::setShadow(Color color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::setBold(bool bold) {
    bold_ = bold;
}

Size Label::size() const {
    // A box with both sides set answers without laying out the text.
    return style_.box.width > 0 && style_.box.height > 0 ? style_.box : laidOut().layout.size;
}

Size Label::textSize() const {
    return laidOut().layout.textSize;
}

float Label::fittedFontSize() const {
    return laidOut().layout.fontSize;
}

Vec2 Label::endOfText() const {
    return laidOut().layout.end;
}

Label::Cache& Label::laidOut() const {
    if (!cache_) cache_ = std::make_unique<Cache>(Cache{.layout = layOutText(text_, style_)});
    return *cache_;
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (text_.empty() || opacity() == 0) return;
    Cache& cache = laidOut();
    const TextLayout& layout = cache.layout;
    const float margin = layout.fontSize + outlineWidth_ + shadowOffset_.length();
    // Tested before any glyph is requested, so a label out of view draws nothing into the atlas.
    if (!renderer.isVisible(toWorld.apply(reachOf(layout, margin)))) return;

    // The larger scale of the two axes counts, so text stretched one way stays crisp.
    const float zoom = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    GlyphRequest look{.pixelsPerEm = rasterSize(layout.fontSize * zoom * renderer.pixelsPerPoint()), .bold = bold_};
    cache.fill.update(layout, look);
    const bool outlined = outlineWidth_ > 0;
    if (outlined) {
        // Measured against the size that was asked for, so that the outline shrinks with the text.
        const float ems = outlineWidth_ / std::max(style_.fontSize, 1.f);
        // In quarters of a raster pixel: width 2 at font size 20 is 0.1 em, which at 48 pixels per
        // em gives 19.
        look.outlineQuarters = static_cast<int>(std::lround(ems * static_cast<float>(look.pixelsPerEm) * 4));
        cache.outline.update(layout, look);
    }

    // Only text that spills needs the clip, which costs a batch of its own.
    const Rect reach = reachOf(layout, 0);
    const float kept = outlineWidth_ + kClipMargin;
    // Overflow of the lines up to half the clip margin is let pass. The spill catches ink that
    // leaves the box though the lines fit, and is known only after the fill layer's update.
    const bool clipped =
        clipsToBox_ && (std::min(reach.origin.x, reach.origin.y) < -kClipMargin / 2 || cache.fill.spill() > kept);
    if (clipped) {
        renderer.pushScissor(
            toWorld.apply(Rect{{-kept, -kept}, {layout.size.width + 2 * kept, layout.size.height + 2 * kept}}));
    }
    const auto paintIn = [&](Color ink) { return Paint{.color = modulate(ink, color()), .globalZ = globalZ()}; };
    if (shadowColor_.a > 0) {
        // The outline layer holds the grown glyphs, so the shadow is as wide as the outlined text.
        // Its offset is applied in label space and turns and scales with the label.
        const GlyphLayer& silhouette = outlined ? cache.outline : cache.fill;
        silhouette.draw(renderer, toWorld * Affine::translation(shadowOffset_), paintIn(shadowColor_));
    }
    if (outlined) cache.outline.draw(renderer, toWorld, paintIn(outlineColor_));
    // The fill comes after the outline, whose grown shapes would otherwise cover it.
    cache.fill.draw(renderer, toWorld, paintIn(textColor_));
    if (underline_) drawUnderlines(layout, renderer, toWorld, paintIn(textColor_));
    if (clipped) renderer.popClip();
}

}  // namespace engine
