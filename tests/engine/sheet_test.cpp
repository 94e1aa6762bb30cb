#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <span>

#include "engine/gfx/animation.h"
#include "engine/gfx/frame_cache.h"
#include "engine/gfx/nine_slice.h"
#include "engine/gfx/paint.h"
#include "engine/gfx/progress.h"
#include "engine/gfx/resample.h"
#include "engine/gfx/sheet_format.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/missing.h"
#include "engine/scene/actions.h"
#include "support/engine_test.h"
#include "support/few_descriptors.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};

enum class Alpha { Opaque, Varied };

// A page of `size` whose frames, listed in `index` as Pan0.png and on, hold seeded noise, opaque or half to fully so.
Image framesOfNoise(SheetIndex& index, PixelSize size, std::span<const SheetFrame> frames, std::uint32_t seed,
                    Alpha alpha) {
    Image page(size.width, size.height);
    for (int f = 0; f < std::ssize(frames); ++f) {
        index.frames["Pan" + std::to_string(f) + ".png"] = frames[f];
        for (int y = frames[f].y; y < frames[f].y + frames[f].height; ++y) {
            for (int x = frames[f].x; x < frames[f].x + frames[f].width; ++x) {
                seed = seed * 1103515245 + 12345;
                page.at(x, y) = {static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 16),
                                 static_cast<std::uint8_t>(seed >> 24),
                                 static_cast<std::uint8_t>(alpha == Alpha::Opaque ? 255 : 128 + (seed >> 25))};
            }
        }
    }
    return page;
}

class Sheets : public EngineTest {
protected:
    Sheets() {
        index.pages = {{"Pans.pvr.ccz", 32, 16}};
        index.frames["Pan1.png"] = {.width = 8, .height = 8, .left = 2, .top = 4, .fullWidth = 20, .fullHeight = 16};
        index.frames["Pan2.png"] = {.x = 16, .y = 4, .width = 8, .height = 8, .fullWidth = 8, .fullHeight = 8};
        index.frames["Pan3.png"] = {.fullWidth = 40, .fullHeight = 40};
        for (int pixel = 0; pixel < 64; ++pixel) page.at(16 + pixel % 8, 4 + pixel / 8) = kRed;
        files::write(profile / "Pans.plist", encodeSheetIndex(index));
        files::write(profile / "Pans.pvr.ccz", encodeSheetPage(page));
    }
    ~Sheets() override { clearFrameCache(); }

    SheetIndex index;
    Image page{32, 16};
};

TEST_F(Sheets, FilesRoundTripAndDamageIsNoticed) {
    EXPECT_EQ(decodeSheetIndex(encodeSheetIndex(index)), index);
    const std::string bytes = encodeSheetPage(page);
    EXPECT_EQ(decodeSheetPage(bytes), page);
    EXPECT_FALSE(decodeSheetPage(bytes, {1, 2, 3, 4}));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_FALSE(decodeSheetPage(bytes.substr(0, at))) << at;
        std::string flipped = bytes;
        flipped[at] ^= 0x04;
        EXPECT_EQ(decodeSheetPage(flipped).value_or(page), page) << at;
    }

    for (const SheetFrame& stray : {SheetFrame{.x = 30, .width = 8, .height = 8}, SheetFrame{1, 0, 0, 8, 8}}) {
        SheetIndex damaged = index;
        damaged.frames["Stray.png"] = stray;
        EXPECT_FALSE(decodeSheetIndex(encodeSheetIndex(damaged)));
    }
    index.pages[0].file = "../Elsewhere.pvr.ccz";
    EXPECT_FALSE(decodeSheetIndex(encodeSheetIndex(index)));
}

TEST_F(Sheets, ImagesRoundTripAndCutFilesGiveNothing) {
    EXPECT_EQ(Image::decode(page.encodePng()), page);
    ASSERT_TRUE(Image(16, 8, kRed).save(profile / "Photo.jpg"));
    const auto photo = Image::load(profile / "Photo.jpg");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->size(), (PixelSize{16, 8}));
    EXPECT_NEAR(photo->at(3, 3).r, 255, 3);
    for (const std::string& bytes : {page.encodePng(), page.encodeJpeg(), std::string()}) {
        EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() / 2)));
    }
}

// Pages baked and downloaded earlier must go on reading as they were written: these bytes were written by the baker,
// with a page whose packed bytes end in a part of a word.
TEST_F(Sheets, APageWrittenEarlierReadsAsItWasWritten) {
    using namespace std::string_view_literals;
    constexpr std::string_view kWritten =
        "\x53\x4b\x54\x58\x02\x00\x00\x00\x02\x00\x00\x00\x0b\xf7\x7d\xca\x43\x41\xe4\x4b\x21\x6b\x34\x2a"
        "\xe2\x71\xe5\x87\x77\x50\x83\x22\xd6\xd3\x0c\x5d\xe1\x13\x68\x6d\xaf"sv;
    const TextureKey key{0x12345678, 0x9abcdef0, 0x0fedcba9, 0x87654321};
    Image written(2, 2);
    written.at(0, 0) = {0, 128, 0, 255};
    written.at(1, 0) = {40, 128, 0, 255};
    written.at(1, 1) = {0, 0, 30, 20};
    EXPECT_EQ(decodeSheetPage(kWritten, key), written);
    EXPECT_EQ(encodeSheetPage(written, key), kWritten);
}

TEST_F(Sheets, AHalvedImageAveragesEachPremultipliedSquareAndKeepsAnOddEdge) {
    // Transparent green, which must not bleed into its neighbours.
    Image image(3, 3, {0, 255, 0, 0});
    image.at(0, 0) = {200, 100, 0, 255};
    image.at(1, 0) = {100, 100, 0, 255};
    image.at(2, 2) = {40, 80, 120, 160};
    const Image half = image.halvedAndPremultiplied();
    ASSERT_EQ(half.size(), (PixelSize{2, 2}));
    EXPECT_EQ(half.at(0, 0), (Color{75, 50, 0, 128}));
    EXPECT_EQ(half.at(1, 0), (Color{0, 0, 0, 0}));
    // The last column and row stand for themselves twice.
    EXPECT_EQ(half.at(1, 1), (Color{25, 50, 75, 160}));
    EXPECT_EQ(Image(1, 1, kRed).halvedAndPremultiplied(), Image(1, 1, kRed));
}

// Wide rows go several pixels at a time, with short cuts where all four of a square are opaque or all clear, so
// squares of every kind, sums at the edge of rounding and odd edges are all checked against each pixel worked out on
// its own.
TEST_F(Sheets, HalvingMipmappingAndPremultiplyingWideRowsGiveEachPixelItsOwnValue) {
    std::uint32_t seed = 7;
    const auto next = [&] { return static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24); };
    for (const PixelSize size : {PixelSize{64, 64}, PixelSize{37, 5}, PixelSize{9, 3}}) {
        Image image(size.width, size.height);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // Each block of four by two takes the next pattern of its eight pixels: opaque or clear, or of any
                // alpha.
                const int block = y / 2 * (size.width / 4 + 1) + x / 4;
                const int pixel = x % 4 + 4 * (y % 2);
                const std::uint8_t base = block & 256 ? 255 : 0;
                image.at(x, y) = {next(), next(), next(), block >> pixel & 1 ? next() : base};
            }
        }
        const auto at = [&](int x, int y) {
            return image.at(std::min(x, size.width - 1), std::min(y, size.height - 1));
        };
        Image premultiplied = image;
        premultiplied.premultiply();
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const Color pixel = image.at(x, y);
                ASSERT_EQ(premultiplied.at(x, y), modulate(pixel, {pixel.a, pixel.a, pixel.a, 255}))
                    << size.width << "x" << size.height << " at " << x << "," << y;
            }
        }
        const Image half = image.halvedAndPremultiplied();
        const Image level = image.mipmapped();
        for (int y = 0; y < half.height(); ++y) {
            for (int x = 0; x < half.width(); ++x) {
                const Color four[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                      at(2 * x + 1, 2 * y + 1)};
                int alphas = 0, sums[3] = {}, plain[4] = {};
                for (const Color& pixel : four) {
                    alphas += pixel.a;
                    const int channels[] = {pixel.r, pixel.g, pixel.b, pixel.a};
                    for (int c = 0; c < 3; ++c) sums[c] += channels[c] * pixel.a;
                    for (int c = 0; c < 4; ++c) plain[c] += channels[c];
                }
                const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
                ASSERT_EQ(half.at(x, y), (Color{byte((sums[0] + 510) / 1020), byte((sums[1] + 510) / 1020),
                                                byte((sums[2] + 510) / 1020), byte((alphas + 2) / 4)}))
                    << size.width << "x" << size.height << " at " << x << "," << y;
                if (x < level.width() && y < level.height()) {
                    ASSERT_EQ(level.at(x, y), (Color{byte((plain[0] + 2) / 4), byte((plain[1] + 2) / 4),
                                                     byte((plain[2] + 2) / 4), byte((plain[3] + 2) / 4)}))
                        << size.width << "x" << size.height << " at " << x << "," << y;
                }
            }
        }
    }
}

// A PNG of `image`'s pixels, RGB ones leaving alpha out, with what else the case asks for.
struct PngKind {
    const char* name;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int interlace = PNG_INTERLACE_NONE;
    png_fixed_point gamma = 0;
    bool transparentBlack = false;
    std::size_t compressedText = 0;  // Letters of compressed text, before the rows and after them.
};

std::string pngOf(const Image& image, const PngKind& kind) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp png, png_bytep data, std::size_t count) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
        },
        nullptr);
    png_set_IHDR(png, info, image.width(), image.height(), 8, kind.colorType, kind.interlace, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (kind.gamma) png_set_gAMA_fixed(png, info, kind.gamma);
    png_color_16 black{};
    if (kind.transparentBlack) png_set_tRNS(png, info, nullptr, 0, &black);
    std::string letters(kind.compressedText, 'a');
    png_text text{.compression = PNG_TEXT_COMPRESSION_zTXt,
                  .key = const_cast<char*>("Comment"),
                  .text = letters.data(),
                  .text_length = letters.size()};
    if (kind.compressedText) png_set_text(png, info, &text, 1);
    png_write_info(png, info);
    if (kind.colorType == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0, PNG_FILLER_AFTER);
    // Grey takes the red of each pixel.
    std::vector<png_byte> grey;
    for (int pixel = 0; pixel < image.width() * image.height(); ++pixel) grey.push_back(image.bytes()[4 * pixel]);
    std::vector<png_bytep> rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.push_back(kind.colorType == PNG_COLOR_TYPE_GRAY
                           ? &grey[y * image.width()]
                           : const_cast<png_bytep>(&image.bytes()[y * image.width() * 4]));
    }
    png_write_image(png, rows.data());
    if (kind.compressedText) png_set_text(png, info, &text, 1);
    png_write_end(png, kind.compressedText ? info : nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Decoding straight to the half reads some PNGs two rows at a time and leaves the rest to the whole decoder; either
// way it gives the whole picture halved. Colours that another gamma or a transparent colour would change show it.
TEST_F(Sheets, APictureDecodedStraightToItsHalfOrItsPartIsWhatTheWholeGives) {
    Image image(7, 5);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.at(x, y) = {static_cast<std::uint8_t>(37 * x), static_cast<std::uint8_t>(53 * y),
                              static_cast<std::uint8_t>(x * y * 9), static_cast<std::uint8_t>(255 - 30 * x)};
        }
    }
    image.at(3, 4) = {0, 0, 0, 255};
    const PngKind kinds[] = {
        {.name = "RGBA as the baker writes it"},
        {.name = "RGB", .colorType = PNG_COLOR_TYPE_RGB},
        {.name = "RGB with a transparent colour", .colorType = PNG_COLOR_TYPE_RGB, .transparentBlack = true},
        {.name = "interlaced", .interlace = PNG_INTERLACE_ADAM7},
        {.name = "linear gamma", .gamma = PNG_FP_1},
        {.name = "sRGB gamma", .gamma = 45455},
        {.name = "grey", .colorType = PNG_COLOR_TYPE_GRAY}};
    for (const PngKind& kind : kinds) {
        const std::string bytes = pngOf(image, kind);
        const auto whole = Image::decode(bytes);
        const auto half = Image::decodeHalvedAndPremultiplied(bytes);
        ASSERT_TRUE(whole && half) << kind.name;
        EXPECT_EQ(*half, whole->halvedAndPremultiplied()) << kind.name;
        EXPECT_EQ(Image::decodeResampled(bytes, {4, 3}), Resampler::resampled(*whole, {4, 3})) << kind.name;
        EXPECT_EQ(Image::decodePart(bytes, {2, 1, 6, 5}), whole->part(2, 1, 4, 4)) << kind.name;
        for (const PixelBox box : {PixelBox{0, 0, 2, 2}, PixelBox{1, 1, 4, 3}, PixelBox{3, 0, 4, 1}}) {
            EXPECT_EQ(Image::decodeHalvedPart(bytes, box), half->part(box.left, box.top, box.width(), box.height()))
                << kind.name << " at " << box.left << ", " << box.top;
        }
    }
    EXPECT_FALSE(Image::decodeHalvedPart(image.encodePng(), {2, 1, 5, 3})) << "beyond the half";
    for (const PixelBox outside : {PixelBox{4, 0, 8, 5}, PixelBox{0, 3, 7, 6}, PixelBox{-1, 0, 3, 3}, PixelBox{}}) {
        EXPECT_FALSE(Image::decodePart(image.encodePng(), outside)) << outside.left << ", " << outside.top;
    }
    const std::string plain = image.encodePng();
    EXPECT_EQ(Image::decodeHalvedAndPremultiplied(plain), image.halvedAndPremultiplied());
    for (const std::size_t cut : {plain.size() - 5, plain.size() / 2, std::size_t{40}}) {
        const auto whole = Image::decode(plain.substr(0, cut));
        EXPECT_EQ(Image::decodeHalvedAndPremultiplied(plain.substr(0, cut)),
                  whole ? std::optional(whole->halvedAndPremultiplied()) : std::nullopt)
            << "cut at " << cut;
        EXPECT_EQ(Image::decodePart(plain.substr(0, cut), {0, 0, 3, 2}),
                  whole ? std::optional(whole->part(0, 0, 3, 2)) : std::nullopt)
            << "cut at " << cut;
    }
    // Read by rows, a picture's damage is found by its chunk's CRC alone, wherever in the compressed bytes it lies.
    const std::size_t data = plain.find("IDAT") + 4;
    const std::size_t length =
        static_cast<std::uint8_t>(plain[data - 6]) << 8 | static_cast<std::uint8_t>(plain[data - 5]);
    for (std::size_t at = data; at < data + length; ++at) {
        std::string flipped = plain;
        flipped[at] ^= 0x10;
        EXPECT_FALSE(Image::decodeHalvedAndPremultiplied(flipped)) << "flipped at " << at - data;
        EXPECT_FALSE(Image::decodePart(flipped, {0, 0, 3, 2})) << "flipped at " << at - data;
        EXPECT_FALSE(Image::decodeResampled(flipped, {4, 3})) << "flipped at " << at - data;
    }
}

std::uint32_t wordAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t index) { return std::uint32_t{static_cast<std::uint8_t>(bytes[at + index])}; };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::string bigEndian(std::uint32_t word) {
    return {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
            static_cast<char>(word)};
}

// The PNG with the stream of its rows going on with `zeros` more zero bytes, all in one IDAT chunk.
std::string goingOnPastItsRows(const std::string& png, std::size_t zeros) {
    constexpr std::size_t kSignatureBytes = 8;
    std::string before, compressed, after;
    for (std::size_t at = kSignatureBytes; at < png.size();) {
        const std::size_t length = wordAt(png, at);
        if (png.compare(at + 4, 4, "IDAT") == 0) {
            compressed += png.substr(at + 8, length);
        } else {
            (compressed.empty() ? before : after) += png.substr(at, 12 + length);
        }
        at += 12 + length;
    }
    std::string stream(1 << 20, '\0');
    uLongf rowBytes = stream.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(stream.data()), &rowBytes,
                         reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
              Z_OK);
    stream.resize(rowBytes);
    z_stream deflating{};
    deflateInit2(&deflating, 9, Z_DEFLATED, 15, 9, Z_RLE);
    std::string data;
    std::vector<Bytef> out(1 << 16);
    const std::string piece(1 << 20, '\0');
    const auto add = [&](std::string_view in, int flush) {
        deflating.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        deflating.avail_in = in.size();
        do {
            deflating.next_out = out.data();
            deflating.avail_out = out.size();
            deflate(&deflating, flush);
            data.append(reinterpret_cast<const char*>(out.data()), out.size() - deflating.avail_out);
        } while (deflating.avail_out == 0);
    };
    add(stream, Z_NO_FLUSH);
    for (std::size_t left = zeros; left > 0; left -= std::min(left, piece.size())) {
        add(std::string_view(piece).substr(0, std::min(left, piece.size())), Z_NO_FLUSH);
    }
    add({}, Z_FINISH);
    deflateEnd(&deflating);
    const std::string chunk = "IDAT" + data;
    return png.substr(0, kSignatureBytes) + before + bigEndian(data.size()) + chunk +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size())) + after;
}

// libpng inflates all that a stream holds past its rows before it gives the last row: a backdrop whose stream went on
// with gigabytes of zeros held its kitchen for seconds. Past the few bytes that an encoder may leave, it is damage,
// found by the readers by rows and by the whole decoder alike.
TEST_F(Sheets, APictureWhoseStreamGoesOnPastItsRowsIsDamaged) {
    Image image(16, 9);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = {static_cast<std::uint8_t>(15 * x), 40, 200, 255};
    }
    for (const PngKind& kind : {PngKind{.name = "RGBA"}, PngKind{.name = "grey", .colorType = PNG_COLOR_TYPE_GRAY}}) {
        const std::string png = pngOf(image, kind);
        const auto whole = Image::decode(png);
        ASSERT_TRUE(whole) << kind.name;
        EXPECT_EQ(Image::decode(goingOnPastItsRows(png, 1 << 10)), whole) << kind.name;
        // 64 MB of zeros in 62 kB.
        const std::string endless = goingOnPastItsRows(png, 64 << 20);
        EXPECT_FALSE(Image::decode(endless)) << kind.name;
        EXPECT_FALSE(Image::decodeHalvedAndPremultiplied(endless)) << kind.name;
        EXPECT_FALSE(Image::decodeResampled(endless, {4, 3})) << kind.name;
        EXPECT_FALSE(Image::decodePart(endless, {0, 0, 3, 2})) << kind.name;
        EXPECT_FALSE(Image::decodeHalvedPart(endless, {0, 0, 2, 2})) << kind.name;
    }
}

// libpng inflates compressed text whole, up to megabytes a chunk and for each chunk a file holds, whatever the
// picture. Both decoders pass it by unread and give the picture as it is.
TEST_F(Sheets, APicturesCompressedTextIsPassedByAndThePictureRead) {
    Image image(16, 9);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = {static_cast<std::uint8_t>(15 * x), 40, 200, 255};
    }
    for (PngKind kind : {PngKind{.name = "RGBA"}, PngKind{.name = "grey", .colorType = PNG_COLOR_TYPE_GRAY}}) {
        const auto plain = Image::decode(pngOf(image, kind));
        ASSERT_TRUE(plain) << kind.name;
        kind.compressedText = 4 << 20;
        const std::string texted = pngOf(image, kind);
        ASSERT_LT(texted.size(), 64u << 10) << kind.name;
        EXPECT_EQ(Image::measure(texted), plain->size()) << kind.name;
        EXPECT_EQ(Image::decode(texted), plain) << kind.name;
        EXPECT_EQ(Image::decodeHalvedAndPremultiplied(texted), plain->halvedAndPremultiplied()) << kind.name;
        EXPECT_EQ(Image::decodePart(texted, {0, 0, 3, 2}), plain->part(0, 0, 3, 2)) << kind.name;
    }
}

TEST_F(Sheets, MipmapLevelsRoundDownToOnePixel) {
    const struct {
        PixelSize from, to;
    } cases[] = {{{4, 4}, {2, 2}}, {{3, 3}, {1, 1}}, {{1, 5}, {1, 2}}, {{1, 1}, {1, 1}}};
    for (const auto& [from, to] : cases) EXPECT_EQ(Image(from.width, from.height).mipmapped().size(), to);
    Image image(3, 2, kRed);
    image.at(1, 1) = {0, 0, 0, 0};
    EXPECT_EQ(image.mipmapped().at(0, 0), (Color{191, 0, 0, 191}));
}

TEST_F(Sheets, FramesAreInPointsAndComeBeforeLooseFiles) {
    Image(60, 30).save(profile / "Pan1.png");
    EXPECT_EQ(frameNamed("Pan1.png").size, Size(30, 15));
    ASSERT_TRUE(addSheet("Pans.plist"));
    EXPECT_EQ(frameNamed("Pan1.png").size, Size(10, 8));
    EXPECT_EQ(frameNamed("Pan1.png").trimmed, (Rect{{1, 2}, {4, 4}}));
    EXPECT_EQ(frameNamed("Pan3.png").size, Size(20, 20));

    removeSheet("Pans.plist");
    Image(10, 10).save(profile / "Pan1.png");
    forgetPicture("Pan1.png");
    EXPECT_EQ(frameNamed("Pan1.png").size, Size(5, 5));
}

TEST_F(Sheets, MissingAndDamagedFilesFallBack) {
    clearMissingAssets();
    files::write(profile / "Torn.plist", encodeSheetIndex(index).substr(0, 300));
    EXPECT_FALSE(addSheet("Torn.plist"));
    files::write(profile / "Pans.pvr.ccz", "rubbish");
    ASSERT_TRUE(addSheet("Pans.plist"));

    Sprite pan("Pan1.png");
    EXPECT_FALSE(pan.frame().texture->load().empty());
    EXPECT_FALSE(pan.setPicture("Nowhere.png"));
    EXPECT_EQ(pan.pictureName(), "Pan1.png");
    EXPECT_EQ(missingAssets(), (std::vector<MissingAsset>{{"picture", "Nowhere.png"}}));
}

// A picture or a sheet that the system has too few descriptors to open is neither damaged nor missing: nothing is kept
// of the failure, and it is read at the next asking.
TEST_F(Sheets, ArtThatCannotBeOpenedNowIsReadAtTheNextAsking) {
    clearMissingAssets();
    ASSERT_TRUE(Image(60, 30).save(profile / "Loose.png"));
    testing::internal::CaptureStderr();
    bool sheetAdded = true;
    int sheetFailure = 0;
    {
        const FewDescriptors none(0);
        EXPECT_FALSE(frameNamed("Loose.png").texture);
        sheetAdded = addSheet("Pans.plist");
        sheetFailure = errno;
    }
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sheetAdded);
    EXPECT_TRUE(files::isShortage(sheetFailure)) << std::strerror(sheetFailure);
    EXPECT_EQ(logged.find("Damaged"), std::string::npos) << logged;
    EXPECT_TRUE(missingAssets().empty());
    EXPECT_EQ(frameNamed("Loose.png").size, Size(30, 15));
    EXPECT_TRUE(addSheet("Pans.plist"));
}

TEST_F(Sheets, APictureLongerThanAnyArtIsDamagedBeforeItIsDecoded) {
    const Image longest(kLongestArtSide, 1);
    const Image longer(1, kLongestArtSide + 1);
    ASSERT_TRUE(longest.save(profile / "Longest.png") && longer.save(profile / "Longer.png"));
    EXPECT_TRUE(findFrame("Longest.png"));
    EXPECT_FALSE(findFrame("Longer.png"));

    files::write(profile / "Pans.pvr.ccz", encodeSheetPage(longer));
    ASSERT_TRUE(addSheet("Pans.plist"));
    EXPECT_EQ(frameNamed("Pan1.png").texture->load().size(), (PixelSize{1, 1})) << "the stand-in for damage";
}

TEST_F(Sheets, OnlyFullBleedEdgesAreExtended) {
    page.at(7, 0) = kRed;
    files::write(profile / "Pans.pvr.ccz", encodeSheetPage(page));
    addSheet("Pans.plist");
    const Image loaded = frameNamed("Pan2.png").texture->load();
    EXPECT_EQ(loaded.at(14, 2), kRed);
    EXPECT_EQ(loaded.at(25, 13), kRed);
    EXPECT_EQ(loaded.at(26, 8).a, 0);
    EXPECT_EQ(loaded.at(8, 0).a, 0);
}

// A page made smaller is read in bands of rows; pictures whose extended edges reach across the bands' seams, an odd
// height and a lower level must come out as extending the whole page and halving it would make them.
TEST_F(Sheets, APageMadeSmallerIsTheWholePageExtendedAndHalved) {
    constexpr PixelSize kPage{37, 151};
    index.pages = {{"Pans.pvr.ccz", kPage.width, kPage.height}};
    index.frames.clear();
    const SheetFrame frames[] = {
        {.x = 2, .y = 2, .width = 9, .height = 60, .fullWidth = 9, .fullHeight = 60},      // bottom edge at 61
        {.x = 15, .y = 66, .width = 7, .height = 58, .fullWidth = 7, .fullHeight = 58},    // top edge over row 64
        {.x = 26, .y = 10, .width = 9, .height = 54, .fullWidth = 9, .fullHeight = 54},    // bottom edge over row 64
        {.x = 2, .y = 128, .width = 11, .height = 20, .fullWidth = 11, .fullHeight = 20},  // on the last seam
        {.x = 26, .y = 130, .width = 8, .height = 20, .left = 1, .fullWidth = 9, .fullHeight = 21},  // trimmed
    };
    const Image whole = framesOfNoise(index, kPage, frames, 7, Alpha::Opaque);
    files::write(profile / "Pans.plist", encodeSheetIndex(index));
    files::write(profile / "Pans.pvr.ccz", encodeSheetPage(whole));
    ASSERT_TRUE(addSheet("Pans.plist"));
    const TexturePtr texture = frameNamed("Pan0.png").texture;
    // Opaque or clear, the whole page is the same premultiplied or straight.
    const Image extended = texture->load(1);
    EXPECT_EQ(extended.at(5, 62), extended.at(5, 61));
    EXPECT_EQ(texture->load(0.5f), extended.halvedAndPremultiplied());
    EXPECT_EQ(texture->load(0.25f), extended.halvedAndPremultiplied().mipmapped());

    const std::string bytes = encodeSheetPage(whole);
    for (const std::size_t cut : {bytes.size() - 1, bytes.size() / 2}) {
        files::write(profile / "Pans.pvr.ccz", bytes.substr(0, cut));
        EXPECT_EQ(texture->load(0.5f).size(), (PixelSize{1, 1})) << "the stand-in for damage, cut at " << cut;
    }
    files::write(profile / "Pans.pvr.ccz", bytes + "more");
    EXPECT_EQ(texture->load(0.5f).size(), (PixelSize{1, 1})) << "what follows the page is damage too";
}

// A part of a page, read alone, is what the page extended holds of it at that level: at the full size and at a half,
// read a part at a time, for boxes at the page's corner, across a seam of bands and frames, at its odd edges and
// beside a frame whose extended edge alone reaches in; at other levels, cut from the whole. A page cut short stands in
// as damage.
TEST_F(Sheets, APartOfAPageIsWhatTheWholePageHoldsOfIt) {
    constexpr PixelSize kPage{37, 151};
    index.pages = {{"Pans.pvr.ccz", kPage.width, kPage.height}};
    index.frames.clear();
    const SheetFrame frames[] = {
        {.x = 2, .y = 2, .width = 9, .height = 60, .fullWidth = 9, .fullHeight = 60},
        {.x = 15, .y = 66, .width = 7, .height = 58, .fullWidth = 7, .fullHeight = 58},
        {.x = 26, .y = 10, .width = 9, .height = 54, .fullWidth = 9, .fullHeight = 54},
        {.x = 25, .y = 130, .width = 12, .height = 21, .fullWidth = 12, .fullHeight = 21},
    };
    const Image whole = framesOfNoise(index, kPage, frames, 5, Alpha::Varied);
    const std::string bytes = encodeSheetPage(whole);
    files::write(profile / "Pans.plist", encodeSheetIndex(index));
    files::write(profile / "Pans.pvr.ccz", bytes);
    ASSERT_TRUE(addSheet("Pans.plist"));
    const TexturePtr texture = frameNamed("Pan0.png").texture;
    const struct {
        float level;
        PixelBox box;
    } parts[] = {
        {1, {0, 0, 8, 20}},      {1, {10, 50, 30, 80}},   {1, {20, 120, 37, 151}},    {1, {0, 0, 37, 151}},
        {1, {11, 0, 14, 40}},    {0.5f, {0, 0, 4, 10}},   {0.5f, {5, 25, 15, 40}},    {0.5f, {10, 60, 19, 76}},
        {0.5f, {1, 31, 18, 33}}, {0.25f, {2, 10, 9, 30}}, {0.5625f, {3, 20, 21, 85}},
    };
    for (const auto& [level, box] : parts) {
        const Image made = texture->load(level);
        EXPECT_EQ(texture->loadPart(level, box), made.part(box.left, box.top, box.width(), box.height()))
            << level << " at " << box.left << ", " << box.top;
    }
    files::write(profile / "Pans.pvr.ccz", bytes.substr(0, bytes.size() - 1));
    for (const float level : {1.f, 0.5f}) {
        EXPECT_EQ(texture->loadPart(level, {0, 0, 8, 20}).size(), (PixelSize{1, 1})) << "the stand-in at " << level;
    }
}

// A page made at a level between a half and one is resampled frame by frame: each texel that stands for a point of a
// frame, or of the padding around it, is made of that frame alone with its edges extended, so that frames side by side
// show nothing of each other, on rows of every band of the page. A cut page is damage here too.
TEST_F(Sheets, APageResampledKeepsEachFrameToItself) {
    constexpr PixelSize kPage{40, 150};
    constexpr Color kBlue{0, 0, 255};
    index.pages = {{"Pans.pvr.ccz", kPage.width, kPage.height}};
    index.frames.clear();
    index.frames["Red.png"] = {.x = 2, .y = 2, .width = 16, .height = 140, .fullWidth = 16, .fullHeight = 140};
    index.frames["Blue.png"] = {.x = 22, .y = 2, .width = 16, .height = 140, .fullWidth = 16, .fullHeight = 140};
    Image whole(kPage.width, kPage.height);
    for (int y = 2; y < 142; ++y) {
        for (int x = 2; x < 18; ++x) whole.at(x, y) = kRed;
        for (int x = 22; x < 38; ++x) whole.at(x, y) = kBlue;
    }
    const std::string bytes = encodeSheetPage(whole);
    files::write(profile / "Pans.plist", encodeSheetIndex(index));
    files::write(profile / "Pans.pvr.ccz", bytes);
    ASSERT_TRUE(addSheet("Pans.plist"));
    const TexturePtr texture = frameNamed("Red.png").texture;
    const Image made = texture->load(0.5625f);
    ASSERT_EQ(made.size(), (PixelSize{23, 85}));
    // The source pixel under a texel's centre, and whether it lies in a frame with the two pixels around it.
    const auto under = [](int texel, int source, int target) { return (2 * texel + 1) * source / (2 * target); };
    for (int y = 0; y < made.height(); ++y) {
        const int row = under(y, kPage.height, made.height());
        if (row >= 144) continue;
        for (int x = 0; x < made.width(); ++x) {
            const int column = under(x, kPage.width, made.width());
            EXPECT_EQ(made.at(x, y), column < 20 ? kRed : kBlue) << x << "," << y;
        }
    }
    files::write(profile / "Pans.pvr.ccz", bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(texture->load(0.5625f).size(), (PixelSize{1, 1})) << "the stand-in for damage";
}

// A picture given a texture of its own holds what the whole page extended holds of it and of the padding around it:
// a picture at the page's corner, whose padding the page cuts off, one inside, and one trimmed at its page's edge,
// whose edges are not extended. The page is read whole all the same, and a page cut short stands in as damage.
TEST_F(Sheets, APictureOnATextureOfItsOwnIsWhatItsPageHoldsOfIt) {
    constexpr PixelSize kPage{60, 300};
    index.pages = {{"Pans.pvr.ccz", kPage.width, kPage.height}};
    index.frames.clear();
    const SheetFrame frames[] = {
        {.x = 0, .y = 0, .width = 12, .height = 70, .fullWidth = 12, .fullHeight = 70},
        {.x = 20, .y = 10, .width = 15, .height = 66, .fullWidth = 15, .fullHeight = 66},
        {.x = 40, .y = 5, .width = 20, .height = 85, .left = 1, .top = 1, .fullWidth = 22, .fullHeight = 87},
    };
    const Image whole = framesOfNoise(index, kPage, frames, 11, Alpha::Varied);
    const std::string bytes = encodeSheetPage(whole);
    files::write(profile / "Pans.plist", encodeSheetIndex(index));
    files::write(profile / "Pans.pvr.ccz", bytes);
    ASSERT_TRUE(addSheet("Pans.plist"));
    const TexturePtr page = frameNamed("Pan0.png").texture;
    const Image extended = page->load(1);
    const PixelBox padded[] = {{0, 0, 14, 72}, {18, 8, 37, 78}, {38, 3, 60, 92}};
    for (int f = 0; f < std::ssize(frames); ++f) {
        const SheetFrame& frame = frames[f];
        const Texture::Cut* cut = page->cut({frame.x, frame.y, frame.x + frame.width, frame.y + frame.height});
        ASSERT_TRUE(cut) << f;
        EXPECT_EQ(cut->box, padded[f]) << f;
        const PixelBox box = cut->box;
        EXPECT_EQ(cut->texture->pixels(), (PixelSize{box.width(), box.height()}));
        EXPECT_EQ(cut->texture->load(1), extended.part(box.left, box.top, box.width(), box.height())) << f;
        EXPECT_EQ(cut->texture->load(0.5f).size(), (PixelSize{(box.width() + 1) / 2, (box.height() + 1) / 2}));
    }
    EXPECT_EQ(page->cut({0, 0, 12, 70})->texture, page->cut({0, 0, 12, 70})->texture) << "made once";
    EXPECT_FALSE(page->cut({0, 0, 12, 69})) << "no picture of the page";
    EXPECT_FALSE(frameNamed("Pan0.png").texture->cut({0, 0, 12, 69})) << "asked again";

    files::write(profile / "Pans.pvr.ccz", bytes.substr(0, bytes.size() - 1));
    const Texture::Cut* cut = page->cut({20, 10, 35, 76});
    EXPECT_EQ(cut->texture->load(1).size(), (PixelSize{1, 1})) << "the stand-in for damage";
}

// A page gives so many of its pictures textures of their own, and no more than a quarter of its pixels: past that,
// making the page larger costs less. A loose picture gives none.
TEST_F(Sheets, APageGivesOnlyAFewOfItsPixelsToPicturesOfTheirOwn) {
    constexpr PixelSize kPage{64, 64};
    index.pages = {{"Pans.pvr.ccz", kPage.width, kPage.height}};
    index.frames.clear();
    for (int f = 0; f < 6; ++f) {
        index.frames["Pan" + std::to_string(f) + ".png"] = {
            .x = 2 + 10 * f, .y = 2, .width = 6, .height = 6, .fullWidth = 6, .fullHeight = 6};
    }
    index.frames["Large.png"] = {.x = 2, .y = 12, .width = 36, .height = 30, .fullWidth = 36, .fullHeight = 30};
    index.frames["Fits.png"] = {.x = 42, .y = 12, .width = 12, .height = 30, .fullWidth = 12, .fullHeight = 30};
    files::write(profile / "Pans.plist", encodeSheetIndex(index));
    files::write(profile / "Pans.pvr.ccz", encodeSheetPage(Image(kPage.width, kPage.height, kRed)));
    ASSERT_TRUE(addSheet("Pans.plist"));
    const TexturePtr page = frameNamed("Pan0.png").texture;
    const auto boxOf = [](std::string_view name) {
        const SpriteFrame frame = frameNamed(name);
        const PixelSize page = frame.texture->pixels();
        const auto at = [](float uv, int side) { return static_cast<int>(std::lround(uv * side)); };
        return PixelBox{at(frame.uvBottomLeft.x, page.width), at(frame.uvTopRight.y, page.height),
                        at(frame.uvTopRight.x, page.width), at(frame.uvBottomLeft.y, page.height)};
    };
    EXPECT_FALSE(page->cut(boxOf("Large.png"))) << "more than a quarter of the page alone";
    EXPECT_TRUE(page->cut(boxOf("Fits.png")));
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(page->cut(boxOf("Pan" + std::to_string(f) + ".png"))) << f;
    EXPECT_FALSE(page->cut(boxOf("Pan3.png"))) << "a fifth picture";
    EXPECT_TRUE(page->cut(boxOf("Pan0.png"))) << "one given before";

    files::write(profile / "Loose.png", Image(4, 4, kRed).encodePng());
    EXPECT_FALSE(frameNamed("Loose.png").texture->cutsPictures());
}

TEST_F(Sheets, ATextureLivesAsLongAsASpriteHoldsIt) {
    addSheet("Pans.plist");
    auto pan = make<Sprite>("Pan1.png");
    const std::weak_ptr<Texture> texture = pan->frame().texture;
    pan->frame().texture->setResidentBytes(100);
    trimTextures(0);
    EXPECT_EQ(frameNamed("Pan2.png").texture, texture.lock());

    pan.reset();
    trimTextures(100);
    EXPECT_FALSE(texture.expired());
    trimTextures(99);
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(frameNamed("Pan2.png").texture);
}

// The GPU's copies are stood in for by the bytes it would report.
TEST_F(Sheets, PastTheBudgetTheTexturesHeldLongestAgoGoFirstAndThoseHeldStay) {
    constexpr std::size_t kEach = 1000;
    for (const char* name : {"Open.png", "Old.png", "Recent.png", "Undrawn.png"}) {
        files::write(profile / name, Image(2, 2, kRed).encodePng());
    }
    const auto drawn = [&](const char* name) {
        auto texture = frameNamed(name).texture;
        texture->setResidentBytes(kEach);
        return texture;
    };
    const TexturePtr open = drawn("Open.png");
    TexturePtr old = drawn("Old.png");
    TexturePtr recent = drawn("Recent.png");
    const std::weak_ptr<Texture> undrawn = frameNamed("Undrawn.png").texture;
    const std::weak_ptr<Texture> oldSeen = old;
    const std::weak_ptr<Texture> recentSeen = recent;
    trimTextures();
    old.reset();
    trimTextures();
    recent.reset();

    // Under the budget the closed screens' textures stay, for a popup opened again; a texture not on the GPU costs
    // nothing to make again and goes at once.
    trimTextures(3 * kEach);
    EXPECT_FALSE(oldSeen.expired());
    EXPECT_FALSE(recentSeen.expired());
    EXPECT_TRUE(undrawn.expired());
    trimTextures(2 * kEach);
    EXPECT_TRUE(oldSeen.expired());
    EXPECT_FALSE(recentSeen.expired());
    EXPECT_EQ(frameNamed("Recent.png").texture, recentSeen.lock());
    trimTextures(0);
    EXPECT_TRUE(recentSeen.expired());
    EXPECT_EQ(frameNamed("Open.png").texture, open);
}

TEST_F(Sheets, AnimationShowsEachFrameAndMayRestoreTheFirst) {
    addSheet("Pans.plist");
    Node* root = show();
    auto* looping = root->add<Sprite>("Pan3.png");
    auto* restoring = root->add<Sprite>("Pan3.png");
    Animation sizzle = Animation::numbered("Pan", 2, 1, 0.5f);
    looping->run(forever(animate(sizzle)));
    sizzle.restoresFrame = true;
    restoring->run(animate(sizzle));

    runSeconds(0.25);
    for (const char* expected : {"Pan2.png", "Pan1.png", "Pan2.png"}) {
        EXPECT_EQ(looping->pictureName(), expected);
        runSeconds(0.5);
    }
    EXPECT_EQ(restoring->pictureName(), "Pan3.png");
    EXPECT_FALSE(restoring->isActing());
}

TEST_F(Sheets, ProgressRunsFromWhereItStandsAndStaysInRange) {
    auto* bar = show()->add<Progress>(SpriteFrame{});
    bar->setPercentage(20);
    bar->run(progressTo(1, 60));
    runSeconds(0.5);
    EXPECT_NEAR(bar->percentage(), 40, 1);
    runSeconds(0.6);
    EXPECT_EQ(bar->percentage(), 60);
    bar->run(progressFromTo(0, 0, 140));
    runFrames(1);
    EXPECT_EQ(bar->percentage(), 100);
}

TEST_F(Sheets, AStretchedNineSliceKeepsItsSizeWithANewPicture) {
    addSheet("Pans.plist");
    NineSlice button("Pan1.png", {200, 50});
    button.setPicture("Pan2.png");
    EXPECT_EQ(button.size(), Size(200, 50));
}

}  // namespace
}  // namespace engine
