// Pixels in memory, and their PNG and JPEG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

// Pixels from `left` and `top` up to, not including, `right` and `bottom`.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool operator==(const PixelBox&) const = default;
};

// A file that claims a longer side than this is taken for damaged.
inline constexpr int kMaxImageSide = 8192;

// Large pictures come straight from the system and go straight back to it, whichever thread made them. An allocator
// arena of a thread would keep their pages resident long after.
void* allocatePixels(std::size_t bytes);
void freePixels(void* pixels, std::size_t bytes);

template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePixels(count * sizeof(T))); }
    void deallocate(T* pixels, std::size_t count) { freePixels(pixels, count * sizeof(T)); }
    bool operator==(const PixelAllocator&) const = default;
};

// Straight RGBA, top row first, no gaps between rows.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    // PNG or JPEG, told apart by content. Damaged data gives nothing.
    static std::optional<Image> decode(std::string_view bytes);
    static std::optional<Image> load(const std::string& path);
    // What `decode(bytes)->halvedAndPremultiplied()` gives, without the whole picture in memory where the file allows.
    static std::optional<Image> decodeHalvedAndPremultiplied(std::string_view bytes);
    // What `Resampler::resampled(*decode(bytes), target)` gives, without the whole picture in memory where the file
    // allows.
    static std::optional<Image> decodeResampled(std::string_view bytes, PixelSize target);
    // What `decode(bytes)->part(box)` gives, reading a row at a time where the file allows. Nothing for damaged data
    // or a box that does not lie within the picture.
    static std::optional<Image> decodePart(std::string_view bytes, PixelBox box);
    // What `decodeHalvedAndPremultiplied(bytes)->part(box)` gives, reading a row at a time where the file allows.
    static std::optional<Image> decodeHalvedPart(std::string_view bytes, PixelBox box);
    // Reads the header only.
    static std::optional<PixelSize> measure(std::string_view bytes);

    // Files
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 90) const;
    // JPEG if the path ends in .jpg or .jpeg, else PNG.
    bool save(const std::string& path) const;

    // Pixels
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    PixelSize size() const { return size_; }
    bool empty() const { return pixels_.empty(); }
    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.width + x]; }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    std::size_t byteCount() const { return pixels_.size() * sizeof(Color); }

    // Whether every pixel has full alpha.
    bool isOpaque() const;
    // Multiplies each colour by its alpha, which is the form the renderer blends.
    void premultiply();
    void flipVertically();
    // The pixels of a box that lies within the image.
    Image part(int left, int top, int width, int height) const;
    // For straight pixels: half the width and height, rounded up, premultiplied. Each pixel is the mean of the
    // premultiplied two by two it stands for, which is the right blend, worked out without rounding in between.
    Image halvedAndPremultiplied() const;
    // The next level of a mipmap: half the width and height rounded down, but at least one, of premultiplied pixels.
    Image mipmapped() const;

    bool operator==(const Image&) const = default;

private:
    PixelSize size_;
    std::vector<Color, PixelAllocator<Color>> pixels_;
};

// One row of `Image::halvedAndPremultiplied`, (sourceWidth + 1) / 2 pixels, from the two rows of straight pixels that
// it stands for (the same row twice at an odd bottom edge).
void halveRowPremultiplied(const std::uint8_t* top, const std::uint8_t* bottom, int sourceWidth, std::uint8_t* out);

}  // namespace engine
