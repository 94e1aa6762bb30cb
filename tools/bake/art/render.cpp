/*
 * Turns an SVG fragment into straight RGBA pixels and packs pictures for the cache. Renderer wraps
 * the fragment in a document centred on (0, 0), lets librsvg draw it through Cairo into the
 * image's own memory, then undoes Cairo's premultiplied alpha. Cutout trims the clear margins and
 * encodes what is left with its place in the whole; decode reverses encode, so the two must change
 * together.
 */
#include "art/render.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

#include "engine/gfx/sheet_format.h"
#include "font_list.h"

namespace bake {
namespace {

using engine::Image;

constexpr engine::TextureKey kCacheKey = {1, 2, 3, 4};
using CutoutHeader = std::array<int, 4>;

// Pictures are lettered with the game's fonts only, whatever else the machine has.
void useGameFonts(const Bake& bake) {
    // The current fontconfig setup belongs to the whole process, so it is made once, and threads
    // that arrive meanwhile wait for it.
    static std::once_flag once;
    std::call_once(once, [&] {
        FcConfig* config = FcConfigCreate();
        for (const auto& font : readFontList(bake).fonts) {
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(font.source.c_str()));
        }
        FcConfigSetCurrent(config);
        // FcConfigSetCurrent holds its own reference, so this gives up only ours.
        FcConfigDestroy(config);
    });
}

void check(bool succeeded, GError*& error) {
    if (succeeded) return;
    // The message is copied first, because clearing the error frees it.
    const std::string message = error->message;
    g_clear_error(&error);
    throw Error(message);
}

// Cairo leaves premultiplied ARGB words.
void straighten(Image& image) {
    for (std::uint8_t* pixel = image.bytes(); pixel < image.bytes() + image.byteCount(); pixel += 4) {
        // The word is copied out before its bytes are overwritten in the order red, green, blue,
        // alpha.
        std::uint32_t word = 0;
        std::memcpy(&word, pixel, sizeof word);
        const std::uint32_t alpha = word >> 24;
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding half of alpha rounds to the nearest: value 64 at alpha 128 gives (64 * 255 +
            // 64) / 128 = 128. The cap at 255 catches a value above its alpha.
            const std::uint32_t value = word >> (16 - 8 * channel) & 255;
            pixel[channel] = alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha);
        }
        pixel[3] = alpha;
    }
}

}  // namespace

engine::PixelSize pixelsOf(double width, double height) {
    const auto pixels = [](double points) {
        // Even a size of zero gives one pixel, so there is something to render into.
        return std::max(1, static_cast<int>(std::lround(points * engine::kArtScale)));
    };
    return {pixels(width), pixels(height)};
}

Cutout Cutout::of(const Image& whole) {
    int left = whole.width(), right = -1, top = whole.height(), bottom = -1;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (whole.at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // With no visible pixel, `right` is still -1; the cutout then has an empty image and keeps
    // just the full size.
    if (right < 0) return {.full = whole.size()};
    // Both edges are inclusive: visible columns 3 to 5 give left 3 and a width of 3.
    Cutout cutout{whole.size(), left, top, Image(right - left + 1, bottom - top + 1)};
    for (int y = top; y <= bottom; ++y)
        std::copy_n(&whole.at(left, y), cutout.image.width(), &cutout.image.at(0, y - top));
    return cutout;
}

std::string Cutout::encode() const {
    // Four ints in the machine's own byte order, then the encoded image. A fully clear picture is
    // the header alone.
    const CutoutHeader header = {full.width, full.height, left, top};
    return std::string(reinterpret_cast<const char*>(header.data()), sizeof header) +
           (image.empty() ? "" : engine::encodeSheetPage(image, kCacheKey));
}

Cutout Cutout::decode(const std::string& bytes) {
    CutoutHeader header{};
    std::optional<Image> image;
    // Bytes too short for the header, or an image that does not decode, leave `image` unset and
    // end in the error below.
    if (bytes.size() >= sizeof header) {
        std::memcpy(header.data(), bytes.data(), sizeof header);
        const auto pixels = std::string_view(bytes).substr(sizeof header);
        image = pixels.empty() ? Image() : engine::decodeSheetPage(pixels, kCacheKey);
    }
    if (!image) throw Error("the bake cache is damaged; delete it");
    return {{header[0], header[1]}, header[2], header[3], std::move(*image)};
}

// A change to the drawing code here reaches the key only through this text, so edit the text
// whenever the same SVG would give other pixels.
Renderer::Renderer(const Bake& bake) : bake_(bake), key_("picture 1, librsvg " LIBRSVG_VERSION) {
    key_.add(tryReadFile(bake.settings().packages / "@iconify-json/noto/package.json").value_or(""));
    for (const auto& font : readFontList(bake).fonts) key_.add(font.key);
}

std::string svgDocument(const std::string& svg, double width, double height) {
    // A size of 100 by 60 gives the viewBox "-50 -30 100 60". With preserveAspectRatio="none" a
    // pixel size of another shape stretches the drawing instead of leaving margins.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{2}" height="{3}" viewBox="{0} {1} {2} {3}" preserveAspectRatio="none">{4}</svg>)",
                       -width / 2, -height / 2, width, height, svg);
}

Image Renderer::render(const std::string& svg, double width, double height) const {
    return render(svg, width, height, pixelsOf(width, height));
}

Image Renderer::render(const std::string& svg, double width, double height, engine::PixelSize size) const {
    // Fonts are set up just for an SVG that holds text, and before librsvg looks one up.
    if (svg.find("<text") != std::string::npos) useGameFonts(bake_);
    const std::string document = svgDocument(svg, width, height);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    check(handle != nullptr, error);

    Image image(size.width, size.height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.bytes(), CAIRO_FORMAT_ARGB32, size.width,
                                                                   size.height, size.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    const bool rendered = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    // The surface writes into the image's memory, so it is released before straighten reads there.
    // The check waits until after both releases, so a failed render leaks neither object.
    cairo_surface_destroy(surface);
    check(rendered, error);
    straighten(image);
    return image;
}

}  // namespace bake
