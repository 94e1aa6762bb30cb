// Collects what nodes draw in a frame, drops what is off screen, orders it by global z and joins it into few batches.
// Only `present` and `readPixels` need a GL context (OpenGL ES 2.0 with a stencil buffer) or decode textures.
//
//   renderer.begin(view, pixels);  scene.visit(renderer, {});  renderer.end();  renderer.present();
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/paint.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {

class GlDevice;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

class Renderer {
public:
    Renderer();
    // Destroy a renderer that has presented before its GL context.
    ~Renderer();

    // A frame. `view` is the part of the world that fills the surface of `pixels`.
    void begin(const Rect& view, PixelSize pixels);
    void end();
    void present();
    // What was presented last; call it before the buffers are swapped.
    Image readPixels() const;

    // Drawing
    // The picture's canvas starts at the origin of `toWorld`.
    void drawFrame(const SpriteFrame& frame, const Affine& toWorld, const Paint& paint);
    // Stretches the `part` of the picture's canvas over `target`.
    void drawFramePart(const SpriteFrame& frame, const Rect& part, const Rect& target, const Affine& toWorld,
                       const Paint& paint);
    void drawRect(const Rect& rect, const Affine& toWorld, const Paint& paint);
    // Three vertices for each triangle; their colours multiply the paint's. A null texture is plain white.
    void drawTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices, const Affine& toWorld,
                       const Paint& paint);

    // Clipping. Clips nest, and each ends with `popClip`. What is drawn between `beginMask` and `endMask` is not
    // shown: its texture's alpha is the shape of the clip that starts at `endMask`.
    void pushScissor(const Rect& worldRect);
    void beginMask(float alphaThreshold, bool inverted);
    void endMask();
    void popClip();

    // While drawing
    bool isVisible(const Rect& worldRect) const;
    float pixelsPerPoint() const;
    bool isMasking() const { return !openMasks_.empty(); }

    // After `end`
    int drawCalls() const;
    const DrawList& drawList() const { return list_; }

    // For tools that show where one batch ends and the next begins: while naming, each batch of the frame (masks
    // aside) notes the pictures it draws, in order. A picture drawn without a name is "(rect)", "(shape)" or
    // "(unnamed)". Off by default, as it costs a string for each picture.
    struct BatchNames {
        int clip = kNoClip;
        std::vector<std::string> pictures;
    };
    void setNaming(bool naming) { naming_ = naming; }
    const std::vector<BatchNames>& batchNames() const { return batchNames_; }

private:
    struct Command {
        // Held by what is drawn until the frame is batched, and then by its batch.
        Texture* texture;
        int firstVertex;
        int vertexCount;
        float globalZ;
        int clip;
        int mask;
        // Of the view that its triangles cover.
        float area;
        // The box of its triangles, in the world.
        Rect bounds;
        // Into `names_`, while naming.
        int name = -1;
    };

    // A key of the order of drawing, and how many commands have it.
    struct SortKey {
        std::pair<int, float> key;
        std::size_t count;
    };

    // The box of what a command covers, as its edges.
    struct Box {
        float left, bottom, right, top;

        static Box of(const Rect& rect) { return {rect.left(), rect.bottom(), rect.right(), rect.top()}; }
        // Boxes that only touch share no pixel.
        bool crosses(const Box& other) const {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
    };
    // The commands that a batch draws, in order, and their boxes.
    struct Joined {
        // How many boxes in a row each of `groups` holds.
        static constexpr std::size_t kGroup = 8;

        Box box;
        std::vector<Box> boxes;
        // The box of each run of `kGroup` boxes, so that a picture clear of a run needs no look at its boxes.
        std::vector<Box> groups;
        std::vector<int> commands;

        // Most batches stand clear of most pictures, which their box tells without a call.
        bool overlaps(const Box& other) const { return box.crosses(other) && overlapsAny(other); }
        // Whether any of its boxes crosses `other`.
        bool overlapsAny(const Box& other) const;
        void clear(const Box& first);
        void add(int command, const Box& added);
    };

    int currentClip() const { return clipStack_.empty() ? kNoClip : clipStack_.back(); }
    ClipState& pushClip();
    // Where a frame's picture is drawn from: its page, or the same picture on a texture of its own.
    struct Source {
        const std::shared_ptr<Texture>* texture;
        Vec2 uvBottomLeft;
        Vec2 uvTopRight;

        // The texture coordinates of a point of the canvas, whose inked part is `trimmed`.
        Vec2 uvAt(const Rect& trimmed, Vec2 point) const {
            return SpriteFrame{.trimmed = trimmed, .uvBottomLeft = uvBottomLeft, .uvTopRight = uvTopRight}.uvAt(point);
        }
    };
    // The frame's own, or the picture on a texture of its own, as it is best drawn at `toWorld`.
    Source drawnFrom(const SpriteFrame& frame, const Affine& toWorld) const;
    void drawQuad(const std::shared_ptr<Texture>& texture, const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight,
                  const Affine& toWorld, const Paint& paint);
    // Draws each batch of a few pictures that stand apart from all drawn after them as part of a later batch of
    // their textures, where one comes before anything covers them.
    void joinLaterBatches(std::vector<Batch>& batches, float drawCallArea);
    // Gives windows that stand apart one stencil, so that their pictures may share batches.
    void shareWindows();
    // Numbers the commands in the order they are drawn in.
    void sortCommands();
    // Joins the commands of one list, numbered in the order they are drawn, into that list's batches, empty until then.
    void batch(std::span<const std::uint32_t> order, std::vector<Batch>& batches);
    // Records the vertices placed from `first` on, whose box is `bounds` and whose triangles cover `covered`, as a
    // command, unless none of them shows.
    void recordPlaced(const std::shared_ptr<Texture>& texture, std::size_t first, const Rect& bounds, float covered,
                      const Paint& paint, bool measuresVertices, const Affine& toWorld);
    // `bounds` is the box of the vertices.
    void noteCoverage(Texture& texture, std::span<const GpuVertex> vertices, const Rect& bounds, const Affine& toWorld,
                      bool measuresVertices) const;

    DrawList list_;
    std::vector<Command> commands_;
    std::vector<GpuVertex> recorded_;
    // Kept from frame to frame for their memory.
    std::vector<Joined> joined_;
    std::vector<SortKey> sortKeys_;
    std::vector<std::uint8_t> keyOfCommand_;
    // The commands' numbers in the order they are drawn.
    std::vector<std::uint32_t> drawOrder_;
    std::vector<std::uint8_t> slots_;
    // The textures met while batching a list, numbered in the order met.
    std::vector<const Texture*> textureNumbers_;
    // For each of those textures, the batches that hold it, in order, and the first of them still within reach.
    struct Holders {
        std::vector<std::size_t> batches;
        std::size_t reached = 0;
    };
    std::vector<Holders> holders_;
    std::vector<int> clipStack_;
    // What the current clip lets through, as a box of the world: kept as clips open and close, since every picture
    // asks.
    Rect window_;
    std::vector<int> openMasks_;
    std::vector<std::size_t> maskStarts_;
    // The clips of upright masks opened outside any clip, in the order opened.
    std::vector<int> topWindows_;
    std::shared_ptr<Texture> white_;
    std::unique_ptr<GlDevice> device_;
    bool naming_ = false;
    // The name of the picture being drawn, while naming.
    const std::string* drawnName_ = nullptr;
    std::vector<std::string> names_;
    std::vector<BatchNames> batchNames_;
};

}  // namespace engine
