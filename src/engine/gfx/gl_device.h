// Plays a draw list on the current OpenGL ES 2.0 context, and owns all that lives on the GPU.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/cover.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"

namespace engine {

class GlDevice {
public:
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    // Works out which textures the list needs made, and the bytes they will add on the GPU, so that room can be
    // made for them before they come. `draw` makes them; without a call before, it works them out itself.
    std::size_t prepare(const DrawList& list);
    void draw(const DrawList& list);
    Image read(PixelSize size) const;

private:
    struct Program {
        unsigned name = 0;
        int toClipSpace = 0;
        int alphaThreshold = 0;
    };

    // The part of a picture that its texture holds, in the picture's texture coordinates.
    struct Part {
        Vec2 low{0, 0};
        Vec2 high{1, 1};

        bool isWhole() const { return low.x == 0 && low.y == 0 && high.x == 1 && high.y == 1; }
    };

    // How a texture stands on the GPU: made at a share of its full size, with or without smaller levels, whether it
    // was once made again smaller, and what part of its picture it holds.
    struct Made {
        unsigned name = 0;
        float level = 1;
        bool mipmapped = false;
        bool shrank = false;
        Part part;
        // Every texel it holds has full alpha.
        bool opaque = false;
        // Where it shows something, for a large texture without mipmaps.
        std::shared_ptr<const CoverMap> cover;
        // For a canvas of ink, how many of its patches it holds.
        std::size_t inkSent = 0;
    };

    // A stretch of a batch's triangles, or of the pieces of its large quads, and whether it blends.
    struct Step {
        std::size_t batch = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        bool blends = true;
    };

    struct Job {
        std::shared_ptr<Texture> texture;
        Made made;
    };

    const Program& program(int textureCount, bool forMask);
    void bindTexture(const std::shared_ptr<Texture>& texture);
    // Art new to this frame, or now drawn larger or smaller than it was made for, is decoded side by side on worker
    // threads, and then handed to GL in turn.
    void makeNewTextures(const DrawList& list);
    // What the texture should be made as for the way this frame draws it, or nothing when it may stay as it is.
    std::optional<Made> wanted(const std::shared_ptr<Texture>& texture, float pixelsPerPoint) const;
    std::optional<Made> resized(const Texture& texture, const Texture::Coverage& coverage, const Made* standing,
                                float pixelsPerPoint) const;
    // The vertices of the list, with the texture coordinates of pictures made in part moved into their part.
    const std::vector<GpuVertex>& verticesFor(const DrawList& list);
    std::vector<Image> artLevels(const Texture& texture, const Made& made) const;
    static std::size_t bytesMadeFor(const Texture& texture, const Made& made);
    void upload(Texture& texture, const std::vector<Image>& levels) const;
    // A canvas of ink starts clear on the GPU too, and then takes the patches it does not hold yet.
    static void clearInk(const Texture& texture);
    static void sendInk(const Texture& texture, Made& made);
    void freeDeadTextures();
    void applyClip(const DrawList& list, int clip);
    void drawBatch(const DrawList& list, const Batch& batch, const Mask* mask);
    void drawTriangles(const DrawList& list, const Batch& batch, const Mask* mask, int firstVertex, int vertexCount);
    // Large quads of textures with a map of their cover are drawn in pieces: those that hide what lies below without
    // blending, the clear ones not at all. Their vertices follow `vertices` in the buffer.
    void planPieces(const DrawList& list, const std::vector<GpuVertex>& vertices);
    void setBlending(bool blends);
    // A batch of rectangles and shapes in plain colours, drawn with one white texel.
    static bool isPlainWhite(const Batch& batch);
    // Whether a batch covers all it draws on: opaque textures at full alpha, so that blending would only copy them.
    bool isOpaque(const DrawList& list, const Batch& batch) const;

    // One program for each number of textures, so that a batch pays only for the ones it has.
    std::array<std::array<Program, kTexturesPerBatch>, 2> programs_;
    // For plain colours: the texel they would read is white.
    Program plainProgram_;
    std::map<std::weak_ptr<Texture>, Made, std::owner_less<>> textures_;
    // What `prepare` found to make, for `draw`.
    std::vector<Job> jobs_;
    bool prepared_ = false;
    std::vector<GpuVertex> mappedVertices_;
    std::vector<GpuVertex> pieceVertices_;
    std::vector<Step> steps_;
    bool blending_ = true;
    // The clip whose shapes the stencil holds this frame, if any.
    int markedClip_ = kNoClip;
    unsigned vertexBuffer_ = 0;
    bool canMipmap_ = false;
};

}  // namespace engine
