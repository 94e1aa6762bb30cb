#include "playtest/damage/hostile_files.h"

#include <zlib.h>

#include <cstdint>

namespace playtest {
namespace {

struct Nesting {
    std::string_view root;
    std::string_view nested;
};

constexpr Nesting kNestings[] = {{"plist", "array"}, {"rig", "bone"}};

constexpr std::string_view kPageTag = "SKTX";
// The tag, then the width and the height.
constexpr std::size_t kPageWidthAt = 4;
constexpr std::size_t kPageHeaderBytes = 12;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The header chunk comes first: its length, its type, the width and the height, and after five more bytes its checksum.
constexpr std::size_t kPngTypeAt = 12;
constexpr std::size_t kPngWidthAt = 16;
constexpr std::size_t kPngChecksumAt = 29;

void putWord(std::string& bytes, std::size_t at, std::uint32_t word, bool bigEndian) {
    for (int index = 0; index < 4; ++index) {
        const int shift = 8 * (bigEndian ? 3 - index : index);
        bytes[at + index] = static_cast<char>(word >> shift);
    }
}

}  // namespace

std::string nestedDeep(std::string_view markup, int levels) {
    for (const auto& [root, nested] : kNestings) {
        const std::size_t opens = markup.find("<" + std::string(root));
        const std::size_t inside = markup.find('>', opens);
        if (opens == std::string_view::npos || inside == std::string_view::npos || markup[inside - 1] == '/') continue;
        std::string deep(markup.substr(0, inside + 1));
        for (int level = 0; level < levels; ++level) deep += "<" + std::string(nested) + ">";
        for (int level = 0; level < levels; ++level) deep += "</" + std::string(nested) + ">";
        return deep + std::string(markup.substr(inside + 1));
    }
    return std::string(markup);
}

std::string claimingSide(std::string picture, int side) {
    if (picture.starts_with(kPageTag) && picture.size() >= kPageHeaderBytes) {
        putWord(picture, kPageWidthAt, side, false);
        putWord(picture, kPageWidthAt + 4, side, false);
    } else if (picture.starts_with(kPngSignature) && picture.size() >= kPngChecksumAt + 4) {
        putWord(picture, kPngWidthAt, side, true);
        putWord(picture, kPngWidthAt + 4, side, true);
        const auto* header = reinterpret_cast<const Bytef*>(picture.data() + kPngTypeAt);
        putWord(picture, kPngChecksumAt, crc32(0, header, kPngChecksumAt - kPngTypeAt), true);
    }
    return picture;
}

}  // namespace playtest
