#include "engine/gfx/texture.h"

#include <utility>

#include "engine/gfx/art_level.h"
#include "engine/gfx/resample.h"

namespace engine {

Image Texture::load(float level) const {
    return loader_(level);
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
