#include "engine/gfx/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/gfx/art_level.h"
#include "engine/gfx/frame_cache.h"
#include "engine/gfx/gl_device.h"
#include "engine/gfx/sheet_format.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

constexpr int kNoMask = -1;
// A software renderer spends about as much on a draw call as on sampling this share of the screen once more.
constexpr float kDrawCallShare = 1.0f / 256;

// Every picture asks for this more than once, so it is best made part of each caller.
inline Rect overlap(const Rect& one, const Rect& other) {
    const Vec2 low{std::max(one.left(), other.left()), std::max(one.bottom(), other.bottom())};
    const Vec2 high{std::min(one.right(), other.right()), std::min(one.top(), other.top())};
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

float area(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

// The length of (x, y), as `std::hypot` gives it but at a fraction of its cost, which every picture drawn pays: the
// squares of floats are exact in double and their sum is rounded once, and no transform is large enough to overflow.
float lengthOf(float x, float y) {
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

Rect boundsOf(std::span<const GpuVertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const GpuVertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

// Screen pixels a texel covers along the two edges of each triangle, the least and the most. Edges along which the
// texture does not change say nothing.
Texture::Coverage measuredCoverage(std::span<const GpuVertex> vertices, PixelSize texels, float pixelsPerPoint) {
    constexpr float kNoTexels = 1e-6f;
    Texture::Coverage coverage;
    const auto measure = [&](const GpuVertex& from, const GpuVertex& to) {
        const Vec2 edge = to.position - from.position;
        const float u = (to.uv.x - from.uv.x) * texels.width;
        const float v = (to.uv.y - from.uv.y) * texels.height;
        const float texelsCrossed = u * u + v * v;
        if (texelsCrossed < kNoTexels) return;
        const float ratio = std::sqrt((edge.x * edge.x + edge.y * edge.y) / texelsCrossed) * pixelsPerPoint;
        coverage.smallest = std::min(coverage.smallest, ratio);
        coverage.largest = std::max(coverage.largest, ratio);
    };
    for (std::size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
        measure(vertices[corner], vertices[corner + 1]);
        measure(vertices[corner], vertices[corner + 2]);
    }
    return coverage;
}

// The box of texture coordinates that reach `window`: for each triangle, the coordinates at the corners of the part of
// its box inside the window, which holds all that it shows there, kept within the triangle's own. A triangle wholly
// inside shows all of its own box, and so does a quad, whose first and third corners are opposite.
std::pair<Vec2, Vec2> shownTexels(std::span<const GpuVertex> vertices, const Rect& bounds, const Rect& window,
                                  bool isQuad) {
    constexpr float kFlat = 1e-6f;
    Vec2 low{1, 1};
    Vec2 high{0, 0};
    if (isQuad && hasArea(bounds) && bounds.left() >= window.left() && bounds.right() <= window.right() &&
        bounds.bottom() >= window.bottom() && bounds.top() <= window.top()) {
        const Vec2 one = vertices[0].uv;
        const Vec2 other = vertices[2].uv;
        low = {std::min(low.x, std::min(one.x, other.x)), std::min(low.y, std::min(one.y, other.y))};
        high = {std::max(high.x, std::max(one.x, other.x)), std::max(high.y, std::max(one.y, other.y))};
        return {low, high};
    }
    for (std::size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
        const auto triangle = vertices.subspan(corner, 3);
        const Rect shown = overlap(boundsOf(triangle), window);
        if (!hasArea(shown)) continue;
        Vec2 own[2] = {triangle[0].uv, triangle[0].uv};
        for (const GpuVertex& vertex : triangle) {
            own[0] = {std::min(own[0].x, vertex.uv.x), std::min(own[0].y, vertex.uv.y)};
            own[1] = {std::max(own[1].x, vertex.uv.x), std::max(own[1].y, vertex.uv.y)};
        }
        const Vec2 one = triangle[1].position - triangle[0].position;
        const Vec2 other = triangle[2].position - triangle[0].position;
        const float determinant = one.x * other.y - one.y * other.x;
        Vec2 reached[2] = {own[1], own[0]};
        const auto reach = [&](Vec2 uv) {
            reached[0] = {std::max(own[0].x, std::min(reached[0].x, uv.x)),
                          std::max(own[0].y, std::min(reached[0].y, uv.y))};
            reached[1] = {std::min(own[1].x, std::max(reached[1].x, uv.x)),
                          std::min(own[1].y, std::max(reached[1].y, uv.y))};
        };
        if (std::abs(determinant) < kFlat) {
            reach(own[0]);
            reach(own[1]);
        } else {
            const Vec2 alongOne = triangle[1].uv - triangle[0].uv;
            const Vec2 alongOther = triangle[2].uv - triangle[0].uv;
            for (const Vec2 point : {shown.origin, Vec2{shown.right(), shown.bottom()}, Vec2{shown.left(), shown.top()},
                                     Vec2{shown.right(), shown.top()}}) {
                const Vec2 offset = point - triangle[0].position;
                const float s = (offset.x * other.y - offset.y * other.x) / determinant;
                const float t = (one.x * offset.y - one.y * offset.x) / determinant;
                reach(triangle[0].uv + alongOne * s + alongOther * t);
            }
        }
        low = {std::min(low.x, reached[0].x), std::min(low.y, reached[0].y)};
        high = {std::max(high.x, reached[1].x), std::max(high.y, reached[1].y)};
    }
    return {low, high};
}

// Every picture asks for this; best made part of the caller.
inline Color blendable(Color color, Blend blend) {
    const auto alpha = static_cast<std::uint8_t>(blend == Blend::Additive ? 0 : 255);
    // Most of what is drawn is fully opaque, and a channel times full opacity is that channel.
    if (color.a == 255) return {color.r, color.g, color.b, alpha};
    return modulate(color, {color.a, color.a, color.a, alpha});
}

float triangleArea(Vec2 first, Vec2 second, Vec2 third) {
    const Vec2 one = second - first;
    const Vec2 other = third - first;
    return std::abs(one.x * other.y - one.y * other.x) / 2;
}

float trianglesArea(std::span<const GpuVertex> vertices) {
    float total = 0;
    for (std::size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
        total += triangleArea(vertices[corner].position, vertices[corner + 1].position, vertices[corner + 2].position);
    }
    return total;
}

// The texture's slot in the batch, taking a free one if need be, or nothing when the picture is cheaper drawn by a
// batch of its own. Each pixel of a batch samples all of its textures, so a further texture costs a sample more for
// every pixel the batch already covers, and a picture of `area` joining a batch of n textures pays n samples a pixel
// instead of one.
// Asked of a batch or two for every picture, so made part of the caller.
inline std::optional<int> claimSlot(Batch& batch, Texture* texture, float area, float drawCallArea) {
    // A batch holds a few textures, which a plain look through finds soonest.
    int held = 0;
    while (held < batch.textureCount && batch.textures[static_cast<std::size_t>(held)].get() != texture) ++held;
    const bool isNew = held == batch.textureCount;
    const float count = static_cast<float>(batch.textureCount);
    const float extraSamples = isNew ? batch.area + area * count : area * (count - 1);
    if (batch.textureCount > 0 && extraSamples > drawCallArea) return std::nullopt;
    if (!isNew) return held;
    if (batch.textureCount == kTexturesPerBatch) return std::nullopt;
    batch.textures[batch.textureCount] = texture->shared_from_this();
    return batch.textureCount++;
}

}  // namespace

Renderer::Renderer() : white_(std::make_shared<Texture>(Image(1, 1, kWhite))) {}

Renderer::~Renderer() = default;

void Renderer::begin(const Rect& view, PixelSize pixels) {
    list_.view = view;
    list_.pixels = pixels;
    list_.vertices.clear();
    list_.batches.clear();
    list_.clips.clear();
    list_.masks.clear();
    commands_.clear();
    recorded_.clear();
    names_.clear();
    batchNames_.clear();
    clipStack_.clear();
    openMasks_.clear();
    maskStarts_.clear();
    topWindows_.clear();
    window_ = view;
}

void Renderer::end() {
    shareWindows();
    // Masks go last, each in one piece, so that they never split a batch of the picture.
    const auto order = [](const Command& command) { return std::pair(command.mask, command.globalZ); };
    if (std::ranges::is_sorted(commands_, {}, order)) {
        drawOrder_.resize(commands_.size());
        std::iota(drawOrder_.begin(), drawOrder_.end(), 0U);
    } else {
        sortCommands();
    }
    slots_.resize(commands_.size());
    const auto maskOf = [this](std::uint32_t index) { return commands_[index].mask; };
    for (auto first = drawOrder_.begin(); first != drawOrder_.end();) {
        const int mask = maskOf(*first);
        const auto last =
            std::find_if(first, drawOrder_.end(), [&](std::uint32_t index) { return maskOf(index) != mask; });
        batch({first, last}, mask == kNoMask ? list_.batches : list_.masks[mask].batches);
        first = last;
    }
    commands_.clear();
}

// Each window clears the stencil and marks its own shape in it, which costs a draw call before its pictures, and its
// pictures batch only with each other. Where a window's pictures cross no other window's shape, and theirs none of its
// own, the shapes may as well be marked together: what each lets through is all that its pictures could show in. So
// windows opened outside any clip, each with the only mask of its own, that stand apart in that way and cut at the
// same alpha, become one clip with one mask, which every later one of them joins.
void Renderer::shareWindows() {
    if (topWindows_.size() < 2) return;
    struct Window {
        int clip;
        int mask;
        std::vector<Box> shape, drawn;
    };
    std::vector<int> uses(list_.masks.size(), 0);
    for (const ClipState& clip : list_.clips) {
        for (const int mask : clip.masks) ++uses[static_cast<std::size_t>(mask)];
    }
    std::vector<Window> windows;
    std::vector<int> windowOfClip(list_.clips.size(), -1), windowOfMask(list_.masks.size(), -1);
    for (const int clip : topWindows_) {
        const ClipState& state = list_.clips[static_cast<std::size_t>(clip)];
        if (state.masks.size() != 1 || uses[static_cast<std::size_t>(state.masks.front())] != 1) continue;
        windowOfClip[static_cast<std::size_t>(clip)] = windowOfMask[static_cast<std::size_t>(state.masks.front())] =
            static_cast<int>(windows.size());
        windows.push_back({.clip = clip, .mask = state.masks.front()});
    }
    if (windows.size() < 2) return;
    for (const Command& command : commands_) {
        const Box box = Box::of(command.bounds);
        if (command.mask != kNoMask) {
            const int window = windowOfMask[static_cast<std::size_t>(command.mask)];
            if (window >= 0) windows[static_cast<std::size_t>(window)].shape.push_back(box);
        } else if (command.clip != kNoClip) {
            const int window = windowOfClip[static_cast<std::size_t>(command.clip)];
            if (window >= 0) windows[static_cast<std::size_t>(window)].drawn.push_back(box);
        }
    }
    const auto crossesAny = [](const std::vector<Box>& some, const std::vector<Box>& others) {
        return std::ranges::any_of(some, [&](const Box& one) {
            return std::ranges::any_of(others, [&](const Box& other) { return one.crosses(other); });
        });
    };
    // Each window that joins another names the one it joined, which keeps the boxes of all that joined it.
    std::vector<int> joins(windows.size(), -1);
    bool joinedAny = false;
    for (std::size_t at = 0; at < windows.size(); ++at) {
        Window& window = windows[at];
        if (window.drawn.empty() || window.shape.empty()) continue;
        const float threshold = list_.masks[static_cast<std::size_t>(window.mask)].alphaThreshold;
        for (std::size_t earlier = 0; earlier < at; ++earlier) {
            Window& kept = windows[earlier];
            if (joins[earlier] >= 0 || kept.drawn.empty() || kept.shape.empty()) continue;
            if (list_.masks[static_cast<std::size_t>(kept.mask)].alphaThreshold != threshold) continue;
            if (crossesAny(window.drawn, kept.shape) || crossesAny(kept.drawn, window.shape)) continue;
            joins[at] = static_cast<int>(earlier);
            kept.shape.insert(kept.shape.end(), window.shape.begin(), window.shape.end());
            kept.drawn.insert(kept.drawn.end(), window.drawn.begin(), window.drawn.end());
            ClipState& into = list_.clips[static_cast<std::size_t>(kept.clip)];
            const Rect& added = *list_.clips[static_cast<std::size_t>(window.clip)].scissor;
            const Rect& held = *into.scissor;
            const float left = std::min(held.left(), added.left());
            const float bottom = std::min(held.bottom(), added.bottom());
            into.scissor =
                Rect{{left, bottom},
                     {std::max(held.right(), added.right()) - left, std::max(held.top(), added.top()) - bottom}};
            joinedAny = true;
            break;
        }
    }
    if (!joinedAny) return;
    for (Command& command : commands_) {
        if (command.mask != kNoMask) {
            const int window = windowOfMask[static_cast<std::size_t>(command.mask)];
            if (window >= 0 && joins[static_cast<std::size_t>(window)] >= 0) {
                command.mask = windows[static_cast<std::size_t>(joins[static_cast<std::size_t>(window)])].mask;
            }
        } else if (command.clip != kNoClip) {
            const int window = windowOfClip[static_cast<std::size_t>(command.clip)];
            if (window >= 0 && joins[static_cast<std::size_t>(window)] >= 0) {
                command.clip = windows[static_cast<std::size_t>(joins[static_cast<std::size_t>(window)])].clip;
            }
        }
    }
}

// By mask, then global z, each run in the order drawn. A frame's commands take few distinct keys, in long runs, so
// they are counted out into their places, which keeps the order of each run and costs a pass, where a stable sort
// would merge them over and over through a buffer that it asks for anew each frame. Only their numbers move.
void Renderer::sortCommands() {
    constexpr std::size_t kMostCountedKeys = 32;
    const auto keyOf = [](const Command& command) { return std::pair(command.mask, command.globalZ); };
    sortKeys_.clear();
    keyOfCommand_.clear();
    std::size_t last = 0;
    for (const Command& command : commands_) {
        const auto key = keyOf(command);
        if (sortKeys_.empty() || sortKeys_[last].key != key) {
            last = static_cast<std::size_t>(
                std::ranges::find(sortKeys_, key, [](const SortKey& sortKey) { return sortKey.key; }) -
                sortKeys_.begin());
            if (last == sortKeys_.size()) {
                if (sortKeys_.size() == kMostCountedKeys) {
                    drawOrder_.resize(commands_.size());
                    std::iota(drawOrder_.begin(), drawOrder_.end(), 0U);
                    std::ranges::stable_sort(drawOrder_, {},
                                             [this, keyOf](std::uint32_t index) { return keyOf(commands_[index]); });
                    return;
                }
                sortKeys_.push_back({key, 0});
            }
        }
        ++sortKeys_[last].count;
        keyOfCommand_.push_back(static_cast<std::uint8_t>(last));
    }
    // Each key's first place, taken in the order of the keys.
    std::array<std::size_t, kMostCountedKeys> place{};
    std::array<std::uint8_t, kMostCountedKeys> byKey{};
    for (std::size_t key = 0; key < sortKeys_.size(); ++key) byKey[key] = static_cast<std::uint8_t>(key);
    std::sort(byKey.begin(), byKey.begin() + static_cast<std::ptrdiff_t>(sortKeys_.size()),
              [&](std::uint8_t one, std::uint8_t other) { return sortKeys_[one].key < sortKeys_[other].key; });
    std::size_t next = 0;
    for (std::size_t rank = 0; rank < sortKeys_.size(); ++rank) {
        place[byKey[rank]] = next;
        next += sortKeys_[byKey[rank]].count;
    }
    drawOrder_.resize(commands_.size());
    for (std::size_t index = 0; index < commands_.size(); ++index) {
        drawOrder_[place[keyOfCommand_[index]]++] = static_cast<std::uint32_t>(index);
    }
}

// Only the order of pictures that overlap shows on the screen, so a picture may join an earlier batch that holds its
// texture, drawn before the batches after that one, where it overlaps none of their pictures. That gathers what
// alternates between two pages, or between pictures and text, into a batch of each wherever the pictures stand
// apart. A batch of another clip between them is passed over like any other. The picture joins the earliest batch it
// may, so that steam drawn between a pan and its rim, station after station, finds every pan in one batch and every
// rim in the next, rather than each rim and the next pan in a batch of their own that the next steam cannot pass.
void Renderer::batch(std::span<const std::uint32_t> order, std::vector<Batch>& batches) {
    // How many batches back a picture looks for one that holds its texture.
    constexpr std::size_t kLookBack = 24;
    const float drawCallArea = area(list_.view) * kDrawCallShare;
    std::size_t used = 0;
    const std::vector<Command>& commands = commands_;
    textureNumbers_.clear();
    for (Holders& holders : holders_) {
        holders.batches.clear();
        holders.reached = 0;
    }
    const Texture* lastTexture = nullptr;
    std::size_t lastNumber = 0;
    const auto numberOf = [&](const Texture* texture) {
        if (texture == lastTexture) return lastNumber;
        const auto found = std::ranges::find(textureNumbers_, texture);
        lastNumber = static_cast<std::size_t>(found - textureNumbers_.begin());
        if (found == textureNumbers_.end()) {
            textureNumbers_.push_back(texture);
            if (holders_.size() < textureNumbers_.size()) holders_.emplace_back();
        }
        lastTexture = texture;
        return lastNumber;
    };
    for (const std::uint32_t index : order) {
        const Command& command = commands[index];
        const Box box = Box::of(command.bounds);
        const std::size_t number = numberOf(command.texture);
        std::optional<int> slot;
        std::size_t chosen = batches.size();
        // The earliest batch within reach that holds the texture: none before it could take the picture. Batches
        // only come after those there are, so what falls out of reach stays out.
        const std::size_t reach = batches.size() - std::min(batches.size(), kLookBack);
        Holders& holders = holders_[number];
        while (holders.reached < holders.batches.size() && holders.batches[holders.reached] < reach) ++holders.reached;
        std::size_t earliest = batches.size();
        for (std::size_t held = holders.reached; held < holders.batches.size(); ++held) {
            if (batches[holders.batches[held]].clip == command.clip) {
                earliest = holders.batches[held];
                break;
            }
        }
        // Back to the first batch that the picture overlaps, which it may still join, or to the earliest; then the
        // first of those that takes it. A batch asked for a texture it holds changes nothing when it refuses.
        std::size_t from = batches.size();
        while (from > earliest && --from != earliest && !joined_[from].overlaps(box)) {
        }
        for (std::size_t held = holders.reached; held < holders.batches.size() && !slot; ++held) {
            const std::size_t at = holders.batches[held];
            if (at < from || batches[at].clip != command.clip) continue;
            slot = claimSlot(batches[at], command.texture, command.area, drawCallArea);
            if (slot) chosen = at;
        }
        if (!slot && !batches.empty() && batches.back().clip == command.clip) {
            slot = claimSlot(batches.back(), command.texture, command.area, drawCallArea);
            chosen = batches.size() - 1;
        }
        if (!slot) {
            batches.push_back({.clip = command.clip});
            if (used == joined_.size()) joined_.emplace_back();
            joined_[used].clear(box);
            ++used;
            slot = claimSlot(batches.back(), command.texture, command.area, drawCallArea);
            chosen = batches.size() - 1;
        }
        batches[chosen].area += command.area;
        batches[chosen].vertexCount += command.vertexCount;
        joined_[chosen].add(static_cast<int>(index), box);
        // A texture new to a batch goes into the last one.
        if (holders.batches.empty() || holders.batches.back() < chosen) holders.batches.push_back(chosen);
        slots_[index] = static_cast<std::uint8_t>(*slot);
    }
    joinLaterBatches(batches, drawCallArea);
    const bool named = naming_ && &batches == &list_.batches;
    for (std::size_t at = 0; at < batches.size(); ++at) {
        if (named) {
            BatchNames& noted = batchNames_.emplace_back(BatchNames{.clip = batches[at].clip});
            for (const int index : joined_[at].commands) {
                const int name = commands[static_cast<std::size_t>(index)].name;
                noted.pictures.push_back(name < 0 ? "(unnamed)" : names_[static_cast<std::size_t>(name)]);
            }
        }
        batches[at].firstVertex = static_cast<int>(list_.vertices.size());
        // Pictures recorded one after another that take the same slot, as an emitter's particles do, go over in one
        // piece, and the first slot, which every vertex is recorded with, needs no writing.
        const std::vector<int>& joined = joined_[at].commands;
        for (std::size_t run = 0; run < joined.size();) {
            const Command& command = commands[static_cast<std::size_t>(joined[run])];
            const std::uint8_t slot = slots_[static_cast<std::size_t>(joined[run])];
            int end = command.firstVertex + command.vertexCount;
            for (++run; run < joined.size(); ++run) {
                const Command& next = commands[static_cast<std::size_t>(joined[run])];
                if (next.firstVertex != end || slots_[static_cast<std::size_t>(joined[run])] != slot) break;
                end += next.vertexCount;
            }
            const auto copied = list_.vertices.insert(list_.vertices.end(), recorded_.begin() + command.firstVertex,
                                                      recorded_.begin() + end);
            if (slot == 0) continue;
            std::for_each(copied, list_.vertices.end(), [slot](GpuVertex& vertex) { vertex.textureSlot = slot; });
        }
    }
}

// A picture that stands apart early in the frame, such as a strand that swings into view at the screen's edge behind
// everyone, cannot wait for the later batch of its page while drawing on. Once all are batched, a batch of a few
// pictures that overlap none of those after it, up to a batch of the same clip that holds its textures, is drawn as
// part of that one: nothing between them covers its pixels, so the screen shows the same.
void Renderer::joinLaterBatches(std::vector<Batch>& batches, float drawCallArea) {
    constexpr std::size_t kLookAhead = 24;
    constexpr std::size_t kMostPictures = 4;
    const auto slotIn = [](const Batch& batch, const TexturePtr& texture) {
        return std::find(batch.textures.begin(), batch.textures.begin() + batch.textureCount, texture) -
               batch.textures.begin();
    };
    bool joinedAny = false;
    for (std::size_t at = 0; at < batches.size(); ++at) {
        Batch& early = batches[at];
        Joined& pictures = joined_[at];
        if (pictures.commands.size() > kMostPictures) continue;
        const auto holdsAll = [&](const Batch& later) {
            for (int slot = 0; slot < early.textureCount; ++slot) {
                if (slotIn(later, early.textures[slot]) == later.textureCount) return false;
            }
            return true;
        };
        for (std::size_t later = at + 1; later < std::min(batches.size(), at + 1 + kLookAhead); ++later) {
            Joined& joined = joined_[later];
            if (std::ranges::any_of(pictures.boxes, [&](const Box& box) { return joined.overlaps(box); })) break;
            Batch& into = batches[later];
            const float extraSamples = early.area * static_cast<float>(into.textureCount - 1);
            if (into.clip != early.clip || !holdsAll(into) || extraSamples > drawCallArea) continue;
            for (std::size_t picture = 0; picture < pictures.commands.size(); ++picture) {
                const auto index = static_cast<std::size_t>(pictures.commands[picture]);
                slots_[index] = static_cast<std::uint8_t>(slotIn(into, early.textures[slots_[index]]));
                joined.add(pictures.commands[picture], pictures.boxes[picture]);
            }
            into.area += early.area;
            into.vertexCount += early.vertexCount;
            pictures.commands.clear();
            joinedAny = true;
            break;
        }
    }
    if (!joinedAny) return;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < batches.size(); ++at) {
        if (joined_[at].commands.empty()) continue;
        if (kept != at) {
            batches[kept] = std::move(batches[at]);
            std::swap(joined_[kept], joined_[at]);
        }
        ++kept;
    }
    batches.resize(kept);
}

bool Renderer::Joined::overlapsAny(const Box& other) const {
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (!groups[group].crosses(other)) continue;
        const auto first = boxes.begin() + static_cast<std::ptrdiff_t>(group * kGroup);
        const auto last = boxes.begin() + static_cast<std::ptrdiff_t>(std::min(boxes.size(), (group + 1) * kGroup));
        if (std::any_of(first, last, [&](const Box& one) { return one.crosses(other); })) return true;
    }
    return false;
}

void Renderer::Joined::clear(const Box& first) {
    box = first;
    boxes.clear();
    groups.clear();
    commands.clear();
}

// Once for every picture; made part of the caller.
inline void Renderer::Joined::add(int command, const Box& added) {
    box = {std::min(box.left, added.left), std::min(box.bottom, added.bottom), std::max(box.right, added.right),
           std::max(box.top, added.top)};
    if (boxes.size() % kGroup == 0) {
        groups.push_back(added);
    } else {
        Box& group = groups.back();
        group = {std::min(group.left, added.left), std::min(group.bottom, added.bottom),
                 std::max(group.right, added.right), std::max(group.top, added.top)};
    }
    boxes.push_back(added);
    commands.push_back(command);
}

void Renderer::present() {
    if (!device_) device_ = std::make_unique<GlDevice>();
    // Once before, so that what the last screen left makes room for this one's textures before they come, rather than
    // stand beside them at the peak, and once after, for what they brought over the budget.
    const std::size_t budget = textureBudgetFor(plainCoverage(pixelsPerPoint(), kArtScale));
    const std::size_t coming = device_->prepare(list_);
    trimTextures(budget - std::min(budget, coming));
    device_->draw(list_);
    trimTextures(budget);
}

Image Renderer::readPixels() const {
    return device_ ? device_->read(list_.pixels) : Image();
}

void Renderer::drawFrame(const SpriteFrame& given, const Affine& toWorld, const Paint& paint) {
    if (!given.texture) return;
    const Source source = drawnFrom(given, toWorld);
    drawnName_ = &given.name;
    drawQuad(*source.texture, given.trimmed, source.uvBottomLeft, source.uvTopRight, toWorld, paint);
}

void Renderer::drawFramePart(const SpriteFrame& given, const Rect& part, const Rect& target, const Affine& toWorld,
                             const Paint& paint) {
    const Rect inked = overlap(part, given.trimmed);
    if (!given.texture || !hasArea(inked) || !hasArea(target)) return;
    const Source source = drawnFrom(given, toWorld);
    const Vec2 stretch{target.size.width / part.size.width, target.size.height / part.size.height};
    const Vec2 inset = inked.origin - part.origin;
    const Rect shown{target.origin + Vec2{inset.x * stretch.x, inset.y * stretch.y},
                     {inked.size.width * stretch.x, inked.size.height * stretch.y}};
    drawnName_ = &given.name;
    drawQuad(*source.texture, shown, source.uvAt(given.trimmed, inked.origin),
             source.uvAt(given.trimmed, {inked.right(), inked.top()}), toWorld, paint);
}

// A picture drawn larger than a brief zoom, which would have its whole page made larger, is drawn from a texture of
// its own where the page can give one. A stencil needs no more than its plain size anyway.
Renderer::Source Renderer::drawnFrom(const SpriteFrame& frame, const Affine& toWorld) const {
    const Source own{&frame.texture, frame.uvBottomLeft, frame.uvTopRight};
    if (isMasking() || !frame.texture->cutsPictures()) return own;
    const float zoom = std::max(lengthOf(toWorld.a, toWorld.b), lengthOf(toWorld.c, toWorld.d));
    if (zoom <= kBriefZoom) return own;
    const PixelSize page = frame.texture->pixels();
    const auto pixelAt = [&](float uv, int side) { return static_cast<int>(std::lround(uv * side)); };
    const PixelBox box{pixelAt(frame.uvBottomLeft.x, page.width), pixelAt(frame.uvTopRight.y, page.height),
                       pixelAt(frame.uvTopRight.x, page.width), pixelAt(frame.uvBottomLeft.y, page.height)};
    const Texture::Cut* cut = frame.texture->cut(box);
    if (!cut) return own;
    const auto onCut = [&](Vec2 uv) {
        return Vec2{(uv.x * page.width - cut->box.left) / cut->box.width(),
                    (uv.y * page.height - cut->box.top) / cut->box.height()};
    };
    return {&cut->texture, onCut(frame.uvBottomLeft), onCut(frame.uvTopRight)};
}

void Renderer::drawRect(const Rect& rect, const Affine& toWorld, const Paint& paint) {
    drawQuad(white_, rect, {}, {}, toWorld, paint);
}

void Renderer::drawQuad(const TexturePtr& texture, const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight,
                        const Affine& toWorld, const Paint& paint) {
    if (paint.color.a == 0 && !isMasking()) {
        drawnName_ = nullptr;
        return;
    }
    // Each corner is placed once, though its two triangles share two of them.
    const std::array corners{toWorld.apply(rect.origin), toWorld.apply(Vec2{rect.right(), rect.bottom()}),
                             toWorld.apply(Vec2{rect.right(), rect.top()}),
                             toWorld.apply(Vec2{rect.left(), rect.top()})};
    const std::array uvs{uvBottomLeft, Vec2{uvTopRight.x, uvBottomLeft.y}, uvTopRight,
                         Vec2{uvBottomLeft.x, uvTopRight.y}};
    const Color color = blendable(paint.color, paint.blend);
    const auto first = recorded_.size();
    const auto vertex = [&](std::size_t corner) {
        return GpuVertex{corners[corner], uvs[corner], color, 0, paint.grayscale};
    };
    // Its two triangles go in with one look at the room left.
    const std::array triangles{vertex(0), vertex(1), vertex(2), vertex(0), vertex(2), vertex(3)};
    recorded_.insert(recorded_.end(), triangles.begin(), triangles.end());
    const float left = std::min(std::min(corners[0].x, corners[1].x), std::min(corners[2].x, corners[3].x));
    const float right = std::max(std::max(corners[0].x, corners[1].x), std::max(corners[2].x, corners[3].x));
    const float bottom = std::min(std::min(corners[0].y, corners[1].y), std::min(corners[2].y, corners[3].y));
    const float top = std::max(std::max(corners[0].y, corners[1].y), std::max(corners[2].y, corners[3].y));
    // Its two triangles' areas, summed as `trianglesArea` sums them, from the corners that their vertices hold.
    const float covered =
        triangleArea(corners[0], corners[1], corners[2]) + triangleArea(corners[0], corners[2], corners[3]);
    recordPlaced(texture, first, {{left, bottom}, {right - left, top - bottom}}, covered, paint, false, toWorld);
}

void Renderer::drawTriangles(const TexturePtr& texture, std::span<const Vertex> vertices, const Affine& toWorld,
                             const Paint& paint) {
    if (vertices.empty() || (paint.color.a == 0 && !isMasking())) return;
    const auto first = recorded_.size();
    const Color plain = blendable(paint.color, paint.blend);
    for (const Vertex& vertex : vertices) {
        const Color color =
            vertex.color == kWhite ? plain : blendable(modulate(vertex.color, paint.color), paint.blend);
        recorded_.push_back({toWorld.apply(vertex.position), vertex.uv, color, 0, paint.grayscale});
    }
    const auto placed = std::span(recorded_).subspan(first);
    recordPlaced(texture, first, boundsOf(placed), trianglesArea(placed), paint, true, toWorld);
}

void Renderer::recordPlaced(const TexturePtr& texture, std::size_t first, const Rect& bounds, float covered,
                            const Paint& paint, bool measuresVertices, const Affine& toWorld) {
    const std::string* drawnName = std::exchange(drawnName_, nullptr);
    const auto placed = std::span(recorded_).subspan(first);
    if (!isVisible(bounds)) {
        recorded_.resize(first);
        return;
    }
    if (texture && !texture->isCanvas() && texture->pixels().width > 0) {
        noteCoverage(*texture, placed, bounds, toWorld, measuresVertices);
    }
    commands_.push_back({.texture = texture ? texture.get() : white_.get(),
                         .firstVertex = static_cast<int>(first),
                         .vertexCount = static_cast<int>(placed.size()),
                         .globalZ = paint.globalZ,
                         .clip = isMasking() ? kNoClip : currentClip(),
                         .mask = isMasking() ? openMasks_.back() : kNoMask,
                         .area = std::min(covered, area(overlap(bounds, list_.view))),
                         .bounds = bounds});
    if (!naming_) return;
    commands_.back().name = static_cast<int>(names_.size());
    if (drawnName && !drawnName->empty())
        names_.push_back(*drawnName);
    else
        names_.push_back(drawnName ? "(unnamed)" : texture && texture != white_ ? "(shape)" : "(rect)");
}

// A picture's own canvas has the art's density, so its zoom tells how large the art is drawn. A part of it may be
// stretched, as a nine-slice's middle is; only the vertices of free triangles are measured.
void Renderer::noteCoverage(Texture& texture, std::span<const GpuVertex> vertices, const Rect& bounds,
                            const Affine& toWorld, bool measuresVertices) const {
    const auto [low, high] = shownTexels(vertices, bounds, window_, !measuresVertices);
    texture.noteShown(low, high);
    const float plain = pixelsPerPoint() / texture.pixelsPerPoint();
    // A stencil lets drawing through where its alpha passes a threshold, and the threshold of linearly filtered alpha
    // keeps a smooth edge however far the texture is magnified: a stencil asks for no more texels than its plain size.
    const auto note = [&](float smallest, float largest) {
        if (isMasking()) {
            smallest = std::min(smallest, plain);
            largest = std::min(largest, plain);
        }
        texture.noteCoverage(smallest, largest);
    };
    if (measuresVertices) {
        const Texture::Coverage coverage = measuredCoverage(vertices, texture.pixels(), pixelsPerPoint());
        if (coverage.isKnown()) note(coverage.smallest, coverage.largest);
        return;
    }
    const float across = lengthOf(toWorld.a, toWorld.b);
    const float up = lengthOf(toWorld.c, toWorld.d);
    note(std::min(across, up) * plain, std::max(across, up) * plain);
}

ClipState& Renderer::pushClip() {
    ClipState inherited = currentClip() == kNoClip ? ClipState{} : list_.clips[currentClip()];
    clipStack_.push_back(static_cast<int>(list_.clips.size()));
    ClipState& pushed = list_.clips.emplace_back(std::move(inherited));
    window_ = pushed.scissor.value_or(list_.view);
    return pushed;
}

void Renderer::pushScissor(const Rect& worldRect) {
    ClipState& clip = pushClip();
    clip.scissor = overlap(worldRect, clip.scissor.value_or(list_.view));
    window_ = *clip.scissor;
}

void Renderer::beginMask(float alphaThreshold, bool inverted) {
    openMasks_.push_back(static_cast<int>(list_.masks.size()));
    list_.masks.push_back({.alphaThreshold = alphaThreshold, .inverted = inverted});
    maskStarts_.push_back(recorded_.size());
}

void Renderer::endMask() {
    const int mask = openMasks_.back();
    const bool atTop = currentClip() == kNoClip;
    const auto shape = std::span(recorded_).subspan(maskStarts_.back());
    openMasks_.pop_back();
    maskStarts_.pop_back();
    // Nothing shows outside the box of an upright mask, so the children out there are culled.
    if (list_.masks[mask].inverted) {
        pushClip();
    } else {
        pushScissor(shape.empty() ? Rect{} : boundsOf(shape));
        if (atTop) topWindows_.push_back(static_cast<int>(list_.clips.size()) - 1);
    }
    list_.clips.back().masks.push_back(mask);
}

void Renderer::popClip() {
    clipStack_.pop_back();
    window_ = currentClip() == kNoClip ? list_.view : list_.clips[currentClip()].scissor.value_or(list_.view);
}

bool Renderer::isVisible(const Rect& worldRect) const {
    return hasArea(overlap(worldRect, window_));
}

float Renderer::pixelsPerPoint() const {
    return static_cast<float>(list_.pixels.height) / list_.view.size.height;
}

int Renderer::drawCalls() const {
    std::size_t calls = list_.batches.size();
    int clip = kNoClip;
    // A clip's shapes stay in the stencil until another clip marks its own.
    int marked = kNoClip;
    for (const Batch& batch : list_.batches) {
        if (batch.clip == clip) continue;
        clip = batch.clip;
        if (clip == kNoClip || clip == marked || list_.clips[clip].masks.empty()) continue;
        marked = clip;
        for (const int mask : list_.clips[clip].masks) calls += list_.masks[mask].batches.size();
    }
    return static_cast<int>(calls);
}

}  // namespace engine
