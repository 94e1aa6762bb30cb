/*
 * Writes and reads a sprite sheet as a plist index of pages and frames, and as pages of pixels
 * packed with zstd behind a plain header. A page is compressed and then scrambled with a key;
 * `SheetPageReader` undoes this in reverse and unpacks the rows in as many calls as its user
 * likes, and `decodeSheetPage` runs it over a whole page. Bad data is answered with an empty
 * optional or false, and a reader that has met damage stays failed. Only `finish`, called after
 * the last row, tells whether the page ended as it should.
 */
#include "engine/gfx/sheet_format.h"

#include <fmt/format.h>
#include <zstd.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "engine/io/plist.h"

namespace engine {
namespace {

constexpr std::string_view kPageTag = "SKTX";
// Four bytes of tag, then width and height as words of four bytes each.
constexpr std::size_t kPageHeaderBytes = 12;
constexpr int kCompressionLevel = 3;

// The starting state of the stream in `scramble`; a page unpacks only with the key it was packed
// with.
const TextureKey currentKey{SKILLET_TEXTURE_KEY};

// XORs the bytes with a xorshift128 stream, so doing it twice undoes it. It deters casual copying and is no cipher.
// Each word of the stream covers four bytes, its lowest byte first.
void scramble(std::span<char> bytes, TextureKey state) {
    // Moves the state along by one word and returns the new last one. The state is the function's
    // own copy, so the caller's key stays as it was.
    const auto step = [&] {
        const std::uint32_t mixed = state[0] ^ (state[0] << 11);
        state = {state[1], state[2], state[3], state[3] ^ (state[3] >> 19) ^ mixed ^ (mixed >> 8)};
        return state[3];
    };
    std::size_t index = 0;
    // In memory a little-endian word has its lowest byte first, as the stream does, so four bytes
    // can be done at once with the same result as the loop below.
    if constexpr (std::endian::native == std::endian::little) {
        for (; index + 4 <= bytes.size(); index += 4) {
            std::uint32_t word;
            std::memcpy(&word, bytes.data() + index, sizeof word);
            word ^= step();
            std::memcpy(bytes.data() + index, &word, sizeof word);
        }
    }
    // Does the tail, or everything on a big-endian machine. `index` starts at a multiple of four,
    // so a new word is drawn first: of 10 bytes, the last two take the low two bytes of the third
    // word.
    for (std::uint32_t word = 0; index < bytes.size(); ++index) {
        if (index % 4 == 0) word = step();
        bytes[index] = static_cast<char>(bytes[index] ^ (word >> (index % 4 * 8)));
    }
}

// Lowest byte first whatever the machine: 300 is written as 2C 01 00 00.
void appendWord(std::string& bytes, int word) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    // Without the cast to an unsigned byte, one of 0x80 or more could be sign-extended and spoil
    // the bits above it. The caller sees to it that four bytes are there.
    for (int index = 3; index >= 0; --index) word = word << 8 | static_cast<std::uint8_t>(bytes[offset + index]);
    return word;
}

// Takes a long long so that a header word above the range of int stays a large number and is
// refused, not turned negative.
bool isSide(long long pixels) {
    return pixels >= 1 && pixels <= kMaxImageSide;
}

bool spanFits(int start, int length, int room) {
    // Subtracts instead of adding start and length, which could overflow. A start of 60 with
    // length 10 in a room of 64 fails, as 60 is more than 54.
    return start >= 0 && length >= 0 && length <= room && start <= room - length;
}

std::optional<SheetFrame> decodeFrame(const std::string& text, const std::vector<SheetPage>& pages) {
    SheetFrame f;
    // Nine digits at most always fit an int, so no number in the text can overflow. The order of
    // the fields must match what `encodeSheetIndex` writes.
    const int fields = std::sscanf(text.c_str(), "%9d %9d %9d %9d %9d %9d %9d %9d %9d", &f.page, &f.x, &f.y, &f.width,
                                   &f.height, &f.left, &f.top, &f.fullWidth, &f.fullHeight);
    if (fields != 9 || f.fullWidth < 0 || f.fullHeight < 0) return std::nullopt;
    // A blank frame has no pixels to find, so its page and position are not checked.
    if (f.isBlank()) return f;
    if (f.page < 0 || f.page >= std::ssize(pages)) return std::nullopt;
    if (!spanFits(f.x, f.width, pages[f.page].width) || !spanFits(f.y, f.height, pages[f.page].height)) {
        return std::nullopt;
    }
    return f;
}

}  // namespace

std::string encodeSheetIndex(const SheetIndex& index) {
    Plist::Array pages;
    for (const SheetPage& page : index.pages) {
        pages.emplace_back(Plist::Dictionary{{"file", page.file}, {"width", page.width}, {"height", page.height}});
    }
    Plist::Dictionary frames;
    for (const auto& [name, f] : index.frames) {
        frames[name] = fmt::format("{} {} {} {} {} {} {} {} {}", f.page, f.x, f.y, f.width, f.height, f.left, f.top,
                                   f.fullWidth, f.fullHeight);
    }
    return Plist(Plist::Dictionary{{"scale", double{index.scale}}, {"textures", pages}, {"frames", frames}}).toXml();
}

std::optional<SheetIndex> decodeSheetIndex(std::string_view xml) {
    const Plist plist = Plist::parse(xml);
    SheetIndex index{.scale = plist["scale"].asFloat()};
    // Written as a negation so that a scale that is not a number is refused too.
    if (!(index.scale > 0) || !plist.contains("frames")) return std::nullopt;
    for (const Plist& entry : plist["textures"].asArray()) {
        const SheetPage page{entry["file"].asString(), entry["width"].asInt(), entry["height"].asInt()};
        // Sheets also come in downloaded packs, so a page may only name a file beside its index.
        if (page.file.empty() || page.file.find('/') != std::string::npos) return std::nullopt;
        if (!isSide(page.width) || !isSide(page.height)) return std::nullopt;
        index.pages.push_back(page);
    }
    // Frames come after the pages because each is checked against the size of the page it names.
    for (const auto& [name, entry] : plist["frames"].asDictionary()) {
        const auto frame = decodeFrame(entry.asString(), index.pages);
        if (!frame) return std::nullopt;
        index.frames.emplace_hint(index.frames.end(), name, *frame);
    }
    return index;
}

const TextureKey& textureKey() {
    return currentKey;
}

std::string encodeSheetPage(const Image& image, const TextureKey& key) {
    const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    // The bound is zstd's worst case, so even pixels that do not compress fit.
    std::string packed(ZSTD_compressBound(image.byteCount()), '\0');
    const std::size_t length =
        ZSTD_compress2(packer.get(), packed.data(), packed.size(), image.bytes(), image.byteCount());
    if (ZSTD_isError(length)) return {};
    packed.resize(length);
    // Scrambling has to follow compression, since scrambled bytes hardly compress. The header
    // stays plain, so `measureSheetPage` needs neither the key nor any unpacking.
    scramble(packed, key);

    std::string header(kPageTag);
    appendWord(header, image.width());
    appendWord(header, image.height());
    return header + packed;
}

std::optional<PixelSize> measureSheetPage(std::string_view bytes) {
    // The length is checked first, which keeps both calls of `wordAt` inside the bytes.
    if (bytes.size() < kPageHeaderBytes || !bytes.starts_with(kPageTag)) return std::nullopt;
    const std::uint32_t width = wordAt(bytes, 4);
    const std::uint32_t height = wordAt(bytes, 8);
    if (!isSide(width) || !isSide(height)) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> decodeSheetPage(std::string_view bytes, const TextureKey& key) {
    // The temporary string picks the overload below, which may unscramble it in place; the
    // caller's bytes stay untouched.
    return decodeSheetPage(std::string(bytes), key);
}

std::optional<Image> decodeSheetPage(std::string&& bytes, const TextureKey& key) {
    SheetPageReader reader(std::move(bytes), key);
    const auto size = reader.size();
    if (!size) return std::nullopt;
    Image image(size->width, size->height);
    if (!reader.read(image.bytes(), size->height) || !reader.finish()) return std::nullopt;
    return image;
}

SheetPageReader::SheetPageReader(std::string_view bytes, const TextureKey& key)
    : SheetPageReader(std::string(bytes), key) {}

// The size is measured before the body moves the bytes away. Without a valid header nothing else
// is set up, and `read` and `finish` both fail.
SheetPageReader::SheetPageReader(std::string&& bytes, const TextureKey& key) : size_(measureSheetPage(bytes)) {
    if (!size_) return;
    packed_ = std::move(bytes);
    consumed_ = kPageHeaderBytes;
    scramble(std::span(packed_).subspan(kPageHeaderBytes), key);
    stream_ = ZSTD_createDStream();
    damaged_ = stream_ == nullptr;
}

SheetPageReader::~SheetPageReader() {
    ZSTD_freeDStream(static_cast<ZSTD_DStream*>(stream_));
}

// Fills exactly `count` rows and carries on from where the last call stopped, so a page can be
// taken in strips.
bool SheetPageReader::read(std::uint8_t* rows, int count) {
    if (!size_ || damaged_) return false;
    ZSTD_outBuffer out{rows, static_cast<std::size_t>(count) * size_->width * 4, 0};
    while (out.pos < out.size) {
        const std::size_t written = out.pos;
        ZSTD_inBuffer in{packed_.data(), packed_.size(), consumed_};
        const std::size_t status = ZSTD_decompressStream(static_cast<ZSTD_DStream*>(stream_), &out, &in);
        // With cut-off data, zstd neither takes nor gives anything and reports no error; without
        // this test the loop would never end.
        const bool stalled = in.pos == consumed_ && out.pos == written;
        consumed_ = in.pos;
        // A frame that ends, or data that runs out, before the rows are all there is damaged.
        if (ZSTD_isError(status) || (status == 0 && out.pos < out.size) || stalled) {
            damaged_ = true;
            return false;
        }
        ended_ = status == 0;
    }
    return true;
}

bool SheetPageReader::finish() {
    if (!size_ || damaged_) return false;
    // Nothing may follow the rows but the frame's checksum.
    std::uint8_t spare = 0;
    // The spare byte gives zstd room to show that more pixels follow. If it gets filled, not all
    // rows were read or the page holds too many, and either counts as damage. Running on to the
    // end of the frame also makes zstd compare the checksum.
    while (!ended_) {
        ZSTD_outBuffer out{&spare, 1, 0};
        ZSTD_inBuffer in{packed_.data(), packed_.size(), consumed_};
        const std::size_t status = ZSTD_decompressStream(static_cast<ZSTD_DStream*>(stream_), &out, &in);
        const bool moved = in.pos != consumed_;
        consumed_ = in.pos;
        if (ZSTD_isError(status) || out.pos > 0 || (status != 0 && !moved)) {
            damaged_ = true;
            return false;
        }
        ended_ = status == 0;
    }
    // Bytes left over after the end of the frame make the page invalid too.
    return consumed_ == packed_.size();
}

}  // namespace engine
