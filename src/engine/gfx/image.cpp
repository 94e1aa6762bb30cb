#include "engine/gfx/image.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "engine/gfx/paint.h"
#include "engine/io/files.h"

namespace engine {
namespace {

using JpegCodec = std::unique_ptr<void, int (*)(tjhandle)>;

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

const unsigned char* unsignedBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::optional<PixelSize> plausible(long width, long height) {
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

class PngReader {
public:
    explicit PngReader(std::string_view bytes) {
        png_.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_memory(&png_, bytes.data(), bytes.size())) {
            size_ = plausible(png_.width, png_.height);
        }
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&png_); }

    std::optional<PixelSize> size() const { return size_; }

    std::optional<Image> read() {
        if (!size_) return std::nullopt;
        Image image(size_->width, size_->height);
        png_.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&png_, nullptr, image.bytes(), 0, nullptr)) return std::nullopt;
        return image;
    }

private:
    png_image png_{};
    std::optional<PixelSize> size_;
};

std::optional<PixelSize> measureJpeg(std::string_view bytes) {
    const JpegCodec codec(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    const int status = tjDecompressHeader3(codec.get(), unsignedBytes(bytes), bytes.size(), &width, &height,
                                           &subsampling, &colorSpace);
    return status == 0 ? plausible(width, height) : std::nullopt;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    const auto size = measureJpeg(bytes);
    if (!size) return std::nullopt;
    const JpegCodec codec(tjInitDecompress(), tjDestroy);
    Image image(size->width, size->height);
    const int status = tjDecompress2(codec.get(), unsignedBytes(bytes), bytes.size(), image.bytes(), size->width, 0,
                                     size->height, TJPF_RGBA, 0);
    if (status != 0) return std::nullopt;
    return image;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : size_{width, height}, pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    return isJpeg(bytes) ? decodeJpeg(bytes) : PngReader(bytes).read();
}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    return isJpeg(bytes) ? measureJpeg(bytes) : PngReader(bytes).size();
}

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = files::read(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::string Image::encodePng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width();
    png.height = height();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string encoded(length, '\0');
    if (!png_image_write_to_memory(&png, encoded.data(), &length, 0, bytes(), 0, nullptr)) return {};
    encoded.resize(length);
    return encoded;
}

std::string Image::encodeJpeg(int quality) const {
    if (empty()) return {};
    const JpegCodec codec(tjInitCompress(), tjDestroy);
    unsigned long length = tjBufSize(width(), height(), TJSAMP_444);
    std::string encoded(length, '\0');
    auto* out = reinterpret_cast<unsigned char*>(encoded.data());
    const int status = tjCompress2(codec.get(), bytes(), width(), 0, height(), TJPF_RGBA, &out, &length, TJSAMP_444,
                                   quality, TJFLAG_NOREALLOC);
    encoded.resize(status == 0 ? length : 0);
    return encoded;
}

bool Image::save(const std::string& path) const {
    const std::string encoded = path.ends_with(".jpg") || path.ends_with(".jpeg") ? encodeJpeg() : encodePng();
    return !encoded.empty() && files::write(path, encoded);
}

void Image::premultiply() {
    for (Color& pixel : pixels_) {
        if (pixel.a == 255) continue;
        pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : modulate(pixel, {pixel.a, pixel.a, pixel.a, 255});
    }
}

Image Image::halved() const {
    Image half((width() + 1) / 2, (height() + 1) / 2);
    const int rowBytes = width() * 4;
    for (int y = 0; y < half.height(); ++y) {
        // An odd last row or column stands for itself twice.
        const std::uint8_t* top = bytes() + static_cast<std::size_t>(2 * y) * rowBytes;
        const std::uint8_t* bottom = 2 * y + 1 < height() ? top + rowBytes : top;
        std::uint8_t* out = half.bytes() + static_cast<std::size_t>(y) * half.width() * 4;
        for (int x = 0; x < half.width(); ++x) {
            const int left = 8 * x;
            const int right = 2 * x + 1 < width() ? left + 4 : left;
            for (int channel = 0; channel < 4; ++channel) {
                const int sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel] + 2;
                out[4 * x + channel] = static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

void Image::flipVertically() {
    for (int y = 0; y < height() / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width(), &at(0, height() - 1 - y));
}

}  // namespace engine
