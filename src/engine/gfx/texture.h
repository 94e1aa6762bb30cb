// Pixels that can be drawn. A texture only knows how to get them; the GPU asks when it is first drawn, and frees its
// copy when the last owner lets go.
#pragma once

#include <functional>
#include <memory>

#include "engine/gfx/image.h"

namespace engine {

class Texture {
public:
    using Loader = std::function<Image()>;

    struct Rows {
        int first = 0;
        int count = 0;
    };

    // Art: loaded on demand, and smooth however far it is scaled down.
    explicit Texture(Loader loader) : loader_(std::move(loader)) {}
    // A canvas: premultiplied pixels that stay in memory and may change between frames.
    explicit Texture(Image canvas) : canvas_(std::move(canvas)) {}

    bool isCanvas() const { return !loader_; }
    // Art only. Premultiplied, and halved if asked. Safe to call from any thread while the loader's files stay put.
    Image load(bool halved = false) const;

    // Canvas only. Gives access to rows that are about to change.
    Image& edit(Rows rows);
    const Image& canvas() const { return canvas_; }
    Rows takeChangedRows();

private:
    Loader loader_;
    Image canvas_;
    Rows changed_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
