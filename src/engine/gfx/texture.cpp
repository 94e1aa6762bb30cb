#include "engine/gfx/texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Image Texture::load(bool halved) const {
    Image image = loader_();
    if (halved) return image.halvedAndPremultiplied();
    image.premultiply();
    return image;
}

Image& Texture::edit(Rows rows) {
    if (changed_.count == 0) changed_ = rows;
    const int end = std::max(changed_.first + changed_.count, rows.first + rows.count);
    changed_.first = std::min(changed_.first, rows.first);
    changed_.count = end - changed_.first;
    return canvas_;
}

Texture::Rows Texture::takeChangedRows() {
    return std::exchange(changed_, {});
}

}  // namespace engine
