// The files of a sprite sheet, as the baker writes them and the game reads them.
//
// NAME.plist, the index, is an XML property list:
//   scale      pixels per design point
//   textures   one {file, width, height} for each page; the files lie beside the index
//   frames     picture name -> "page x y width height left top fullWidth fullHeight"
//
// NAME.pvr.ccz, a page, is the tag "SKTX", its width and height (32 bits each, little endian), then one checksummed
// zstd frame of straight RGBA rows, scrambled with the texture key.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/image.h"

namespace engine {

// Pixels per design point of baked art, loose pictures included.
inline constexpr float kArtScale = 2;
// Clear pixels to keep between frames, so that a scaled-down picture shows nothing of its neighbours.
inline constexpr int kSheetPadding = 4;
// No art is longer than this on a side, in pixels, pages and loose pictures alike: the largest that the game ships, a
// page of the common sheets, has 3044.
inline constexpr int kLongestArtSide = 4096;

struct SheetPage {
    std::string file;
    int width = 0;
    int height = 0;

    bool operator==(const SheetPage&) const = default;
};

// In pixels, y pointing down. A picture that is blank on purpose has a width and height of 0.
struct SheetFrame {
    int page = 0;
    // The trimmed picture on its page.
    int x = 0, y = 0, width = 0, height = 0;
    // Where that lies on the untrimmed canvas, and the canvas's size.
    int left = 0, top = 0, fullWidth = 0, fullHeight = 0;

    bool isBlank() const { return width == 0 || height == 0; }
    bool operator==(const SheetFrame&) const = default;
};

struct SheetIndex {
    float scale = kArtScale;
    std::vector<SheetPage> pages;
    std::map<std::string, SheetFrame> frames;

    bool operator==(const SheetIndex&) const = default;
};

// A page may also carry copies of pictures that live elsewhere, such as the loose pictures of particles, so that what
// is drawn among its own pictures (steam between a pan and its lid) is drawn in their batch. The copy of `picture` on
// the page `pageFile` is the frame of this name, which no picture of the game's own has.
inline std::string copyOnPage(std::string_view pageFile, std::string_view picture) {
    return std::string(pageFile) + "/" + std::string(picture);
}

std::string encodeSheetIndex(const SheetIndex& index);
// Nothing if the text is damaged or a frame lies outside its page.
std::optional<SheetIndex> decodeSheetIndex(std::string_view xml);

using TextureKey = std::array<std::uint32_t, 4>;

// The build setting SKILLET_TEXTURE_KEY.
const TextureKey& textureKey();

std::string encodeSheetPage(const Image& image, const TextureKey& key = textureKey());
// The size that its header gives, read before anything is decoded. Nothing if the header is damaged.
std::optional<PixelSize> measureSheetPage(std::string_view bytes);
// Nothing if the bytes are damaged or the key is wrong. Bytes handed over are unscrambled where they lie.
std::optional<Image> decodeSheetPage(std::string_view bytes, const TextureKey& key = textureKey());
std::optional<Image> decodeSheetPage(std::string&& bytes, const TextureKey& key = textureKey());

// Reads a page's rows in turn, so that a page that is only wanted smaller need never be held whole.
class SheetPageReader {
public:
    SheetPageReader(std::string_view bytes, const TextureKey& key = textureKey());
    // The file's bytes are kept and unscrambled where they lie, so that a page being read holds its file only once.
    SheetPageReader(std::string&& bytes, const TextureKey& key = textureKey());
    SheetPageReader(const SheetPageReader&) = delete;
    SheetPageReader& operator=(const SheetPageReader&) = delete;
    ~SheetPageReader();

    // Nothing if the header is damaged.
    std::optional<PixelSize> size() const { return size_; }
    // The next `count` rows, straight RGBA. False, and from then on, once the data is damaged or ends early.
    bool read(std::uint8_t* rows, int count);
    // After the last row: whether the data ended there whole, its checksum held.
    bool finish();

private:
    std::optional<PixelSize> size_;
    // The whole file; its compressed rows follow the header.
    std::string packed_;
    std::size_t consumed_ = 0;
    void* stream_ = nullptr;
    bool damaged_ = false;
    // The frame's end, checksum and all, has been read.
    bool ended_ = false;
};

}  // namespace engine
