// Pixels that can be drawn. A texture only knows how to get them; the GPU asks when it is first drawn, and frees its
// copy when the last owner lets go.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/image.h"

namespace engine {

// Always made shared: a batch keeps the textures that it draws from, which its pictures only point to.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Loader = std::function<Image()>;
    // Gives what `load` gives, for art that can be read straight at a level without the whole picture in memory.
    using LevelLoader = std::function<Image(float level)>;
    // Gives what `load(level)` holds of a box of its pixels at that level, for art that can be read a part at a time
    // at some levels; nothing at the others.
    using PartLoader = std::function<std::optional<Image>(float level, PixelBox box)>;

    // White ink at each pixel's coverage, over a box of a canvas of ink: rows top first, no gaps between them.
    struct InkPatch {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    // What a canvas of ink is made with.
    struct Ink {
        PixelSize size;
    };

    // How many screen pixels a texel of the full-size art covered in the frames drawn since the GPU last looked, and
    // the box of texture coordinates that reached the screen.
    struct Coverage {
        float largest = 0;
        float smallest = std::numeric_limits<float>::max();
        Vec2 shownLow{1, 1};
        Vec2 shownHigh{0, 0};

        bool isKnown() const { return largest > 0; }
        bool isShownKnown() const { return shownLow.x <= shownHigh.x && shownLow.y <= shownHigh.y; }
    };

    // Art: loaded on demand, and smooth however far it is scaled down. Art of a known size and density is made no
    // larger than the screen shows it; without them it is always made whole.
    explicit Texture(Loader loader) : loader_(wholeThenScaled(std::move(loader))) {}
    Texture(Loader loader, PixelSize pixels, float pixelsPerPoint)
        : loader_(wholeThenScaled(std::move(loader))), pixels_(pixels), pixelsPerPoint_(pixelsPerPoint) {}
    Texture(LevelLoader loader, PixelSize pixels, float pixelsPerPoint)
        : loader_(std::move(loader)), pixels_(pixels), pixelsPerPoint_(pixelsPerPoint) {}
    // A canvas: premultiplied pixels that stay in memory as they are.
    explicit Texture(Image canvas) : canvas_(std::move(canvas)) {}
    // A canvas of ink, as text is drawn on: clear at first, then inked a patch at a time. Only the patches stay in
    // memory, each no larger than what it inks, so the GPU can make the canvas anew from them.
    explicit Texture(Ink ink) : inkSize_(ink.size) {}

    bool isCanvas() const { return !loader_; }
    // Art only. Premultiplied, and made `level` times as large, where the level is one of `artLevel`'s.
    // Safe to call from any thread while the loader's files stay put.
    Image load(float level = 1) const;
    // What `load(level)` holds of `box`, a box of its pixels at that level: read alone where the art can be read a
    // part at a time, and cut from the whole otherwise. Damaged art stands in as `load` has it.
    Image loadPart(float level, PixelBox box) const;
    void setPartLoader(PartLoader loader) { partLoader_ = std::move(loader); }
    // For a loader that could not read its art for want of descriptors or memory, and gave a stand-in instead, on the
    // thread that it runs on: the texture is made again the next time it is drawn.
    static void noteUnreadableNow();
    // Whether a load since the last asking gave such a stand-in.
    bool takeUnreadableNow() { return unreadableNow_.exchange(false); }
    // The full size, or nothing when it is not known before loading.
    PixelSize pixels() const { return pixels_; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    // The renderer notes how large it draws the art; the GPU takes what has been noted.
    void noteCoverage(float smallest, float largest) {
        coverage_.smallest = std::min(coverage_.smallest, smallest);
        coverage_.largest = std::max(coverage_.largest, largest);
    }
    void noteShown(Vec2 low, Vec2 high) {
        coverage_.shownLow = {std::min(coverage_.shownLow.x, low.x), std::min(coverage_.shownLow.y, low.y)};
        coverage_.shownHigh = {std::max(coverage_.shownHigh.x, high.x), std::max(coverage_.shownHigh.y, high.y)};
    }
    Coverage takeCoverage() { return std::exchange(coverage_, {}); }

    // A texture that holds one picture, rather than a sheet of them, shows the same part of it for as long as the
    // picture stands where it is, so only that part needs making.
    bool isOnePicture() const { return onePicture_; }
    void markOnePicture() { onePicture_ = true; }
    // Once the screen showed more of it than the part it was made of, it is made whole from then on, in any scene: a
    // page that a screen shows in part at first and whole a moment later is made whole at first the next time.
    bool isWholeForGood() const { return wholeForGood_; }
    void markWholeForGood() { wholeForGood_ = true; }

    // A sheet page can give one of its pictures a texture of its own: for a picture drawn so much larger than the
    // page's others that making the whole page at its size would cost many times the picture's own pixels.
    struct Cut {
        std::shared_ptr<Texture> texture;
        // The part of the page that the texture holds: the picture and the padding its edges are extended into.
        PixelBox box;
    };
    // Makes the texture of the picture whose pixels on the page are `box`, or no texture for a box that is none of its
    // pictures.
    using Cutter = std::function<Cut(PixelBox box)>;
    void setCutter(Cutter cutter) { cutter_ = std::move(cutter); }
    bool cutsPictures() const { return static_cast<bool>(cutter_); }
    // The texture of the picture whose pixels are `box`, made at first asking and kept as long as the page. Nothing
    // where the box holds no picture, or where the page has given as many pictures, or as many of its pixels, as it
    // may: beyond that, making the page larger costs less than more pictures on their own.
    const Cut* cut(PixelBox box);

    // The bytes of its copy on the GPU, zero while there is none.
    std::size_t residentBytes() const { return residentBytes_; }
    // The same, with the copies of the pictures it gave textures of their own.
    std::size_t residentBytesWithCuts() const;
    void setResidentBytes(std::size_t bytes) { residentBytes_ = bytes; }

    // Canvas only.
    const Image& canvas() const { return canvas_; }

    // Canvas of ink only. Patches are kept in the order they came, and never overlap.
    bool isInk() const { return inkSize_.width > 0; }
    PixelSize inkSize() const { return inkSize_; }
    void addInk(InkPatch patch) { ink_.push_back(std::move(patch)); }
    const std::vector<InkPatch>& inkPatches() const { return ink_; }

    // Straight pixels of the whole art, premultiplied and made `level` times as large, as `load` gives them.
    static Image atLevel(Image whole, float level);
    // The same, from the art already halved and premultiplied, for a level of a half or less.
    static Image fromHalf(Image half, float level);

private:
    static LevelLoader wholeThenScaled(Loader loader);

    LevelLoader loader_;
    PartLoader partLoader_;
    mutable std::atomic<bool> unreadableNow_ = false;
    PixelSize pixels_;
    float pixelsPerPoint_ = 1;
    Coverage coverage_;
    bool onePicture_ = false;
    bool wholeForGood_ = false;
    std::size_t residentBytes_ = 0;
    Image canvas_;
    PixelSize inkSize_;
    std::vector<InkPatch> ink_;
    Cutter cutter_;
    // Boxes asked for, with what they gave; a box that holds no picture is kept with no texture.
    std::vector<std::pair<PixelBox, Cut>> cuts_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
