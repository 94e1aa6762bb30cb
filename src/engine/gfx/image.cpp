#include "engine/gfx/image.h"

#include <png.h>
#include <sys/mman.h>
#include <turbojpeg.h>
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>

#include "engine/gfx/paint.h"
#include "engine/gfx/resample.h"
#include "engine/io/files.h"

namespace engine {
namespace {

constexpr std::size_t kDirectPixelBytes = 1 << 20;
// The gamma of sRGB, 1 / 2.2, in libpng's fixed point: what an sRGB chunk, or no word on colour at all, stands for.
constexpr png_fixed_point kSrgbGamma = 45455;

using JpegCodec = std::unique_ptr<void, int (*)(tjhandle)>;

// Each scan of a progressive JPEG is a pass over the whole picture, however few bytes it takes: a real picture holds
// a handful, and one of a thousand would hold up its reader for seconds.
constexpr std::size_t kMostJpegScans = 100;
constexpr std::string_view kStartOfScan = "\xFF\xDA";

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

// The compressed bytes that a PNG's stream may hold after the last of its rows: its end takes a few. A stream that
// goes on inflates a thousandfold, and is damage; this bounds what is inflated before that is found.
constexpr std::size_t kMostBytesPastTheRows = 4 << 10;

// The header chunk comes first: after the signature, its length and its type, the width, the height, the bit depth,
// the colour type, and two bytes on, the interlacing.
constexpr std::size_t kPngHeaderAt = 16;
constexpr std::size_t kPngHeaderBytes = 13;
constexpr std::size_t kPngFirstChunkAt = 8;
constexpr std::size_t kChunkFrameBytes = 12;  // Length, type and checksum.

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    const auto* word = unsignedBytes(bytes.substr(at, 4));
    return std::uint32_t{word[0]} << 24 | std::uint32_t{word[1]} << 16 | std::uint32_t{word[2]} << 8 | word[3];
}

// The bytes of a PNG's rows once inflated: each row of each pass, with its filter byte. Nothing for a header that
// libpng would refuse anyway.
std::optional<std::uint64_t> inflatedRowBytes(std::string_view bytes) {
    if (bytes.size() < kPngHeaderAt + kPngHeaderBytes || bytes.substr(kPngHeaderAt - 4, 4) != "IHDR")
        return std::nullopt;
    const std::uint64_t width = bigEndianAt(bytes, kPngHeaderAt);
    const std::uint64_t height = bigEndianAt(bytes, kPngHeaderAt + 4);
    const int depth = static_cast<unsigned char>(bytes[kPngHeaderAt + 8]);
    const int kind = static_cast<unsigned char>(bytes[kPngHeaderAt + 9]);
    const bool interlaced = bytes[kPngHeaderAt + 12] != 0;
    // Grey, -, RGB, palette, grey and alpha, -, RGBA.
    constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    if (kind >= std::ssize(kChannels) || kChannels[kind] == 0 || !plausible(width, height)) return std::nullopt;
    const std::uint64_t bits = static_cast<std::uint64_t>(depth) * kChannels[kind];
    const auto passBytes = [bits](std::uint64_t columns, std::uint64_t rows) {
        return columns == 0 || rows == 0 ? 0 : rows * (1 + (columns * bits + 7) / 8);
    };
    if (!interlaced) return passBytes(width, height);
    // Each pass of seven takes the pixels from its start on, at its steps.
    constexpr struct {
        int left, top, across, down;
    } kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    for (const auto& pass : kPasses) {
        const auto along = [](std::uint64_t side, int start, int step) {
            return side > static_cast<std::uint64_t>(start) ? (side - start + step - 1) / step : 0;
        };
        total += passBytes(along(width, pass.left, pass.across), along(height, pass.top, pass.down));
    }
    return total;
}

// Whether a PNG's stream ends within `kMostBytesPastTheRows` of its rows. It inflates no further than that to tell;
// other damage is for the decoder to find.
bool endsAfterItsRows(std::string_view bytes) {
    const auto rowBytes = inflatedRowBytes(bytes);
    if (!rowBytes) return true;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    std::vector<unsigned char> scratch(64 << 10);
    std::uint64_t inflated = 0;
    std::optional<std::uint64_t> rowsEndAt;  // Compressed bytes read when the rows were whole.
    bool ends = true;
    for (std::size_t at = kPngFirstChunkAt; at + kChunkFrameBytes <= bytes.size();) {
        const std::size_t length = bigEndianAt(bytes, at);
        if (length > bytes.size() - at - kChunkFrameBytes) break;
        if (bytes.substr(at + 4, 4) == "IDAT") {
            stream.next_in = const_cast<unsigned char*>(unsignedBytes(bytes.substr(at + 8)));
            stream.avail_in = static_cast<uInt>(length);
            int status = Z_OK;
            while (stream.avail_in > 0 && status == Z_OK) {
                stream.next_out = scratch.data();
                stream.avail_out = static_cast<uInt>(scratch.size());
                status = inflate(&stream, Z_NO_FLUSH);
                inflated += scratch.size() - stream.avail_out;
                if (!rowsEndAt && inflated >= *rowBytes) rowsEndAt = stream.total_in;
                if (rowsEndAt && stream.total_in - *rowsEndAt > kMostBytesPastTheRows) ends = false;
                if (!ends) break;
            }
            if (!ends || status != Z_OK) break;
        }
        at += kChunkFrameBytes + length;
    }
    inflateEnd(&stream);
    return ends;
}

// Compressed text is the one part of a PNG that libpng inflates whole whatever the picture: megabytes a chunk, as many
// chunks as a file holds, before the rows and after them. The game reads no words from a picture, so both decoders
// pass them by unread.
constexpr char kCompressedTextChunks[] = "zTXt\0iTXt";
constexpr int kCompressedTextKinds = 2;

bool isCompressedText(std::string_view type) {
    return type == "zTXt" || type == "iTXt";
}

// The PNG without its compressed text, for the whole decoder, which takes no word on which chunks to leave; nothing
// when it has none. Chunks that cannot be walked are left in, for the decoder to find.
std::optional<std::string> withoutCompressedText(std::string_view bytes) {
    std::optional<std::string> kept;
    std::size_t copiedTo = 0;
    for (std::size_t at = kPngFirstChunkAt; at + kChunkFrameBytes <= bytes.size();) {
        const std::size_t length = bigEndianAt(bytes, at);
        if (length > bytes.size() - at - kChunkFrameBytes) break;
        const std::size_t next = at + kChunkFrameBytes + length;
        if (isCompressedText(bytes.substr(at + 4, 4))) {
            if (!kept) kept.emplace();
            kept->append(bytes.substr(copiedTo, at - copiedTo));
            copiedTo = next;
        }
        at = next;
    }
    if (kept) kept->append(bytes.substr(copiedTo));
    return kept;
}

class PngReader {
public:
    explicit PngReader(std::string_view bytes)
        : stripped_(withoutCompressedText(bytes)), bytes_(stripped_ ? *stripped_ : bytes) {
        png_.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_memory(&png_, bytes_.data(), bytes_.size())) {
            size_ = plausible(png_.width, png_.height);
        }
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&png_); }

    std::optional<PixelSize> size() const { return size_; }

    // libpng inflates the whole stream before it finishes, so a stream that goes on past its rows is found first.
    std::optional<Image> read() {
        if (!size_ || !endsAfterItsRows(bytes_)) return std::nullopt;
        Image image(size_->width, size_->height);
        png_.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&png_, nullptr, image.bytes(), 0, nullptr)) return std::nullopt;
        return image;
    }

private:
    std::optional<std::string> stripped_;
    std::string_view bytes_;
    png_image png_{};
    std::optional<PixelSize> size_;
};

// Rows in turn, for a PNG of the plain kind that the baker writes: 8 bits of RGB or RGBA, not interlaced, in sRGB. Any
// other kind gives nothing, and is for the whole decoder to read as it reads it; so is damage after the rows, which
// the whole decoder does not read.
class PngRows {
public:
    explicit PngRows(std::string_view bytes) : source_{unsignedBytes(bytes), bytes.size()} {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
        // Each chunk's CRC already finds damage to the compressed bytes, so the second sum over the inflated ones,
        // which costs more than the inflating, is left out.
        if (png_) png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        if (png_) {
            png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER,
                                        reinterpret_cast<png_const_bytep>(kCompressedTextChunks), kCompressedTextKinds);
        }
        if (png_) info_ = png_create_info_struct(png_);
        if (info_) size_ = open();
    }
    PngRows(const PngRows&) = delete;
    ~PngRows() { png_destroy_read_struct(&png_, &info_, nullptr); }

    std::optional<PixelSize> size() const { return size_; }
    // Whether a row could not be read. The whole decoder reads the rows of this kind as these do, and finds the same.
    bool brokeOff() const { return brokeOff_; }

    // The next row, in straight RGBA. libpng inflates the rest of the stream with the last row, so that row may read
    // no more of the file than a row takes and the end of a stream: a stream that goes on past it is damage.
    bool read(std::uint8_t* row) {
        if (!size_) return false;
        if (setjmp(png_jmpbuf(png_))) return (size_ = std::nullopt), (brokeOff_ = true), false;
        if (++rowsRead_ == size_->height) {
            source_.end = source_.at + std::min(source_.size - source_.at, rowBytes_ + kMostBytesPastTheRows);
        }
        png_read_row(png_, row, nullptr);
        return true;
    }

    // After the last row: whether the rest of the file holds. The chunks after the rows are checked, not inflated.
    bool finish() {
        if (!size_) return false;
        if (setjmp(png_jmpbuf(png_))) return false;
        source_.end = source_.size;
        png_read_end(png_, nullptr);
        return true;
    }

private:
    struct Source {
        const unsigned char* bytes;
        std::size_t size;
        std::size_t end = size;  // What may be read now.
        std::size_t at = 0;
    };

    [[noreturn]] static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignore(png_structp, png_const_charp) {}
    static void take(png_structp png, png_bytep out, std::size_t count) {
        auto& source = *static_cast<Source*>(png_get_io_ptr(png));
        if (count > source.end - source.at)
            png_error(png, source.end < source.size ? "goes on past its rows" : "cut short");
        std::copy_n(source.bytes + source.at, count, out);
        source.at += count;
    }

    std::optional<PixelSize> open() {
        if (setjmp(png_jmpbuf(png_))) return std::nullopt;
        png_set_read_fn(png_, &source_, take);
        png_set_user_limits(png_, kMaxImageSide, kMaxImageSide);
        png_read_info(png_, info_);
        const int kind = png_get_color_type(png_, info_);
        png_fixed_point gamma = kSrgbGamma;
        png_get_gAMA_fixed(png_, info_, &gamma);
        const bool plain =
            png_get_bit_depth(png_, info_) == 8 && (kind == PNG_COLOR_TYPE_RGB_ALPHA || kind == PNG_COLOR_TYPE_RGB) &&
            png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE && !png_get_valid(png_, info_, PNG_INFO_tRNS) &&
            !png_get_valid(png_, info_, PNG_INFO_iCCP) && gamma == kSrgbGamma;
        if (!plain) return std::nullopt;
        if (kind == PNG_COLOR_TYPE_RGB) png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        // A row of the file: its filter byte, and no more than a row in memory, which has the alpha added.
        rowBytes_ = 1 + png_get_rowbytes(png_, info_);
        return plausible(png_get_image_width(png_, info_), png_get_image_height(png_, info_));
    }

    Source source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::optional<PixelSize> size_;
    std::size_t rowBytes_ = 0;
    int rowsRead_ = 0;
    bool brokeOff_ = false;
};

// Every row, and no further: as libpng's whole decoder reads it.
std::optional<Image> wholePngRows(PngRows& rows) {
    const auto size = rows.size();
    if (!size) return std::nullopt;
    Image image(size->width, size->height);
    const std::size_t rowBytes = static_cast<std::size_t>(size->width) * 4;
    for (int y = 0; y < size->height; ++y) {
        if (!rows.read(image.bytes() + y * rowBytes)) return std::nullopt;
    }
    return image;
}

// Two rows of the picture at a time, so that the whole is never in memory.
std::optional<Image> halvedPngRows(PngRows& rows) {
    const auto size = rows.size();
    if (!size) return std::nullopt;
    Image pair(size->width, 2);
    Image half((size->width + 1) / 2, (size->height + 1) / 2);
    const std::size_t rowBytes = static_cast<std::size_t>(size->width) * 4;
    for (int y = 0; y < half.height(); ++y) {
        const bool hasBottom = 2 * y + 1 < size->height;
        if (!rows.read(pair.bytes()) || (hasBottom && !rows.read(pair.bytes() + rowBytes))) return std::nullopt;
        halveRowPremultiplied(pair.bytes(), pair.bytes() + (hasBottom ? rowBytes : 0), size->width,
                              half.bytes() + static_cast<std::size_t>(y) * half.width() * 4);
    }
    if (!rows.finish()) return std::nullopt;
    return half;
}

// A row at a time, resampled as it comes.
std::optional<Image> resampledPngRows(PngRows& rows, PixelSize target) {
    const auto size = rows.size();
    if (!size) return std::nullopt;
    Resampler resampler(*size, target);
    Image row(size->width, 1);
    for (int y = 0; y < size->height; ++y) {
        if (!rows.read(row.bytes())) return std::nullopt;
        resampler.add(row.bytes());
    }
    if (!rows.finish()) return std::nullopt;
    return resampler.finish();
}

// A row at a time, the rows and columns of the box kept. The rest of the file is read all the same, so that damage
// anywhere in it gives nothing, as it does for the whole picture.
std::optional<Image> partPngRows(PngRows& rows, PixelBox box) {
    const auto size = rows.size();
    if (!size) return std::nullopt;
    if (box.right > size->width || box.bottom > size->height) return std::nullopt;
    Image row(size->width, 1);
    Image part(box.width(), box.height());
    for (int y = 0; y < size->height; ++y) {
        if (!rows.read(row.bytes())) return std::nullopt;
        if (y >= box.top && y < box.bottom) {
            std::memcpy(&part.at(0, y - box.top), &row.at(box.left, 0), static_cast<std::size_t>(box.width()) * 4);
        }
    }
    if (!rows.finish()) return std::nullopt;
    return part;
}

// Two rows at a time, the columns of the box halved for the rows of the box.
std::optional<Image> halvedPartPngRows(PngRows& rows, PixelBox box) {
    const auto size = rows.size();
    if (!size) return std::nullopt;
    if (box.right > (size->width + 1) / 2 || box.bottom > (size->height + 1) / 2) return std::nullopt;
    const int left = 2 * box.left;
    const int columns = std::min(2 * box.width(), size->width - left);
    const std::size_t rowBytes = static_cast<std::size_t>(size->width) * 4;
    Image pair(size->width, 2);
    Image part(box.width(), box.height());
    for (int y = 0; y < (size->height + 1) / 2; ++y) {
        const bool hasBottom = 2 * y + 1 < size->height;
        if (!rows.read(pair.bytes()) || (hasBottom && !rows.read(pair.bytes() + rowBytes))) return std::nullopt;
        if (y < box.top || y >= box.bottom) continue;
        const std::uint8_t* top = pair.bytes() + static_cast<std::size_t>(left) * 4;
        halveRowPremultiplied(top, top + (hasBottom ? rowBytes : 0), columns, &part.at(0, y - box.top).r);
    }
    if (!rows.finish()) return std::nullopt;
    return part;
}

std::optional<PixelSize> measureJpeg(std::string_view bytes) {
    const JpegCodec codec(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    const int status = tjDecompressHeader3(codec.get(), unsignedBytes(bytes), bytes.size(), &width, &height,
                                           &subsampling, &colorSpace);
    return status == 0 ? plausible(width, height) : std::nullopt;
}

// Every scan starts with its marker, so a picture holds no more scans than the marker's bytes stand in it.
bool holdsFewScans(std::string_view bytes) {
    std::size_t scans = 0;
    for (std::size_t at = bytes.find(kStartOfScan); at != std::string_view::npos;
         at = bytes.find(kStartOfScan, at + 2)) {
        if (++scans > kMostJpegScans) return false;
    }
    return true;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
    const auto size = measureJpeg(bytes);
    if (!size || !holdsFewScans(bytes)) return std::nullopt;
    const JpegCodec codec(tjInitDecompress(), tjDestroy);
    Image image(size->width, size->height);
    const int status = tjDecompress2(codec.get(), unsignedBytes(bytes), bytes.size(), image.bytes(), size->width, 0,
                                     size->height, TJPF_RGBA, 0);
    if (status != 0) return std::nullopt;
    return image;
}

}  // namespace

void* allocatePixels(std::size_t bytes) {
    if (bytes < kDirectPixelBytes) return ::operator new(bytes);
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED) throw std::bad_alloc();
    // Fewer page faults in filling it.
    madvise(pixels, bytes, MADV_HUGEPAGE);
    return pixels;
}

void freePixels(void* pixels, std::size_t bytes) {
    if (bytes < kDirectPixelBytes) return ::operator delete(pixels);
    munmap(pixels, bytes);
}

Image::Image(int width, int height, Color fill)
    : size_{width, height}, pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    PngRows rows(bytes);
    return rows.size() ? wholePngRows(rows) : PngReader(bytes).read();
}

std::optional<Image> Image::decodeHalvedAndPremultiplied(std::string_view bytes) {
    if (!isJpeg(bytes)) {
        PngRows rows(bytes);
        if (auto half = halvedPngRows(rows)) return half;
        if (rows.brokeOff()) return std::nullopt;
    }
    auto whole = decode(bytes);
    return whole ? std::optional(whole->halvedAndPremultiplied()) : std::nullopt;
}

std::optional<Image> Image::decodeResampled(std::string_view bytes, PixelSize target) {
    if (!isJpeg(bytes)) {
        PngRows rows(bytes);
        if (auto made = resampledPngRows(rows, target)) return made;
        if (rows.brokeOff()) return std::nullopt;
    }
    auto whole = decode(bytes);
    return whole ? std::optional(Resampler::resampled(*whole, target)) : std::nullopt;
}

std::optional<Image> Image::decodePart(std::string_view bytes, PixelBox box) {
    if (box.left < 0 || box.top < 0 || box.width() <= 0 || box.height() <= 0) return std::nullopt;
    if (!isJpeg(bytes)) {
        PngRows rows(bytes);
        if (auto part = partPngRows(rows, box)) return part;
        if (rows.brokeOff()) return std::nullopt;
    }
    const auto whole = decode(bytes);
    if (!whole || box.right > whole->width() || box.bottom > whole->height()) return std::nullopt;
    return whole->part(box.left, box.top, box.width(), box.height());
}

std::optional<Image> Image::decodeHalvedPart(std::string_view bytes, PixelBox box) {
    if (box.left < 0 || box.top < 0 || box.width() <= 0 || box.height() <= 0) return std::nullopt;
    if (!isJpeg(bytes)) {
        PngRows rows(bytes);
        if (auto part = halvedPartPngRows(rows, box)) return part;
        if (rows.brokeOff()) return std::nullopt;
    }
    const auto half = decodeHalvedAndPremultiplied(bytes);
    if (!half || box.right > half->width() || box.bottom > half->height()) return std::nullopt;
    return half->part(box.left, box.top, box.width(), box.height());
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

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](const Color& pixel) { return pixel.a == 255; });
}

void Image::premultiply() {
    std::size_t index = 0;
#if defined(__SSE2__)
    // Four pixels at once, each channel by its alpha and alpha by 255, rounded as `modulate` rounds: x / 255 is
    // (x + 1 + x / 256) / 256 for every x that a product and its rounding make.
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i opaqueLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i rounding = _mm_set1_epi16(127);
    for (; index + 4 <= pixels_.size(); index += 4) {
        auto* four = reinterpret_cast<__m128i*>(&pixels_[index]);
        const __m128i bytes = _mm_loadu_si128(four);
        __m128i halves[] = {_mm_unpacklo_epi8(bytes, zero), _mm_unpackhi_epi8(bytes, zero)};
        for (__m128i& half : halves) {
            const __m128i alphas =
                _mm_shufflehi_epi16(_mm_shufflelo_epi16(half, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i scale = _mm_or_si128(_mm_and_si128(alphas, colour), opaqueLane);
            const __m128i product = _mm_add_epi16(_mm_mullo_epi16(half, scale), rounding);
            half = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
        }
        _mm_storeu_si128(four, _mm_packus_epi16(halves[0], halves[1]));
    }
#endif
    for (; index < pixels_.size(); ++index) {
        Color& pixel = pixels_[index];
        if (pixel.a == 255) continue;
        pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : modulate(pixel, {pixel.a, pixel.a, pixel.a, 255});
    }
}

namespace {

// Each pixel of the target row is the mean of the two by two of the source rows that it covers. A column that the
// source lacks, at an odd edge, is its last one again.
template <bool kPremultiplies>
void shrinkPixel(const std::uint8_t* top, const std::uint8_t* bottom, int left, int right, std::uint8_t* out) {
    if constexpr (kPremultiplies) {
        const int alphas[] = {top[left + 3], top[right + 3], bottom[left + 3], bottom[right + 3]};
        for (int channel = 0; channel < 3; ++channel) {
            const int sum = top[left + channel] * alphas[0] + top[right + channel] * alphas[1] +
                            bottom[left + channel] * alphas[2] + bottom[right + channel] * alphas[3];
            out[channel] = static_cast<std::uint8_t>((sum + 2 * 255) / (4 * 255));
        }
        out[3] = static_cast<std::uint8_t>((alphas[0] + alphas[1] + alphas[2] + alphas[3] + 2) / 4);
    } else {
        for (int channel = 0; channel < 4; ++channel) {
            const int sum =
                top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
            out[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

#if defined(__SSE2__)
// Two target pixels from the four source pixels of each row at `top` and `bottom`, as `shrinkPixel` makes them.
//
// Premultiplied, the sums of colour by alpha go to floats, which hold them exactly. A whole sum is never nearer than
// half of one to the next multiple of its divisor, so the quotient of the sum and a half, rounded down, is the whole
// quotient of the sum however the reciprocal rounds.
template <bool kPremultiplies>
void shrinkTwoPixels(const std::uint8_t* top, const std::uint8_t* bottom, std::uint8_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top));
    const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom));
    // Each of these holds a left and a right source pixel, 16 bits a channel.
    const __m128i halves[] = {_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero),
                              _mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero)};
    if constexpr (kPremultiplies) {
        // Where all four are opaque, colour by alpha over four times alpha is the plain mean; where all are clear, it
        // is nothing.
        constexpr int kAlphaBytes = 0x8888;
        const __m128i opaque = _mm_cmpeq_epi8(_mm_and_si128(upper, lower), _mm_set1_epi8(-1));
        if ((_mm_movemask_epi8(opaque) & kAlphaBytes) == kAlphaBytes) return shrinkTwoPixels<false>(top, bottom, out);
        const __m128i clear = _mm_cmpeq_epi8(_mm_or_si128(upper, lower), zero);
        if ((_mm_movemask_epi8(clear) & kAlphaBytes) == kAlphaBytes)
            return _mm_storel_epi64(reinterpret_cast<__m128i*>(out), zero);
        const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        const __m128i alphaLane = _mm_set_epi16(1, 0, 0, 0, 1, 0, 0, 0);
        const __m128 rounding = _mm_set_ps(2.5f, 2 * 255 + 0.5f, 2 * 255 + 0.5f, 2 * 255 + 0.5f);
        const __m128 share = _mm_set_ps(0.25f, 1.0f / (4 * 255), 1.0f / (4 * 255), 1.0f / (4 * 255));
        __m128i made[2];
        for (int pixel = 0; pixel < 2; ++pixel) {
            __m128i sum = zero;
            for (const __m128i& half : {halves[2 * pixel], halves[2 * pixel + 1]}) {
                // Colour by alpha, and alpha by one.
                const __m128i alphas =
                    _mm_shufflehi_epi16(_mm_shufflelo_epi16(half, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
                const __m128i products = _mm_mullo_epi16(half, _mm_or_si128(_mm_and_si128(alphas, colour), alphaLane));
                sum = _mm_add_epi32(
                    sum, _mm_add_epi32(_mm_unpacklo_epi16(products, zero), _mm_unpackhi_epi16(products, zero)));
            }
            made[pixel] = _mm_cvttps_epi32(_mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(sum), rounding), share));
        }
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(made[0], made[1]), zero);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
    } else {
        const __m128i first = _mm_add_epi16(halves[0], halves[1]);
        const __m128i second = _mm_add_epi16(halves[2], halves[3]);
        const __m128i sums = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
        const __m128i means = _mm_srli_epi16(_mm_add_epi16(sums, _mm_set1_epi16(2)), 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(means, zero));
    }
}
#endif

template <bool kPremultiplies>
void shrinkRow(const std::uint8_t* top, const std::uint8_t* bottom, int sourceWidth, int width, std::uint8_t* out) {
    const int rowBytes = sourceWidth * 4;
    const int pairs = std::min(width, sourceWidth / 2);
    int x = 0;
#if defined(__SSE2__)
    for (; x + 1 < pairs; x += 2) shrinkTwoPixels<kPremultiplies>(top + 8 * x, bottom + 8 * x, out + 4 * x);
#endif
    for (; x < pairs; ++x) shrinkPixel<kPremultiplies>(top, bottom, 8 * x, 8 * x + 4, out + 4 * x);
    for (; x < width; ++x)
        shrinkPixel<kPremultiplies>(top, bottom, std::min(8 * x, rowBytes - 4), rowBytes - 4, out + 4 * x);
}

// A row that the source lacks, at an odd edge, is its last one again.
template <bool kPremultiplies>
Image shrink(const Image& source, int width, int height) {
    Image target(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(source.width()) * 4;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* top = source.bytes() + std::min(2 * y, source.height() - 1) * rowBytes;
        const std::uint8_t* bottom = source.bytes() + std::min(2 * y + 1, source.height() - 1) * rowBytes;
        shrinkRow<kPremultiplies>(top, bottom, source.width(), width,
                                  target.bytes() + static_cast<std::size_t>(y) * width * 4);
    }
    return target;
}

}  // namespace

void halveRowPremultiplied(const std::uint8_t* top, const std::uint8_t* bottom, int sourceWidth, std::uint8_t* out) {
    shrinkRow<true>(top, bottom, sourceWidth, (sourceWidth + 1) / 2, out);
}

Image Image::halvedAndPremultiplied() const {
    return shrink<true>(*this, (width() + 1) / 2, (height() + 1) / 2);
}

Image Image::mipmapped() const {
    return shrink<false>(*this, std::max(1, width() / 2), std::max(1, height() / 2));
}

Image Image::part(int left, int top, int width, int height) const {
    Image part(width, height);
    for (int y = 0; y < height; ++y) std::copy_n(&at(left, top + y), width, &part.at(0, y));
    return part;
}

void Image::flipVertically() {
    for (int y = 0; y < height() / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width(), &at(0, height() - 1 - y));
}

}  // namespace engine
