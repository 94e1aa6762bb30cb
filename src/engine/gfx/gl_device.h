// Plays a draw list on the current OpenGL ES 2.0 context, and owns all that lives on the GPU.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/gfx/draw_list.h"

namespace engine {

class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    void draw(const DrawList& list);
    Image read(PixelSize size) const;

private:
    struct Program {
        unsigned name = 0;
        int toClipSpace = 0;
        int alphaThreshold = 0;
    };

    const Program& program(int textureCount, bool forMask);
    void bindTexture(const std::shared_ptr<Texture>& texture);
    // Art new to this frame is decoded side by side on worker threads, and then handed to GL in turn.
    void makeNewTextures(const DrawList& list);
    std::vector<Image> artLevels(const Texture& texture) const;
    void upload(const Texture& texture, const std::vector<Image>& levels) const;
    // Art is drawn at twice the design size. A window with no more pixels than design points shows it at half size,
    // so its textures are made at half size as well: a quarter of the memory and of the upload.
    bool halvesArt_ = false;
    void freeDeadTextures();
    void applyClip(const DrawList& list, int clip);
    void drawBatch(const DrawList& list, const Batch& batch, const Mask* mask);

    // One program for each number of textures, so that a batch pays only for the ones it has.
    std::array<std::array<Program, kTexturesPerBatch>, 2> programs_;
    std::map<std::weak_ptr<Texture>, unsigned, std::owner_less<>> textures_;
    unsigned vertexBuffer_ = 0;
    bool canMipmap_ = false;
};

}  // namespace engine
