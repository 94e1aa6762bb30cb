#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

#include "engine/debian_fonts.h"
#include "engine/fx/particles.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/color_layer.h"
#include "engine/gfx/frame_cache.h"
#include "engine/gfx/nine_slice.h"
#include "engine/gfx/progress.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sheet_format.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/plist.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "support/few_descriptors.h"

// What this thread asks of the heap while a count is open; one count at a time.
thread_local int* allocationsCounted = nullptr;

// The replaced operators hand out what malloc gives, so their free is the match; the optimiser, which sees free meet a
// pointer that came from new once these are inlined, cannot tell.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t bytes) {
    if (allocationsCounted) ++*allocationsCounted;
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace engine {
namespace {

class AllocationCount {
public:
    AllocationCount() { allocationsCounted = &made_; }
    ~AllocationCount() { allocationsCounted = nullptr; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    int made() const { return made_; }

private:
    int made_ = 0;
};

constexpr int kSide = 100;
constexpr Size kScreen{kSide, kSide};
constexpr Size kDesignSize{1136, 640};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
// Glyphs that fit the test window, and glyphs that fill a page of the atlas in a few shelves.
constexpr int kSmallGlyphPixels = 40;
constexpr int kLargeGlyphPixels = 300;
constexpr int kHugeGlyphPixels = 8000;
constexpr std::uint32_t kGlyphsToTry = 400;

SpriteFrame block(int width, int height, Color color) {
    return frameFromImage(Image(width, height, color));
}

// Opaque in its left half only.
SpriteFrame halfBlock(int side, Color color) {
    Image image(side, side);
    for (int pixel = 0; pixel < side * side / 2; ++pixel) image.at(pixel / side, pixel % side) = color;
    return frameFromImage(image);
}

template <class T = Sprite>
T* put(Node& parent, SpriteFrame frame, Vec2 at = {50, 50}) {
    T* sprite = parent.add<T>(std::move(frame));
    sprite->setPosition(at);
    return sprite;
}

void record(Renderer& renderer, Node& root, Size view = kScreen) {
    renderer.begin({{}, view}, {kSide, kSide});
    root.visit(renderer, {});
    renderer.end();
}

// Small pictures of a few textures, and text, in a scene of the design size.
TEST(Batching, JoinsTexturesBlendsAndTextWithoutDecodingAnything) {
    useDebianFonts();
    int decoded = 0;
    const auto sheet = [&] {
        SpriteFrame frame = block(10, 10, kRed);
        frame.texture = std::make_shared<Texture>([&] { return ++decoded, Image(1, 1); });
        return frame;
    };
    const SpriteFrame sheets[] = {sheet(), sheet(), sheet()};
    Node root;
    for (int index = 0; index < 300; ++index) {
        put(root, sheets[index % 3])->setBlend(index % 2 ? Blend::Additive : Blend::Normal);
        root.add<Label>(std::to_string(index), "Sans", 10 + index % 9)->setOutline(kBlack, 2);
    }
    put(root, sheet(), {100000, 100000});
    put(root, sheet())->setOpacity(0);
    put(root, sheet())->setScale(0);
    root.add<Clip>()->makeStencil<Sprite>(sheet());

    Renderer renderer;
    record(renderer, root, kDesignSize);
    EXPECT_EQ(renderer.drawCalls(), 1);
    put(root, sheet());
    record(renderer, root, kDesignSize);
    EXPECT_EQ(renderer.drawCalls(), 2);
    EXPECT_EQ(decoded, 0);
}

// Each pixel of a batch samples all of its textures, so a picture that covers much of the screen is drawn by a batch
// of its texture alone, and so are the pictures drawn over it while that batch is large.
TEST(Batching, LargePicturesKeepToBatchesOfOneTexture) {
    const SpriteFrame one = block(10, 10, kRed);
    const SpriteFrame other = block(10, 10, kGreen);
    const struct {
        float scale;
        int drawCalls;
    } cases[] = {{1, 1}, {2, 1}, {20, 3}, {50, 3}};
    for (const auto& [scale, drawCalls] : cases) {
        Node root;
        put(root, one, {100, 100});
        put(root, other, {200, 100});
        put(root, one, {500, 300})->setScale(scale);
        put(root, other, {450, 300});
        Renderer renderer;
        record(renderer, root, kDesignSize);
        EXPECT_EQ(renderer.drawCalls(), drawCalls) << "scaled " << scale;
    }
}

// A picture joins a batch of its texture only while that batch is within reach: one drawn again after two dozen
// batches of other textures starts a batch of its own, and its batch is then the one that later pictures find.
TEST(Batching, APictureReachesBackTwoDozenBatchesForItsTexture) {
    constexpr int kTextures = 26;
    constexpr float kApart = 64;
    std::vector<SpriteFrame> frames;
    for (int index = 0; index < kTextures; ++index) frames.push_back(block(10, 10, kRed));
    const auto place = [](int spot) { return Vec2{40 + kApart * (spot % 17), 40 + kApart * (spot / 17)}; };
    const struct {
        std::vector<int> again;
        int drawCalls;
    } cases[] = {
        {{}, kTextures},      {{kTextures - 1}, kTextures}, {{2}, kTextures},
        {{0}, kTextures + 1}, {{0, 0, 3}, kTextures + 1},   {{0, 2}, kTextures + 2},
    };
    for (const auto& [again, drawCalls] : cases) {
        Node root;
        int spot = 0;
        // Too large to share a batch with another texture.
        for (const SpriteFrame& frame : frames) put(root, frame, place(spot++))->setScale(6);
        for (const int texture : again) {
            put(root, frames[static_cast<std::size_t>(texture)], place(spot++))->setScale(6);
        }
        Renderer renderer;
        record(renderer, root, kDesignSize);
        EXPECT_EQ(renderer.drawCalls(), drawCalls) << "drawn again: " << again.size();
    }
}

// Lifted pictures are drawn after the others in the order of their global z, and those of one z in the order they
// were drawn, whether a frame holds a few lifts or more than can be counted out.
TEST(Batching, PicturesComeInTheOrderOfTheirGlobalZAndThenAsTheyWereDrawn) {
    constexpr int kPictures = 200;
    for (const int lifts : {3, 40}) {
        Renderer renderer;
        renderer.begin({{}, kScreen}, {kSide, kSide});
        std::vector<std::pair<float, int>> drawn;
        for (int index = 0; index < kPictures; ++index) {
            // Runs of a few pictures of one z, the z going up and down.
            const auto z = static_cast<float>((index / 3 * 7) % lifts - lifts / 2);
            const Paint paint{.color = {static_cast<std::uint8_t>(index), 0, 0, 255}, .globalZ = z};
            renderer.drawRect({{}, {10, 10}}, Affine{}, paint);
            drawn.emplace_back(z, index);
        }
        renderer.end();
        std::ranges::stable_sort(drawn, {}, [](const auto& picture) { return picture.first; });
        const std::vector<GpuVertex>& vertices = renderer.drawList().vertices;
        ASSERT_EQ(vertices.size(), drawn.size() * 6) << lifts << " lifts";
        for (std::size_t picture = 0; picture < drawn.size(); ++picture) {
            EXPECT_EQ(vertices[picture * 6].color.r, drawn[picture].second) << lifts << " lifts, picture " << picture;
        }
    }
}

// Pictures of three pages in one batch, in runs of one page and alone: every vertex names its own picture's page.
TEST(Batching, EachVertexNamesThePageOfItsPicture) {
    const SpriteFrame pages[] = {block(4, 4, kRed), block(4, 4, kGreen), block(4, 4, kBlue)};
    constexpr std::array order{0, 0, 1, 1, 1, 0, 2, 2, 0, 1};
    Node root;
    // The tenth of the screen across that each stands in tells which it is.
    for (std::size_t at = 0; at < order.size(); ++at)
        put(root, pages[order[at]], {5.f + 10 * static_cast<float>(at), 50});
    Renderer renderer;
    record(renderer, root, kDesignSize);
    const DrawList& list = renderer.drawList();
    ASSERT_EQ(list.batches.size(), 1u);
    const Batch& batch = list.batches.front();
    ASSERT_EQ(batch.vertexCount, static_cast<int>(order.size() * 6));
    for (int index = batch.firstVertex; index < batch.firstVertex + batch.vertexCount; ++index) {
        const GpuVertex& vertex = list.vertices[static_cast<std::size_t>(index)];
        const auto picture = static_cast<std::size_t>(vertex.position.x / 10);
        EXPECT_EQ(batch.textures[vertex.textureSlot], pages[order[picture]].texture) << "vertex " << index;
    }
}

// A frame like the last, lifted pictures and all, asks the heap for nothing: one that asked for room as large as its
// pictures each time left holes that the heap grew around, shift after shift.
TEST(Batching, AFrameLikeTheLastAsksTheHeapForNothing) {
    constexpr int kPictures = 500;
    constexpr int kLifts = 5;
    Renderer renderer;
    const auto frame = [&] {
        renderer.begin({{}, kScreen}, {kSide, kSide});
        for (int index = 0; index < kPictures; ++index) {
            const Paint paint{.color = kRed, .globalZ = static_cast<float>(index % kLifts)};
            renderer.drawRect({{static_cast<float>(index % kSide), 0}, {10, 10}}, Affine{}, paint);
        }
        renderer.end();
    };
    frame();
    const AllocationCount count;
    frame();
    EXPECT_EQ(count.made(), 0);
}

// Glyphs of the test font that have ink, at one size, from the first of its glyphs on.
std::vector<GlyphRequest> inkedGlyphs(const Font& font, int pixelsPerEm, int count) {
    std::vector<GlyphRequest> found;
    for (std::uint32_t glyph = 1; std::ssize(found) < count && glyph < kGlyphsToTry; ++glyph) {
        const GlyphRequest request{.glyph = glyph, .pixelsPerEm = pixelsPerEm};
        if (!font.render(request).coverage.empty()) found.push_back(request);
    }
    return found;
}

// Large glyphs, one after another, until one no longer fits on the open page; gives the first frame of the next.
SpriteFrame fillPage(GlyphAtlas& atlas, const Font& font, const TexturePtr& page) {
    for (const GlyphRequest& request : inkedGlyphs(font, kLargeGlyphPixels, kGlyphsToTry)) {
        SpriteFrame frame = atlas.frame(font, request);
        if (frame.texture != page) return frame;
    }
    return {};
}

// A page starts clear and short and holds nothing but the ink of its glyphs, each in a box of its own. A page that
// fills starts a taller one, on which a glyph asked for again is drawn anew.
TEST(GlyphAtlas, PagesGrowAsTheyFillAndHoldOnlyTheInkOfTheirGlyphs) {
    useDebianFonts();
    const Font& font = *Font::named("Sans");
    GlyphAtlas atlas;
    const GlyphRequest small = inkedGlyphs(font, kSmallGlyphPixels, 1).at(0);
    const SpriteFrame first = atlas.frame(font, small);
    ASSERT_TRUE(first.texture);
    const Texture& page = *first.texture;
    EXPECT_EQ(page.inkSize().width, 2048);
    EXPECT_EQ(page.inkSize().height, 1024);
    EXPECT_TRUE(page.canvas().empty());
    EXPECT_EQ(atlas.frame(font, small).uvTopRight, first.uvTopRight);

    const SpriteFrame next = fillPage(atlas, font, first.texture);
    ASSERT_TRUE(next.texture);
    EXPECT_EQ(next.texture->inkSize().height, 2048);
    EXPECT_EQ(atlas.frame(font, small).texture, next.texture);
    EXPECT_GT(page.inkPatches().size(), 2u);
    for (const auto& patch : page.inkPatches()) {
        EXPECT_EQ(std::ssize(patch.coverage), patch.width * patch.height);
        EXPECT_TRUE(patch.x >= 0 && patch.y >= 0 && patch.x + patch.width <= page.inkSize().width &&
                    patch.y + patch.height <= page.inkSize().height);
        for (const auto& other : page.inkPatches()) {
            const bool apart = other.x >= patch.x + patch.width || patch.x >= other.x + other.width ||
                               other.y >= patch.y + patch.height || patch.y >= other.y + other.height;
            EXPECT_TRUE(&other == &patch || apart)
                << "patches at " << patch.x << ", " << patch.y << " and " << other.x << ", " << other.y;
        }
    }

    // A glyph larger than any page has no frame, and leaves the open page be.
    EXPECT_FALSE(atlas.frame(font, {.glyph = small.glyph, .pixelsPerEm = kHugeGlyphPixels}).texture);
    EXPECT_EQ(atlas.frame(font, small).texture, next.texture);
}

// Draws with real OpenGL, off screen.
class Drawing : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = Window::open({.size = {kSide, kSide}, .offscreen = true}, error);
        ASSERT_TRUE(window) << error;
    }

    void shoot() {
        record(renderer, root);
        renderer.present();
        shot = renderer.readPixels();
    }

    struct Probe {
        int x, y;
        Color color;
    };

    void expectShot(std::initializer_list<Probe> probes) {
        shoot();
        for (const auto& [x, y, color] : probes) {
            const Color seen = shot.at(x, kSide - 1 - y);
            const int distance = abs(seen.r - color.r) + abs(seen.g - color.g) + abs(seen.b - color.b);
            EXPECT_LE(distance, 6) << "at " << x << ", " << y << ": " << +seen.r << " " << +seen.g << " " << +seen.b;
        }
    }

    // Draws a glyph's frame white on black at one texel a pixel, and expects the screen to show its ink and no more.
    void expectGlyph(Renderer& drawer, const SpriteFrame& frame, const GlyphBitmap& bitmap) {
        const int left = (kSide - bitmap.width) / 2;
        const int top = (kSide - bitmap.height) / 2;
        drawer.begin({{}, kScreen}, {kSide, kSide});
        drawer.drawFrame(frame, Affine::translation({left - bitmap.left, kSide - top - bitmap.top}), {});
        drawer.end();
        drawer.present();
        const Image seen = drawer.readPixels();
        int wrong = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const int column = x - left;
                const int row = y - top;
                const bool inked = column >= 0 && column < bitmap.width && row >= 0 && row < bitmap.height;
                const int ink = inked ? bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column] : 0;
                wrong += seen.at(x, y) != Color{static_cast<std::uint8_t>(ink), static_cast<std::uint8_t>(ink),
                                                static_cast<std::uint8_t>(ink), 255};
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels of glyph " << frame.uvTopRight.x << ", " << frame.uvTopRight.y;
    }

    int count(Color color) const {
        int found = 0;
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) found += shot.at(pixel % kSide, pixel / kSide) == color;
        return found;
    }

    std::unique_ptr<Window> window;
    Node root;
    Renderer renderer;
    Image shot;
};

// Textures are made on threads of their own, each with an arena of the heap, which must give back what they freed
// once they end. A large block freed before the device is made, as the game's start frees the files that it read,
// raises the size below which an arena keeps the free room at its end: the device puts it back down with the size of
// the blocks that go straight to the system, or every worker's arena would keep the most that it ever held.
TEST_F(Drawing, AWorkersHeapGivesBackWhatItFreedThoughALargeBlockWasFreedBefore) {
    constexpr std::size_t kLargeFile = std::size_t{16} << 20;
    constexpr std::size_t kPiece = 500 << 10;
    constexpr int kPieces = 6;
    void* volatile file = std::malloc(kLargeFile);
    std::free(file);
    shoot();
    const auto before = static_cast<std::ptrdiff_t>(mallinfo2().arena);
    std::thread([&] {
        std::vector<void*> pieces;
        for (int piece = 0; piece < kPieces; ++piece) pieces.push_back(std::malloc(kPiece));
        for (void* piece : pieces) std::free(piece);
    }).join();
    EXPECT_LT(static_cast<std::ptrdiff_t>(mallinfo2().arena) - before, static_cast<std::ptrdiff_t>(kPiece));
}

TEST_F(Drawing, EachSpriteOfABatchShowsItsOwnTextureTintAndBlend) {
    root.add<ColorLayer>(Color{0, 0, 200}, kScreen);
    put(root, block(10, 10, {255, 0, 0, 128}), {10, 10});
    put(root, block(10, 10, kGreen), {30, 10})->setBlend(Blend::Additive);
    put(root, block(10, 10, kWhite), {50, 10})->setColor({255, 128, 0});
    put(root, block(10, 10, kGreen), {70, 10})->setGrayscale(true);
    put(root, block(10, 10, kWhite), {90, 10})->setOpacity(51);
    put(root, halfBlock(20, kRed))->setFlippedX(true);
    expectShot({{10, 10, {128, 0, 100}},
                {30, 10, {0, 255, 200}},
                {50, 10, {255, 128, 0}},
                {70, 10, {150, 150, 150}},
                {90, 10, {51, 51, 211}},
                {45, 50, {0, 0, 200}},
                {55, 50, kRed}});
}

// Opaque art at full alpha is drawn without blending, which only a picture that covers what it is drawn over may be:
// one faded or added on blends as before, and so does all that comes after.
TEST_F(Drawing, OnlyOpaqueArtAtFullAlphaCoversWhatLiesBelow) {
    root.add<ColorLayer>(Color{0, 0, 200}, kScreen);
    put(root, block(100, 40, kRed), {50, 80});
    put(root, block(100, 40, kGreen), {50, 40})->setOpacity(128);
    put(root, block(100, 20, kRed), {50, 10})->setBlend(Blend::Additive);
    put(root, block(10, 10, {255, 255, 255, 128}), {50, 80});
    expectShot({{20, 80, kRed}, {50, 80, {255, 128, 128}}, {50, 40, {0, 128, 100}}, {50, 10, {255, 0, 200}}});
}

// A picture over much of the screen is drawn in pieces: its clear parts not at all, its solid ones without blending.
// What reaches the screen is what the whole picture draws, which a picture turned by a hair still is, fringes of
// lone texels next to clear cells included.
// Solid red, then green fading in, a dashed line at `line`, near the end of a cell, and clear from the next cell on.
Image redGreenAndALine(int line) {
    constexpr int kTexels = 128;
    Image picture(kTexels, kTexels);
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < line; ++x) {
            picture.at(x, y) = x <= 40 ? kRed : Color{0, 255, 0, static_cast<std::uint8_t>(10 * (x - 40))};
        }
        picture.at(line, y) = y % 3 ? kWhite : Color{};
    }
    return picture;
}

int pixelsUnlike(const Image& one, const Image& other) {
    int unlike = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const Color a = one.at(x, y);
            const Color b = other.at(x, y);
            unlike += abs(a.r - b.r) + abs(a.g - b.g) + abs(a.b - b.b) > 3;
        }
    }
    return unlike;
}

TEST_F(Drawing, ALargePictureDrawnInPiecesShowsWhatItShowsWhole) {
    root.add<ColorLayer>(kBlue, kScreen);
    const SpriteFrame frame = frameFromImage(redGreenAndALine(63));
    // Texel 64 begins a little left of the middle of pixel 50, whose filter reads a quarter of the line.
    Sprite* layer = put(root, frame, {50.305f, 50});
    layer->setScale(static_cast<float>(kSide) / 128);
    shoot();
    const Image inPieces = shot;
    layer->setRotation(1e-4f);
    shoot();
    EXPECT_EQ(pixelsUnlike(inPieces, shot), 0);
    EXPECT_EQ(inPieces.at(90, kSide / 2), kBlue);
    EXPECT_EQ(inPieces.at(10, kSide / 2), kRed);
    EXPECT_NE(inPieces.at(50, kSide / 2), kBlue);
}

// Drawn at a third of the size that another copy makes it at, with a tiny one that gives it mipmaps, a picture is
// read from its second level, whose filter reaches further across a cell's edge: a texel of that level holds the
// line two texels before the next cell, and the pixel at x = 70 reads it from there.
TEST_F(Drawing, AMipmappedPictureDrawnInPiecesShowsWhatItShowsWhole) {
    root.add<ColorLayer>(kBlue, kScreen);
    const SpriteFrame frame = frameFromImage(redGreenAndALine(62));
    put(root, frame, {-20, 50})->setScale(static_cast<float>(kSide) / 128);
    put(root, frame, {95, 95})->setScale(0.05f);
    Sprite* third = put(root, frame, {70.34f, 50});
    third->setScale(0.32f);
    shoot();
    const Image inPieces = shot;
    third->setRotation(1e-4f);
    shoot();
    EXPECT_EQ(pixelsUnlike(inPieces, shot), 0);
}

// Plain colours are drawn without reading their white texel; a canvas of one pixel in another colour still shows it.
TEST_F(Drawing, APlainColourNeedsNoTexelButAOnePixelCanvasShowsItsOwn) {
    root.add<ColorLayer>(Color{0, 0, 200}, kScreen);
    SpriteFrame green = block(20, 20, kWhite);
    green.texture = std::make_shared<Texture>(Image(1, 1, kGreen));
    put(root, green, {30, 30});
    put(root, green, {70, 70})->setOpacity(128);
    expectShot({{10, 90, {0, 0, 200}}, {30, 30, kGreen}, {70, 70, {0, 128, 100}}});
}

TEST_F(Drawing, OpacityIsANodesOwnAndIsNotPassedToItsChildren) {
    Sprite* faded = put(root, block(20, 20, kRed), {20, 20});
    faded->setOpacity(0);
    put(*faded, block(10, 10, kGreen), {10, 10});
    Sprite* half = put(root, block(20, 20, kRed), {70, 70});
    half->setOpacity(128);
    put(*half, block(10, 10, kBlue), {10, 10});
    expectShot({{13, 13, kBlack}, {20, 20, kGreen}, {63, 63, {128, 0, 0}}, {70, 70, kBlue}});
}

TEST_F(Drawing, ATrimmedFrameStandsUprightOnItsCanvasAndTilesHaveNoSeam) {
    Image page(100, 50);
    for (int pixel = 0; pixel < 40 * 40; ++pixel) {
        page.at(4 + pixel % 40, 4 + pixel / 40) = pixel < 40 * 20 ? kRed : kBlue;
        page.at(52 + pixel % 40, 4 + pixel / 40) = kGreen;
    }
    const SheetIndex index{
        .pages = {{"Page.pvr.ccz", 100, 50}},
        .frames = {{"Flag.png", {0, 4, 4, 40, 40, 20, 10, 200, 200}}, {"Tile.png", {0, 52, 4, 40, 40, 0, 0, 40, 40}}}};
    const TempFolder folder;
    files::write(folder / "Page.plist", encodeSheetIndex(index));
    files::write(folder / "Page.pvr.ccz", encodeSheetPage(page));
    ASSERT_TRUE(addSheet(folder / "Page.plist"));

    put(root, frameNamed("Flag.png"));
    for (const float x : {30.4f, 50.4f}) put(root, frameNamed("Tile.png"), {x, 20});
    expectShot(
        {{10, 94, kRed}, {29, 75, kBlue}, {9, 94, kBlack}, {10, 95, kBlack}, {39, 20, kGreen}, {40, 20, kGreen}});
    clearFrameCache();
}

// A picture and a sheet's page that the system has too few descriptors to read as they are first drawn stand in, and
// are drawn as they are at the next frame that can read them.
TEST_F(Drawing, ArtThatCannotBeReadWhenFirstDrawnIsDrawnOnceItCan) {
    const TempFolder folder;
    ASSERT_TRUE(Image(20, 20, kRed).save(folder / "Red.png") && Image(20, 20, kRed).save(folder / "Later.png"));
    const SheetIndex index{.pages = {{"Page.pvr.ccz", 20, 20}},
                           .frames = {{"Green.png", {.width = 20, .height = 20, .fullWidth = 20, .fullHeight = 20}}}};
    files::write(folder / "Page.plist", encodeSheetIndex(index));
    files::write(folder / "Page.pvr.ccz", encodeSheetPage(Image(20, 20, kGreen)));
    ASSERT_TRUE(addSheet(folder / "Page.plist"));
    put(root, frameNamed(folder / "Red.png"), {30, 50})->setScale(2);
    put(root, frameNamed("Green.png"), {70, 50})->setScale(2);
    {
        const FewDescriptors none(0);
        shoot();
        shoot();
        // One made while none can be read.
        put(root, frameNamed(folder / "Later.png"), {50, 20});
        shoot();
    }
    shoot();
    expectShot({{30, 50, kRed}, {70, 50, kGreen}, {46, 16, kRed}, {54, 24, kRed}, {50, 27, kBlack}});
    clearFrameCache();
}

TEST_F(Drawing, GlobalZLiftsANodeButNotOutOfItsClip) {
    put(*root.add<RectClip>(Size{50, 100}), block(80, 80, kRed))->setGlobalZ(1);
    root.add<ColorLayer>(kGreen, kScreen);
    expectShot({{49, 50, kRed}, {50, 50, kGreen}, {5, 50, kGreen}});
}

// Pictures of two textures that alternate, each pair apart from the next, are drawn by a batch of each texture; one
// that lies over a picture of the other texture still comes after it.
TEST_F(Drawing, PicturesThatStandApartJoinTheBatchOfTheirTexture) {
    const SpriteFrame red = block(10, 10, kRed);
    const SpriteFrame green = block(10, 10, kGreen);
    for (int pair = 0; pair < 4; ++pair) {
        put(root, red, {10.f + 25 * pair, 20});
        put(root, green, {16.f + 25 * pair, 20});
    }
    expectShot({{8, 20, kRed}, {13, 20, kGreen}, {38, 20, kGreen}, {27, 20, kBlack}});
    EXPECT_EQ(renderer.drawCalls(), 2);

    put(root, red, {20, 20});
    put(root, green, {60, 60});
    expectShot({{13, 20, kGreen}, {18, 20, kRed}, {24, 20, kRed}, {60, 60, kGreen}});
    EXPECT_EQ(renderer.drawCalls(), 3);
}

// Steam rises between a pan and its rim, both of one page. Pans that stand apart are drawn by one batch, all their
// steam by the next and all their rims by a third, however many pans there are; each still shows its steam over the
// pan and under the rim.
TEST_F(Drawing, LayersOfPicturesThatStandApartTakeABatchEach) {
    const SpriteFrame page = block(10, 10, kRed);
    const SpriteFrame steam = block(10, 10, kGreen);
    for (const float x : {10.f, 40.f, 70.f}) {
        put(root, page, {x, 50});
        put(root, steam, {x + 5, 50});
        put(root, page, {x + 10, 50});
    }
    expectShot({{7, 50, kRed}, {12, 50, kGreen}, {17, 50, kRed}, {42, 50, kGreen}, {72, 50, kGreen}, {77, 50, kRed}});
    EXPECT_EQ(renderer.drawCalls(), 3);
}

// A picture drawn early that nothing after it covers waits for the later batch of its texture, past a large picture
// that keeps to a batch of its own; one that the large picture covers keeps its place below it.
TEST_F(Drawing, APictureThatStandsApartJoinsALaterBatchOfItsTextureUnlessSomethingCoversIt) {
    const SpriteFrame red = block(10, 10, kRed);
    const SpriteFrame green = block(30, 30, kGreen);
    const struct {
        Vec2 early;
        Color seen;
        int drawCalls;
    } cases[] = {{{15, 15}, kRed, 2}, {{38, 38}, kGreen, 3}};
    for (const auto& [early, seen, drawCalls] : cases) {
        root.removeAllChildren();
        put(root, red, early);
        put(root, green, {50, 50});
        put(root, red, {50, 50});
        expectShot(
            {{static_cast<int>(early.x) - 2, static_cast<int>(early.y) - 2, seen}, {50, 50, kRed}, {60, 60, kGreen}});
        EXPECT_EQ(renderer.drawCalls(), drawCalls) << "early at " << early.x;
    }
}

TEST_F(Drawing, InvertedClipsNestAndFollowAlphaNotOpacity) {
    auto* outer = root.add<Clip>(0.2f, true);
    Sprite* hidden = put(root, halfBlock(20, kWhite), {20, 20});
    hidden->setOpacity(0);
    outer->setStencil(hidden);
    auto* inner = outer->add<Clip>(0.2f, true);
    inner->makeStencil<Sprite>(block(20, 20, {0, 0, 255, 60}))->setPosition(80, 80);
    inner->add<ColorLayer>(kRed, kScreen);
    put(root, block(4, 4, kGreen), {85, 85});
    expectShot({{15, 20, kBlack}, {25, 20, kRed}, {75, 80, kBlack}, {50, 50, kRed}, {85, 85, kGreen}});
    EXPECT_EQ(renderer.drawCalls(), 4);

    inner->setAlphaThreshold(0.3f);
    outer->setInverted(false);
    expectShot({{15, 20, kRed}, {25, 20, kBlack}, {50, 50, kBlack}});
}

TEST_F(Drawing, ParticlesAreBornWhereTheirSystemIsAndStayInsideItsClip) {
    const TempFolder folder;
    files::write(
        folder / "Dots.plist",
        encodeSheetIndex({.scale = 1,
                          .pages = {{"Dots.pvr.ccz", 8, 8}},
                          .frames = {{"Dot.png", {.width = 8, .height = 8, .fullWidth = 8, .fullHeight = 8}}}}));
    files::write(folder / "Dots.pvr.ccz", encodeSheetPage(Image(8, 8, kWhite)));
    ASSERT_TRUE(addSheet(folder / "Dots.plist"));
    files::write(folder / "glow.plist", Plist(Plist::Dictionary{{"pictures", "Dot.png"},
                                                                {"count", "1"},
                                                                {"life", "10"},
                                                                {"size", "80"},
                                                                {"fade-in", "0"},
                                                                {"fade-out", "0"}})
                                            .toXml());

    // Particles live by the director's clock. This system is first drawn a few frames after it started.
    director().replaceScene<Layer>();
    director().step(1.0f / 60);
    Node& scene = *director().mainLayer();
    scene.add<RectClip>(Size{50, 100})->add<ParticleSystem>(folder / "glow.plist")->setPosition(50, 50);
    for (int frame = 0; frame < 10; ++frame) director().step(1.0f / 60);
    record(renderer, scene);
    renderer.present();
    shot = renderer.readPixels();
    const auto at = [this](int x, int y) { return shot.at(x, kSide - 1 - y); };
    EXPECT_EQ(at(40, 50), kWhite);
    EXPECT_EQ(at(60, 50), kBlack);
    EXPECT_EQ(at(5, 5), kBlack) << "a particle was born at the origin";
    director().reset();
    clearFrameCache();
}

TEST_F(Drawing, AClipMovesWithItsParentAndLeavesItsNeighbourAlone) {
    for (const int x : {20, 30}) {
        auto* clip = root.add<Clip>();
        clip->setPosition({x, 50});
        clip->makeStencil<Sprite>(halfBlock(40, kWhite));
        put(*clip, block(200, 20, x == 20 ? kRed : kGreen), {});
    }
    expectShot({{5, 50, kRed}, {15, 50, kGreen}, {35, 50, kBlack}, {15, 65, kBlack}});
}

// Windows whose pictures stay within their own shapes mark their shapes in one pass and draw their pictures in one
// batch; a window whose picture crosses another's shape keeps its own pass, so that nothing of it shows through the
// other's shape.
TEST_F(Drawing, WindowsThatStandApartShareOneStencil) {
    const SpriteFrame shape = block(20, 20, kWhite);
    const SpriteFrame green = block(4, 4, kGreen);
    const struct {
        int firstWidth;
        int drawCalls;
    } cases[] = {{4, 2}, {100, 4}};
    for (const auto& [firstWidth, drawCalls] : cases) {
        root.removeAllChildren();
        for (const int x : {20, 60}) {
            auto* clip = root.add<Clip>();
            clip->setPosition({x, 50});
            clip->makeStencil<Sprite>(shape);
            put(*clip, x == 20 ? block(firstWidth, 4, kRed) : green, {});
        }
        expectShot({{20, 50, kRed}, {60, 50, kGreen}, {53, 50, kBlack}, {40, 50, kBlack}, {20, 65, kBlack}});
        EXPECT_EQ(renderer.drawCalls(), drawCalls) << "the first picture " << firstWidth << " wide";
    }
}

// A clip whose pictures come on either side of a picture outside it marks its shape once, and what comes back of it is
// still cut to that shape.
TEST_F(Drawing, AClipThatComesBackFindsItsShapeStillMarked) {
    auto* clip = root.add<Clip>();
    clip->setPosition({50, 50});
    clip->makeStencil<Sprite>(block(20, 20, kWhite));
    put(*clip, block(4, 4, kRed), {-5, -5});
    put(root, block(60, 60, kGreen))->setGlobalZ(1);
    put(*clip, block(100, 4, kBlue), {})->setGlobalZ(2);
    expectShot({{50, 50, kBlue}, {30, 50, kGreen}, {45, 45, kGreen}, {10, 50, kBlack}});
    EXPECT_EQ(renderer.drawCalls(), 4);
}

TEST_F(Drawing, ProgressFillsAsABarAndAsASweep) {
    auto* progress = put<Progress>(root, block(80, 80, kRed));
    expectShot({{52, 80, kBlack}});
    progress->setPercentage(62.5f);
    expectShot({{80, 80, kRed}, {80, 20, kRed}, {40, 20, kRed}, {20, 40, kBlack}, {40, 80, kBlack}});
    progress->setReversed(true);
    expectShot({{20, 80, kRed}, {60, 20, kRed}, {80, 40, kBlack}});
    progress->setPercentage(100);
    shoot();
    EXPECT_EQ(count(kRed), 80 * 80);

    progress->setPercentage(25);
    progress->setBar({0, 0}, {1, 0});
    expectShot({{29, 85, kRed}, {31, 50, kBlack}});
    progress->setBar({0.5, 1}, {0, 1});
    expectShot({{15, 71, kRed}, {50, 69, kBlack}});
}

TEST_F(Drawing, ANineSliceKeepsItsBorderThin) {
    Image framed(12, 12, kRed);
    for (int pixel = 0; pixel < 64; ++pixel) framed.at(2 + pixel % 8, 2 + pixel / 8) = kBlue;
    auto* panel = put<NineSlice>(root, frameFromImage(framed));
    panel->setSize({80, 60});
    expectShot({{10, 50, kRed}, {13, 50, kBlue}, {50, 79, kRed}, {50, 76, kBlue}, {9, 50, kBlack}});
    panel->setSize({4, 60});
    expectShot({{47, 50, kBlack}, {52, 50, kBlack}});
}

// An odd side checks that every level of the mipmap has the size GL expects, or the texture would draw black.
TEST_F(Drawing, FineArtIsSmoothWhenScaledDown) {
    for (const int side : {240, 241}) {
        Image stripes(side, side, kBlack);
        for (int pixel = 0; pixel < side * side; pixel += 4) stripes.at(pixel % side, pixel / side) = kWhite;
        auto* sprite = put(root, frameFromImage(stripes));
        sprite->setScale(0.125f);
        expectShot({{48, 50, {64, 64, 64}}, {49, 50, {64, 64, 64}}});
        sprite->removeFromParent();
    }
}

// The bytes of a texture made from art of that size at that level, with its mipmaps if it has them.
std::size_t bytesAt(PixelSize full, float level, bool mipmapped) {
    Image image(static_cast<int>(std::lround(full.width * level)), static_cast<int>(std::lround(full.height * level)));
    std::size_t bytes = image.byteCount();
    while (mipmapped && (image.width() > 1 || image.height() > 1)) bytes += (image = image.mipmapped()).byteCount();
    return bytes;
}

// Art at two pixels a point in a scene of 1136 by 640 points, drawn in windows of players' sizes.
TEST_F(Drawing, ArtIsMadeAsLargeAsTheWindowShowsIt) {
    constexpr PixelSize kArt{400, 200};
    constexpr Rect kDesign{{}, {1136, 640}};
    const struct {
        PixelSize window;
        float zoom;
        float level;
        bool mipmapped;
    } cases[] = {
        {{1136, 640}, 1, 0.5f, false},     {{1280, 720}, 1, 0.5625f, false},  {{1920, 1080}, 1, 1, false},
        {{3840, 2160}, 1, 1, false},       {{568, 320}, 1, 0.25f, false},     {{1136, 640}, 1.5f, 0.75f, false},
        {{1136, 640}, 0.5f, 0.25f, false}, {{1920, 1080}, 0.5f, 0.5f, false}, {{1280, 720}, 0.8f, 0.5f, false},
        {{1136, 640}, 0.1f, 0.125f, true}, {{100, 56}, 1, 0.125f, true},
    };
    for (const auto& [window, zoom, level, mipmapped] : cases) {
        Node scene;
        auto* sprite = put(scene, frameFromImage(Image(kArt.width, kArt.height, kRed), 2), {500, 300});
        sprite->setScale(zoom);
        renderer.begin(kDesign, window);
        scene.visit(renderer, {});
        renderer.end();
        renderer.present();
        EXPECT_EQ(sprite->frame().texture->residentBytes(), bytesAt(kArt, level, mipmapped))
            << window.width << "x" << window.height << " at " << zoom;
    }
}

// A press that swells a picture a little is served by the texture it has; coming in, a lasting zoom or a shrink makes
// it again. Shrunk, it is made as small as it is drawn, not as large with mipmaps, and shrinking on it gets mipmaps at
// that size; back large, it keeps mipmaps, so that shrinking once more makes nothing again.
TEST_F(Drawing, ArtDrawnLargerOrSmallerThanItWasMadeForIsMadeAgain) {
    constexpr PixelSize kArt{400, 200};
    constexpr Rect kDesign{{}, {1136, 640}};
    auto* sprite = put(root, frameFromImage(Image(kArt.width, kArt.height, kRed), 2), {500, 300});
    // One zoom after another, and what the texture stands as after each.
    const struct {
        float zoom;
        float level;
        bool mipmapped;
    } steps[] = {
        {0.4f, 0.25f, false}, {0.6f, 0.25f, false}, {1, 0.5f, false},    {1.2f, 0.5f, false},  {2, 1, false},
        {1.8f, 1, false},     {0.4f, 0.25f, false}, {0.1f, 0.25f, true}, {0.02f, 0.25f, true}, {1, 0.5f, true},
        {0.25f, 0.5f, true},  {2, 1, true},         {0.1f, 1, true},
    };
    for (const auto& [zoom, level, mipmapped] : steps) {
        sprite->setScale(zoom);
        renderer.begin(kDesign, {1136, 640});
        root.visit(renderer, {});
        renderer.end();
        renderer.present();
        EXPECT_EQ(sprite->frame().texture->residentBytes(), bytesAt(kArt, level, mipmapped)) << "at " << zoom;
    }
}

// A stencil swelling to more than twice its size, as a spotlight opening does, keeps the texture of its plain size: its
// threshold edge stays smooth. The same picture drawn on screen that large is made whole.
TEST_F(Drawing, AStencilAsksForNoMoreTexelsThanItsPlainSize) {
    constexpr PixelSize kArt{400, 200};
    constexpr Rect kDesign{{}, {1136, 640}};
    for (const bool asStencil : {true, false}) {
        Node scene;
        Sprite* picture = nullptr;
        if (asStencil) {
            auto* clip = scene.add<Clip>(0.5f);
            picture = clip->makeStencil<Sprite>(frameFromImage(Image(kArt.width, kArt.height, kRed), 2));
            clip->add<ColorLayer>(kGreen, Size{1136, 640});
        } else {
            picture = put(scene, frameFromImage(Image(kArt.width, kArt.height, kRed), 2));
        }
        picture->setPosition(500, 300);
        picture->setScale(2.25f);
        renderer.begin(kDesign, {1136, 640});
        scene.visit(renderer, {});
        renderer.end();
        renderer.present();
        EXPECT_EQ(picture->frame().texture->residentBytes(), bytesAt(kArt, asStencil ? 0.5f : 1, false))
            << (asStencil ? "stencil" : "on screen");
    }
}

// A picture of its own texture that the screen shows only in part is made of that part, and draws as the whole one
// does; once more of it shows, it is made whole for good. A sheet's page is always made whole.
TEST_F(Drawing, APictureShownInPartIsMadeOfThatPart) {
    constexpr PixelSize kArt{200, 100};
    Image art(kArt.width, kArt.height);
    for (int y = 0; y < kArt.height; ++y) {
        for (int x = 0; x < kArt.width; ++x) art.at(x, y) = Color{std::uint8_t(x * 37), std::uint8_t(y * 11), 90};
    }
    const std::size_t whole = art.byteCount();
    SpriteFrame asPage = frameFromImage(art);
    asPage.texture = std::make_shared<Texture>([art] { return art; }, kArt, 1);
    auto* page = put(root, asPage, {100, 50});
    shoot();
    const Image fromPage = shot;
    EXPECT_EQ(page->frame().texture->residentBytes(), whole);
    page->removeFromParent();

    auto* picture = put(root, frameFromImage(art), {100, 50});
    const auto drawnAt = [&](Vec2 at, float scale) {
        picture->setPosition(at);
        picture->setScale(scale);
        shoot();
        return picture->frame().texture->residentBytes();
    };
    EXPECT_LT(drawnAt({100, 50}, 1), whole * 6 / 10);
    int differing = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Color one = shot.at(x, y);
            const Color other = fromPage.at(x, y);
            differing += std::max({abs(one.r - other.r), abs(one.g - other.g), abs(one.b - other.b)}) > 1;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(drawnAt({50, 50}, 0.5f), whole);
    EXPECT_EQ(drawnAt({100, 50}, 1), whole);
}

// A sheet's page that the screen shows a quarter of or less is made of that part, and shows as the whole page would;
// once the screen shows a picture beyond it, the page is made whole, and made whole at once when it is made again.
TEST_F(Drawing, APageShownInPartIsMadeOfThatPartUntilItShowsMore) {
    constexpr PixelSize kPage{96, 96};
    Image page(kPage.width, kPage.height);
    for (int pixel = 0; pixel < 20 * 20; ++pixel) {
        const int x = pixel % 20;
        const int y = pixel / 20;
        page.at(2 + x, 2 + y) = Color{std::uint8_t(x * 12), std::uint8_t(y * 12), 90, std::uint8_t(120 + x * 6)};
        page.at(70 + x, 70 + y) = kGreen;
    }
    const SheetIndex index{
        .pages = {{"Page.pvr.ccz", kPage.width, kPage.height}},
        .frames = {{"Near.png", {0, 2, 2, 20, 20, 0, 0, 20, 20}}, {"Far.png", {0, 70, 70, 20, 20, 0, 0, 20, 20}}}};
    const TempFolder folder;
    files::write(folder / "Page.plist", encodeSheetIndex(index));
    files::write(folder / "Page.pvr.ccz", encodeSheetPage(page));
    ASSERT_TRUE(addSheet(folder / "Page.plist"));
    auto* near = put(root, frameNamed("Near.png"), {20, 20});
    auto* far = put(root, frameNamed("Far.png"), {70, 70});
    shoot();
    const std::size_t whole = near->frame().texture->residentBytes();
    far->removeFromParent();
    shoot();
    const Image fromWhole = shot;
    near->removeFromParent();
    clearFrameCache();

    ASSERT_TRUE(addSheet(folder / "Page.plist"));
    near = put(root, frameNamed("Near.png"), {20, 20});
    shoot();
    EXPECT_LT(near->frame().texture->residentBytes(), whole / 4);
    int differing = 0;
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        const Color one = shot.at(pixel % kSide, pixel / kSide);
        const Color other = fromWhole.at(pixel % kSide, pixel / kSide);
        differing += std::max({abs(one.r - other.r), abs(one.g - other.g), abs(one.b - other.b)}) > 1;
    }
    EXPECT_EQ(differing, 0);
    auto* farAgain = put(root, frameNamed("Far.png"), {70, 70});
    shoot();
    EXPECT_EQ(near->frame().texture->residentBytes(), whole);
    EXPECT_EQ(shot.at(70, kSide - 1 - 70), kGreen);

    // Let go and made again, it is made whole at once.
    const std::weak_ptr<Texture> before = near->frame().texture;
    farAgain->removeFromParent();
    near->removeFromParent();
    director().step(0);
    shoot();
    trimTextures(0);
    ASSERT_TRUE(before.expired());
    near = put(root, frameNamed("Near.png"), {20, 20});
    shoot();
    EXPECT_EQ(near->frame().texture->residentBytes(), whole);
    clearFrameCache();
}

// A picture of a sheet drawn far larger than the page's others is drawn from a texture of its own, and shows as it
// would from the whole page; the page stays at the size its other pictures need. A press that swells a picture a
// little keeps to the page.
TEST_F(Drawing, APictureDrawnFarLargerThanItsPageHasATextureOfItsOwn) {
    constexpr PixelSize kPage{64, 64};
    Image art(16, 16);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) art.at(x, y) = Color{std::uint8_t(x * 16), std::uint8_t(y * 16), 90};
    }
    Image page(kPage.width, kPage.height);
    for (int pixel = 0; pixel < 20 * 20; ++pixel) page.at(2 + pixel % 20, 2 + pixel / 20) = kGreen;
    for (int pixel = 0; pixel < 16 * 16; ++pixel)
        page.at(30 + pixel % 16, 2 + pixel / 16) = art.at(pixel % 16, pixel / 16);
    const SheetIndex index{
        .pages = {{"Page.pvr.ccz", kPage.width, kPage.height}},
        .frames = {{"Small.png", {0, 2, 2, 20, 20, 0, 0, 20, 20}}, {"Large.png", {0, 30, 2, 16, 16, 0, 0, 16, 16}}}};
    const TempFolder folder;
    files::write(folder / "Page.plist", encodeSheetIndex(index));
    files::write(folder / "Page.pvr.ccz", encodeSheetPage(page));
    ASSERT_TRUE(addSheet(folder / "Page.plist"));

    auto* small = put(root, frameNamed("Small.png"), {20, 20});
    auto* large = put(root, frameNamed("Large.png"), {60, 60});
    const TexturePtr pageTexture = small->frame().texture;
    const auto drawnFromThePage = [&] {
        return std::ranges::all_of(renderer.drawList().batches, [&](const Batch& batch) {
            return std::all_of(batch.textures.begin(), batch.textures.begin() + batch.textureCount,
                               [&](const TexturePtr& texture) { return texture == pageTexture; });
        });
    };
    for (const float press : {1.f, 1.2f}) {
        large->setScale(press);
        shoot();
        EXPECT_TRUE(drawnFromThePage()) << press;
    }
    large->setScale(2.5f);
    shoot();
    EXPECT_FALSE(drawnFromThePage());
    EXPECT_EQ(pageTexture->residentBytes(), bytesAt(kPage, 0.5f, false));
    const Image alone = shot;

    large->removeFromParent();
    put(root, frameFromImage(art, kArtScale), {60, 60})->setScale(2.5f);
    shoot();
    int differing = 0;
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        const Color one = alone.at(pixel % kSide, pixel / kSide);
        const Color other = shot.at(pixel % kSide, pixel / kSide);
        differing += std::max({abs(one.r - other.r), abs(one.g - other.g), abs(one.b - other.b)}) > 1;
    }
    EXPECT_EQ(differing, 0);
    clearFrameCache();
}

// The textures that no screen holds are kept within a budget that holds as many pictures in any window: a window
// that makes its art at a half keeps a quarter of the bytes.
TEST_F(Drawing, AWindowThatMakesArtSmallerKeepsAsManyClosedTexturesAsOneThatMakesItWhole) {
    constexpr Rect kDesign{{}, {1136, 640}};
    constexpr std::size_t kEach = std::size_t{8} << 20;
    const TempFolder folder;
    std::weak_ptr<Texture> closed[2];
    for (int index = 0; index < 2; ++index) {
        const std::string path = folder / ("Closed" + std::to_string(index) + ".png");
        files::write(path, Image(2, 2, kRed).encodePng());
        const TexturePtr texture = frameNamed(path).texture;
        texture->setResidentBytes(kEach);
        trimTextures();
        closed[index] = texture;
    }
    const struct {
        PixelSize window;
        bool bothKept;
    } windows[] = {{{1920, 1080}, true}, {{1280, 720}, false}};
    for (const auto& [window, bothKept] : windows) {
        renderer.begin(kDesign, window);
        renderer.end();
        renderer.present();
        EXPECT_EQ(closed[0].expired(), !bothKept) << window.width;
        EXPECT_FALSE(closed[1].expired()) << window.width;
    }
    clearFrameCache();
}

// A closed screen's texture that the budget has no room for beside the new screen's goes before the new one is made,
// rather than stand beside it at the peak of memory.
TEST_F(Drawing, AClosedScreensTexturesMakeRoomBeforeTheNewOnesAreMade) {
    constexpr Rect kDesign{{}, {1136, 640}};
    constexpr PixelSize kWindow{1920, 1080};
    constexpr PixelSize kArt{1024, 1024};
    const TempFolder folder;
    const std::string path = folder / "Closed.png";
    files::write(path, Image(2, 2, kRed).encodePng());
    std::weak_ptr<Texture> closed = frameNamed(path).texture;
    closed.lock()->setResidentBytes(kTextureBudgetBytes - kArt.width * kArt.height);
    bool closedWhenMade = false;
    SpriteFrame picture = frameFromImage(Image(kArt.width, kArt.height, kRed), kArtScale);
    picture.texture =
        std::make_shared<Texture>(Texture::LevelLoader([&](float level) {
                                      closedWhenMade = closed.expired();
                                      return Texture::atLevel(Image(kArt.width, kArt.height, kRed), level);
                                  }),
                                  kArt, kArtScale);
    put(root, picture, {500, 300});
    renderer.begin(kDesign, kWindow);
    root.visit(renderer, {});
    renderer.end();
    renderer.present();
    EXPECT_TRUE(closed.expired());
    EXPECT_TRUE(closedWhenMade);
    clearFrameCache();
}

TEST_F(Drawing, ALabelShowsFillOutlineShadowAndGlyphsAddedLater) {
    useDebianFonts();
    auto* label = root.add<Label>("I", "Sans", 80);
    label->setPosition(50, 50);
    label->setTextColor(kRed);
    label->setOutline(kGreen, 4);
    label->setShadow(kBlue, {0, -10});
    expectShot({{50, 50, kRed}, {50, 80, kGreen}, {50, 12, kBlue}, {50, 90, kBlack}});
    label->setText("O");
    expectShot({{50, 50, kBlack}, {50, 74, kRed}});
}

TEST_F(Drawing, ALabelThatClipsToItsBoxShowsNothingOfTheTextBeyondIt) {
    useDebianFonts();
    std::string text;
    for (int word = 0; word < 60; ++word) text += "III ";
    auto* label = root.add<Label>(text, "Sans", 12);
    label->setPosition(50, 50);
    label->setBox({60, 10});
    label->setTextColor(kRed);
    const auto redRowsOutside = [&] {
        shoot();
        int rows = 0;
        for (int y = 0; y < kSide; ++y) {
            if (std::abs(y - 50) <= 10) continue;
            bool red = false;
            for (int x = 0; x < kSide; ++x) red = red || shot.at(x, y).r > 128;
            rows += red;
        }
        return rows;
    };
    EXPECT_GT(redRowsOutside(), 20);
    label->setClipsToBox();
    EXPECT_EQ(redRowsOutside(), 0);

    // Marks that combine with one letter stack past its line though the text fits the box.
    std::string marks = "x";
    for (int mark = 0; mark < 40; ++mark) marks += "\u0347";
    label->setText(marks);
    label->setFontSize(10);
    label->setBox({60, 14});
    label->setClipsToBox(false);
    EXPECT_GT(redRowsOutside(), 20);
    label->setClipsToBox();
    EXPECT_EQ(redRowsOutside(), 0);

    // A text that fits is not clipped, and so costs no batch of its own.
    label->setText("III");
    record(renderer, root);
    EXPECT_EQ(renderer.drawCalls(), 1);
}

// Each glyph is inked where its frame says, on the first page and on the next, and a glyph stays as it was drawn while
// later ones come to its page.
TEST_F(Drawing, EachGlyphShowsItsOwnInkOnWhicheverPageItStands) {
    useDebianFonts();
    const Font& font = *Font::named("Sans");
    GlyphAtlas atlas;
    const std::vector<GlyphRequest> glyphs = inkedGlyphs(font, kSmallGlyphPixels, 3);
    ASSERT_EQ(glyphs.size(), 3u);
    const SpriteFrame early = atlas.frame(font, glyphs[0]);
    expectGlyph(renderer, early, font.render(glyphs[0]));
    atlas.frame(font, {.glyph = glyphs[0].glyph, .pixelsPerEm = kLargeGlyphPixels});
    const SpriteFrame between = atlas.frame(font, glyphs[1]);
    const SpriteFrame next = fillPage(atlas, font, early.texture);
    const SpriteFrame late = atlas.frame(font, glyphs[2]);
    ASSERT_TRUE(next.texture && between.texture == early.texture && late.texture == next.texture);
    expectGlyph(renderer, late, font.render(glyphs[2]));
    expectGlyph(renderer, between, font.render(glyphs[1]));
    expectGlyph(renderer, early, font.render(glyphs[0]));
}

// Another renderer, as a window opened later has, makes a page from all its glyphs, not only those added since.
TEST_F(Drawing, APageOfGlyphsShowsThemAllToARendererThatMeetsItLate) {
    useDebianFonts();
    const Font& font = *Font::named("Sans");
    GlyphAtlas atlas;
    const std::vector<GlyphRequest> glyphs = inkedGlyphs(font, kSmallGlyphPixels, 2);
    ASSERT_EQ(glyphs.size(), 2u);
    const SpriteFrame early = atlas.frame(font, glyphs[0]);
    {
        Renderer earlier;
        expectGlyph(earlier, early, font.render(glyphs[0]));
    }
    const SpriteFrame late = atlas.frame(font, glyphs[1]);
    expectGlyph(renderer, early, font.render(glyphs[0]));
    expectGlyph(renderer, late, font.render(glyphs[1]));
}

}  // namespace
}  // namespace engine
