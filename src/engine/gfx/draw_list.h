// One frame's drawing, sorted and batched: what the renderer hands to the GPU.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/gfx/image.h"

namespace engine {

class Texture;

inline constexpr int kTexturesPerBatch = 4;
inline constexpr int kNoClip = -1;

struct GpuVertex {
    Vec2 position;
    Vec2 uv;
    // Premultiplied. Alpha 0 adds light, so additive drawing needs no batch of its own.
    Color color;
    std::uint8_t textureSlot = 0;
    std::uint8_t grayscale = 0;
};

// Triangles that take one draw call.
struct Batch {
    int firstVertex = 0;
    int vertexCount = 0;
    int clip = kNoClip;
    // The area its triangles cover, in the units of the view. Without a GPU each of those pixels pays for all of the
    // batch's textures.
    float area = 0;
    int textureCount = 0;
    std::array<std::shared_ptr<Texture>, kTexturesPerBatch> textures;
};

// A mask lets drawing through where its own alpha is above the threshold, or, inverted, everywhere else.
struct Mask {
    float alphaThreshold = 0;
    bool inverted = false;
    std::vector<Batch> batches;
};

// All that limits a batch, the limits of enclosing clips included.
struct ClipState {
    std::optional<Rect> scissor;
    std::vector<int> masks;
};

struct DrawList {
    Rect view;
    PixelSize pixels;
    std::vector<GpuVertex> vertices;
    std::vector<Batch> batches;
    std::vector<ClipState> clips;
    std::vector<Mask> masks;
};

}  // namespace engine
