#include "engine/gfx/texture.h"

#include <utility>

#include "engine/gfx/art_level.h"
#include "engine/gfx/resample.h"

namespace engine {
namespace {

// What a page may give its pictures on their own: so many pictures, holding together no more than this share of its
// pixels. Each costs reading the page once more.
constexpr int kMostCuts = 4;
constexpr float kMostCutShare = 0.25f;

std::size_t pixelsOf(PixelBox box) {
    return static_cast<std::size_t>(box.width()) * box.height();
}

// Set by a loader on this thread that gave a stand-in for art it could not read now.
thread_local bool unreadableHere = false;

// What `load()` gives, with `unreadable` set where it gave such a stand-in. A load within another is noted in both.
template <class Load>
auto noting(std::atomic<bool>& unreadable, Load load) {
    const bool outer = std::exchange(unreadableHere, false);
    auto made = load();
    if (unreadableHere) unreadable = true;
    unreadableHere = outer || unreadableHere;
    return made;
}

}  // namespace

void Texture::noteUnreadableNow() {
    unreadableHere = true;
}

const Texture::Cut* Texture::cut(PixelBox box) {
    if (!cutter_) return nullptr;
    for (const auto& [asked, given] : cuts_) {
        if (asked == box) return given.texture ? &given : nullptr;
    }
    std::size_t taken = pixelsOf(box);
    int count = 1;
    for (const auto& [asked, given] : cuts_) {
        if (!given.texture) continue;
        taken += pixelsOf(given.box);
        ++count;
    }
    if (count > kMostCuts || static_cast<float>(taken) > kMostCutShare * pixels_.width * pixels_.height) return nullptr;
    cuts_.emplace_back(box, cutter_(box));
    return cuts_.back().second.texture ? &cuts_.back().second : nullptr;
}

std::size_t Texture::residentBytesWithCuts() const {
    std::size_t bytes = residentBytes_;
    for (const auto& [asked, given] : cuts_) bytes += given.texture ? given.texture->residentBytes() : 0;
    return bytes;
}

Image Texture::load(float level) const {
    return noting(unreadableNow_, [&] { return loader_(level); });
}

Image Texture::loadPart(float level, PixelBox box) const {
    if (partLoader_) {
        if (auto part = noting(unreadableNow_, [&] { return partLoader_(level, box); })) return std::move(*part);
    }
    Image whole = load(level);
    if (whole.size() != sizeAtLevel(pixels_, level)) return whole;
    return whole.part(box.left, box.top, box.width(), box.height());
}

Texture::LevelLoader Texture::wholeThenScaled(Loader loader) {
    return [loader = std::move(loader)](float level) { return atLevel(loader(), level); };
}

Image Texture::atLevel(Image image, float level) {
    if (level >= 1) {
        image.premultiply();
        return image;
    }
    if (isResampledLevel(level)) return Resampler::resampled(image, sizeAtLevel(image.size(), level));
    return fromHalf(image.halvedAndPremultiplied(), level);
}

Image Texture::fromHalf(Image half, float level) {
    for (level *= 2; level < 1; level *= 2) half = half.mipmapped();
    return half;
}

}  // namespace engine
