#include "engine/gfx/gl_device.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "engine/gfx/art_level.h"
#include "engine/gfx/texture.h"
#include "engine/io/log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor, kSlotAndGray };

constexpr std::size_t kStencilBits = 8;
constexpr int kLargeBlockBytes = 1 << 20;
constexpr int kTrimBytes = 128 << 10;
constexpr int kBytesPerInkTexel = 2;
// What GL starts with: rows of pixels sent to it begin on a multiple of four bytes. A page's rows always do; a
// patch's rows of two bytes a texel need not.
constexpr int kDefaultUnpackAlignment = 4;
// A canvas is cleared in bands of about this many bytes.
constexpr int kClearBandBytes = 128 << 10;
// What the textures being made and not yet handed to GL may take at once. Each holds what is made of it, and while it
// is read its file and the reader's rows, about a byte for each pixel of the whole picture: a page or a picture made
// smaller is read a row at a time, not whole. Past a few pages at once the workers only race the uploads, and what a
// scene's first frame holds at its peak hangs on which of them ran together.
constexpr std::size_t kBytesInFlight = std::size_t{24} << 20;
constexpr std::size_t kBytesReadForAPixel = 1;
// A quad drawn over at least this share of the view is drawn in pieces by what its texture covers: below it, the
// draw calls that may take cost more than the pixels they save.
constexpr float kPiecesFromShare = 1.0f / 32;
// A mipmapped texture drawn smaller than a quarter is read from its third level or smaller, whose filter reaches
// further than the cells' margins. With the sampler's lean to the larger level, a quarter still reads the second.
constexpr float kMostTexelsAPixelInPieces = 4;
// A texture of fewer cells than this is always drawn whole.
constexpr int kLeastCoverCells = 16;

constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec2 aSlotAndGray;
uniform vec4 uToClipSpace;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vSlotAndGray;
void main() {
    gl_Position = vec4(aPosition * uToClipSpace.xy + uToClipSpace.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vSlotAndGray = aSlotAndGray;
})";

constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform float uAlphaThreshold;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vSlotAndGray;
// Leans to the larger mipmap, which keeps outlines crisp.
const float kBias = -0.6;
)";

constexpr const char* kShowTexel = R"(
    float gray = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(texel.rgb, vec3(gray), vSlotAndGray.y), texel.a) * vColor;
})";

// A colour alone, for what is drawn with a single white texel: the texel would only multiply it by one.
constexpr const char* kPlainColor = R"(
void main() {
    gl_FragColor = vColor;
})";

constexpr const char* kTestTexel = R"(
    if (texel.a <= uAlphaThreshold) discard;
    gl_FragColor = texel;
})";

std::string fragmentShader(int textureCount, bool forMask) {
    std::string source = kFragmentHead;
    source += fmt::format("uniform sampler2D uTextures[{}];\nvoid main() {{\n    vec4 texel;\n", textureCount);
    for (int slot = textureCount - 1; slot > 0; --slot) {
        source += fmt::format("    if (vSlotAndGray.x > {}.5) texel = texture2D(uTextures[{}], vUv, kBias); else\n",
                              slot - 1, slot);
    }
    return source + "    texel = texture2D(uTextures[0], vUv, kBias);" + (forMask ? kTestTexel : kShowTexel);
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    glBindAttribLocation(program, kPosition, "aPosition");
    glBindAttribLocation(program, kUv, "aUv");
    glBindAttribLocation(program, kColor, "aColor");
    glBindAttribLocation(program, kSlotAndGray, "aSlotAndGray");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logError("The graphics driver refuses a shader: %s", reason.data());
    }
    return program;
}

void describeAttribute(Attribute attribute, int count, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, normalized, sizeof(GpuVertex), reinterpret_cast<const void*>(offset));
}

bool glStringHas(GLenum name, std::string_view text) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return value && std::string_view(value).find(text) != std::string_view::npos;
}

void setScissor(const DrawList& list, const Rect& rect) {
    const auto column = [&](float x) {
        return static_cast<int>(std::lround((x - list.view.left()) * list.pixels.width / list.view.size.width));
    };
    const auto row = [&](float y) {
        return static_cast<int>(std::lround((y - list.view.bottom()) * list.pixels.height / list.view.size.height));
    };
    const int left = column(rect.left());
    const int bottom = row(rect.bottom());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, column(rect.right()) - left, row(rect.top()) - bottom);
}

// Texels kept around the part of a picture that reached the screen, so that filtering at the part's edge reads what it
// reads in the whole picture.
constexpr int kPartBorder = 2;
// A part is made only where it leaves out at least a fifth of the picture.
constexpr float kWorthAPart = 0.8f;
// A sheet's page is made in part only where the screen shows a quarter of it or less. Its other pictures may come on
// screen later; the page is then made whole after all, which costs little more than making it whole at first did, and
// is made whole at first from then on.
constexpr float kWorthAPartOfAPage = 0.25f;

// The texels of art of `size` that a part covers: left, top, right and bottom.
std::array<int, 4> texelsOf(Vec2 low, Vec2 high, PixelSize size) {
    return {static_cast<int>(std::lround(low.x * size.width)), static_cast<int>(std::lround(low.y * size.height)),
            static_cast<int>(std::lround(high.x * size.width)), static_cast<int>(std::lround(high.y * size.height))};
}

// What reached the screen, with a border, where that is worth making alone.
std::optional<std::pair<Vec2, Vec2>> partShown(const Texture::Coverage& coverage, PixelSize size, float worth) {
    if (!coverage.isShownKnown()) return std::nullopt;
    const auto texel = [](float at, int side, int border) {
        return std::clamp(static_cast<int>(border < 0 ? std::floor(at * side) : std::ceil(at * side)) + border, 0,
                          side);
    };
    const int left = texel(coverage.shownLow.x, size.width, -kPartBorder);
    const int top = texel(coverage.shownLow.y, size.height, -kPartBorder);
    const int right = texel(coverage.shownHigh.x, size.width, kPartBorder);
    const int bottom = texel(coverage.shownHigh.y, size.height, kPartBorder);
    const float share = static_cast<float>(right - left) * static_cast<float>(bottom - top) /
                        (static_cast<float>(size.width) * static_cast<float>(size.height));
    if (share > worth) return std::nullopt;
    const auto at = [](int texel, int side) { return static_cast<float>(texel) / static_cast<float>(side); };
    return std::pair{Vec2{at(left, size.width), at(top, size.height)},
                     Vec2{at(right, size.width), at(bottom, size.height)}};
}

// Whether what reached the screen stays a texel inside the part, except where the part ends with the picture.
bool holdsShown(Vec2 low, Vec2 high, const Texture::Coverage& coverage, PixelSize size) {
    if (!coverage.isShownKnown()) return true;
    const auto [left, top, right, bottom] = texelsOf(low, high, size);
    const auto inside = [](float at, int side, int from, int to) {
        const float texel = at * static_cast<float>(side);
        return (from == 0 || texel >= static_cast<float>(from + 1)) &&
               (to == side || texel <= static_cast<float>(to - 1));
    };
    return inside(coverage.shownLow.x, size.width, left, right) &&
           inside(coverage.shownHigh.x, size.width, left, right) &&
           inside(coverage.shownLow.y, size.height, top, bottom) &&
           inside(coverage.shownHigh.y, size.height, top, bottom);
}

// What `taskset` or a container leaves the process, which may be far fewer than the machine has.
std::size_t usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1U, std::thread::hardware_concurrency());
}

// The most texels of a texture of `texels` that a screen pixel spans, along either side.
float texelsAPixel(const UprightQuad& quad, PixelSize texels, const DrawList& list) {
    const float pixelsPerPoint = static_cast<float>(list.pixels.height) / list.view.size.height;
    const float across = std::abs(quad.textureAtHigh.x - quad.textureAtLow.x) *
                         static_cast<float>(quad.turned ? texels.height : texels.width) /
                         ((quad.high.x - quad.low.x) * pixelsPerPoint);
    const float up = std::abs(quad.textureAtHigh.y - quad.textureAtLow.y) *
                     static_cast<float>(quad.turned ? texels.width : texels.height) /
                     ((quad.high.y - quad.low.y) * pixelsPerPoint);
    return std::max(across, up);
}

std::size_t bytesOf(const std::vector<Image>& levels) {
    std::size_t bytes = 0;
    for (const Image& level : levels) bytes += level.byteCount();
    return bytes;
}

}  // namespace

GlDevice::GlDevice()
    : canMipmap_(glStringHas(GL_EXTENSIONS, "GL_OES_texture_npot") || glStringHas(GL_VERSION, "OpenGL ES 3")) {
    glGenBuffers(1, &vertexBuffer_);
    // Files of art are read on worker threads, megabytes at a time. Blocks that large go straight back to the system
    // when freed, rather than stay resident in the arena of a thread that has ended. So does the free room at the end
    // of an arena past 128 KiB: the heap raises that size along with the other whenever it frees a block larger than
    // the other, as the files read at the start are, and fixing the one alone would leave the other at twice the
    // largest such block, more than a worker's arena holds, so that each would keep the most it ever held.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimBytes);
    // All at once, so that no scene waits for the driver to compile one.
    for (const bool forMask : {false, true}) {
        for (int textureCount = 1; textureCount <= kTexturesPerBatch; ++textureCount) program(textureCount, forMask);
    }
    plainProgram_.name = linkProgram(std::string(kFragmentHead) + kPlainColor);
    plainProgram_.toClipSpace = glGetUniformLocation(plainProgram_.name, "uToClipSpace");
}

GlDevice::~GlDevice() {
    for (const auto& [texture, made] : textures_) glDeleteTextures(1, &made.name);
    for (const auto& family : programs_) {
        for (const Program& member : family) glDeleteProgram(member.name);
    }
    glDeleteProgram(plainProgram_.name);
    glDeleteBuffers(1, &vertexBuffer_);
}

void GlDevice::draw(const DrawList& list) {
    freeDeadTextures();
    // Clearing starts the driver's next frame, which lets go of the textures the last one drew with. Art made again
    // for this frame then frees its old pixels as each is replaced, not all together after the last upload.
    glViewport(0, 0, list.pixels.width, list.pixels.height);
    markedClip_ = kNoClip;
    applyClip(list, kNoClip);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    makeNewTextures(list);
    glEnable(GL_BLEND);
    // The surface stays opaque, or a compositor would let the desktop shine through.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    const std::vector<GpuVertex>& vertices = verticesFor(list);
    planPieces(list, vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto bytesOfVertices = [](std::size_t count) { return static_cast<GLsizeiptr>(count * sizeof(GpuVertex)); };
    glBufferData(GL_ARRAY_BUFFER, bytesOfVertices(vertices.size() + pieceVertices_.size()), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytesOfVertices(vertices.size()), vertices.data());
    if (!pieceVertices_.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, bytesOfVertices(vertices.size()), bytesOfVertices(pieceVertices_.size()),
                        pieceVertices_.data());
    }
    describeAttribute(kPosition, 2, GL_FLOAT, false, offsetof(GpuVertex, position));
    describeAttribute(kUv, 2, GL_FLOAT, false, offsetof(GpuVertex, uv));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, color));
    describeAttribute(kSlotAndGray, 2, GL_UNSIGNED_BYTE, false, offsetof(GpuVertex, textureSlot));

    int clip = kNoClip;
    blending_ = true;
    auto step = steps_.begin();
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const Batch& batch = list.batches[index];
        if (batch.clip != clip) applyClip(list, clip = batch.clip);
        if (step != steps_.end() && step->batch == index) {
            for (; step != steps_.end() && step->batch == index; ++step) {
                setBlending(step->blends);
                drawTriangles(list, batch, nullptr, step->firstVertex, step->vertexCount);
            }
            continue;
        }
        // The software renderer then writes without reading what lies below, and drops what a tile held before.
        setBlending(!isOpaque(list, batch));
        drawBatch(list, batch, nullptr);
    }
}

void GlDevice::setBlending(bool blends) {
    if (blends == blending_) return;
    blending_ = blends;
    blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

void GlDevice::planPieces(const DrawList& list, const std::vector<GpuVertex>& vertices) {
    steps_.clear();
    pieceVertices_.clear();
    const float leastArea = list.view.size.width * list.view.size.height * kPiecesFromShare;
    const auto pieceStart = static_cast<int>(vertices.size());
    QuadPieces pieces;
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const Batch& batch = list.batches[index];
        if (batch.area < leastArea || isOpaque(list, batch)) continue;
        const int end = batch.firstVertex + batch.vertexCount;
        int drawnTo = batch.firstVertex;
        const auto addStep = [&](int first, int count, bool blends) {
            if (count > 0) steps_.push_back({index, first, count, blends});
        };
        const auto addPieces = [&](const std::vector<GpuVertex>& made, bool blends) {
            addStep(pieceStart + static_cast<int>(pieceVertices_.size()), static_cast<int>(made.size()), blends);
            pieceVertices_.insert(pieceVertices_.end(), made.begin(), made.end());
        };
        for (int first = batch.firstVertex; first + 6 <= end; first += 6) {
            const auto quad = uprightQuad(std::span(vertices).subspan(first, 6));
            if (!quad) continue;
            const auto made = textures_.find(batch.textures[quad->textureSlot]);
            if (made == textures_.end() || !made->second.cover) continue;
            if (made->second.mipmapped &&
                texelsAPixel(*quad, made->second.cover->texels(), list) > kMostTexelsAPixelInPieces) {
                continue;
            }
            const float shownWidth =
                std::min(quad->high.x, list.view.right()) - std::max(quad->low.x, list.view.left());
            const float shownHeight =
                std::min(quad->high.y, list.view.top()) - std::max(quad->low.y, list.view.bottom());
            if (shownWidth <= 0 || shownHeight <= 0 || shownWidth * shownHeight < leastArea) continue;
            pieces.solid.clear();
            pieces.partial.clear();
            if (!splitByCover(*quad, *made->second.cover, list.view, pieces)) continue;
            addStep(drawnTo, first - drawnTo, true);
            addPieces(pieces.solid, false);
            addPieces(pieces.partial, true);
            drawnTo = first + 6;
        }
        if (drawnTo != batch.firstVertex) addStep(drawnTo, end - drawnTo, true);
    }
}

bool GlDevice::isOpaque(const DrawList& list, const Batch& batch) const {
    for (int slot = 0; slot < batch.textureCount; ++slot) {
        const auto made = textures_.find(batch.textures[slot]);
        if (made == textures_.end() || !made->second.opaque) return false;
    }
    const auto first = list.vertices.begin() + batch.firstVertex;
    return std::all_of(first, first + batch.vertexCount, [](const GpuVertex& vertex) { return vertex.color.a == 255; });
}

const std::vector<GpuVertex>& GlDevice::verticesFor(const DrawList& list) {
    bool copied = false;
    const auto moveInto = [&](const Batch& batch) {
        std::array<const Part*, kTexturesPerBatch> parts{};
        bool any = false;
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            const auto made = textures_.find(batch.textures[slot]);
            if (made == textures_.end() || made->second.part.isWhole()) continue;
            parts[slot] = &made->second.part;
            any = true;
        }
        if (!any) return;
        if (!copied) mappedVertices_ = list.vertices, copied = true;
        for (int index = batch.firstVertex; index < batch.firstVertex + batch.vertexCount; ++index) {
            GpuVertex& vertex = mappedVertices_[index];
            if (const Part* part = parts[vertex.textureSlot]) {
                const Vec2 span = part->high - part->low;
                vertex.uv = {(vertex.uv.x - part->low.x) / span.x, (vertex.uv.y - part->low.y) / span.y};
            }
        }
    };
    for (const Batch& batch : list.batches) moveInto(batch);
    for (const Mask& mask : list.masks) {
        for (const Batch& batch : mask.batches) moveInto(batch);
    }
    return copied ? mappedVertices_ : list.vertices;
}

Image GlDevice::read(PixelSize size) const {
    Image image(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes());
    image.flipVertically();
    return image;
}

// Each mask marks its own stencil bit; drawing then passes where upright masks are set and inverted ones are not.
// Nothing but marking writes the stencil, so a clip that comes back with nothing marked since finds its shapes there.
void GlDevice::applyClip(const DrawList& list, int clip) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    if (clip == kNoClip) return;
    const ClipState& state = list.clips[clip];
    if (state.scissor) setScissor(list, *state.scissor);
    if (state.masks.empty()) return;

    glEnable(GL_STENCIL_TEST);
    const std::size_t levels = std::min(state.masks.size(), kStencilBits);
    if (clip != markedClip_) {
        markedClip_ = clip;
        glStencilMask(0xFF);
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, 0xFF, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        for (std::size_t level = 0; level < levels; ++level) {
            const Mask& mask = list.masks[state.masks[level]];
            glStencilMask(1U << level);
            for (const Batch& batch : mask.batches) drawBatch(list, batch, &mask);
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    int wanted = 0;
    for (std::size_t level = 0; level < levels; ++level) {
        if (!list.masks[state.masks[level]].inverted) wanted |= 1 << level;
    }
    glStencilFunc(GL_EQUAL, wanted, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlDevice::drawBatch(const DrawList& list, const Batch& batch, const Mask* mask) {
    drawTriangles(list, batch, mask, batch.firstVertex, batch.vertexCount);
}

void GlDevice::drawTriangles(const DrawList& list, const Batch& batch, const Mask* mask, int firstVertex,
                             int vertexCount) {
    const bool plain = !mask && isPlainWhite(batch);
    const Program& chosen = plain ? plainProgram_ : program(batch.textureCount, mask != nullptr);
    const Vec2 scale{2 / list.view.size.width, 2 / list.view.size.height};
    glUseProgram(chosen.name);
    glUniform4f(chosen.toClipSpace, scale.x, scale.y, -1 - list.view.left() * scale.x,
                -1 - list.view.bottom() * scale.y);
    if (mask) glUniform1f(chosen.alphaThreshold, mask->alphaThreshold);
    for (int slot = 0; slot < batch.textureCount && !plain; ++slot) {
        glActiveTexture(GL_TEXTURE0 + slot);
        bindTexture(batch.textures[slot]);
    }
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

bool GlDevice::isPlainWhite(const Batch& batch) {
    if (batch.textureCount != 1 || !batch.textures[0]->isCanvas()) return false;
    const Image& canvas = batch.textures[0]->canvas();
    return canvas.width() == 1 && canvas.height() == 1 && canvas.at(0, 0) == kWhite;
}

const GlDevice::Program& GlDevice::program(int textureCount, bool forMask) {
    Program& made = programs_[forMask][textureCount - 1];
    if (made.name != 0) return made;
    made.name = linkProgram(fragmentShader(textureCount, forMask));
    made.toClipSpace = glGetUniformLocation(made.name, "uToClipSpace");
    made.alphaThreshold = glGetUniformLocation(made.name, "uAlphaThreshold");
    std::array<GLint, kTexturesPerBatch> units{};
    for (int slot = 0; slot < kTexturesPerBatch; ++slot) units[slot] = slot;
    glUseProgram(made.name);
    glUniform1iv(glGetUniformLocation(made.name, "uTextures"), textureCount, units.data());
    return made;
}

void GlDevice::bindTexture(const TexturePtr& texture) {
    const auto [entry, isNew] = textures_.try_emplace(texture);
    Made& made = entry->second;
    if (isNew) glGenTextures(1, &made.name);
    glBindTexture(GL_TEXTURE_2D, made.name);
    if (isNew) upload(*texture, texture->isCanvas() ? std::vector<Image>() : artLevels(*texture, made));
    if (texture->isInk()) sendInk(*texture, made);
}

std::size_t GlDevice::prepare(const DrawList& list) {
    const float pixelsPerPoint = static_cast<float>(list.pixels.height) / list.view.size.height;
    std::vector<Job>& jobs = jobs_;
    jobs.clear();
    prepared_ = true;
    const auto collect = [&](const std::vector<Batch>& batches) {
        for (const Batch& batch : batches) {
            for (int slot = 0; slot < batch.textureCount; ++slot) {
                const TexturePtr& texture = batch.textures[slot];
                if (texture->isCanvas() ||
                    std::ranges::any_of(jobs, [&](const Job& job) { return job.texture == texture; })) {
                    continue;
                }
                if (const auto made = wanted(texture, pixelsPerPoint)) jobs.push_back({texture, *made});
            }
        }
    };
    collect(list.batches);
    for (const Mask& mask : list.masks) collect(mask.batches);
    // A texture made again gives back what it held.
    std::size_t coming = 0;
    for (const Job& job : jobs) {
        const std::size_t bytes = bytesMadeFor(*job.texture, job.made);
        coming += bytes - std::min(bytes, job.texture->residentBytes());
    }
    return coming;
}

void GlDevice::makeNewTextures(const DrawList& list) {
    if (!prepared_) prepare(list);
    prepared_ = false;
    std::vector<Job> jobs = std::exchange(jobs_, {});
    if (jobs.empty()) return;

    // Each texture goes to GL as soon as it is made, while the workers go on with the others. A worker starts on a
    // texture only while those being made and not yet handed over fit in a bound, or the scene's peak of memory would
    // hold every picture of the frame at once.
    struct Finished {
        std::size_t index;
        std::vector<Image> levels;
        bool opaque = false;
        std::shared_ptr<const CoverMap> cover;
    };
    std::vector<Finished> finished;
    std::mutex guard;
    std::condition_variable told;
    std::condition_variable roomMade;
    std::size_t bytesInFlight = 0;
    std::atomic<std::size_t> next = 0;
    const auto costOf = [&](std::size_t index) {
        const Job& job = jobs[index];
        const PixelSize pixels = job.texture->pixels();
        return bytesMadeFor(*job.texture, job.made) +
               static_cast<std::size_t>(pixels.width) * pixels.height * kBytesReadForAPixel;
    };
    const auto work = [&] {
        for (std::size_t index; (index = next++) < jobs.size();) {
            {
                std::unique_lock lock(guard);
                roomMade.wait(lock,
                              [&] { return bytesInFlight == 0 || bytesInFlight + costOf(index) <= kBytesInFlight; });
                bytesInFlight += costOf(index);
            }
            Finished made{index, artLevels(*jobs[index].texture, jobs[index].made)};
            made.opaque = made.levels.front().isOpaque();
            if (!made.opaque && CoverMap::cellsOf(made.levels.front().size()) >= kLeastCoverCells) {
                made.cover = std::make_shared<const CoverMap>(
                    made.levels.front(),
                    made.levels.size() > 1 ? CoverMap::kMipmappedMarginTexels : CoverMap::kMarginTexels);
            }
            const std::scoped_lock lock(guard);
            finished.push_back(std::move(made));
            told.notify_one();
        }
    };
    const auto workerCount = jobs.size() > 1 ? std::min(jobs.size(), usableCores()) : 0;
    std::vector<std::jthread> workers;
    for (std::size_t count = 0; count < workerCount; ++count) workers.emplace_back(work);
    if (workers.empty()) work();
    for (std::size_t uploaded = 0; uploaded < jobs.size(); ++uploaded) {
        std::unique_lock lock(guard);
        told.wait(lock, [&] { return !finished.empty(); });
        Finished made = std::move(finished.back());
        finished.pop_back();
        lock.unlock();
        Job& job = jobs[made.index];
        Made& standing = textures_[job.texture];
        const unsigned name = standing.name;
        standing = job.made;
        standing.name = name;
        standing.opaque = made.opaque;
        standing.cover = std::move(made.cover);
        if (standing.name == 0) glGenTextures(1, &standing.name);
        glBindTexture(GL_TEXTURE_2D, standing.name);
        upload(*job.texture, made.levels);
        made.levels.clear();
        lock.lock();
        bytesInFlight -= costOf(made.index);
        roomMade.notify_all();
    }
    // Pictures read and made for the frame, and the textures that the last screen let go of, leave room free inside
    // the heaps, between blocks that stay; kept, it would stay resident and grow with the screens seen.
    malloc_trim(0);
}

// What a texture made as `made` takes on the GPU, about: mipmaps add a third.
std::size_t GlDevice::bytesMadeFor(const Texture& texture, const Made& made) {
    constexpr double kMipmapShare = 4.0 / 3;
    const PixelSize size = sizeAtLevel(texture.pixels(), made.level);
    const Vec2 span = made.part.high - made.part.low;
    const double texels = static_cast<double>(size.width) * size.height * span.x * span.y;
    return static_cast<std::size_t>(texels * 4 * (made.mipmapped ? kMipmapShare : 1));
}

// A texture is made of the part that reaches the screen, where that leaves out enough: much of a picture of its own,
// or most of a sheet's page. Should the screen show more of it later, it is made whole.
std::optional<GlDevice::Made> GlDevice::wanted(const TexturePtr& texture, float pixelsPerPoint) const {
    const auto found = textures_.find(texture);
    const Made* standing = found == textures_.end() ? nullptr : &found->second;
    const Texture::Coverage coverage = texture->takeCoverage();
    const bool outgrown =
        standing && !standing->part.isWhole() &&
        !holdsShown(standing->part.low, standing->part.high, coverage, sizeAtLevel(texture->pixels(), standing->level));
    std::optional<Made> made = resized(*texture, coverage, standing, pixelsPerPoint);
    // Art that stood in for a file that could not be read for want of descriptors or memory is read again.
    const bool unreadable = standing && texture->takeUnreadableNow();
    if (!made && !outgrown && !unreadable) return std::nullopt;
    if (!made) made = *standing;
    if (outgrown) texture->markWholeForGood();
    made->part = {};
    if (!made->mipmapped && !texture->isWholeForGood()) {
        const float worth = texture->isOnePicture() ? kWorthAPart : kWorthAPartOfAPage;
        if (const auto part = partShown(coverage, sizeAtLevel(texture->pixels(), made->level), worth)) {
            made->part = {part->first, part->second};
        }
    }
    return made;
}

std::optional<GlDevice::Made> GlDevice::resized(const Texture& texture, const Texture::Coverage& coverage,
                                                const Made* standing, float pixelsPerPoint) const {
    if (!coverage.isKnown()) {
        // Art of unknown size is made whole, smooth however small it is drawn.
        if (standing) return std::nullopt;
        return Made{.level = 1, .mipmapped = canMipmap_};
    }
    const auto mipmapsFor = [&](float level) { return canMipmap_ && coverage.smallest < level * kMipmapBelow; };
    if (!standing) {
        const float level = artLevel(coverage.largest);
        return Made{.level = level, .mipmapped = mipmapsFor(level)};
    }
    // A picture that grows is most often coming in, on its way to its full size, so it is made for that at least.
    const Made& made = *standing;
    if (artLevel(coverage.largest / kBriefZoom) > made.level) {
        const float plain = plainCoverage(pixelsPerPoint, texture.pixelsPerPoint());
        const float level = std::max(made.level, artLevel(std::max(plain, coverage.largest)));
        // One that went small and comes back keeps its mipmaps, so that going small again costs nothing.
        return Made{
            .level = level, .mipmapped = made.mipmapped || made.shrank || mipmapsFor(level), .shrank = made.shrank};
    }
    if (made.mipmapped || !mipmapsFor(made.level)) return std::nullopt;
    // Drawn too small for the texture it has, it is made again anyway: as it would be made for this screen first, which
    // for a sheet that another screen showed large is a fraction of adding mipmaps to its full size. One that shrinks
    // on, as a picture going out does, gets its mipmaps the second time, so that it is made at most twice on its way,
    // both together less than the whole with mipmaps.
    if (made.shrank) return Made{.level = made.level, .mipmapped = true, .shrank = true};
    const float level = std::min(made.level, artLevel(coverage.largest));
    return Made{.level = level, .mipmapped = mipmapsFor(level), .shrank = level < made.level};
}

// The mipmaps are made here rather than by the driver, which for a software one costs far more.
std::vector<Image> GlDevice::artLevels(const Texture& texture, const Made& made) const {
    std::vector<Image> levels;
    if (made.part.isWhole()) {
        levels.push_back(texture.load(made.level));
    } else {
        const auto [left, top, right, bottom] =
            texelsOf(made.part.low, made.part.high, sizeAtLevel(texture.pixels(), made.level));
        levels.push_back(texture.loadPart(made.level, {left, top, right, bottom}));
    }
    while (made.mipmapped && (levels.back().width() > 1 || levels.back().height() > 1)) {
        levels.push_back(levels.back().mipmapped());
    }
    return levels;
}

// A canvas has no levels of its own: it is sent as it stands, and a canvas of ink is sent clear.
void GlDevice::upload(Texture& texture, const std::vector<Image>& levels) const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (texture.isInk()) {
        clearInk(texture);
        const PixelSize size = texture.inkSize();
        texture.setResidentBytes(static_cast<std::size_t>(size.width) * size.height * kBytesPerInkTexel);
        return;
    }
    if (levels.empty()) {
        const Image& canvas = texture.canvas();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, canvas.width(), canvas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     canvas.bytes());
        texture.setResidentBytes(canvas.byteCount());
        return;
    }
    for (int level = 0; level < std::ssize(levels); ++level) {
        const Image& image = levels[level];
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.bytes());
    }
    texture.setResidentBytes(bytesOf(levels));
}

// GL leaves a texture made without pixels undefined, and filtering at the edge of a patch reads past it, so the canvas
// is cleared first, from a band of clear rows rather than a clear page.
void GlDevice::clearInk(const Texture& texture) {
    const PixelSize size = texture.inkSize();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, size.width, size.height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 nullptr);
    const int bandRows = std::min(size.height, std::max(1, kClearBandBytes / (size.width * kBytesPerInkTexel)));
    const std::vector<std::uint8_t> band(static_cast<std::size_t>(size.width) * bandRows * kBytesPerInkTexel);
    for (int top = 0; top < size.height; top += bandRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.width, std::min(bandRows, size.height - top), GL_LUMINANCE_ALPHA,
                        GL_UNSIGNED_BYTE, band.data());
    }
}

// Each patch goes as the box it inks. A texel of ink is its coverage twice, as luminance and as alpha, which the
// shaders read as premultiplied white.
void GlDevice::sendInk(const Texture& texture, Made& made) {
    const std::vector<Texture::InkPatch>& patches = texture.inkPatches();
    if (made.inkSent == patches.size()) return;
    std::vector<std::uint8_t> texels;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (; made.inkSent < patches.size(); ++made.inkSent) {
        const Texture::InkPatch& patch = patches[made.inkSent];
        texels.resize(patch.coverage.size() * kBytesPerInkTexel);
        for (std::size_t pixel = 0; pixel < patch.coverage.size(); ++pixel) {
            std::fill_n(&texels[pixel * kBytesPerInkTexel], kBytesPerInkTexel, patch.coverage[pixel]);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_LUMINANCE_ALPHA,
                        GL_UNSIGNED_BYTE, texels.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, kDefaultUnpackAlignment);
}

void GlDevice::freeDeadTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

}  // namespace engine
